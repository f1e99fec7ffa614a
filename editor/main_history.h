#pragma once

#include <QString>
#include <QUndoCommand>
#include <array>
#include <optional>

#include "colour/conversions.h"
#include "document/color_set.h"
#include "document/file_io.h"

namespace chromavo {

class MainWindow;

// What a step of the main window changes: the ten set colours with their hues, and the main colour (every
// other model of it is derived from its RGB).
struct MainSnapshot {
    std::array<ColorTriple, kSetColorCount> setColors{};
    std::array<double, kSetColorCount> setColorHue{};
    ColorTriple mainRgb{};

    bool operator==(const MainSnapshot&) const = default;
};

// A step that moves the window between two snapshots. The first redo, when the step is pushed, does
// nothing: the edit has already happened.
class MainSnapshotStep : public QUndoCommand {
public:
    MainSnapshotStep(MainWindow& window, const QString& name, const MainSnapshot& before, const MainSnapshot& after);
    void undo() override;
    void redo() override;

protected:
    // Whether the edit marks the set colours changed (and so does undoing or redoing it).
    virtual bool changesSetColours() const = 0;

private:
    MainWindow& m_window;
    MainSnapshot m_before;
    MainSnapshot m_after;
    bool m_done = true;
};

// The main colour from a slider, a web code, a recalled set colour, 主色切替 or the screen.
class MainColourStep : public MainSnapshotStep {
public:
    using MainSnapshotStep::MainSnapshotStep;

protected:
    bool changesSetColours() const override { return false; }
};

// 主色を記憶 and a palette import: the set colours change.
class SetColourStep : public MainSnapshotStep {
public:
    using MainSnapshotStep::MainSnapshotStep;

protected:
    bool changesSetColours() const override { return true; }
};

// 記憶の初期化: the whole set and its file go; undoing brings them back as a changed set.
class ResetSetStep : public QUndoCommand {
public:
    ResetSetStep(MainWindow& window, ColorSet before, QString path, std::optional<FileStamp> stamp);
    void undo() override;
    void redo() override;

private:
    MainWindow& m_window;
    ColorSet m_before;
    QString m_path;
    std::optional<FileStamp> m_stamp;
    bool m_done = true;
};

// The names of the steps as the menu shows them.
namespace steps {
QString storeSetColour(int k);   // 記憶色 k に保存
QString recallSetColour(int k);  // 記憶色 k を呼出
QString slider(int channel);  // RGB の R を調整 (channel in the order of kMainChannels)
extern const QString kWebCode;
extern const QString kSwitch;
extern const QString kPicked;
extern const QString kPaletteImport;
extern const QString kReset;
}  // namespace steps

}  // namespace chromavo
