/*
 * A widget that paints itself entirely in one device colour, inside a one-pixel black frame.
 */
#include "ui/swatch.h"

#include <QPainter>

namespace chromavo {

Swatch::Swatch(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt can skip clearing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Swatch::setColor(DeviceColor color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(deviceRed(m_color), deviceGreen(m_color), deviceBlue(m_color)));
    painter.setPen(Qt::black);
    // Shrinking the rectangle by one keeps the frame's right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace chromavo
