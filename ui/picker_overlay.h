#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace chromavo {

// A screen's own picture laid over it, for picking a colour where no desktop portal offers a picker: a
// magnifier with the colour under the pointer follows it; a click (or Enter) picks, Esc or the right button
// cancels, the arrow keys move the pointer a pixel at a time.
class PickerOverlay : public QWidget {
    Q_OBJECT
public:
    // `picture` is the screen's grab (its device pixel ratio tells how many pixels a point holds); the
    // overlay covers `geometry`, the screen's place on the desktop. A modal `owner` (the window that asked)
    // does not block it.
    PickerOverlay(QImage picture, const QRect& geometry, QWidget* owner = nullptr);

    // The colour of the picture's pixel under the point `local`, in the overlay's own coordinates.
    QColor colourAt(QPoint local) const;

Q_SIGNALS:
    void picked(QColor colour);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture;
    QPoint m_pointer;
};

}  // namespace chromavo
