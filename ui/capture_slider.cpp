#include "ui/capture_slider.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace chromavo {

CaptureSlider::CaptureSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    setSingleStep(1);
}

void CaptureSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    Q_EMIT captureReleased();
}

// The window's own keys (Enter, Escape, shortcuts) still reach it.
void CaptureSlider::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void CaptureSlider::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace chromavo
