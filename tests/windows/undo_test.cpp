// Undo and redo through the real windows: every kind of edit is taken back and made again with the keys, and
// what the window shows and what a save would write are compared with what they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "checker_fixture.h"
#include "document/color_set_file.h"
#include "main_window_fixture.h"

namespace chromavo {
namespace {

using testing::Bytes;
using testing::CheckerTest;
using testing::MainWindowTest;
using testing::ReleaseSliderAt;
using testing::SampleSet;

// What the main window shows, and the bytes a save of its set would write.
struct MainView {
    QStringList labels;
    QString webCode;
    QString complement;
    // Filled by view() with the main swatch first, then one colour per entry of kSetSwatches in
    // that order.
    QList<QColor> swatches;
    // Compared byte for byte, so a change to the stored set shows even when the window looks the
    // same.
    std::string setBytes;

    // Defaulted equality compares every member, so the ASSERT_NE and EXPECT_EQ checks react to any
    // single difference.
    bool operator==(const MainView&) const = default;
};

// Lets gtest print a MainView in failure messages; swatches and set bytes are left out, so two
// views that print alike can still differ there.
void PrintTo(const MainView& view, std::ostream* out) {
    *out << view.labels.join(QLatin1Char(' ')).toStdString() << " " << view.webCode.toStdString() << " "
         << view.complement.toStdString();
}

// The texts of the actions a context menu offers, disabled ones in brackets, read while it is open.
QStringList MenuTexts(QWidget* window) {
    QStringList texts;
    // The context menu runs its own event loop inside sendEvent, so the reading is queued on a
    // zero-delay timer that fires while the menu is open; closing the menu ends that loop and lets
    // sendEvent return.
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no popup open the list stays empty, and the caller's comparison fails on it.
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << (action->isEnabled() ? action->text() : QLatin1Char('[') + action->text() + QLatin1Char(']'));
            // Only the first two non-separator entries are read, the places where the tests expect
            // undo and then redo.
            if (texts.size() == 2)
                break;
        }
        menu->close();
    });
    // A mouse-reason event at a point inside the window, with the matching global position, as a
    // right click there would send.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), window->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(window, &event);
    // The offscreen platform leaves no window active after a popup; a desktop gives the window back.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return texts;
}

// The main-window fixture with a sample set file to load, a snapshot of what the window shows, and
// the undo and redo keys.
class MainUndoTest : public MainWindowTest {
public:
    // The edits of the table below act through these.
    using MainWindowTest::click;
    using MainWindowTest::path;
    using MainWindowTest::prompts;
    using MainWindowTest::slider;
    using MainWindowTest::typeCode;
    using MainWindowTest::window;

protected:
    // Writes set.txt into the fixture's folder from SampleSet(2); an open failure stops through
    // ASSERT_TRUE, which inside this void function returns from prepare only.
    void prepare() override {
        // A set with colours of its own, so that storing and recalling change something.
        ColorSet set = SampleSet(2);
        QFile file(path(QStringLiteral("set.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(writeColorSetBytes(set)));
    }
    void load() {
        // The queued path answers the load button's file prompt; clearing afterwards drops any
        // answer left unused so it cannot reach a later prompt.
        prompts.answer(path(QStringLiteral("set.txt")));
        click(ids::main::kLoadButton);
        prompts.clear();
    }
    MainView view() {
        // The swatches start empty and are filled below; the set bytes come from the in-memory
        // state.colorSet, not from a file on disk.
        MainView shown{channelLabels(), webCode()->text(), label(ids::main::kComplementLabel), {},
                       writeColorSetBytes(state.colorSet)};
        shown.swatches << pixel(ids::main::kMainSwatch);
        for (int id : ids::main::kSetSwatches)
            shown.swatches << pixel(id);
        return shown;
    }
    // Ctrl+Z and Ctrl+Y are sent to the main window itself, which the tests expect to reach its
    // undo and redo.
    void undoKey() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier); }
};

// One row of the edit table: a test name, the edit, the step text the menus should show, and
// whether undoing or redoing it should mark the set changed.
struct MainEdit {
    const char* what;
    std::function<void(MainUndoTest&)> edit;
    QString step;
    bool marksSetChanged;
};

class MainEditUndo : public MainUndoTest, public ::testing::WithParamInterface<MainEdit> {};

TEST_P(MainEditUndo, UndoShowsTheWindowAsBeforeAndRedoAsAfter) {
    load();
    typeCode(QStringLiteral("#336699"));
    // The history is emptied and the changed flag cleared after the setup steps, so only the edit
    // under test is on the stack and its effect on the flag is seen alone.
    window->history().clear();
    state.colorSet.colorSetDirty = false;
    const MainView before = view();

    GetParam().edit(*this);
    const MainView after = view();
    // An edit that leaves the view as it was would let every undo check pass without testing
    // anything, so the test stops here.
    ASSERT_NE(after, before) << "the edit changed nothing";
    EXPECT_EQ(MenuTexts(window.get()),
              (QStringList{QStringLiteral("元に戻す(&U) 「%1」").arg(GetParam().step), QStringLiteral("[やり直し(&R)]")}));

    // Cleared before each key so the following expectation sees only what that undo or redo set.
    state.colorSet.colorSetDirty = false;
    undoKey();
    EXPECT_EQ(view(), before);
    EXPECT_EQ(state.colorSet.colorSetDirty, GetParam().marksSetChanged);
    EXPECT_EQ(MenuTexts(window.get()),
              (QStringList{QStringLiteral("[元に戻す(&U)]"), QStringLiteral("やり直し(&R) 「%1」").arg(GetParam().step)}));

    state.colorSet.colorSetDirty = false;
    redoKey();
    EXPECT_EQ(view(), after);
    EXPECT_EQ(state.colorSet.colorSetDirty, GetParam().marksSetChanged);

    undoKey();
    // Ctrl+Shift+Z is checked as a second redo key: after the undo it must bring back the edited
    // view.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view(), after);
}

// Each row acts on the loaded set with the colour #336699. Button indices count from zero while
// the step texts count from one, so kStoreButtons[2] expects the text for number 3. Only store and
// palette import mark the set changed.
const MainEdit kMainEdits[] = {
    {"store", [](MainUndoTest& t) { t.click(ids::main::kStoreButtons[2]); }, QStringLiteral("記憶色 3 に保存"), true},
    {"recall", [](MainUndoTest& t) { t.click(ids::main::kRecallButtons[1]); }, QStringLiteral("記憶色 2 を呼出"), false},
    {"switch", [](MainUndoTest& t) { t.click(ids::main::kSwitchButton); }, QStringLiteral("主色切替"), false},
    {"slider",
     [](MainUndoTest& t) { ReleaseSliderAt(t.slider(ids::main::kHueSlider), 100); },
     QStringLiteral("HSB の H を調整"), false},
    {"web code", [](MainUndoTest& t) { t.typeCode(QStringLiteral("#C0FFEE")); }, QStringLiteral("Webコード入力"), false},
    {"picked", [](MainUndoTest& t) { t.window->applyPickedColour({12, 34, 56}); }, QStringLiteral("画面から色を取得"),
     false},
    {"palette import",
     [](MainUndoTest& t) {
         QFile palette(t.path(QStringLiteral("p.gpl")));
         ASSERT_TRUE(palette.open(QIODevice::WriteOnly));
         // A header and two colour lines, each with its name after a tab.
         palette.write("GIMP Palette\nName: p\n#\n 10  20  30\tone\n200 100   0\ttwo\n");
         palette.close();
         t.prompts.answer(palette.fileName());
         // The queued answer serves the import's file prompt.
         t.window->importPalette();
     },
     QStringLiteral("パレットの読込"), true},
};

INSTANTIATE_TEST_SUITE_P(Edits, MainEditUndo, ::testing::ValuesIn(kMainEdits),
                         [](const auto& info) {
                             // gtest parameter names allow only letters, digits and underscores,
                             // so spaces are removed: "web code" becomes "webcode".
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(MainUndoTest, StepsAreUndoneInTurnBackToTheLoad) {
    load();
    const MainView loaded = view();
    typeCode(QStringLiteral("#102030"));
    click(ids::main::kStoreButtons[0]);
    click(ids::main::kSwitchButton);
    // Three steps: the typed code, the store and the switch; two undos leave only the typed code,
    // so the field shows #102030.
    EXPECT_EQ(window->history().count(), 3);
    undoKey();
    undoKey();
    EXPECT_EQ(webCode()->text(), QStringLiteral("#102030"));
    undoKey();
    EXPECT_EQ(view(), loaded);
    // Nothing before the load.
    EXPECT_FALSE(window->undoAction()->isEnabled());
    // An undo with nothing on the stack leaves the view unchanged.
    undoKey();
    EXPECT_EQ(view(), loaded);
}

TEST_F(MainUndoTest, ALoadStartsTheHistoryAgain) {
    typeCode(QStringLiteral("#102030"));
    click(ids::main::kStoreButtons[0]);
    ASSERT_TRUE(window->undoAction()->isEnabled());
    prompts.answer(QStringLiteral("no"));  // do not save the changed colours
    load();
    // The load empties the stack instead of adding a step, so both actions end disabled.
    EXPECT_EQ(window->history().count(), 0);
    EXPECT_FALSE(window->undoAction()->isEnabled());
    EXPECT_FALSE(window->redoAction()->isEnabled());
}

TEST_F(MainUndoTest, ResetCanBeUndoneButNothingBeforeIt) {
    load();
    typeCode(QStringLiteral("#102030"));
    click(ids::main::kStoreButtons[0]);
    const MainView stored = view();
    // Kept to check that undoing the reset brings back the file path too.
    const QString file = state.colorSetPath;
    prompts.answer(QStringLiteral("no"));  // do not save before the reset
    click(ids::main::kResetButton);
    ASSERT_TRUE(state.colorSetPath.isEmpty());
    // The reset is the only step left: the typed code and the store before it can no longer be
    // undone.
    EXPECT_EQ(window->history().count(), 1);
    EXPECT_EQ(window->undoAction()->text(), QStringLiteral("元に戻す(&U) 「記憶の初期化」"));

    undoKey();
    EXPECT_EQ(view().setBytes, stored.setBytes);
    EXPECT_EQ(view().swatches, stored.swatches);
    EXPECT_EQ(state.colorSetPath, file);
    // After the undo the set differs from its file, so it is marked changed again, and the stack
    // holds nothing further back.
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_FALSE(window->undoAction()->isEnabled());

    redoKey();
    EXPECT_TRUE(state.colorSetPath.isEmpty());
    // Redo leaves a set whose bytes equal those of a default-constructed ColorSet.
    EXPECT_EQ(writeColorSetBytes(state.colorSet), writeColorSetBytes(ColorSet{}));
}

TEST_F(MainUndoTest, TheCheckerLeavesTheMainHistoryAsItWas) {
    load();
    const MainView loaded = view();
    click(ids::main::kStoreButtons[4]);
    // editInChecker and checkerRuns belong to the fixture; the checker opened here must leave the
    // main history alone, so its last step is still the store into slot 5, index 4.
    editInChecker = true;
    click(ids::main::kSchemeCheckerButton);
    prompts.clear();
    ASSERT_EQ(checkerRuns, 1);
    EXPECT_EQ(window->undoAction()->text(), QStringLiteral("元に戻す(&U) 「記憶色 5 に保存」"));
    undoKey();
    EXPECT_EQ(view().swatches, loaded.swatches);
}

TEST_F(MainUndoTest, TheKeysInTheWebCodeFieldUndoTheColour) {
    typeCode(QStringLiteral("#102030"));
    typeCode(QStringLiteral("#405060"));
    webCode()->setFocus();
    // With the field focused, Ctrl+Z undoes the last colour step, not only the field's text, so
    // the channel labels follow back to #102030: 0x10, 0x20, 0x30 give 16, 32, 48.
    QTest::keyClick(webCode(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(webCode()->text(), QStringLiteral("#102030"));
    EXPECT_EQ(channelLabels().mid(0, 3), (QStringList{" 16", " 32", " 48"}));
}

TEST_F(MainUndoTest, TheHistoryKeepsTheLatestTwoHundredSteps) {
    for (int i = 0; i < 205; ++i)
        typeCode(QStringLiteral("#%1").arg(i + 1, 6, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(window->history().count(), 200);
    for (int i = 0; i < 210; ++i)
        undoKey();
    // The oldest five steps are gone: the colour goes back to where the sixth step started.
    EXPECT_EQ(webCode()->text(), QStringLiteral("#000005"));
}

// --- the scheme checker

// What the checker shows, and the bytes a save of its set would write.
struct CheckerView {
    int page;
    QStringList combos;
    QStringList coordinates;
    // The four text fields in the order view() reads them: set author, set title, page author,
    // page title.
    QStringList texts;
    QString pageCount;
    QList<QColor> previews;
    std::string setBytes;

    bool operator==(const CheckerView&) const = default;
};

// Previews and set bytes are left out of the printout, so two views that print alike can still
// differ there.
void PrintTo(const CheckerView& view, std::ostream* out) {
    *out << "page " << view.page << ": " << view.combos.join(QLatin1Char(' ')).toStdString() << " | "
         << view.coordinates.join(QLatin1Char(' ')).toStdString() << " | "
         << view.texts.join(QLatin1Char('/')).toStdString() << " | " << view.pageCount.toStdString();
}

// The checker fixture with a snapshot of what the checker shows, undo and redo keys, and the steps
// the edit table below uses.
class CheckerUndoTest : public CheckerTest {
public:
    // The edits of the table below act through these.
    using CheckerTest::click;
    using CheckerTest::control;
    using CheckerTest::typeInto;
    using CheckerTest::typePage;

protected:
    CheckerView view() {
        ColorSet stored = state.colorSet;
        CheckerView shown{page(), combos(), coordinateLabels(), {}, text(ids::checker::kPageCount), {}, {}};
        for (int id : {ids::checker::kSetAuthor, ids::checker::kSetTitle, ids::checker::kPageAuthor,
                       ids::checker::kPageTitle})
            shown.texts << text(id);
        for (int id : ids::checker::kPreviews)
            shown.previews << pixel(id);
        shown.setBytes = writeColorSetBytes(stored);
        return shown;
    }
    // Ctrl+Z and Ctrl+Y are sent to the checker window, not to a focused field.
    void undoKey() { QTest::keyClick(checker.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(checker.get(), Qt::Key_Y, Qt::ControlModifier); }

public:
    // Moves the focus out of a text field as a click elsewhere does.
    void leaveField() { control<QWidget>(ids::checker::kHsbRadio)->setFocus(); }
    // ChooseComboItem takes the number as a row index; settle lets the choice be applied before
    // the window is made active again.
    void choose(int slotId, int number) {
        testing::ChooseComboItem(control<QComboBox>(slotId), number);
        settle();
        // The offscreen platform leaves no window active after the list; a desktop gives the window back.
        QApplication::setActiveWindow(checker.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(checker.get()));
    }
    // Clicks the radio that chooses which position the adjustment sliders act on.
    void selectForAdjustment(int radioId) {
        click(radioId);
        settle();
    }
};

struct CheckerEdit {
    const char* what;
    // What comes before the edit and is no step (turning to a page, choosing a position to adjust).
    std::function<void(CheckerUndoTest&)> prepare;
    std::function<void(CheckerUndoTest&)> edit;
    QString step;
};

class CheckerEditUndo : public CheckerUndoTest, public ::testing::WithParamInterface<CheckerEdit> {};

TEST_P(CheckerEditUndo, UndoShowsThePageAsBeforeAndRedoAsAfter) {
    // Three pages with page 1 shown and its first fine adjustment set to (10, 5, -5), so clear has
    // something to clear and the page-back click below turns to page 0 before undoing.
    ColorSet set = SampleSet(3);
    set.pages[1].fineAdjust[0] = {10, 5, -5};
    set.currentPage = 1;
    open(set);
    settle();
    GetParam().prepare(*this);
    settle();
    const CheckerView before = view();

    GetParam().edit(*this);
    settle();
    const CheckerView after = view();
    ASSERT_NE(after, before) << "the edit changed nothing";
    EXPECT_EQ(checker->undoAction()->text(), QStringLiteral("元に戻す(&U) 「%1」").arg(GetParam().step));

    // Undone from another page, the step shows its own page.
    click(ids::checker::kPageBack);
    settle();
    // Cleared before undo and before redo to see each key mark the scheme edited again.
    state.colorSet.schemeEdited = false;
    undoKey();
    settle();
    // The snapshot includes the page number, so undo must also turn back to the step's page.
    EXPECT_EQ(view(), before);
    EXPECT_TRUE(state.colorSet.schemeEdited);
    EXPECT_EQ(checker->redoAction()->text(), QStringLiteral("やり直し(&R) 「%1」").arg(GetParam().step));

    state.colorSet.schemeEdited = false;
    redoKey();
    settle();
    EXPECT_EQ(view(), after);
    EXPECT_TRUE(state.colorSet.schemeEdited);
}

// For rows without preparation; kSelectS2L chooses the first adjust radio, the position the
// fine-adjustment and clear step texts name S2L.
const auto kNothing = [](CheckerUndoTest&) {};
const auto kSelectS2L = [](CheckerUndoTest& t) { t.selectForAdjustment(ids::checker::kAdjustRadios[0]); };

// Page title and set author are committed when the focus leaves the field, which is what makes
// them a step. With three sample pages, typing 4 turns to a new page, and the first colour chosen
// there is recorded as adding that page.
const CheckerEdit kCheckerEdits[] = {
    {"colour number", kNothing, [](CheckerUndoTest& t) { t.choose(ids::checker::kColourCombos[3], 7); },
     QStringLiteral("S3C に色番号 7")},
    {"fine adjustment", kSelectS2L,
     [](CheckerUndoTest& t) { ReleaseSliderAt(t.control<QSlider>(ids::checker::kAdjustSliders[0]), 20); },
     QStringLiteral("S2L の⊿H を調整")},
    {"clear", kSelectS2L, [](CheckerUndoTest& t) { t.click(ids::checker::kClearButton); },
     QStringLiteral("S2L の微調整をクリア")},
    {"page title", kNothing,
     [](CheckerUndoTest& t) {
         t.typeInto(ids::checker::kPageTitle, "AB");
         t.leaveField();
     },
     QStringLiteral("配色の名称を入力")},
    {"set author", kNothing,
     [](CheckerUndoTest& t) {
         t.typeInto(ids::checker::kSetAuthor, "Z");
         t.leaveField();
     },
     QStringLiteral("色セットの作成者を入力")},
    {"new page",
     [](CheckerUndoTest& t) {
         t.typePage(QStringLiteral("4"));
         t.leaveField();
     },
     [](CheckerUndoTest& t) { t.choose(ids::checker::kColourCombos[0], 2); }, QStringLiteral("ページ 4 を追加")},
};

INSTANTIATE_TEST_SUITE_P(Edits, CheckerEditUndo, ::testing::ValuesIn(kCheckerEdits),
                         [](const auto& info) {
                             // Same naming rule as the main window's table: the row name with its
                             // spaces removed.
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(CheckerUndoTest, TypingInAFieldIsOneStepAndTheFieldUndoesItsOwnTypingFirst) {
    open(SampleSet(1));
    choose(ids::checker::kColourCombos[0], 9);
    const QString title = text(ids::checker::kPageTitle);
    typeInto(ids::checker::kPageTitle, "XYZ");
    // Inside the field the keys take back the typing first, and leave the colour alone.
    QTest::keyClick(control<QLineEdit>(ids::checker::kPageTitle), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(ids::checker::kPageTitle), title);
    EXPECT_EQ(combos()[0], QStringLiteral("9"));

    typeInto(ids::checker::kPageTitle, "AB");
    leaveField();
    // Two steps: the colour choice, and the title committed by leaving the field.
    EXPECT_EQ(checker->history().count(), 2);
    undoKey();
    EXPECT_EQ(text(ids::checker::kPageTitle), title);
    // Undo restores the title both in the field and in the stored page, back to the sample set's
    // text; the colour choice stays.
    EXPECT_EQ(state.colorSet.pages[0].pageTitle, Bytes("題名1"));
    EXPECT_EQ(combos()[0], QStringLiteral("9"));
    redoKey();
    EXPECT_EQ(text(ids::checker::kPageTitle), title + QStringLiteral("AB"));
    EXPECT_EQ(state.colorSet.pages[0].pageTitle, Bytes("題名1AB"));
}

TEST_F(CheckerUndoTest, TheKeysInAFieldWithNothingOfItsOwnToUndoUndoTheLastStep) {
    open(SampleSet(1));
    choose(ids::checker::kColourCombos[0], 9);
    control<QLineEdit>(ids::checker::kPageAuthor)->setFocus();
    // The author field has no typing of its own to undo, so the key reaches the checker's last
    // step and the colour number returns to 1.
    QTest::keyClick(control<QLineEdit>(ids::checker::kPageAuthor), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(combos()[0], QStringLiteral("1"));
}

TEST_F(CheckerUndoTest, TheMenuOffersUndoAndRedoFirst) {
    open(SampleSet(1));
    // Before any edit both entries are offered, disabled.
    EXPECT_EQ(MenuTexts(checker.get()), (QStringList{QStringLiteral("[元に戻す(&U)]"), QStringLiteral("[やり直し(&R)]")}));
    choose(ids::checker::kColourCombos[1], 8);
    EXPECT_EQ(MenuTexts(checker.get()),
              (QStringList{QStringLiteral("元に戻す(&U) 「S2R に色番号 8」"), QStringLiteral("[やり直し(&R)]")}));
}

}  // namespace
}  // namespace chromavo
