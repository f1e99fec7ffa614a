/*
 * Tests the main window's colour-set commands (save, load, reset, exit, complement export and
 * palette import and export) through the MainWindowTest fixture. Scripted prompts take queued
 * answers in order, and each question they record is a string starting with "ask: ", "tell: ",
 * "save: " or "open: ". Each test compares that list with the expected sequence and checks the
 * written bytes, the settings file, the state's dirty flags and swatch pixels. Failed writes are
 * forced by a file size limit, a folder or a missing folder in place of the file, or a device
 * path.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <csignal>

#include "document/color_set_file.h"
#include "editor/color_set_commands.h"
#include "main_window_fixture.h"
#include "resources/control_ids.h"
#include "ui/file_access.h"
#include "ui/messages.h"

namespace chromavo {
namespace {

using testing::FileBytes;

using namespace messages;
using testing::MainWindowTest;

// ASSERT inside a void helper: a failed open returns from this helper only, and the test goes on.
void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A colour set with the given colour in every set colour and `pages` pages.
std::string ColorSetBytes(ColorTriple color, int pages) {
    ColorSet set;
    set.setColors.fill(color);
    set.pageCount = pages;
    for (int p = 0; p < pages; ++p)
        set.pages[static_cast<std::size_t>(p)].slotColor[0] = p % 10 + 1;
    return writeColorSetBytes(set);
}

// These strings must match what the scripted prompts record for the save and open dialogs, filter
// text included.
const QString kSave = QStringLiteral("save: 主色セットファイル(*.txt) .txt");
const QString kOpen = QStringLiteral("open: 主色セットファイル(*.txt)");
QString Ask(const QString& text) {
    return QStringLiteral("ask: ") + text;
}
QString Tell(const QString& text) {
    return QStringLiteral("tell: ") + text;
}

class ColorSetCommandsTest : public MainWindowTest {
protected:
    // Reads the settings file raw, so tests can compare its exact bytes.
    QByteArray settings() { return FileBytes(state.settingsPath); }
};

TEST_F(ColorSetCommandsTest, SavingUnchangedColoursAsksNothingAndRemembersTheFile) {
    const QString file = path(QStringLiteral("set.txt"));
    prompts.answer(file);
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked(), QStringList{kSave});
    EXPECT_EQ(FileBytes(file), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
    EXPECT_EQ(label(ids::main::kFileLabel), file);
    EXPECT_EQ(state.colorSetPath, file);
    // The settings file is expected to hold the path, "Page : 0" and "1", each line ending in
    // CRLF.
    EXPECT_EQ(settings(), (file + QStringLiteral("\r\nPage : 0\r\n1\r\n")).toUtf8());
}

TEST_F(ColorSetCommandsTest, StoreSaveResetLoadGivesTheSameColoursBack) {
    // Storing a new colour marks the set changed, so the save first asks whether to keep the
    // scheme data.
    typeCode(QStringLiteral("#123456"));
    click(ids::main::kStoreButtons[3]);  // store into 4
    const QString file = path(QStringLiteral("mine.txt"));
    prompts.answer(QStringLiteral("yes"));  // keep the scheme data
    prompts.answer(file);
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave}));
    EXPECT_FALSE(state.colorSet.colorSetDirty);

    prompts.clear();
    click(ids::main::kResetButton);  // reset: nothing changed since the save, so no question
    EXPECT_TRUE(prompts.asked().isEmpty());
    // After the reset, the fourth swatch is white again and the file label is empty.
    EXPECT_EQ(pixel(ids::main::kSetSwatches[3]), QColor(Qt::white));
    EXPECT_EQ(label(ids::main::kFileLabel), QString());

    prompts.answer(file);
    click(ids::main::kLoadButton);
    EXPECT_EQ(prompts.asked(), QStringList{kOpen});
    // Loading the saved file brings back the stored colour in both the swatch and the state.
    EXPECT_EQ(pixel(ids::main::kSetSwatches[3]), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(label(ids::main::kFileLabel), file);
    EXPECT_EQ(state.colorSet.setColors[3], (ColorTriple{0x12, 0x34, 0x56}));
}

// No to keeping the scheme data empties the pages only once the save has succeeded.
TEST_F(ColorSetCommandsTest, NoToKeepingSchemeDataEmptiesThePagesOnlyWithTheSave) {
    // Pages are set directly so there is scheme data that the "no" answer could empty.
    state.colorSet.pageCount = 3;
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("no"));
    // An empty answer cancels the save dialog, so the page count and the dirty flag must stay as
    // they were.
    prompts.answer(QString());
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave}));
    EXPECT_EQ(state.colorSet.pageCount, 3);
    EXPECT_TRUE(state.colorSet.colorSetDirty);

    const QString file = path(QStringLiteral("set.txt"));
    prompts.clear();
    prompts.answer(QStringLiteral("no"));
    prompts.answer(file);
    click(ids::main::kSaveButton);
    // With a path given, the save succeeds, and only then are the pages emptied and the set marked
    // clean.
    EXPECT_EQ(state.colorSet.pageCount, 0);
    EXPECT_FALSE(state.colorSet.colorSetDirty);
    // The file holds no page: its author line is followed only by the title line.
    EXPECT_TRUE(FileBytes(file).endsWith(QByteArray::fromStdString(writeColorSetBytes(state.colorSet))));
}

TEST_F(ColorSetCommandsTest, YesToKeepingSchemeDataRefreshesThePagesUnseen) {
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(QString());
    click(ids::main::kSaveButton);
    // `checkerRuns` counts checker runs in the fixture; "yes" is expected to refresh the pages
    // with one run.
    EXPECT_EQ(checkerRuns, 1);
    EXPECT_FALSE(state.colorSet.schemeRefreshRun);
    // A refresh run asks nothing afterwards.
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave}));
}

TEST_F(ColorSetCommandsTest, LoadWithoutChangesAsksNothingAndCancelChangesNothing) {
    state.colorSet.pageCount = 2;
    // With no answer queued, the open dialog returns nothing and acts as a cancel.
    click(ids::main::kLoadButton);
    EXPECT_EQ(prompts.asked(), QStringList{kOpen});
    EXPECT_EQ(state.colorSet.pageCount, 2);
}

TEST_F(ColorSetCommandsTest, LoadAfterStoringAsksInOrder) {
    const QString other = path(QStringLiteral("other.txt"));
    WriteBytes(other, ColorSetBytes({10, 20, 30}, 2));
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));  // update the file
    prompts.answer(QStringLiteral("no"));   // do not keep the scheme data
    prompts.answer(path(QStringLiteral("saved.txt")));
    prompts.answer(other);
    click(ids::main::kLoadButton);
    // Expected order: the update question, the keep question, the save dialog, the notice that a
    // new set is loading, then the open dialog.
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kUpdateAfterSetChange), Ask(kKeepScheme), kSave,
                                            Tell(kLoadingNewSet), kOpen}));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("saved.txt"))));
    EXPECT_EQ(state.colorSetPath, other);
    EXPECT_EQ(state.colorSet.pageCount, 2);
    EXPECT_EQ(pixel(ids::main::kSetSwatches[0]), QColor(10, 20, 30));
}

TEST_F(ColorSetCommandsTest, LoadAfterStoringAndAnsweringNoLoadsWithoutSaving) {
    const QString other = path(QStringLiteral("other.txt"));
    WriteBytes(other, ColorSetBytes({10, 20, 30}, 1));
    click(ids::main::kStoreButtons[0]);
    // "No" to updating skips the save entirely; the loaded set then replaces the unsaved one, so
    // the dirty flag clears.
    prompts.answer(QStringLiteral("no"));
    prompts.answer(other);
    click(ids::main::kLoadButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kUpdateAfterSetChange), kOpen}));
    EXPECT_FALSE(state.colorSet.colorSetDirty);
}

TEST_F(ColorSetCommandsTest, FailedLoadsKeepTheSetAndItsFile) {
    const QString good = path(QStringLiteral("good.txt"));
    WriteBytes(good, ColorSetBytes({1, 2, 3}, 4));
    prompts.answer(good);
    click(ids::main::kLoadButton);
    const QString bad = path(QStringLiteral("bad.txt"));
    // A file that is written but not accepted as colour set data.
    WriteBytes(bad, "CST\r\n1, 2, 3\r\n");
    struct Case {
        QString file;
        QString message;
    };
    // Three ways to fail: unaccepted content, a missing file, and a folder; the last two both
    // report kCannotOpen.
    for (const Case& c : {Case{bad, kNotChromavoData}, Case{path(QStringLiteral("missing.txt")), kCannotOpen},
                          Case{folder.path(), kCannotOpen}}) {
        prompts.clear();
        prompts.answer(c.file);
        click(ids::main::kLoadButton);
        EXPECT_EQ(prompts.asked(), (QStringList{kOpen, Tell(c.message)})) << c.file.toStdString();
        // After each failure, the set loaded from good.txt, its path, its label and its colours
        // must be untouched.
        EXPECT_EQ(state.colorSetPath, good);
        EXPECT_EQ(label(ids::main::kFileLabel), good);
        EXPECT_EQ(state.colorSet.pageCount, 4);
        EXPECT_EQ(state.colorSet.setColors[9], (ColorTriple{1, 2, 3}));
    }
}

TEST_F(ColorSetCommandsTest, ComplementSetIsAnExportThatKeepsTheCurrentFile) {
    const QString file = path(QStringLiteral("set.txt"));
    prompts.answer(file);
    click(ids::main::kSaveButton);
    typeCode(QStringLiteral("#FF0000"));
    click(ids::main::kStoreButtons[0]);
    const QString complement = path(QStringLiteral("comp.txt"));
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(complement);
    click(ids::main::kSaveComplementButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave}));
    const QByteArray written = FileBytes(complement);
    // The stored red is expected to come out as 0, 255, 255, while the untouched white second
    // colour is written unchanged; values have seven decimals.
    EXPECT_TRUE(
        written.startsWith("cst\r\n  0.0000000, 255.0000000, 255.0000000\r\n255.0000000, 255.0000000, "
                           "255.0000000\r\n"))
        << written.left(120).toStdString();
    // The complement goes to its own file, so the current file and the settings still name
    // set.txt.
    EXPECT_EQ(state.colorSetPath, file);
    EXPECT_EQ(state.colorSet.setColors[0], (ColorTriple{255, 0, 0}));
    // The colour set itself is still unsaved.
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_TRUE(settings().startsWith(QByteArray(file.toUtf8() + "\r\n")));
}

TEST_F(ColorSetCommandsTest, CheckerChangesOnALoadedSetAreSavedWithoutADialog) {
    const QString file = path(QStringLiteral("set.txt"));
    WriteBytes(file, ColorSetBytes({1, 2, 3}, 1));
    prompts.answer(file);
    click(ids::main::kLoadButton);
    prompts.clear();
    // `editInChecker` is a fixture flag that has the checker run change the scheme data before it
    // closes.
    editInChecker = true;
    prompts.answer(QStringLiteral("yes"));
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(prompts.asked(), QStringList{Ask(kUpdateAfterSchemeChange)});
    // A set that already has a file is rewritten in place, with no save dialog.
    EXPECT_EQ(FileBytes(file), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
    EXPECT_EQ(state.colorSet.pages[0].slotColor[0], 3);
    EXPECT_FALSE(state.colorSet.schemeDataDirty);
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

TEST_F(ColorSetCommandsTest, CheckerChangesOnANewSetOpenTheSaveDialogAndACancelKeepsThemUnsaved) {
    editInChecker = true;
    prompts.answer(QStringLiteral("yes"));
    // The empty answer cancels the save dialog, so the scheme data stays marked as changed.
    prompts.answer(QString());
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kUpdateAfterSchemeChange), kSave}));
    EXPECT_TRUE(state.colorSet.schemeDataDirty);
    // So the next exit asks again.
    editInChecker = false;
    prompts.clear();
    prompts.answer(QStringLiteral("no"));
    click(ids::main::kExitButton);
    EXPECT_EQ(prompts.asked(), QStringList{Ask(kUpdateAfterSchemeChange)});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ColorSetCommandsTest, OpeningAndClosingTheCheckerWithoutChangesAsksNothing) {
    click(ids::main::kSchemeCheckerButton);
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(state.colorSet.schemeDataDirty);
    EXPECT_TRUE(QFile::exists(state.settingsPath));
}

TEST_F(ColorSetCommandsTest, ExitAfterSchemeChangesAsksOnlyToUpdateTheFile) {
    // Only scheme data is marked changed, so exit skips the set questions and asks just the scheme
    // update.
    state.colorSet.schemeDataDirty = true;
    prompts.answer(QStringLiteral("no"));
    click(ids::main::kExitButton);
    EXPECT_EQ(prompts.asked(), QStringList{Ask(kUpdateAfterSchemeChange)});
    EXPECT_FALSE(window->isVisible());
    // Answering "no" still closes the window with an Accepted result.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ColorSetCommandsTest, ExitAfterStoringAsksToUpdateThenToKeepAndSaves) {
    click(ids::main::kStoreButtons[0]);
    const QString file = path(QStringLiteral("exit.txt"));
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(file);
    click(ids::main::kExitButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kUpdateAfterSetChange), Ask(kKeepScheme), kSave}));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ColorSetCommandsTest, CloseBoxAsksTheSameQuestionsAsExit) {
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("no"));
    // `close()` returning true means the close was not refused after the "no".
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.asked(), QStringList{Ask(kUpdateAfterSetChange)});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ColorSetCommandsTest, ResetAfterStoringAsksAndEmptiesEverything) {
    state.colorSet.pageCount = 5;
    click(ids::main::kStoreButtons[0]);
    // "No" to updating lets the reset go on without saving.
    prompts.answer(QStringLiteral("no"));
    click(ids::main::kResetButton);
    EXPECT_EQ(prompts.asked(), QStringList{Ask(kUpdateAfterSetChange)});
    for (int id : ids::main::kSetSwatches)
        EXPECT_EQ(pixel(id), QColor(Qt::white)) << id;
    EXPECT_EQ(state.colorSet.pageCount, 0);
    EXPECT_FALSE(state.colorSet.colorSetDirty);
    // The main colour stays.
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8EAEEC"));
}

// Runs `body` while the process may not write files beyond `limit` bytes, as on a full disk.
template <class F>
void WithFileSizeLimit(rlim_t limit, F body) {
    // Saves the current limit so it can be restored after `body`.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes a write over the limit fail with an error instead of ending the
    // process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    tight.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    body();
    // The limit and the signal handler are restored in reverse order of setting.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
}

TEST_F(ColorSetCommandsTest, AFullDiskKeepsTheOldFileAndTheUnsavedState) {
    const QString file = path(QStringLiteral("set.txt"));
    prompts.answer(file);
    click(ids::main::kSaveButton);
    const QByteArray before = FileBytes(file);
    const QByteArray settingsBefore = settings();

    typeCode(QStringLiteral("#FF0000"));
    click(ids::main::kStoreButtons[0]);
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(file);
    // 200 bytes is too small for the rewritten set file, so the save of the red set fails part
    // way.
    WithFileSizeLimit(200, [&] { click(ids::main::kSaveButton); });
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave, Tell(kCannotSave)}));
    // The file from the first save and the settings must be byte for byte what they were before.
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(settings(), settingsBefore);
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_EQ(state.colorSetPath, file);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("ZR.ini"), QStringLiteral("set.txt")}));
}

TEST_F(ColorSetCommandsTest, AFailedSaveOnExitKeepsTheWindowOpenAndTheSetUnsaved) {
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));  // update the file
    prompts.answer(QStringLiteral("yes"));  // keep the scheme data
    prompts.answer(folder.path());          // a folder in place of the file
    click(ids::main::kExitButton);
    EXPECT_EQ(prompts.asked(),
              (QStringList{Ask(kUpdateAfterSetChange), Ask(kKeepScheme), kSave, Tell(kCannotSave)}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(state.colorSet.colorSetDirty);
}

TEST_F(ColorSetCommandsTest, SaveIntoAMissingFolderFailsWithTheMessage) {
    // The dialog answer names folders that do not exist, so the write cannot start.
    prompts.answer(path(QStringLiteral("no/such/folder/set.txt")));
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked(), (QStringList{kSave, Tell(kCannotSave)}));
    // A failed first save leaves no current file.
    EXPECT_EQ(state.colorSetPath, QString());
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

TEST_F(ColorSetCommandsTest, ADeviceInPlaceOfTheFileIsRefusedAndLeftAlone) {
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));
    // The path is a device rather than a regular file; the save must refuse it.
    prompts.answer(QStringLiteral("/dev/full"));
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked(), (QStringList{Ask(kKeepSchemeAfterChange), kSave, Tell(kCannotSave)}));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    // The device is still there and still not a regular file, so the save did not replace it.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_EQ(state.colorSetPath, QString());
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

// The file dialogs start in the current file's folder; without a file they start where the user last was.
TEST_F(ColorSetCommandsTest, FileDialogsStartInTheCurrentFilesFolder) {
    // With no answer queued, this save dialog is cancelled; it only records the folder it started
    // in.
    click(ids::main::kSaveButton);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("colours")));
    const QString file = path(QStringLiteral("colours/set.txt"));
    WriteBytes(file, ColorSetBytes({1, 2, 3}, 2));
    prompts.answer(file);
    click(ids::main::kLoadButton);
    click(ids::main::kSaveButton);
    click(ids::main::kSaveComplementButton);
    click(ids::main::kLoadButton);
    window->exportPalette();
    window->importPalette();
    // Seven dialogs in all: the cancelled save and the first load start in an empty folder; each
    // dialog after loading colours/set.txt starts in "colours".
    EXPECT_EQ(prompts.folders(),
              (QStringList{QString(), QString(), path(QStringLiteral("colours")),
                           path(QStringLiteral("colours")), path(QStringLiteral("colours")),
                           path(QStringLiteral("colours")), path(QStringLiteral("colours"))}));
}

// A long path loses its middle in the label, so that the file's own name stays in sight; the tooltip has it
// whole.
TEST_F(ColorSetCommandsTest, TheFileLabelKeepsTheFileNameOfALongPath) {
    // Deep enough that the full path cannot fit in the label, so it must be elided.
    const QString deep = QStringLiteral(
        "a-rather-long-folder-name-for-colour-sets/another-long-folder-name/"
        "and-one-more-folder-for-good-measure");
    ASSERT_TRUE(QDir(folder.path()).mkpath(deep));
    const QString file = path(deep + QStringLiteral("/春の配色.txt"));
    WriteBytes(file, ColorSetBytes({1, 2, 3}, 1));
    prompts.answer(file);
    click(ids::main::kLoadButton);
    const QString shown = label(ids::main::kFileLabel);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("春の配色.txt"))) << shown.toStdString();
    // U+2026 is the ellipsis that stands in for the dropped middle of the path.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/"))) << shown.toStdString();
    EXPECT_EQ(control<QLabel>(ids::main::kFileLabel)->toolTip(), file);
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

// The palette items of the context menu: the file's extension chooses the format.
TEST_F(ColorSetCommandsTest, PaletteExportTakesTheFormatFromTheExtension) {
    // Each case pairs a file name with the first bytes its extension's format must start with.
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {{"set.gpl", "GIMP Palette\n"},
                 {"set.css", ":root {\n  --chromavo-1: #FFFFFF;\n"},
                 {"set.hex", "#FFFFFF\n"},
                 {"set.ase", QByteArray("ASEF\0\1\0\0\0\0\0\x0C", 12)}};
    for (const auto& c : cases) {
        prompts.answer(path(QString::fromUtf8(c.name)));
        window->exportPalette();
        EXPECT_TRUE(FileBytes(path(QString::fromUtf8(c.name))).startsWith(c.start)) << c.name;
    }
    // Exporting a palette does not mark the colour set changed.
    EXPECT_FALSE(state.colorSet.colorSetDirty);
}

// A palette of more than ten colours fills the ten set colours and says how many it had.
TEST_F(ColorSetCommandsTest, PaletteImportOfTwelveColoursSaysSo) {
    QByteArray gpl = "GIMP Palette\nName: twelve\n#\n";
    // Lines carry red values 10, 20 … 120, so only the first ten fit into the set.
    for (int i = 1; i <= 12; ++i)
        gpl += QByteArray::number(i * 10) + " 0 0\tc\n";
    WriteBytes(path(QStringLiteral("twelve.gpl")), gpl.toStdString());
    prompts.answer(path(QStringLiteral("twelve.gpl")));
    window->importPalette();
    EXPECT_EQ(
        prompts.asked(),
        (QStringList{QStringLiteral("open: GIMPパレット(*.gpl);;CSSファイル(*.css);;カラーコード一覧(*.hex "
                                    "*.txt);;Adobe スウォッチ交換ファイル(*.ase)"),
                     QStringLiteral("tell: 12 色のうち最初の 10 色を使いました。")}));
    // The tenth entry, i = 10, gives red 100 in the last swatch.
    EXPECT_EQ(pixel(ids::main::kSetSwatches[9]), QColor(100, 0, 0));
    EXPECT_TRUE(state.colorSet.colorSetDirty);
}

}  // namespace
}  // namespace chromavo
