/*
 * Drives the scheme checker window through the CheckerTest fixture: open() shows it for a
 * ColorSet, whose data then lives in state.colorSet, and the helpers click, type into and read
 * controls by the ids from resources/control_ids.h. The tests cover page turning and the page
 * field's clamping, the colour combos and previews, the notation radios, the fine-adjustment
 * sliders, the byte limits of the text fields, and which actions set state.colorSet.schemeEdited.
 * Messages go to ScriptedPrompts, whose asked() list records each as its kind followed by its
 * text, and clear() empties it between steps. Page turning shares one parameterised body driven by
 * a table of PageTurn cases.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "checker/scheme_checker.h"
#include "checker_fixture.h"
#include "colour/conversions.h"
#include "document/cp932.h"
#include "qt_printers.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "window_helpers.h"

namespace chromavo {
namespace {

using testing::Bytes;
using testing::CentrePixel;
using testing::CheckerTest;
using testing::ChooseComboItem;
using testing::ReleaseSliderAt;
using testing::SampleSet;
using testing::ScriptedPrompts;

TEST_F(CheckerTest, OpensOnTheRememberedPageShowingEverything) {
    ColorSet set = SampleSet(3);
    // currentPage is 0-based, so 1 opens page 2, and the field shows 2.
    set.currentPage = 1;
    // The fractional channels show that swatches truncate (254.9 to 254, 128.5 to 128) while
    // labels round.
    set.setColors[9] = {254.9, 0.4, 128.5};
    // The stored hue is recomputed from the new colour, so the hue label at index 9 matches it.
    set.setColorHue[9] = RgbToHsb(set.setColors[9]).x;
    open(std::move(set));
    EXPECT_EQ(checker->windowTitle(), QStringLiteral("配色の確認"));
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("2"));
    EXPECT_EQ(text(ids::checker::kPageCount), QStringLiteral("/ 3"));
    EXPECT_EQ(text(ids::checker::kPageCaption), QStringLiteral("表示中/全ページ"));
    EXPECT_EQ(text(ids::checker::kSetAuthor), QStringLiteral("表ソ太郎"));
    EXPECT_EQ(text(ids::checker::kSetTitle), QStringLiteral("春"));
    EXPECT_EQ(text(ids::checker::kPageAuthor), QStringLiteral("作者2"));
    EXPECT_EQ(text(ids::checker::kPageTitle), QStringLiteral("題名2"));
    // The five combos list page 2's colour numbers in slot order. Each preview below shows the set
    // colour its combo names: 1 is red at hue 0, and 5 is blue at hue 240.
    EXPECT_EQ(combos(), (QStringList{"1", "5", "2", "3", "4"}));
    EXPECT_EQ(coordinateLabels(),
              (QStringList{"HSB(   0, 100, 100 )", "HSB( 240, 100, 100 )", "HSB(  60, 100, 100 )",
                           "HSB( 120, 100, 100 )", "HSB( 180, 100, 100 )"}));
    // The leading spaces show that hue differences are padded to four characters and hue labels to
    // three.
    EXPECT_EQ(text(ids::checker::kHueDifferences[0]), QStringLiteral(" 240"));
    EXPECT_EQ(text(ids::checker::kHueDifferences[1]), QStringLiteral("  60"));
    EXPECT_EQ(text(ids::checker::kHueDifferences[2]), QStringLiteral("  60"));
    const QStringList hues{"  0", " 60", "120", "180", "240", "300", "  0", "  0", "  0", "330"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(text(ids::checker::kHueLabels[0] + i), hues[i]) << i;
    // Swatches and previews truncate each channel; labels round.
    EXPECT_EQ(pixel(ids::checker::kSetSwatches[9]), QColor(254, 0, 128));
    EXPECT_EQ(pixel(ids::checker::kPreviews[0]), QColor(255, 0, 0));
    EXPECT_EQ(pixel(ids::checker::kPreviews[1]), QColor(0, 0, 255));
    EXPECT_EQ(pixel(ids::checker::kPreviews[3]), QColor(0, 255, 0));
    // Opening leaves the scheme data counting as unchanged.
    EXPECT_FALSE(state.colorSet.schemeEdited);
    // No adjustment position is chosen on opening, so the sliders are disabled.
    EXPECT_FALSE(control<QWidget>(ids::checker::kAdjustSliders[0])->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(ids::checker::kNoAdjustRadio)->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(ids::checker::kHsbRadio)->isChecked());
}

// With no pages, the remembered index 5 cannot be reached, so the window opens on page 1, the page
// after the empty last one. All slot numbers are 0, so every preview is black.
TEST_F(CheckerTest, NoSchemeDataOpensOnPageOneWithBlackPreviews) {
    ColorSet set = SampleSet(0);
    set.currentPage = 5;
    open(std::move(set));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("1"));
    EXPECT_EQ(text(ids::checker::kPageCount), QStringLiteral("/ 0"));
    EXPECT_EQ(combos(), (QStringList{"0", "0", "0", "0", "0"}));
    for (int id : ids::checker::kPreviews)
        EXPECT_EQ(pixel(id), QColor(Qt::black)) << id;
    // When no pages are in use, page 1 is the only reachable page, so both buttons leave the
    // window there.
    click(ids::checker::kPageForward);
    EXPECT_EQ(page(), 1);
    click(ids::checker::kPageBack);
    EXPECT_EQ(page(), 1);
}

// Page turning: the pages in use, where the window opens, the button pressed (or none) and where it ends.
struct PageTurn {
    // The name is used as the test's name suffix and, through PrintTo, in failure output.
    const char* name;
    int pageCount;
    int openOn;  // 0-based, as remembered
    // These are the control ids pressed in order. pagesAfter holds the expected page after each
    // press, so the two lists run in step.
    QList<int> buttons;
    QList<int> pagesAfter;  // 1-based, after each press
};

// gtest calls this to print a parameter, so failure output names the case rather than listing its
// fields.
void PrintTo(const PageTurn& c, std::ostream* os) {
    *os << c.name;
}

class PageTurnTest : public CheckerTest, public ::testing::WithParamInterface<PageTurn> {};

// Each press is checked on both the page number and the field's text. Turning pages must never
// mark the scheme data as changed.
TEST_P(PageTurnTest, ButtonsStayWithinTheReachablePages) {
    const PageTurn& c = GetParam();
    ColorSet set = SampleSet(c.pageCount);
    set.currentPage = c.openOn;
    open(std::move(set));
    for (int i = 0; i < c.buttons.size(); ++i) {
        click(c.buttons[i]);
        EXPECT_EQ(page(), c.pagesAfter[i]) << "press " << i;
        EXPECT_EQ(text(ids::checker::kPageField), QString::number(c.pagesAfter[i]));
    }
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

// Reachable pages run from 1 to one past the last page in use. With 3 pages and the window opening
// on index 2 (page 3): forward gives 4, forward again stays at 4, and back gives 3. With 100
// pages, forward from page 100 stays there. A remembered page past the end opens on the page after
// the last.
INSTANTIATE_TEST_SUITE_P(
    Turns, PageTurnTest,
    ::testing::Values(
        PageTurn{"ToTheBlankPageAfterTheLast",
                 3,
                 2,
                 {ids::checker::kPageForward, ids::checker::kPageForward, ids::checker::kPageBack},
                 {4, 4, 3}},
        PageTurn{"LastOfAHundred", 100, 99, {ids::checker::kPageForward, ids::checker::kPageBack}, {100, 99}},
        PageTurn{"FirstPageDown", 5, 0, {ids::checker::kPageBack, ids::checker::kPageForward}, {1, 2}},
        PageTurn{"RememberedBeyondTheSet", 3, 7, {}, {}},
        PageTurn{"OpensAfterTheLast", 3, 7, {ids::checker::kPageBack}, {3}}),
    [](const ::testing::TestParamInfo<PageTurn>& info) { return std::string(info.param.name); });

// Index 7 with 3 pages lies beyond the set, so the window opens on page 4, the page after the
// last.
TEST_F(CheckerTest, RememberedPageBeyondTheSetOpensAfterTheLast) {
    ColorSet set = SampleSet(3);
    set.currentPage = 7;
    open(std::move(set));
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("4"));
}

// Typed numbers are clamped to the reachable pages. With 5 pages, 0 gives 1 and 101 gives 6, and
// neither raises a message.
TEST_F(CheckerTest, PageFieldBringsTypedNumbersIntoRange) {
    open(SampleSet(5));
    typePage(QStringLiteral("0"));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("1"));
    typePage(QStringLiteral("101"));
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("6"));
    // Page 6 is not in use, so its author field holds the text shown for an empty page.
    EXPECT_EQ(text(ids::checker::kPageAuthor), QStringLiteral("配色の作者氏名を入力して下さい"));
    typePage(QStringLiteral("12"));  // "1" shows page 1, then "12" the page after the last
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("6"));
    typePage(QStringLiteral("3"));
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(text(ids::checker::kPageAuthor), QStringLiteral("作者3"));
    // Typing into the page field never asks anything and never counts as an edit.
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

// A non-number gives a 'tell' message and keeps the page. A number outside 0..101 gives a 'warn'
// message and is then clamped.
TEST_F(CheckerTest, PageFieldValidationMessages) {
    open(SampleSet(5));
    typePage(QStringLiteral("x"));
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: 整数を入力してください。")});
    EXPECT_EQ(page(), 1);
    // After the message the field's text is selected, so the next key replaces it.
    QTest::keyClicks(control<QLineEdit>(ids::checker::kPageField), QStringLiteral("2"));
    EXPECT_EQ(page(), 2);
    prompts.clear();
    // Pasted numbers outside 0..101 are named, then brought into the reachable pages.
    QLineEdit* field = control<QLineEdit>(ids::checker::kPageField);
    // selectAll followed by insert replaces the field's text in one step, as a paste does.
    field->selectAll();
    field->insert(QStringLiteral("-4"));
    EXPECT_EQ(prompts.asked(),
              QStringList{QStringLiteral("warn: 0 から 101 までの整数を入力してください。")});
    // -4 is clamped to page 1. Further down, 250 is clamped to page 6, one past the 5 pages in
    // use.
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("1"));
    prompts.clear();
    field->selectAll();
    field->insert(QStringLiteral("250"));
    EXPECT_EQ(prompts.asked(),
              QStringList{QStringLiteral("warn: 0 から 101 までの整数を入力してください。")});
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("6"));
    prompts.clear();
    prompts.clear();
    typePage(QStringLiteral("4x"));  // characters after the digits do not count
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(page(), 4);
    // 起動画面 with an invalid field shows the message and stays open.
    typePage(QStringLiteral("y"));
    prompts.clear();
    click(ids::checker::kLeaveButton);
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: 整数を入力してください。")});
    // Leaving is refused while the field is invalid, so the window stays visible.
    EXPECT_TRUE(checker->isVisible());
}

// Index 3 with 3 pages opens on the blank page 4. Choosing colour 5 in the first combo stores it
// in slot S2L of a new fourth page, which raises pageCount to 4 and marks the data as changed.
TEST_F(CheckerTest, ChoosingAColourOnThePageAfterTheLastAddsIt) {
    ColorSet set = SampleSet(3);
    set.currentPage = 3;
    open(std::move(set));
    ChooseComboItem(control<QComboBox>(ids::checker::kColourCombos[0]), 5);
    EXPECT_EQ(state.colorSet.pageCount, 4);
    EXPECT_EQ(state.colorSet.pages[3].slotColor[S2L], 5);
    EXPECT_EQ(text(ids::checker::kPageCount), QStringLiteral("/ 4"));
    EXPECT_EQ(pixel(ids::checker::kPreviews[0]), QColor(0, 0, 255));
    EXPECT_TRUE(state.colorSet.schemeEdited);
    // On a page in use the count stays.
    click(ids::checker::kPageBack);
    // Colour 0 empties the slot: the preview turns black and the label reads HSB 0, 0, 0.
    ChooseComboItem(control<QComboBox>(ids::checker::kColourCombos[3]), 0);
    EXPECT_EQ(state.colorSet.pageCount, 4);
    EXPECT_EQ(pixel(ids::checker::kPreviews[3]), QColor(Qt::black));
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[3]), QStringLiteral("HSB(   0,   0,   0 )"));
}

// Even choosing 0 on the blank page counts as using that page, so the count goes from 0 to 1.
TEST_F(CheckerTest, ChoosingZeroOnTheBlankPageAlsoAddsIt) {
    open(SampleSet(0));
    ChooseComboItem(control<QComboBox>(ids::checker::kColourCombos[4]), 0);
    EXPECT_EQ(state.colorSet.pageCount, 1);
}

// Slot numbers 11, -3 and 99 read as 0 and preview black, while 2 and 10 are kept. Colour 10
// previews as orange.
TEST_F(CheckerTest, ColourNumbersOutsideTheRangeShowAsEmpty) {
    ColorSet set = SampleSet(1);
    set.pages[0].slotColor = {11, -3, 99, 2, 10};
    open(std::move(set));
    EXPECT_EQ(combos(), (QStringList{"0", "0", "0", "2", "10"}));
    EXPECT_EQ(pixel(ids::checker::kPreviews[0]), QColor(Qt::black));
    EXPECT_EQ(pixel(ids::checker::kPreviews[4]), QColor(255, 128, 0));
}

// Each channel is rounded for the RGB and Web labels: 254.5 gives 255 (FF), 0.4 gives 0, and 128
// gives 80 in hex. The hue difference and the scheme flag stay as they were.
TEST_F(CheckerTest, NotationChangesOnlyTheCoordinateLabels) {
    ColorSet set = SampleSet(1);
    set.setColors[0] = {254.5, 0.4, 128};
    set.setColorHue[0] = RgbToHsb(set.setColors[0]).x;
    open(std::move(set));
    const QString difference = text(ids::checker::kHueDifferences[0]);
    click(ids::checker::kRgbRadio);
    settle();
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[0]), QStringLiteral("RGB( 255,   0, 128 )"));
    click(ids::checker::kWebRadio);
    settle();
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[0]), QStringLiteral("Web( #FF0080 )"));
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[1]), QStringLiteral("Web( #0000FF )"));
    EXPECT_EQ(text(ids::checker::kHueDifferences[0]), difference);
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

// S3C starts at hue 350, saturation 40 and brightness 100. The three sliders shift these values,
// and the coordinate label shows the result.
TEST_F(CheckerTest, FineAdjustmentThroughTheSliders) {
    ColorSet set = SampleSet(2);
    // S3C: a colour of hue 350, saturation 40, brightness 100.
    set.setColors[2] = HsbToRgb({350, 40, 100});
    set.setColorHue[2] = 350;
    open(std::move(set));
    click(ids::checker::kAdjustRadios[3]);  // S3C
    EXPECT_TRUE(control<QWidget>(ids::checker::kAdjustSliders[0])->isEnabled());
    EXPECT_TRUE(control<QWidget>(ids::checker::kAdjustLabels[2])->isEnabled());

    // A released slider stores its shift in the fineAdjust of the chosen position and marks the
    // data as changed.
    ReleaseSliderAt(control<CaptureSlider>(ids::checker::kAdjustSliders[0]), 20);
    settle();
    // The adjusted hue wraps to 10; the stored shift comes back to the slider's 20.
    EXPECT_EQ(text(ids::checker::kAdjustLabels[0]), QStringLiteral(" 20"));
    EXPECT_EQ(control<CaptureSlider>(ids::checker::kAdjustSliders[0])->value(), 20);
    EXPECT_EQ(state.colorSet.pages[0].fineAdjust[S3C].x, 20);
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[3]).left(9), QStringLiteral("HSB(  10,"));
    EXPECT_TRUE(state.colorSet.schemeEdited);

    ReleaseSliderAt(control<CaptureSlider>(ids::checker::kAdjustSliders[1]), 200);
    settle();
    EXPECT_EQ(text(ids::checker::kAdjustLabels[1]), QStringLiteral(" 60"));
    ReleaseSliderAt(control<CaptureSlider>(ids::checker::kAdjustSliders[2]), 150);
    settle();
    EXPECT_EQ(text(ids::checker::kAdjustLabels[2]), QStringLiteral("-25"));
    // Saturation 40 shifted by 60 reaches 100, and brightness 100 shifted by -25 gives 75.
    EXPECT_EQ(text(ids::checker::kCoordinateLabels[3]), QStringLiteral("HSB(  10, 100,  75 )"));

    // Another position keeps the rewritten shift of S3C until S3C is chosen again.
    click(ids::checker::kAdjustRadios[0]);
    settle();
    // While another position is chosen, the hue shift of S3C is stored as -340 instead of 20. Both
    // take hue 350 to 10: 350 − 340 = 10, and 350 + 20 = 370 wraps to 10.
    EXPECT_NEAR(state.colorSet.pages[0].fineAdjust[S3C].x, -340, 1e-9);
    click(ids::checker::kAdjustRadios[3]);
    settle();
    // Choosing S3C again shows the stored shift as 20 once more.
    EXPECT_EQ(state.colorSet.pages[0].fineAdjust[S3C].x, 20);

    // Clear sets all three shifts of the chosen position to zero, and the labels follow.
    click(ids::checker::kClearButton);  // clear
    settle();
    EXPECT_EQ(state.colorSet.pages[0].fineAdjust[S3C], (FineAdjust{0, 0, 0}));
    EXPECT_EQ(text(ids::checker::kAdjustLabels[0]), QStringLiteral("  0"));
    EXPECT_EQ(text(ids::checker::kAdjustLabels[1]), QStringLiteral("  0"));

    click(ids::checker::kNoAdjustRadio);  // 非選択
    // With no position chosen, both the sliders and the clear button are disabled.
    EXPECT_FALSE(control<QWidget>(ids::checker::kAdjustSliders[0])->isEnabled());
    EXPECT_FALSE(control<QWidget>(ids::checker::kClearButton)->isEnabled());
}

// Page 2's S3C slot is empty but holds shifts of 30 and 150. After S3C is chosen on page 1,
// turning to page 2 shows them within the sliders' ranges: the brightness shift reads 100, not
// 150.
TEST_F(CheckerTest, EmptyPositionChosenShowsTheAdjustmentLimitedToTheRanges) {
    ColorSet set = SampleSet(2);
    set.pages[1].slotColor[S3C] = 0;
    set.pages[1].fineAdjust[S3C] = {0, 30, 150};
    open(std::move(set));
    click(ids::checker::kAdjustRadios[3]);
    click(ids::checker::kPageForward);  // to page 2, where S3C is empty
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(control<CaptureSlider>(ids::checker::kAdjustSliders[1])->value(), 60);
    EXPECT_EQ(control<CaptureSlider>(ids::checker::kAdjustSliders[2])->value(), 200);
    EXPECT_EQ(text(ids::checker::kAdjustLabels[2]), QStringLiteral(" 100"));
    // An empty slot still previews black, whatever shifts it stores.
    EXPECT_EQ(pixel(ids::checker::kPreviews[3]), QColor(Qt::black));
}

// Typed text marks the data as changed and sets textsPending. The text is written into the page it
// was typed on when the page changes, and Bytes gives the expected stored bytes.
TEST_F(CheckerTest, TypedTextsStayWithTheirPage) {
    open(SampleSet(3));
    typeInto(ids::checker::kPageAuthor, QStringLiteral("さん"));
    EXPECT_TRUE(state.colorSet.schemeEdited);
    EXPECT_TRUE(state.textsPending);
    click(ids::checker::kPageForward);
    EXPECT_EQ(state.colorSet.pages[0].pageAuthor, Bytes("作者1さん"));
    EXPECT_EQ(text(ids::checker::kPageAuthor), QStringLiteral("作者2"));
    // The set's title is one for all pages.
    typeInto(ids::checker::kSetTitle, QStringLiteral("夏"));
    click(ids::checker::kPageBack);
    EXPECT_EQ(state.colorSet.setTitle, Bytes("春夏"));
    EXPECT_EQ(text(ids::checker::kSetTitle), QStringLiteral("春夏"));
    // Typed text is kept when the page field changes the page.
    typeInto(ids::checker::kPageTitle, QStringLiteral("!"));
    typePage(QStringLiteral("3"));
    EXPECT_EQ(state.colorSet.pages[0].pageTitle, Bytes("題名1!"));
    EXPECT_EQ(text(ids::checker::kPageTitle), QStringLiteral("題名3"));
}

// Leaving accepts the dialog, hides it and writes the pending text.
TEST_F(CheckerTest, LeavingStoresTypedText) {
    open(SampleSet(1));
    typeInto(ids::checker::kSetAuthor, QStringLiteral("様"));
    click(ids::checker::kLeaveButton);
    EXPECT_FALSE(checker->isVisible());
    EXPECT_EQ(checker->result(), QDialog::Accepted);
    EXPECT_EQ(state.colorSet.setAuthor, Bytes("表ソ太郎様"));
}

TEST_F(CheckerTest, TheCloseBoxStoresTypedTextToo) {
    open(SampleSet(1));
    typeInto(ids::checker::kPageTitle, QStringLiteral("改"));
    // close() returns true, so the close box is not refused, and pending text is written in the
    // same way.
    EXPECT_TRUE(checker->close());
    EXPECT_EQ(state.colorSet.pages[0].pageTitle, Bytes("題名1改"));
}

TEST_F(CheckerTest, TextFieldsTakeOnlyWhatTheFileCanHold) {
    open(SampleSet(1));
    QLineEdit* title = control<QLineEdit>(ids::checker::kPageTitle);
    title->clear();
    // A character outside code page 932 is refused; 254 bytes is the limit (127 double-byte characters).
    testing::CommitText(title, QStringLiteral("€"));
    EXPECT_EQ(title->text(), QString());
    // 127 characters of あ at two bytes each fill all 254 bytes, so the extra あ and the typed 'a'
    // that follow are both refused.
    testing::CommitText(title, QString(127, QChar(0x3042)));
    EXPECT_EQ(title->text().size(), 127);
    testing::CommitText(title, QStringLiteral("あ"));
    QTest::keyClick(title, 'a');
    EXPECT_EQ(title->text().size(), 127);
    click(ids::checker::kPageForward);
    // 127 × 2 = 254 bytes reach the stored title.
    EXPECT_EQ(state.colorSet.pages[0].pageTitle.size(), 254u);
}

// Return and Escape on a text field, the page field, a page button and the leave button neither
// close the window nor turn the page.
TEST_F(CheckerTest, EnterAndEscapeDoNothing) {
    open(SampleSet(2));
    for (int id : {ids::checker::kSetAuthor, ids::checker::kPageField, ids::checker::kPageForward,
                   ids::checker::kLeaveButton}) {
        QWidget* w = control<QWidget>(id);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
    }
    EXPECT_TRUE(checker->isVisible());
    EXPECT_EQ(page(), 1);
}

// Which handlers mark the scheme data as changed: only the user's edits do.
TEST_F(CheckerTest, OnlyTheUsersEditsMarkTheSchemeData) {
    // Each case holds a name, the action, and whether that action must set schemeEdited.
    const std::vector<std::pair<const char*, std::pair<std::function<void()>, bool>>> cases{
        {"page forward", {[&] { click(ids::checker::kPageForward); }, false}},
        {"page back", {[&] { click(ids::checker::kPageBack); }, false}},
        {"page typed", {[&] { typePage(QStringLiteral("2")); }, false}},
        {"notation", {[&] { click(ids::checker::kRgbRadio); }, false}},
        {"position chosen", {[&] { click(ids::checker::kAdjustRadios[1]); }, false}},
        {"jpeg box", {[&] { click(ids::checker::kJpgBox); }, false}},
        {"colour chosen",
         {[&] { ChooseComboItem(control<QComboBox>(ids::checker::kColourCombos[1]), 7); }, true}},
        {"text typed", {[&] { typeInto(ids::checker::kSetAuthor, QStringLiteral("x")); }, true}},
        {"slider released",
         {[&] { ReleaseSliderAt(control<CaptureSlider>(ids::checker::kAdjustSliders[2]), 20); }, true}},
        {"cleared", {[&] { click(ids::checker::kClearButton); }, true}},
    };
    for (const auto& [name, c] : cases) {
        // The checker is reopened for each case, so every case starts from unchanged data.
        open(SampleSet(3));
        click(ids::checker::kAdjustRadios[0]);  // a position is chosen, so that the sliders and the clear
                                                // button are enabled
        ASSERT_FALSE(state.colorSet.schemeEdited) << name;
        c.first();
        settle();
        EXPECT_EQ(state.colorSet.schemeEdited, c.second) << name;
    }
}

// A refresh run normalises every page's fine adjustment without showing the window. On red at
// saturation 100, the shifts -0.4, 150 and -5 become 0, 0 and -5, because saturation cannot rise
// above 100.
TEST_F(CheckerTest, ARefreshRunNormalisesEveryPageUnseen) {
    ColorSet set = SampleSet(3);
    set.pages[2].fineAdjust[S2L] = {-0.4, 150, -5};  // red: hue 0, S 100, B 100
    set.schemeRefreshRun = true;
    state.colorSet = std::move(set);
    SchemeChecker unseen(state, prompts);
    bool shown = false;
    // ShowWatcher sets shown if the checker is shown at any point during run().
    unseen.installEventFilter(new testing::ShowWatcher(&unseen, &shown));
    unseen.run();
    EXPECT_FALSE(shown);
    EXPECT_EQ(state.colorSet.pages[2].fineAdjust[S2L], (FineAdjust{0, 0, -5}));
    EXPECT_FALSE(state.colorSet.schemeEdited);
    // The normalisation neither marks the data as changed nor asks anything.
    EXPECT_TRUE(prompts.asked().isEmpty());
}

}  // namespace
}  // namespace chromavo

#include <QClipboard>

namespace chromavo {
namespace {

// A paste keeps what fits, cut between characters, leaves out what the file cannot hold, and says so.
TEST_F(CheckerTest, APasteKeepsWhatFitsAndSaysWhatWasLeftOut) {
    // 題名1 takes 5 bytes, leaving 249. The emoji has no code page 932 form and is dropped. Then 124
    // two-byte characters (248 bytes) fit, leaving one byte unused.
    open(SampleSet(1));
    QLineEdit* title = control<QLineEdit>(ids::checker::kPageTitle);
    title->setText(QStringLiteral("題名1"));  // 5 bytes
    title->setFocus();
    title->end(false);
    QApplication::clipboard()->setText(QStringLiteral("😀") + QString(200, QChar(0x6F22)));
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    // 249 bytes of room take 124 double-byte characters.
    EXPECT_EQ(title->text(), QStringLiteral("題名1") + QString(124, QChar(0x6F22)));
    // The tooltip names each reason why text was left out; here both apply.
    EXPECT_EQ(title->toolTip(),
              QStringLiteral("保存できない文字を省きました。\n254 バイトに入らない部分を省きました。"));
    click(ids::checker::kPageForward);
    // 5 + 248 = 253 bytes are stored.
    EXPECT_EQ(state.colorSet.pages[0].pageTitle.size(), 253u);

    // Pasted into the middle, only the pasted part gives way.
    QLineEdit* author = control<QLineEdit>(ids::checker::kPageAuthor);
    // With 2 bytes already used, 252 single-byte characters fit between A and Z, and only the
    // length reason is named.
    author->setText(QStringLiteral("AZ"));
    author->setFocus();
    author->setCursorPosition(1);
    QApplication::clipboard()->setText(QString(300, QLatin1Char('b')));
    QTest::keyClick(author, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(author->text(), QStringLiteral("A") + QString(252, QLatin1Char('b')) + QStringLiteral("Z"));
    EXPECT_EQ(author->toolTip(), QStringLiteral("254 バイトに入らない部分を省きました。"));
}

// A Japanese input method types full-width digits; the page field reads them.
TEST_F(CheckerTest, ThePageFieldReadsFullWidthDigits) {
    // A full-width ３ committed through the input method turns to page 3 without a message.
    open(SampleSet(5));
    QLineEdit* field = control<QLineEdit>(ids::checker::kPageField);
    field->setFocus();
    field->selectAll();
    testing::CommitText(field, QStringLiteral("３"));
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The fine-adjustment sliders, like the main window's, move only with the mouse.
TEST_F(CheckerTest, KeysAndWheelLeaveTheAdjustmentSlidersAlone) {
    // Right and PageUp on the focused slider leave its value, the stored shift and the scheme flag
    // as they were.
    open(SampleSet(1));
    click(ids::checker::kAdjustRadios[1]);
    CaptureSlider* hue = control<CaptureSlider>(ids::checker::kAdjustSliders[0]);
    const int before = hue->value();
    hue->setFocus();
    QTest::keyClick(hue, Qt::Key_Right);
    QTest::keyClick(hue, Qt::Key_PageUp);
    EXPECT_EQ(hue->value(), before);
    EXPECT_EQ(state.colorSet.pages[0].fineAdjust[S2L], (FineAdjust{0, 0, 0}));
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

}  // namespace
}  // namespace chromavo
