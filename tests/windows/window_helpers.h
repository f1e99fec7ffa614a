#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QWidget>

#include "qt_printers.h"

namespace chromavo::testing {

// Drags the slider's thumb with the mouse, a pixel at a time, until it reaches or passes `value`; lets go
// when `release`. Answers the position the thumb reached.
int DragSliderTowards(QSlider* slider, int value, bool release = true);
// Takes the thumb with the mouse, drags it to `value` and lets go there, as a user ends a drag on a value
// that a narrow slider cannot reach pixel by pixel.
void ReleaseSliderAt(QSlider* slider, int value);
// Types text that needs an input method (kanji, full-width digits) as the input method commits it.
void CommitText(QWidget* widget, const QString& text);
// Presses and releases the left button beside the thumb: before it when `before`, after it otherwise.
void ClickBesideThumb(QSlider* slider, bool before);
// The colour of the pixel at the centre of `control`, as the window shows it.
QColor CentrePixel(QWidget* window, QWidget* control);
QString LabelText(QWidget* window, int id);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray FileBytes(const QString& path);

}  // namespace chromavo::testing

class QComboBox;

namespace chromavo::testing {

// Opens the drop-down list, moves to the item with the arrow keys and takes it with Enter.
void ChooseComboItem(QComboBox* combo, int index);

}  // namespace chromavo::testing

#include <QEvent>
#include <QObject>

namespace chromavo::testing {

// Notes whether the watched widget was ever shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, bool* shown) : QObject(parent), m_shown(shown) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            *m_shown = true;
        return false;
    }

private:
    bool* m_shown;
};

}  // namespace chromavo::testing

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace chromavo::testing {

// Answers real modal windows the way Okular's CloseDialogHelper does: a zero-delay timer looks for the active
// modal window again and again, hands each new one to `action` once, and the destructor fails the test when
// fewer than `expected` windows came. `action` answers whether the window was the one it waits for. With
// `find` set to QApplication::activePopupWidget it answers open menus instead, a submenu being a new one.
class ModalHelper {
public:
    using Action = std::function<bool(QWidget*)>;

    explicit ModalHelper(Action action, int expected = 1, QWidget* (*find)() = &QApplication::activeModalWidget);
    ~ModalHelper();
    ModalHelper(const ModalHelper&) = delete;
    ModalHelper& operator=(const ModalHelper&) = delete;

    int handled() const { return m_handled; }

private:
    void poll();

    Action m_action;
    int m_expected;
    QWidget* (*m_find)();
    int m_handled = 0;
    bool m_busy = false;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

}  // namespace chromavo::testing
