#pragma once

class QAction;
class QKeyEvent;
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

// Whether a key press is one of the history's keys.
bool isUndoKey(const QKeyEvent& key);
bool isRedoKey(const QKeyEvent& key);

}  // namespace chromavo
