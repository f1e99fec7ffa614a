#pragma once

#include <QSlider>

namespace chromavo {

// A horizontal slider without ticks that reports the end of every mouse interaction, whether the thumb was
// dragged or the user clicked beside it. Keyboard moves report nothing.
class CaptureSlider : public QSlider {
    Q_OBJECT
public:
    explicit CaptureSlider(QWidget* parent = nullptr);

Q_SIGNALS:
    void captureReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace chromavo
