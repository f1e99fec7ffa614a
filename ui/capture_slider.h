#pragma once

#include <QSlider>

namespace chromavo {

// A horizontal slider without ticks that reports the end of every mouse interaction, whether the thumb was
// dragged or the user clicked beside it. Only that end applies a value, so the keyboard and the mouse wheel
// do not move the thumb: the slider always shows the value that is applied. Tab still passes through it.
class CaptureSlider : public QSlider {
    Q_OBJECT
public:
    explicit CaptureSlider(QWidget* parent = nullptr);

Q_SIGNALS:
    void captureReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace chromavo
