/*
 * Horizontal tickless slider with one-step moves that emits captureReleased after the base
 * handling of each mouse release.
 */
#include "app/capture_slider.h"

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

}  // namespace chromavo
