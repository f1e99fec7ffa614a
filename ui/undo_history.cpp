/*
 * Sets up a window's undo and redo actions and their keys, and keeps them in step with a
 * QUndoStack. The same key sequences are used to recognise raw key events.
 */
#include "ui/undo_history.h"

#include <QAction>
#include <QKeyEvent>
#include <QUndoStack>
#include <QWidget>

namespace chromavo {

namespace {

const QString kUndoItem = QStringLiteral("元に戻す(&U)");
const QString kRedoItem = QStringLiteral("やり直し(&R)");
// %1 is the bare item text and %2 is the step's own text from the stack.
const QString kNamedStep = QStringLiteral("%1 「%2」");

const QKeySequence kUndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

void follow(const QUndoStack& history, const HistoryActions& actions) {
    actions.undo->setEnabled(history.canUndo());
    actions.undo->setText(history.canUndo() ? kNamedStep.arg(kUndoItem, history.undoText()) : kUndoItem);
    actions.redo->setEnabled(history.canRedo());
    actions.redo->setText(history.canRedo() ? kNamedStep.arg(kRedoItem, history.redoText()) : kRedoItem);
}

}  // namespace

HistoryActions addHistoryActions(QWidget* window, QUndoStack& history) {
    history.setUndoLimit(kHistoryLimit);
    HistoryActions actions{new QAction(kUndoItem, window), new QAction(kRedoItem, window)};
    actions.undo->setShortcut(kUndoKey);
    actions.redo->setShortcuts({kRedoKeys[0], kRedoKeys[1]});
    for (QAction* action : {actions.undo, actions.redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // The lambda holds the stack by reference, so the stack must outlive the window. The
    // connection ends with the window, which is its context object.
    QObject::connect(&history, &QUndoStack::indexChanged, window, [&history, actions] { follow(history, actions); });
    // Called once here so that the actions start with the right texts and enabled state before any
    // index change.
    follow(history, actions);
    return actions;
}

HistoryKey historyKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return HistoryKey::None;
    // A ShortcutOverride event is also a QKeyEvent, so the cast holds for both accepted types. The
    // comparison covers the key together with its modifiers.
    const QKeySequence pressed(static_cast<const QKeyEvent&>(event).keyCombination());
    if (pressed == kUndoKey)
        return HistoryKey::Undo;
    if (pressed == kRedoKeys[0] || pressed == kRedoKeys[1])
        return HistoryKey::Redo;
    return HistoryKey::None;
}

}  // namespace chromavo
