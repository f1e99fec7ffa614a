// Every way a command asks about unsaved work, through the real main window and the real scheme checker, with
// the prompt interface answering: what is asked in order, the flags and pages after, what reaches the disk,
// whether the program ends and whether the settings file is written.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QWindow>

#include "checker/scheme_checker.h"
#include "document/color_set_file.h"
#include "editor/color_set_commands.h"
#include "main_window_fixture.h"
#include "resources/control_ids.h"

namespace chromavo {
namespace {

using testing::FileBytes;

enum class Command { Save, SaveComplement, Load, Reset, Exit, CloseRequest, Checker };
// The unsaved change made before the command.
enum class Change { None, SetColours, SchemeData, Both };

// Answers in the script: "yes", "no", and for file dialogs these names.
const QString kSaved = QStringLiteral("saved.txt");      // a new file
const QString kOther = QStringLiteral("other.txt");      // a colour set to load
const QString kComplement = QStringLiteral("comp.txt");  // the complement set
const QString kCancel = QStringLiteral("<cancel>");      // the dialog is cancelled
const QString kFail = QStringLiteral("<fail>");          // a folder in place of the file: the save fails

// What is asked, in order, in the program's own words.
const QString Q1 = QStringLiteral("ask: 「色セット」変更? \n\n現在の「配色データ」をそのまま使いますか？");
const QString Q2 = QStringLiteral("ask: 「色セット」変更? \n\nファイルを更新しますか？");
const QString Q3 = QStringLiteral("ask: 現在の「配色データ」をそのまま使いますか？");
const QString Q4 = QStringLiteral("ask: 「配色データ」変更? \n\nファイルを更新しますか？");
const QString N1 = QStringLiteral("tell: 新しい「色セット」を読み込みます。");
const QString kSaveDialog = QStringLiteral("save: 主色セットファイル(*.txt) .txt");
const QString kOpenDialog = QStringLiteral("open: 主色セットファイル(*.txt)");
const QString kCannot = QStringLiteral("tell: ファイルが保存できません。");

struct FlowCase {
    const char* name;
    Command command;
    Change change;
    bool fromFile;  // the set was loaded from start.txt (3 pages) before; else a new set without a file
    QStringList answers;
    QStringList asked;
    bool setDirtyAfter;
    bool schemeDirtyAfter;
    int pagesAfter;
    // Which colour-set file was written, and with the set as it is after the command or as it was before.
    enum class Written { Nothing, NewFileNow, NewFileBefore, StartFileNow } written;
    // The complement set: not written, written with the pages, or written without them.
    enum class Complement { None, WithPages, WithoutPages } complement = Complement::None;
    bool ended = false;
    // The settings file after the command, "%1" for the program folder; "-" when it was not written.
    QByteArray settings = "-";
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

using Complement = FlowCase::Complement;
using Written = FlowCase::Written;

class QuestionFlowTest : public testing::MainWindowTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The real checker, run modally over the main window as the program does.
        window->setSchemeCheckerRunner([this](MainWindow& w) {
            ++checkerRuns;
            SchemeChecker checker(w.state(), w.prompts(), &w);
            checker.run();
        });
        ColorSet start;
        start.setColors.fill({40, 80, 120});
        start.pageCount = 3;
        for (int p = 0; p < 3; ++p)
            start.pages[static_cast<std::size_t>(p)].slotColor = {1, 2, 1, 2, 1};
        startBytes = QByteArray::fromStdString(writeColorSetBytes(start));
        write(QStringLiteral("start.txt"), startBytes);
        ColorSet other;
        other.setColors.fill({200, 10, 10});
        other.pageCount = 2;
        write(kOther, QByteArray::fromStdString(writeColorSetBytes(other)));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));

        const FlowCase& c = GetParam();
        if (c.fromFile) {
            prompts.answer(path(QStringLiteral("start.txt")));
            click(ids::main::kLoadButton);
        }
        if (c.change == Change::SchemeData || c.change == Change::Both) {
            // A scheme edit kept unsaved at the checker's close.
            testing::ModalHelper editor([this](QWidget* w) { return editInChecker(w, /*turnPage=*/false); });
            prompts.answer(QStringLiteral("no"));
            click(ids::main::kSchemeCheckerButton);
        }
        if (c.change == Change::SetColours || c.change == Change::Both)
            click(ids::main::kStoreButtons[0]);
        ASSERT_TRUE(prompts.allAnswered());
        prompts.clear();
        checkerRuns = 0;
        QFile::remove(state.settingsPath);
    }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // In the checker: choose colour 3 for the pair's left position, optionally turn to the next page, then
    // leave with 起動画面.
    bool editInChecker(QWidget* modal, bool turnPage) {
        auto* checker = qobject_cast<SchemeChecker*>(modal);
        if (!checker)
            return false;
        testing::ChooseComboItem(controlById<QComboBox>(checker, ids::checker::kColourCombos[0]), 3);
        if (turnPage)
            QTest::mouseClick(controlById<QPushButton>(checker, ids::checker::kPageForward), Qt::LeftButton);
        QTest::mouseClick(controlById<QPushButton>(checker, ids::main::kExitButton), Qt::LeftButton);
        return true;
    }

    void runCommand(Command command) {
        switch (command) {
            case Command::Save:
                click(ids::main::kSaveButton);
                break;
            case Command::SaveComplement:
                click(ids::main::kSaveComplementButton);
                break;
            case Command::Load:
                click(ids::main::kLoadButton);
                break;
            case Command::Reset:
                click(ids::main::kResetButton);
                break;
            case Command::Exit:
                click(ids::main::kExitButton);
                break;
            case Command::CloseRequest:
                // The close box and Alt+F4 both reach the window as the window system's close request.
                window->windowHandle()->close();
                break;
            case Command::Checker: {
                testing::ModalHelper editor(
                    [this](QWidget* w) { return editInChecker(w, /*turnPage=*/true); });
                click(ids::main::kSchemeCheckerButton);
                break;
            }
        }
    }

    QByteArray startBytes;
};

TEST_P(QuestionFlowTest, AsksSavesAndKeepsTheWork) {
    const FlowCase& c = GetParam();
    for (const QString& answer : c.answers) {
        if (answer == kCancel) {
            prompts.answer(QString());
        } else if (answer == kFail) {
            prompts.answer(path(QStringLiteral("sub")));
        } else if (answer.endsWith(QLatin1String(".txt"))) {
            prompts.answer(path(answer));
        } else {
            prompts.answer(answer);
        }
    }
    const ColorSet before = state.colorSet;
    runCommand(c.command);

    EXPECT_EQ(prompts.asked(), c.asked);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(state.colorSet.colorSetDirty, c.setDirtyAfter);
    EXPECT_EQ(state.colorSet.schemeDataDirty, c.schemeDirtyAfter);
    EXPECT_EQ(state.colorSet.pageCount, c.pagesAfter);
    EXPECT_EQ(window->hasEnded(), c.ended);
    EXPECT_EQ(window->isVisible(), !c.ended);

    const QByteArray now = QByteArray::fromStdString(writeColorSetBytes(state.colorSet));
    switch (c.written) {
        case Written::NewFileNow:
            EXPECT_EQ(FileBytes(path(kSaved)), now);
            break;
        case Written::NewFileBefore:
            EXPECT_EQ(FileBytes(path(kSaved)), QByteArray::fromStdString(writeColorSetBytes(before)));
            break;
        default:
            EXPECT_FALSE(QFile::exists(path(kSaved)));
    }
    if (c.written == Written::StartFileNow) {
        EXPECT_EQ(FileBytes(path(QStringLiteral("start.txt"))), now);
        EXPECT_NE(now, startBytes);
    } else {
        EXPECT_EQ(FileBytes(path(QStringLiteral("start.txt"))), startBytes);
    }
    if (c.complement == Complement::None) {
        EXPECT_FALSE(QFile::exists(path(kComplement)));
    } else {
        ColorSet exported = before;
        if (c.complement == Complement::WithoutPages)
            exported.clearSchemeData();
        EXPECT_EQ(FileBytes(path(kComplement)), QByteArray::fromStdString(writeComplementSetBytes(exported)));
    }
    if (c.settings == "-") {
        EXPECT_FALSE(QFile::exists(state.settingsPath)) << FileBytes(state.settingsPath).toStdString();
    } else {
        EXPECT_EQ(FileBytes(state.settingsPath),
                  QByteArray(c.settings).replace("%1", state.programFolder.toUtf8()));
    }
}

const QString kYes = QStringLiteral("yes");
const QString kNo = QStringLiteral("no");

constexpr Command kSave = Command::Save;
constexpr Command kExport = Command::SaveComplement;
constexpr Command kLoad = Command::Load;
constexpr Command kReset = Command::Reset;
constexpr Command kExit = Command::Exit;
constexpr Command kClose = Command::CloseRequest;
constexpr Command kChecker = Command::Checker;
constexpr Change kNone = Change::None;
constexpr Change kColours = Change::SetColours;
constexpr Change kSchemes = Change::SchemeData;
constexpr Change kBoth = Change::Both;
constexpr Written kNothing = Written::Nothing;
constexpr Written kNow = Written::NewFileNow;
constexpr Written kBefore = Written::NewFileBefore;
constexpr Written kIntoStart = Written::StartFileNow;
constexpr Complement kNoExport = Complement::None;
constexpr Complement kWithPages = Complement::WithPages;
constexpr Complement kWithoutPages = Complement::WithoutPages;
constexpr bool kEnds = true;
constexpr bool kStays = false;
const QByteArray kUnwritten = "-";
const QByteArray kNamesSaved = "%1saved.txt\r\nPage : 0\r\n1\r\n";
const QByteArray kNamesStart = "%1start.txt\r\nPage : 0\r\n1\r\n";
const QByteArray kNamesOther = "%1other.txt\r\nPage : 0\r\n1\r\n";

// Columns: name, command, change before it, loaded from a file, answers; what is asked; set colours changed
// after, scheme data changed after, pages after; file written, complement set, program ended, settings file.
// Keeping the scheme data runs the checker unseen, and every run of the checker writes the settings file.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Flows, QuestionFlowTest, ::testing::Values(
    // 色セットの保存
    FlowCase{"SaveUnchanged", kSave, kNone, true, {kSaved},
             {kSaveDialog}, false, false, 3, kNow, kNoExport, kStays, kNamesSaved},
    FlowCase{"SaveColoursKeepingSchemes", kSave, kColours, true, {kYes, kSaved},
             {Q1, kSaveDialog}, false, false, 3, kNow, kNoExport, kStays, kNamesSaved},
    FlowCase{"SaveColoursDroppingSchemes", kSave, kColours, true, {kNo, kSaved},
             {Q1, kSaveDialog}, false, false, 0, kNow, kNoExport, kStays, kNamesSaved},
    // No to keeping the scheme data empties the pages only once the save has succeeded.
    FlowCase{"SaveColoursDroppingSchemesCancelled", kSave, kColours, true, {kNo, kCancel},
             {Q1, kSaveDialog}, true, false, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"SaveColoursDroppingSchemesFailed", kSave, kColours, true, {kNo, kFail},
             {Q1, kSaveDialog, kCannot}, true, false, 3, kNothing, kNoExport, kStays, kUnwritten},
    // The unseen refresh run asks nothing, also while the scheme data has unsaved changes.
    FlowCase{"SaveBothKeepingSchemes", kSave, kBoth, true, {kYes, kSaved},
             {Q1, kSaveDialog}, false, false, 3, kNow, kNoExport, kStays, kNamesSaved},
    FlowCase{"SaveSchemes", kSave, kSchemes, true, {kSaved},
             {kSaveDialog}, false, false, 3, kNow, kNoExport, kStays, kNamesSaved},
    // 補色セットの保存 is an export: the flags and the set's file stay.
    FlowCase{"ComplementKeepingSchemes", kExport, kColours, true, {kYes, kComplement},
             {Q1, kSaveDialog}, true, false, 3, kNothing, kWithPages, kStays, kNamesStart},
    FlowCase{"ComplementDroppingSchemes", kExport, kColours, true, {kNo, kComplement},
             {Q1, kSaveDialog}, true, false, 3, kNothing, kWithoutPages, kStays, kNamesStart},
    FlowCase{"ComplementOfBothCancelled", kExport, kBoth, true, {kNo, kCancel},
             {Q1, kSaveDialog}, true, true, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ComplementOfSchemes", kExport, kSchemes, true, {kComplement},
             {kSaveDialog}, false, true, 3, kNothing, kWithPages, kStays, kNamesStart},
    // 色セットの読込
    FlowCase{"LoadUnchanged", kLoad, kNone, true, {kOther},
             {kOpenDialog}, false, false, 2, kNothing, kNoExport, kStays, kNamesOther},
    FlowCase{"LoadDroppingColours", kLoad, kColours, true, {kNo, kOther},
             {Q2, kOpenDialog}, false, false, 2, kNothing, kNoExport, kStays, kNamesOther},
    FlowCase{"LoadAfterSavingColours", kLoad, kColours, true, {kYes, kYes, kSaved, kOther},
             {Q2, Q3, kSaveDialog, N1, kOpenDialog}, false, false, 2, kBefore, kNoExport, kStays, kNamesOther},
    FlowCase{"LoadSaveCancelled", kLoad, kColours, true, {kYes, kNo, kCancel},
             {Q2, Q3, kSaveDialog}, true, false, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"LoadSaveFailed", kLoad, kColours, true, {kYes, kYes, kFail},
             {Q2, Q3, kSaveDialog, kCannot}, true, false, 3, kNothing, kNoExport, kStays, kNamesStart},
    FlowCase{"LoadAfterSavingSchemes", kLoad, kSchemes, true, {kYes, kSaved, kOther},
             {Q4, kSaveDialog, N1, kOpenDialog}, false, false, 2, kBefore, kNoExport, kStays, kNamesOther},
    FlowCase{"LoadSchemesSaveCancelled", kLoad, kSchemes, true, {kYes, kCancel},
             {Q4, kSaveDialog}, false, true, 3, kNothing, kNoExport, kStays, kUnwritten},
    // Declining to save, then cancelling the open dialog, keeps the changes counted as unsaved.
    FlowCase{"LoadDroppingColoursThenCancelled", kLoad, kColours, true, {kNo, kCancel},
             {Q2, kOpenDialog}, true, false, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"LoadBothAsksAboutTheColours", kLoad, kBoth, true, {kNo, kOther},
             {Q2, kOpenDialog}, false, false, 2, kNothing, kNoExport, kStays, kNamesOther},
    // 記憶の初期化 never writes the settings file itself.
    FlowCase{"ResetUnchanged", kReset, kNone, true, {},
             {}, false, false, 0, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ResetDroppingColours", kReset, kColours, true, {kNo},
             {Q2}, false, false, 0, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ResetSaveCancelled", kReset, kColours, true, {kYes, kYes, kCancel},
             {Q2, Q3, kSaveDialog}, true, false, 3, kNothing, kNoExport, kStays, kNamesStart},
    FlowCase{"ResetAfterSavingSchemes", kReset, kSchemes, true, {kYes, kSaved},
             {Q4, kSaveDialog}, false, false, 0, kBefore, kNoExport, kStays, kNamesSaved},
    FlowCase{"ResetSchemesSaveFailed", kReset, kSchemes, true, {kYes, kFail},
             {Q4, kSaveDialog, kCannot}, false, true, 3, kNothing, kNoExport, kStays, kUnwritten},
    // 終了
    FlowCase{"ExitUnchanged", kExit, kNone, true, {},
             {}, false, false, 3, kNothing, kNoExport, kEnds, kUnwritten},
    FlowCase{"ExitDroppingColours", kExit, kColours, true, {kNo},
             {Q2}, true, false, 3, kNothing, kNoExport, kEnds, kUnwritten},
    FlowCase{"ExitAfterSavingColours", kExit, kColours, true, {kYes, kYes, kSaved},
             {Q2, Q3, kSaveDialog}, false, false, 3, kNow, kNoExport, kEnds, kNamesSaved},
    FlowCase{"ExitSaveCancelledStays", kExit, kColours, true, {kYes, kNo, kCancel},
             {Q2, Q3, kSaveDialog}, true, false, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ExitSchemesSaveCancelledStays", kExit, kSchemes, true, {kYes, kCancel},
             {Q4, kSaveDialog}, false, true, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ExitSchemesSaveFailedStays", kExit, kSchemes, true, {kYes, kFail},
             {Q4, kSaveDialog, kCannot}, false, true, 3, kNothing, kNoExport, kStays, kUnwritten},
    FlowCase{"ExitBothDroppingSchemes", kExit, kBoth, true, {kYes, kNo, kSaved},
             {Q2, Q3, kSaveDialog}, false, false, 0, kNow, kNoExport, kEnds, kNamesSaved},
    FlowCase{"ExitBothKeepingSchemes", kExit, kBoth, true, {kYes, kYes, kSaved},
             {Q2, Q3, kSaveDialog}, false, false, 3, kNow, kNoExport, kEnds, kNamesSaved},
    FlowCase{"ExitDroppingSchemes", kExit, kSchemes, true, {kNo},
             {Q4}, false, true, 3, kNothing, kNoExport, kEnds, kUnwritten},
    // The close box and Alt+F4 ask as 終了 does.
    FlowCase{"CloseDroppingColours", kClose, kColours, true, {kNo},
             {Q2}, true, false, 3, kNothing, kNoExport, kEnds, kUnwritten},
    FlowCase{"CloseSaveCancelledStays", kClose, kColours, true, {kYes, kYes, kCancel},
             {Q2, Q3, kSaveDialog}, true, false, 3, kNothing, kNoExport, kStays, kNamesStart},
    FlowCase{"CloseAfterSavingSchemes", kClose, kSchemes, true, {kYes, kSaved},
             {Q4, kSaveDialog}, false, false, 3, kNow, kNoExport, kEnds, kNamesSaved},
    // Closing the checker after an edit; the settings file names the page last shown (the second).
    FlowCase{"CheckerSavesIntoItsFile", kChecker, kNone, true, {kYes},
             {Q4}, false, false, 3, kIntoStart, kNoExport, kStays, "%1start.txt\r\nPage : 1\r\n1\r\n"},
    FlowCase{"CheckerKeepsTheEditUnsaved", kChecker, kNone, true, {kNo},
             {Q4}, false, true, 3, kNothing, kNoExport, kStays, "%1start.txt\r\nPage : 1\r\n1\r\n"},
    FlowCase{"CheckerOnANewSetAsksForAName", kChecker, kNone, false, {kYes, kSaved},
             {Q4, kSaveDialog}, false, false, 1, kNow, kNoExport, kStays, "%1saved.txt\r\nPage : 1\r\n1\r\n"},
    FlowCase{"CheckerOnANewSetCancelled", kChecker, kNone, false, {kYes, kCancel},
             {Q4, kSaveDialog}, false, true, 1, kNothing, kNoExport, kStays, "\r\nPage : 1\r\n1\r\n"},
    // Saving from the checker's question after changed colours asks about the scheme data; keeping it
    // refreshes the pages unseen, and that run asks nothing.
    FlowCase{"CheckerThenColoursKept", kChecker, kColours, false, {kYes, kYes, kSaved},
             {Q4, Q1, kSaveDialog}, false, false, 1, kNow, kNoExport, kStays, "%1saved.txt\r\nPage : 1\r\n1\r\n"},
    FlowCase{"CheckerThenColoursDropped", kChecker, kColours, false, {kYes, kNo, kSaved},
             {Q4, Q1, kSaveDialog}, false, false, 0, kNow, kNoExport, kStays, kNamesSaved}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace chromavo
