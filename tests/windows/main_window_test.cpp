/*
 * Drives the main window through its controls as a user would, using the MainWindowTest fixture,
 * which gives each test a fresh window, state and scripted prompts. Every test starts from the
 * start colour #8EAEEC, which is (142, 174, 236), with every set colour white and nothing asked.
 * The tests compare what the window shows (labels, slider positions, swatch pixels and the web
 * code) with the state it keeps. They cover the layout, the tab order, slider releases, typed
 * codes, the store, recall and switch buttons, and the keys that must do nothing.
 */
#include <gtest/gtest.h>

#include <QWheelEvent>

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/main_window.h"
#include "main_window_fixture.h"
#include "qt_printers.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "ui/swatch.h"
#include "window_helpers.h"

namespace chromavo {
namespace {

using testing::CentrePixel;
using testing::ClickBesideThumb;
using testing::CommitText;
using testing::DragSliderTowards;
using testing::LabelText;
using testing::MainWindowTest;
using testing::ReleaseSliderAt;
using testing::ScriptedPrompts;

// Labels are padded to three characters. S and B show percent, while their sliders count half
// percents: brightness 236/255 is 92.55%, so the slider sits at 185 and the label reads 93. The
// complement is max+min minus each channel, so 378−142, 378−174 and 378−236 give (236, 204, 142).
// The dark complement is that colour halved, giving (118, 102, 71).
TEST_F(MainWindowTest, StartColourShowsEveryValue) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Chromavo　（主色と補色の確認）"));
    EXPECT_EQ(channelLabels(), (QStringList{"142", "174", "236", "220", " 40", " 93", "172", "164", "107",
                                            " 71", "  4", "-34"}));
    EXPECT_EQ(sliderPositions(), (QList<int>{142, 174, 236, 220, 80, 185, 172, 164, 107, 71, 4, -34}));
    EXPECT_EQ(label(ids::main::kComplementLabel), QStringLiteral("(R=236, G=204, B=142)"));
    EXPECT_EQ(label(ids::main::kDarkComplementLabel), QStringLiteral("(R=118, G=102, B= 71)"));
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8EAEEC"));
    EXPECT_EQ(label(ids::main::kFileLabel), QString());
    EXPECT_EQ(pixel(ids::main::kMainSwatch), QColor(142, 174, 236));
    EXPECT_EQ(pixel(ids::main::kComplementSwatch), QColor(236, 204, 142));
    EXPECT_EQ(pixel(ids::main::kDarkComplementSwatch), QColor(118, 102, 71));
    for (int id : ids::main::kSetSwatches)
        EXPECT_EQ(pixel(id), QColor(Qt::white)) << id;
}

// The S and B ranges end at 200 because of the half-percent steps. Lab a and b run from −156 to
// 156, and L runs from 0 to 100.
TEST_F(MainWindowTest, SliderRangesFollowTheirModels) {
    const QList<QPair<int, int>> expected{{0, 255}, {0, 255}, {0, 255}, {0, 360}, {0, 200},    {0, 200},
                                          {0, 255}, {0, 255}, {0, 255}, {0, 100}, {-156, 156}, {-156, 156}};
    for (std::size_t i = 0; i < kMainChannels.size(); ++i) {
        CaptureSlider* s = slider(kChannelControls[i].sliderId);
        // The expected list is a QList, so the size_t index is cast to int before it is used.
        EXPECT_EQ(qMakePair(s->minimum(), s->maximum()), expected[static_cast<int>(i)])
            << kChannelControls[i].sliderId;
        EXPECT_EQ(s->pageStep(), 1);
        EXPECT_EQ(s->tickPosition(), QSlider::NoTicks);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
    }
}

// Each control's geometry is its template rectangle converted from dialog units with the window's
// own font. Controls with kNoId cannot be looked up, so they are skipped.
TEST_F(MainWindowTest, ControlsStandWhereTheTemplatePutsThem) {
    const DialogUnits units(dialogFont());
    EXPECT_EQ(window->size(), QSize(units.toPixelsX(371), units.toPixelsY(307)));
    for (const ControlTemplate& c : mainWindowTemplate().controls) {
        if (c.id == kNoId)
            continue;
        QWidget* w = control<QWidget>(c.id);
        EXPECT_EQ(w->geometry(), units.toPixels(c.x, c.y, c.width, c.height)) << c.id;
    }
    EXPECT_EQ(control<QPushButton>(ids::main::kResetButton)->text(),
              QStringLiteral("記\n憶\nの\n初\n期\n化"));
    EXPECT_EQ(control<QPushButton>(ids::main::kSchemeCheckerButton)->text(),
              QStringLiteral("配\n色\nの\n確\n認"));
    EXPECT_EQ(control<QPushButton>(ids::main::kExitButton)->text(), QStringLiteral("終了"));
    EXPECT_EQ(control<QPushButton>(ids::main::kStoreButtons[9])->text(), QStringLiteral("10"));
    EXPECT_EQ(QFontInfo(window->font()).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(MainWindowTest, TabVisitsSlidersThenButtonsButNotTheCodeField) {
    QList<int> order;
    slider(ids::main::kRedSlider)->setFocus();
    // The loop records the focused widget's object name read as an integer, so it relies on each
    // control's object name holding its id. The 40 recorded entries must equal the expected list
    // exactly, including its length.
    for (int i = 0; i < 40; ++i) {
        QWidget* w = QApplication::focusWidget();
        order << w->objectName().toInt();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    using namespace ids::main;
    QList<int> expected{kRedSlider,        kGreenSlider,      kBlueSlider, kHueSlider,
                        kSaturationSlider, kBrightnessSlider, kYSlider,    kUSlider,
                        kVSlider,          kLSlider,          kASlider,    kLabBSlider,
                        kSwitchButton,     kHelpButton,       kSaveButton, kLoadButton};
    for (int id : kStoreButtons)
        expected << id;
    for (int id : kRecallButtons)
        expected << id;
    expected << kExitButton << kSaveComplementButton << kResetButton << kSchemeCheckerButton;
    EXPECT_EQ(order, expected);
}

// One row per slider release: which slider, where it is let go, and every label afterwards.
struct ReleaseCase {
    // Field names: the name is also the test's suffix, webCode is the code expected after the
    // release, and labels holds the twelve channel labels in kChannelControls order.
    const char* name;
    int sliderId;
    int position;
    const char* webCode;
    QStringList labels;
};

// gtest calls this to print a parameter, so failure messages show the case name instead of raw
// bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderReleaseTest : public MainWindowTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SliderReleaseTest, ReleaseUpdatesEveryLabel) {
    const ReleaseCase& c = GetParam();
    ReleaseSliderAt(slider(c.sliderId), c.position);
    EXPECT_EQ(webCode()->text(), QString::fromLatin1(c.webCode));
    EXPECT_EQ(channelLabels(), c.labels);
    const MainColor& m = state.mainColor;
    // After any release the main colour is the whole numbers of its web code.
    EXPECT_EQ(m.rgb, (ColorTriple{double(m.rgbInt[0]), double(m.rgbInt[1]), double(m.rgbInt[2])}));
    EXPECT_EQ(pixel(ids::main::kMainSwatch), QColor(m.rgbInt[0], m.rgbInt[1], m.rgbInt[2]));
    // The first slider, red, must sit at the whole-number red channel, not at a fractional value.
    EXPECT_EQ(sliderPositions()[0], m.rgbInt[0]);
}

// The name generator returns each case's name, so the names must be distinct valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Releases, SliderReleaseTest,
    ::testing::Values(
        // From the start colour, H released at 220 gives (142, 173.33, 236), whose code rounds G to 173.
        ReleaseCase{"HueAt220",
                    ids::main::kHueSlider,
                    220,
                    "#8EADEC",
                    {"142", "173", "236", "220", " 40", " 93", "171", "165", "107", " 71", "  5", "-34"}},
        // Hue 360 is hue 0: the colour of hue 0 at the same saturation and brightness; H then reads 0.
        ReleaseCase{"HueAt360",
                    ids::main::kHueSlider,
                    360,
                    "#EC8E8E",
                    {"236", "142", "142", "  0", " 40", " 93", "170", "112", "175", " 69", " 35", " 15"}},
        ReleaseCase{"RedAt0",
                    ids::main::kRedSlider,
                    0,
                    "#00AEEC",
                    {"  0", "174", "236", "196", "100", " 93", "129", "188", " 36", " 67", "-16", "-41"}},
        // Lab far outside the RGB gamut is clipped channel by channel.
        ReleaseCase{"LabAAt156",
                    ids::main::kASlider,
                    156,
                    "#FF00F1",
                    {"255", "  0", "241", "303", "100", "100", "104", "205", "236", " 60", " 96", "-55"}},
        ReleaseCase{"YAt0",
                    ids::main::kYSlider,
                    0,
                    "#000341",
                    {"  0", "  3", " 65", "237", "100", " 25", "  9", "160", "121", "  3", " 23", "-37"}}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

// The drag stops short of releasing the button. Reaching exactly 100 depends on pixel mapping, so
// only the range 91 to 100 is required.
TEST_F(MainWindowTest, DraggingChangesNothingUntilTheButtonIsReleased) {
    CaptureSlider* red = slider(ids::main::kRedSlider);
    const QStringList before = channelLabels();
    const int reached = DragSliderTowards(red, 100, /*release=*/false);
    ASSERT_LE(reached, 100);
    ASSERT_GT(reached, 90);
    EXPECT_EQ(channelLabels(), before);
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8EAEEC"));
    // The release happens where the cursor was left, so the value applied is the one the drag
    // reached.
    QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, red->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(red->value(), reached);
    EXPECT_EQ(label(ids::main::kRedLabel), QString::asprintf("%3d", reached));
    EXPECT_EQ(state.mainColor.rgb.x, reached);
}

// A click before the red thumb steps it down once, from 142 to 141, giving #8DAEEC. A click after
// the L thumb steps L up from 71 to 72.
TEST_F(MainWindowTest, ClickBesideTheThumbStepsOnceAndUpdates) {
    ClickBesideThumb(slider(ids::main::kRedSlider), /*before=*/true);
    EXPECT_EQ(label(ids::main::kRedLabel), QStringLiteral("141"));
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8DAEEC"));
    ClickBesideThumb(slider(ids::main::kLSlider), /*before=*/false);
    EXPECT_EQ(label(ids::main::kLLabel), QStringLiteral(" 72"));
}

// Only the end of a mouse interaction applies a value; the keyboard and the wheel neither store nor move the
// thumb, so the thumb never shows a value the colour does not have. Tab still passes through in order.
TEST_F(MainWindowTest, KeysAndWheelNeitherStoreNorMoveTheThumb) {
    CaptureSlider* red = slider(ids::main::kRedSlider);
    const QStringList before = channelLabels();
    red->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(red, key);
        EXPECT_EQ(red->value(), 142) << key;
    }
    const QPointF centre = QRectF(red->rect()).center();
    // An angle delta of 120 is one wheel notch upward.
    QWheelEvent wheel(centre, red->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(red, &wheel);
    EXPECT_EQ(red->value(), 142);
    EXPECT_EQ(channelLabels(), before);
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));

    // Even though the slider ignores keys, Tab must still move focus to the next slider.
    QTest::keyClick(red, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), slider(ids::main::kGreenSlider));
}

// A grey has no hue, so releasing H at 100 leaves the colour as it was and puts the thumb and
// label back at 0.
TEST_F(MainWindowTest, HueOfAGreyStaysPut) {
    typeCode(QStringLiteral("#808080"));
    ReleaseSliderAt(slider(ids::main::kHueSlider), 100);
    EXPECT_EQ(webCode()->text(), QStringLiteral("#808080"));
    EXPECT_EQ(slider(ids::main::kHueSlider)->value(), 0);
    EXPECT_EQ(label(ids::main::kHueLabel), QStringLiteral("  0"));
}

TEST_F(MainWindowTest, OddSaturationLandsOnTheRecomputedStep) {
    ReleaseSliderAt(slider(ids::main::kSaturationSlider), 101);
    // S 50.5% at the start colour's hue and brightness gives (117, 157, 236) once rounded, which reads back
    // as 50.42% and puts the thumb on 101.
    EXPECT_EQ(webCode()->text(), QStringLiteral("#759DEC"));
    EXPECT_EQ(label(ids::main::kSaturationLabel), QStringLiteral(" 50"));
    EXPECT_EQ(slider(ids::main::kSaturationSlider)->value(), 101);
}

struct TypedCode {
    const char* typed;
    bool accepted;
};

void PrintTo(const TypedCode& c, std::ostream* os) {
    *os << c.typed;
}

class WebCodeTest : public MainWindowTest, public ::testing::WithParamInterface<TypedCode> {};

// The test first moves the colour to (16, 32, 48) so that an accepted code can be seen changing it
// back to (142, 174, 236).
TEST_P(WebCodeTest, TypedCodeSetsTheMainColourOrIsIgnored) {
    typeCode(QStringLiteral("#102030"));
    ASSERT_EQ(state.mainColor.rgb, (ColorTriple{16, 32, 48}));
    const QString typed = QString::fromUtf8(GetParam().typed);
    webCode()->selectAll();
    for (QChar ch : typed) {
        // QTest::keyClick takes a Latin-1 character, so characters outside ASCII are entered as
        // committed input-method text instead.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(webCode(), ch.toLatin1());
        } else {
            CommitText(webCode(), QString(ch));
        }
    }
    EXPECT_EQ(webCode()->text(), typed.left(7));
    if (GetParam().accepted) {
        EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));
        EXPECT_EQ(label(ids::main::kRedLabel), QStringLiteral("142"));
        EXPECT_EQ(pixel(ids::main::kMainSwatch), QColor(142, 174, 236));
    } else {
        EXPECT_EQ(state.mainColor.rgb, (ColorTriple{16, 32, 48}));
        EXPECT_EQ(label(ids::main::kRedLabel), QStringLiteral(" 16"));
    }
}

// Lower-case digits and a first character other than # are accepted. A short code, a non-hex
// letter, a space, a minus sign, a CJK character or a full-width digit leaves the colour
// unchanged.
INSTANTIATE_TEST_SUITE_P(Codes, WebCodeTest,
                         ::testing::Values(TypedCode{"#8eaeec", true}, TypedCode{"x8EAEEC", true},
                                           TypedCode{"#8EAEEC", true}, TypedCode{"#8EAEE", false},
                                           TypedCode{"#8EAEEG", false}, TypedCode{"#8EA EC", false},
                                           TypedCode{"#-8EAEE", false}, TypedCode{"色8EAEEC", false},
                                           TypedCode{"#８EAEEC", false}));

// Backspace leaves the incomplete "#8EAEE", which is not applied, so the colour stays.
TEST_F(MainWindowTest, DeletingACharacterChangesNothing) {
    webCode()->setFocus();
    webCode()->end(false);
    QTest::keyClick(webCode(), Qt::Key_Backspace);
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8EAEE"));
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));
}

// The stored hue comes from (142, 174, 236): blue is the largest channel, so hue = 240 +
// 60·(142−174)/94 = 219.5745. Switching swaps the main colour with its complement, and a second
// switch swaps them back.
TEST_F(MainWindowTest, StoreRecallAndSwitch) {
    click(ids::main::kStoreButtons[2]);  // store into set colour 3
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_EQ(state.colorSet.setColors[2], (ColorTriple{142, 174, 236}));
    EXPECT_NEAR(state.colorSet.setColorHue[2], 219.574468, 5e-7);
    EXPECT_EQ(pixel(ids::main::kSetSwatches[2]), QColor(142, 174, 236));

    click(ids::main::kSwitchButton);  // 主色切替
    EXPECT_EQ(webCode()->text(), QStringLiteral("#ECCC8E"));
    EXPECT_EQ(label(ids::main::kComplementLabel), QStringLiteral("(R=142, G=174, B=236)"));
    click(ids::main::kSwitchButton);
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));

    click(ids::main::kStoreButtons[0]);   // store into 1 while white stays in 2
    click(ids::main::kRecallButtons[1]);  // recall 2: white after start
    EXPECT_EQ(webCode()->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(label(ids::main::kHueLabel), QStringLiteral("  0"));
    click(ids::main::kRecallButtons[2]);  // recall 3
    EXPECT_EQ(label(ids::main::kBlueLabel), QStringLiteral("236"));
}

// The set is marked changed even when the stored colour equals the one already there. White's hue
// is stored as 0.
TEST_F(MainWindowTest, StoringTheSameColourStillMarksTheSetChanged) {
    click(ids::main::kRecallButtons[0]);  // recall white from 1
    click(ids::main::kStoreButtons[0]);   // store it back
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_EQ(state.colorSet.setColorHue[0], 0.0);
}

// The swatch truncates each channel, giving (127, 0, 254), while recall rounds them, giving (128,
// 0, 255), which shows that painting and recall convert fractions differently.
TEST_F(MainWindowTest, FractionalSetColourPaintsTruncatedAndRecallsRounded) {
    state.colorSet.setColors[7] = {127.9, 0.4, 254.5};
    window->refreshView();
    EXPECT_EQ(pixel(ids::main::kSetSwatches[7]), QColor(127, 0, 254));
    click(ids::main::kRecallButtons[7]);  // recall 8
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{128, 0, 255}));
    EXPECT_EQ(webCode()->text(), QStringLiteral("#8000FF"));
    EXPECT_EQ(pixel(ids::main::kMainSwatch), QColor(128, 0, 255));
}

// The field text does not change here, yet the main colour is still rounded, so the rounding must
// not depend on a text change.
TEST_F(MainWindowTest, RecallOfAColourWithTheSameCodeStillRounds) {
    // The field already holds #8EAEEC; recalling (142.3, 174, 236) writes the same text.
    state.colorSet.setColors[0] = {142.3, 174, 236};
    click(ids::main::kRecallButtons[0]);
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));
}

// A grey's complement is max+min minus each channel, 100+100−100 = 100, so switching leaves
// #646464. Its stored hue is 0.
TEST_F(MainWindowTest, SwitchingAGreyKeepsIt) {
    typeCode(QStringLiteral("#646464"));
    click(ids::main::kSwitchButton);
    EXPECT_EQ(webCode()->text(), QStringLiteral("#646464"));
    click(ids::main::kStoreButtons[4]);  // store the grey into 5
    EXPECT_EQ(state.colorSet.setColorHue[4], 0.0);
}

// Return, Enter and Escape are sent to the code field, a slider and the exit button. The window
// must stay open with result 0, keep its colour and ask nothing.
TEST_F(MainWindowTest, EnterAndEscapeDoNothing) {
    for (QWidget* target :
         {static_cast<QWidget*>(webCode()), static_cast<QWidget*>(slider(ids::main::kRedSlider)),
          static_cast<QWidget*>(control<QPushButton>(ids::main::kExitButton))}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->result(), 0);
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

}  // namespace
}  // namespace chromavo
