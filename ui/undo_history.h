#pragma once

class QAction;
class QEvent;
class QUndoStack;
class QWidget;

namespace chromavo {

// The most steps a window's history keeps; the oldest go first.
inline constexpr int kHistoryLimit = 200;

// A window's 元に戻す(&U) and やり直し(&R).
struct HistoryActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

// Gives `window` the history's two actions with their keys (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z), for the window
// and its context menu. Their texts name the step they act on (元に戻す(&U) 「記憶色 3 に保存」) and they are
// disabled while there is none. The caller connects what they do.
HistoryActions addHistoryActions(QWidget* window, QUndoStack& history);

enum class HistoryKey { None, Undo, Redo };

// Which of the history's keys a key press or a shortcut override carries. A text field that takes the keys
// from the window's shortcuts accepts the override and acts on the key press itself.
HistoryKey historyKey(const QEvent& event);

}  // namespace chromavo
