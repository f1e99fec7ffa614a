/*
 * Drives Qt widgets the way a user would for the window tests: mouse presses on slider thumbs
 * found through the style's geometry, input-method commits, combo lists walked with the arrow
 * keys, and pixels read from a grab of the window. HandleRect rebuilds the style option from the
 * slider's current state, so each slider helper presses where the thumb is drawn at that moment.
 * ModalHelper polls with a zero-interval timer for a new modal or popup widget, hands each one to
 * its action, counts those the action accepts and checks the count when it is destroyed.
 */
#include "window_helpers.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "ui/dialog_builder.h"

namespace chromavo::testing {

namespace {

// Every field that affects where the style places the handle is copied from the slider; a stale
// position, range or direction would put the presses beside the thumb instead of on it.
QRect HandleRect(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

}  // namespace

int DragSliderTowards(QSlider* slider, int value, bool release) {
    QPoint pos = HandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pos);
    // The pointer moves one pixel per step in the direction of the target. The loop ends when the
    // thumb reaches or passes the value, or when the pointer is more than 20 pixels outside the
    // slider, so an unreachable value cannot loop forever and the returned position may fall short
    // of it.
    const bool up = value > slider->sliderPosition();
    while ((up ? slider->sliderPosition() < value : slider->sliderPosition() > value) && pos.x() > -20 &&
           pos.x() < slider->width() + 20) {
        pos.rx() += up ? 1 : -1;
        QTest::mouseMove(slider, pos);
    }
    if (release)
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos);
    return slider->sliderPosition();
}

void ReleaseSliderAt(QSlider* slider, int value) {
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, HandleRect(slider).center());
    // A narrow slider has fewer pixels than values; the drag ends on the value itself.
    slider->setSliderPosition(value);
    // setSliderPosition has moved the thumb, so the handle rectangle is computed again and the
    // release lands on its new centre.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, HandleRect(slider).center());
}

void CommitText(QWidget* widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

void ClickBesideThumb(QSlider* slider, bool before) {
    const QRect handle = HandleRect(slider);
    // Three pixels outside the handle's left or right edge at its vertical centre, which lies in
    // the groove beside the thumb on a horizontal slider.
    const QPoint pos(before ? handle.left() - 3 : handle.right() + 3, handle.center().y());
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos);
}

QColor CentrePixel(QWidget* window, QWidget* control) {
    const QImage image = window->grab().toImage();
    const QPoint centre = control->geometry().center();
    // The grabbed image has physical pixels, so the logical centre is scaled by the device pixel
    // ratio: at ratio 2 a centre of (10, 10) reads pixel (20, 20).
    return image.pixelColor(centre * image.devicePixelRatio());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A fixed marker instead of an empty array, so a failed comparison shows that the file could
    // not be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString LabelText(QWidget* window, int id) {
    auto* label = controlById<QLabel>(window, id);
    // The placeholder names the id, so a failed comparison shows which label was not found.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(id);
}

}  // namespace chromavo::testing

#include <QAbstractItemView>
#include <QComboBox>

namespace chromavo::testing {

void ChooseComboItem(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // At most 100 arrow presses, so an index the list cannot reach ends the walk instead of
    // looping; Enter then takes whatever row is current.
    for (int guard = 0; view->currentIndex().row() != index && guard < 100; ++guard) {
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(view, Qt::Key_Return);
    // Lets the activation and the closing of the list be handled before the caller inspects the
    // window.
    QApplication::processEvents();
}

}  // namespace chromavo::testing

namespace chromavo::testing {

ModalHelper::ModalHelper(Action action, int expected, QWidget* (*find)())
    : m_action(std::move(action)), m_expected(expected), m_find(find) {
    // A zero interval fires on every pass of the event loop, including the nested loop a modal
    // window's exec runs, which is how the poll runs while the code under test is blocked.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalHelper::~ModalHelper() {
    m_timer.stop();
    // The count must match exactly, so a window answered more times than expected fails as well as
    // one that never came.
    EXPECT_EQ(m_handled, m_expected) << "modal windows answered";
}

void ModalHelper::poll() {
    // The action may open a nested event loop, for instance by clicking a button that opens
    // another window, in which the timer fires again; such re-entrant polls are skipped.
    if (m_busy)
        return;
    QWidget* modal = m_find();
    // m_last is a QPointer, so once the answered window is destroyed it reads as null and a later
    // window at the same address still counts as new; a hidden window is left until it is shown.
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_busy = true;
    // A window the action rejects is not remembered, so it is offered again on the next tick.
    if (m_action(modal)) {
        m_last = modal;
        ++m_handled;
    }
    m_busy = false;
}

}  // namespace chromavo::testing
