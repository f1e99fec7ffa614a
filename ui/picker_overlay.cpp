/*
 * Lets the user pick a colour from a still picture of a screen, shown full size over that screen.
 * The constructor places the frameless window and starts the pointer at the cursor; mouse moves
 * and arrow keys update the pointer and repaint. paintEvent draws the picture, a hint bar and a
 * magnifier showing the colour under the pointer. A left click, Enter or Space emits picked with
 * colourAt's result, while Escape or any other mouse button emits cancelled.
 */
#include "ui/picker_overlay.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace chromavo {

namespace {

const QString kHint = QStringLiteral("クリックで色を取得　Esc で取り消し　矢印キーで 1 ピクセルずつ移動");
// The magnifier shows this many pixels across, each this many points wide.
constexpr int kMagnifiedPixels = 11;
constexpr int kMagnification = 10;
// Distance in points between the pointer and the magnifier's corner.
constexpr int kMagnifierGap = 24;

QString webCode(const QColor& colour) {
    // Each channel becomes two upper-case hex digits padded with zero: (255, 8, 0) gives #FF0800.
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

// A frameless top-level window kept above others and placed without the window manager, so it can
// cover the whole screen.
PickerOverlay::PickerOverlay(QImage picture, const QRect& geometry, QWidget* owner)
    : QWidget(owner,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      m_picture(std::move(picture)) {
    // Closing the overlay also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills the whole area with the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse tracking delivers moves with no button held, so the magnifier follows the bare
    // pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
    // The pointer starts where the cursor already is, so the first paint shows the magnifier
    // there.
    m_pointer = mapFromGlobal(QCursor::pos());
}

QColor PickerOverlay::colourAt(QPoint local) const {
    const qreal ratio = m_picture.devicePixelRatio();
    // Points become picture pixels through the ratio and are clamped to the picture: with ratio 2,
    // point (10, 5) reads pixel (20, 10), and a point past the edge reads the edge pixel.
    const QPoint pixel(qBound(0, static_cast<int>(local.x() * ratio), m_picture.width() - 1),
                       qBound(0, static_cast<int>(local.y() * ratio), m_picture.height() - 1));
    return m_picture.pixelColor(pixel);
}

void PickerOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);

    // The hint, at the top in the middle.
    const QFontMetrics metrics(font());
    // The bar is the hint's width plus 12 on each side, centred horizontally, 12 below the top.
    const QRect hint(width() / 2 - metrics.horizontalAdvance(kHint) / 2 - 12, 12,
                     metrics.horizontalAdvance(kHint) + 24, metrics.height() + 12);
    painter.fillRect(hint, QColor(0, 0, 0, 180));
    painter.setPen(Qt::white);
    painter.drawText(hint, Qt::AlignCenter, kHint);

    // The magnifier beside the pointer, on the side where it fits.
    const int side = kMagnifiedPixels * kMagnification;
    const int labelHeight = metrics.height() + 8;
    // Example: with side 110 on a 1920-wide overlay and the pointer at x 1850, 1850 + 24 + 110
    // passes the edge, so the magnifier moves to 1850 − 24 − 110 = 1716, left of the pointer.
    QPoint corner = m_pointer + QPoint(kMagnifierGap, kMagnifierGap);
    if (corner.x() + side > width())
        corner.setX(m_pointer.x() - kMagnifierGap - side);
    // The height test includes the colour label below the lens, so lens and label flip above the
    // pointer together.
    if (corner.y() + side + labelHeight > height())
        corner.setY(m_pointer.y() - kMagnifierGap - side - labelHeight);
    const qreal ratio = m_picture.devicePixelRatio();
    const QPoint centre(static_cast<int>(m_pointer.x() * ratio), static_cast<int>(m_pointer.y() * ratio));
    // The 11 × 11 source square is centred on the pointer's pixel, 5 pixels to each side.
    const QRect source(centre - QPoint(kMagnifiedPixels / 2, kMagnifiedPixels / 2),
                       QSize(kMagnifiedPixels, kMagnifiedPixels));
    const QRect lens(corner, QSize(side, side));
    // Black fills any part of the lens whose source square lies outside the picture.
    painter.fillRect(lens, Qt::black);
    painter.drawImage(lens, m_picture.copy(source));
    // The centre cell lies 5 cells, 50 points, in from the lens corner.
    const QRect middle(corner + QPoint(kMagnifiedPixels / 2 * kMagnification, kMagnifiedPixels / 2 * kMagnification),
                       QSize(kMagnification, kMagnification));
    painter.setPen(Qt::white);
    // A white and a black outline around the centre cell keep it visible over light and dark
    // colours alike.
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.drawRect(lens.adjusted(0, 0, -1, -1));

    // The label shows the same pixel colour that a pick would emit, as a chip and its web code.
    const QColor colour = colourAt(m_pointer);
    const QRect label(corner.x(), corner.y() + side, side, labelHeight);
    painter.fillRect(label, QColor(0, 0, 0, 200));
    const QRect chip(label.x() + 4, label.y() + 4, labelHeight - 8, labelHeight - 8);
    painter.fillRect(chip, colour);
    painter.setPen(Qt::white);
    painter.drawRect(chip.adjusted(0, 0, -1, -1));
    painter.drawText(label.adjusted(labelHeight, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, webCode(colour));
}

void PickerOverlay::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    update();
}

void PickerOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pointer = event->position().toPoint();
        Q_EMIT picked(colourAt(m_pointer));
    } else {
        Q_EMIT cancelled();
    }
}

void PickerOverlay::keyPressEvent(QKeyEvent* event) {
    QPoint step;
    switch (event->key()) {
        case Qt::Key_Escape:
            Q_EMIT cancelled();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Q_EMIT picked(colourAt(m_pointer));
            return;
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            // Other keys go to the default handling.
            QWidget::keyPressEvent(event);
            return;
    }
    // Each arrow moves one point, clamped inside the overlay, and the real cursor is moved too so
    // later mouse moves start from the same place.
    m_pointer = QPoint(qBound(0, m_pointer.x() + step.x(), width() - 1), qBound(0, m_pointer.y() + step.y(), height() - 1));
    QCursor::setPos(mapToGlobal(m_pointer));
    update();
}

}  // namespace chromavo
