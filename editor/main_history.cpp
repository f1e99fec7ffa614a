/*
 * Undo steps of the main window. A snapshot step replays the set colours and the main colour
 * through MainWindow::showSnapshot. A reset step brings back, or empties again, the whole set with
 * its path and stamp. m_done makes the redo that QUndoStack::push runs do nothing, because the
 * edit has already happened. The step names follow.
 */
#include "editor/main_history.h"

#include <utility>

#include "editor/main_window.h"

namespace chromavo {

MainSnapshotStep::MainSnapshotStep(MainWindow& window, const QString& name, const MainSnapshot& before,
                                   const MainSnapshot& after)
    : QUndoCommand(name), m_window(window), m_before(before), m_after(after) {}

void MainSnapshotStep::undo() {
    // Undo and redo both pass changesSetColours, so undoing back to a saved state still marks the
    // set as changed.
    m_window.showSnapshot(m_before, changesSetColours());
}

void MainSnapshotStep::redo() {
    // True only on that first call; every later redo shows the after-snapshot.
    if (std::exchange(m_done, false))
        return;
    m_window.showSnapshot(m_after, changesSetColours());
}

ResetSetStep::ResetSetStep(MainWindow& window, ColorSet before, QString path, std::optional<FileStamp> stamp)
    : QUndoCommand(steps::kReset),
      m_window(window),
      m_before(std::move(before)),
      m_path(std::move(path)),
      m_stamp(stamp) {}

void ResetSetStep::undo() {
    // Restores the set's content, path and stamp, and marks the set as changed.
    m_window.showRestoredSet(m_before, m_path, m_stamp);
}

void ResetSetStep::redo() {
    if (std::exchange(m_done, false))
        return;
    m_window.showResetSet();
}

namespace steps {

QString storeSetColour(int k) {
    return QStringLiteral("記憶色 %1 に保存").arg(k);
}

QString recallSetColour(int k) {
    return QStringLiteral("記憶色 %1 を呼出").arg(k);
}

QString slider(int channel) {
    static const char* const kNames[] = {"RGB の R", "RGB の G", "RGB の B", "HSB の H", "HSB の S", "HSB の B",
                                         "YUV の Y", "YUV の U", "YUV の V", "Lab の L", "Lab の a", "Lab の b"};
    // `channel` indexes kNames directly, so it must lie within the table.
    return QString::fromUtf8(kNames[channel]) + QStringLiteral(" を調整");
}

const QString kWebCode = QStringLiteral("Webコード入力");
const QString kSwitch = QStringLiteral("主色切替");
const QString kPicked = QStringLiteral("画面から色を取得");
const QString kPaletteImport = QStringLiteral("パレットの読込");
const QString kReset = QStringLiteral("記憶の初期化");

}  // namespace steps

}  // namespace chromavo
