#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "resources/control_ids.h"
#include "resources/dialog_template.h"

class QButtonGroup;
class QDialog;
class QEvent;

namespace chromavo {

// The dialog font: MS PGothic where it exists, else its metric twin IPAPGothic, 9 points.
QFont dialogFont();

// Dialog units as Windows converts them: a quarter of the font's average character width across,
// an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(int x, int y, int width, int height) const;
    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

private:
    int m_baseX;
    int m_baseY;
};

// Makes the template's controls as children of `dialog`, in tab order, each named by its id in decimal,
// and gives the dialog the template's caption, fixed client size and a frame with a close box only. Each
// group of radio buttons gets a button group, found by the id of its first button.
void buildDialog(QDialog* dialog, const DialogTemplate& dialogTemplate);

// Whether the event is a key press of Enter or Escape on `window` or one of its controls: the program's
// windows swallow both, so that neither presses a button nor closes a window.
bool isEnterOrEscapeFor(const QWidget* window, QObject* watched, QEvent* event);

// The control with the given id, or nullptr: from the builder's index of the dialog's controls, else by its
// name.
QWidget* controlWidget(const QWidget* dialog, int id);

template <class T>
T* controlById(const QWidget* dialog, int id) {
    return qobject_cast<T*>(controlWidget(dialog, id));
}

// The button group of the radios whose first button has the given id, or nullptr.
QButtonGroup* buttonGroupById(const QWidget* dialog, int firstId);

}  // namespace chromavo
