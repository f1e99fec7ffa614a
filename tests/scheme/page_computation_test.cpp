/*
 * Tests recomputePage, which reads the current page of a ColorSet, fills SchemeWork with base and
 * adjusted colours, writes limited fine adjustments back into the set and returns a PageView.
 * Slider release functions store an adjustment that shows only after the next recomputePage, so
 * those tests call recomputePage, release, then recomputePage again. The remaining tests cover the
 * format helpers, usableColorNumber and normalisePages. Expected values are compared with exact
 * equality.
 */
#include "scheme/page_computation.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

// Expected doubles come from expected_values.py, a separate model of the formulas; each is written exactly
// (shortest round-trip form), so the comparisons are exact.

namespace chromavo {
namespace {

// Fed in as adjustments; the cases expect each such value to make its adjusted coordinate 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Set colours used below, with their hues.
constexpr ColorTriple kHue0p2{255, 0.85, 0};
// Hue is 60 times (G − B) divided by (max − min), which here gives 60 × 1.275 / 255 = 0.3.
constexpr ColorTriple kHue0p3{255, 1.275, 0};
constexpr ColorTriple kHue359p8{255, 0, 0.85};
constexpr ColorTriple kHue350{255, 0, 42.5};
constexpr ColorTriple kHue200{0, 170, 255};
constexpr ColorTriple kRed{255, 0, 0};               // S 100, B 100
constexpr ColorTriple kSaturation80{255, 51, 51};    // S 80
constexpr ColorTriple kSaturation40{255, 153, 153};  // S 40
constexpr ColorTriple kBrightness10{25.5, 0, 0};     // B 10
// Through HSB and back it comes out as (254.5, 0.40000000000001207, 128.00000000000009).
constexpr ColorTriple kHalfRed{254.5, 0.4, 128};

constexpr int kNone = -1;  // a position left empty (colour number 0)

// EXPECT_EQ on doubles has no tolerance, so a difference of one unit in the last place fails.
void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// A set of one page whose position `slot` shows `color` (set colour 1) with adjustment `f`; kNone leaves the
// position empty. Every other set colour is white, every other position empty and unadjusted.
ColorSet OnePage(int slot, const ColorTriple* color, const FineAdjust& f) {
    ColorSet set;
    set.pageCount = 1;
    if (color) {
        set.setColors[0] = *color;
        // Colour numbers are 1-based, so colour 1 shows setColors[0].
        set.pages[0].slotColor[slot] = 1;
    }
    // The adjustment is set even on an empty position, and the "empty position" cases depend on
    // this.
    set.pages[0].fineAdjust[slot] = f;
    return set;
}

struct PositionCase {
    const char* name;
    const ColorTriple* color;  // nullptr: colour number 0
    FineAdjust adjust;
    int slot;
    int adjustedSlot;  // kNoSlot: none chosen
    ColorTriple adjustedHsb;
    // The adjustment that recomputePage writes back into the set.
    FineAdjust stored;
    // Checked only when the position is the chosen one.
    std::array<int, 3> sliders{};
    std::array<int, 3> labels{};
};

// The cases show how a stored value is derived. For example, base hue 359.8 + 0.5 gives 360.3,
// which wraps to 0.3, and the stored shift becomes 0.3 − 359.8 = −359.5. For a non-finite input on
// hue 350 with S 100 and B 100, every coordinate becomes 0 and the stored values become 0 minus
// the base, so {−350, −100, −100}. For −1000 on an empty position, adding three turns gives 80.
TEST(recomputePage, AdjustsAndStoresBackEachPosition) {
    const PositionCase cases[] = {
        {"hue within half a degree of 0 is 0",
         &kHue0p2,
         {-0.4, 0, 0},
         S2L,
         kNoSlot,
         {0, 100, 100},
         {-0.2, 0, 0}},
        {"hue past 360 wraps once",
         &kHue359p8,
         {0.5, 0, 0},
         S2R,
         kNoSlot,
         {0.30000000000001137, 100, 100},
         {-359.5, 0, 0}},
        {"saturation capped at 100", &kSaturation80, {0, 30, 0}, S3L, kNoSlot, {0, 100, 100}, {0, 20, 0}},
        {"brightness floored at 0", &kBrightness10, {0, 0, -30}, S3C, kNoSlot, {0, 100, 0}, {0, 0, -10}},
        {"empty position keeps a limited adjustment",
         nullptr,
         {20, 150, -5},
         S3R,
         kNoSlot,
         {20, 100, 0},
         {20, 100, 0}},
        {"shift of two turns", nullptr, {725, 0, 0}, S2L, kNoSlot, {5, 0, 0}, {5, 0, 0}},
        {"shift of minus almost three turns", nullptr, {-1000, 0, 0}, S2R, kNoSlot, {80, 0, 0}, {80, 0, 0}},
        {"not a finite number counts as 0",
         &kHue350,
         {kNaN, kInf, -kInf},
         S3L,
         kNoSlot,
         {0, 0, 0},
         {-350, -100, -100}},
        {"chosen: shift a turn away comes back",
         &kHue350,
         {20, 0, 0},
         S3C,
         S3C,
         {10, 100, 100},
         {20, 0, 0},
         {20, 200, 200},
         {20, 0, 0}},
        {"not chosen: shift stays a turn away", &kHue350, {20, 0, 0}, S3C, S2L, {10, 100, 100}, {-340, 0, 0}},
        {"chosen: -60 goes round and back",
         &kRed,
         {-60, 0, 0},
         S2R,
         S2R,
         {300, 100, 100},
         {-60, 0, 0},
         {-60, 200, 200},
         {-60, 0, 0}},
        {"chosen: hue 0.3 shows shift 0",
         &kHue0p3,
         {0, 0, 0},
         S3R,
         S3R,
         {0, 100, 100},
         {-0.3, 0, 0},
         {0, 200, 200},
         {0, 0, 0}},
    };
    // For the chosen position the stored hue shift is brought within half a turn: red shifted −60
    // gives hue 300, and 300 − 0 is stored as −60. When the position is not chosen, the same base
    // 350 with shift 20 stores the raw 10 − 350 = −340.
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSet set = OnePage(c.slot, c.color, c.adjust);
        SchemeWork work;
        const PageView view = recomputePage(set, work, c.adjustedSlot, CoordMode::Hsb);
        ExpectTriple(work.adjustedHsb[c.slot], c.adjustedHsb);
        ExpectTriple(set.pages[0].fineAdjust[c.slot], c.stored);
        // Sliders and labels are checked only when a case chooses its own position; a case that
        // chooses another position checks neither branch.
        if (c.adjustedSlot == c.slot) {
            ASSERT_TRUE(view.hasSelection);
            EXPECT_EQ(view.hueSlider, c.sliders[0]);
            EXPECT_EQ(view.saturationSlider, c.sliders[1]);
            EXPECT_EQ(view.brightnessSlider, c.sliders[2]);
            EXPECT_EQ(view.adjustLabels, c.labels);
        } else if (c.adjustedSlot == kNoSlot) {
            EXPECT_FALSE(view.hasSelection);
        }
    }
}

struct LabelCase {
    const char* name;
    const ColorTriple* color;
    FineAdjust adjust;
    int slot;
    CoordMode coordMode;
    ColorTriple adjustedRgb;
    const char* label;
};

// Halves round up: 254.5 shows as 255 and 128.00000000000009 as 128. Hue 359.6 rounds to 360
// instead of wrapping to 0.
TEST(recomputePage, CoordinateLabels) {
    constexpr ColorTriple kHalfRedBack{254.5, 0.40000000000001207, 128.00000000000009};
    const LabelCase cases[] = {
        {"hue 359.6 shows 360",
         nullptr,
         {359.6, 100, 100},
         S2R,
         CoordMode::Hsb,
         {255, 0, 1.6999999999998128},
         "HSB( 360, 100, 100 )"},
        {"empty position in HSB", nullptr, {}, S2L, CoordMode::Hsb, {0, 0, 0}, "HSB(   0,   0,   0 )"},
        {"empty position in RGB", nullptr, {}, S3L, CoordMode::Rgb, {0, 0, 0}, "RGB(   0,   0,   0 )"},
        {"empty position as web code", nullptr, {}, S3C, CoordMode::Web, {0, 0, 0}, "Web( #000000 )"},
        {"halves round up in RGB", &kHalfRed, {}, S3R, CoordMode::Rgb, kHalfRedBack, "RGB( 255,   0, 128 )"},
        {"halves round up in the web code",
         &kHalfRed,
         {},
         S2L,
         CoordMode::Web,
         kHalfRedBack,
         "Web( #FF0080 )"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSet set = OnePage(c.slot, c.color, c.adjust);
        SchemeWork work;
        const PageView view = recomputePage(set, work, kNoSlot, c.coordMode);
        ExpectTriple(work.adjustedRgb[c.slot], c.adjustedRgb);
        EXPECT_EQ(view.coordinateLabels[c.slot], c.label);
        // coordinateLabel reads only the work, and it must give the same text as the view.
        EXPECT_EQ(coordinateLabel(work, c.slot, c.coordMode), c.label);
    }
}

struct HueDifferenceCase {
    const char* name;
    // Leaving the array as {} makes every position empty, so the hue shifts act as hues measured
    // from 0.
    std::array<int, kSlotCount> colors;  // 1 is hue 200, 0 empty
    std::array<double, kSlotCount> hueShift;
    std::array<int, 3> differences;
    std::array<const char*, 3> texts;
};

// The differences run from the first position to the second, and from the third to the fourth and
// the fourth to the fifth, truncated toward zero. In the trio case, 30.5 − 10.9 = 19.6 gives 19,
// and 10.9 − 30.5 gives −19.
TEST(recomputePage, HueDifferences) {
    const HueDifferenceCase cases[] = {
        {"signed, not wrapped", {}, {350, 10, 0, 0, 0}, {-340, 0, 0}, {"-340", "   0", "   0"}},
        {"positive", {}, {10, 350, 0, 0, 0}, {340, 0, 0}, {" 340", "   0", "   0"}},
        {"truncated, not rounded", {}, {10.9, 30.2, 0, 0, 0}, {19, 0, 0}, {"  19", "   0", "   0"}},
        {"trio, truncated toward zero both ways",
         {},
         {0, 0, 10.9, 30.5, 10.9},
         {0, 19, -19},
         {"   0", "  19", " -19"}},
        {"equal hues", {}, {123.4, 123.4, 5, 5, 5}, {0, 0, 0}, {"   0", "   0", "   0"}},
        {"empty position counts as hue 0", {0, 1, 0, 0, 0}, {}, {200, 0, 0}, {" 200", "   0", "   0"}},
    };
    for (const HueDifferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSet set;
        set.pageCount = 1;
        set.setColors[0] = kHue200;
        for (int p = 0; p < kSlotCount; ++p) {
            set.pages[0].slotColor[p] = c.colors[p];
            set.pages[0].fineAdjust[p] = {c.hueShift[p], 0, 0};
        }
        SchemeWork work;
        const PageView view = recomputePage(set, work, kNoSlot, CoordMode::Hsb);
        EXPECT_EQ(view.hueDifferences, c.differences);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(formatHueDifference(view.hueDifferences[i]), c.texts[i]);
    }
}

TEST(Formats, Table) {
    const struct {
        int value;
        const char* text;
    } adjustValues[] = {{5, "  5"}, {-5, " -5"}, {-10, "-10"}, {100, " 100"}, {0, "  0"}};
    for (const auto& c : adjustValues)
        EXPECT_EQ(formatAdjustValue(c.value), c.text) << c.value;

    const struct {
        double hue;
        const char* text;
    } hueLabels[] = {{359.6, "360"}, {0.4, "  0"}, {2.5, "  3"}, {219.574468, "220"}};
    for (const auto& c : hueLabels)
        EXPECT_EQ(formatHueLabel(c.hue), c.text) << c.hue;

    EXPECT_EQ(formatPageCount(0), "/ 0");
    EXPECT_EQ(formatPageCount(12), "/ 12");
}

using Release = void (*)(ColorSet&, const SchemeWork&, int, int);

struct ReleaseCase {
    const char* name;
    const ColorTriple* color;
    Release release;
    int position;
    FineAdjust stored;
    ColorTriple adjustedHsb;
    std::array<int, 3> sliders;
    std::array<int, 3> labels;
};

// Adapts applyHueShift, which takes no SchemeWork, to the shared Release signature.
void ReleaseHue(ColorSet& set, const SchemeWork&, int slot, int v) {
    applyHueShift(set, slot, v);
}

// Each slider step is half a unit: position 200 is saturation 100, which from base 40 stores 60,
// and brightness position 150 is B 75, which from base 100 stores −25. Position 81 gives 40.5, and
// its label of 0.5 rounds up to 1.
TEST(SliderRelease, StoresAndShowsAfterRecompute) {
    const ReleaseCase cases[] = {
        {"hue slider", &kRed, ReleaseHue, -10, {-10, 0, 0}, {350, 100, 100}, {-10, 200, 200}, {-10, 0, 0}},
        {"saturation slider",
         &kSaturation40,
         applySaturation,
         200,
         {0, 60, 0},
         {0, 100, 100},
         {0, 200, 200},
         {0, 60, 0}},
        // Base S 40 and B 100, so mixing up S and B shows.
        {"brightness slider",
         &kSaturation40,
         applyBrightness,
         150,
         {0, 0, -25},
         {0, 40, 75},
         {0, 80, 150},
         {0, 0, -25}},
        {"odd position is a half step",
         &kSaturation40,
         applySaturation,
         81,
         {0, 0.5, 0},
         {0, 40.5, 100},
         {0, 81, 200},
         {0, 1, 0}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSet set = OnePage(S3C, c.color, {});
        SchemeWork work;
        // The first recompute fills work, which applySaturation and applyBrightness receive along
        // with the set.
        recomputePage(set, work, S3C, CoordMode::Hsb);
        c.release(set, work, S3C, c.position);
        ExpectTriple(set.pages[0].fineAdjust[S3C], c.stored);
        const PageView view = recomputePage(set, work, S3C, CoordMode::Hsb);
        ExpectTriple(work.adjustedHsb[S3C], c.adjustedHsb);
        EXPECT_EQ(view.hueSlider, c.sliders[0]);
        EXPECT_EQ(view.saturationSlider, c.sliders[1]);
        EXPECT_EQ(view.brightnessSlider, c.sliders[2]);
        EXPECT_EQ(view.adjustLabels, c.labels);
    }
}

TEST(SliderRelease, NoPositionChangesNothing) {
    ColorSet set = OnePage(S2L, &kRed, {});
    SchemeWork work;
    recomputePage(set, work, kNoSlot, CoordMode::Hsb);
    // Both positions lie just outside the valid range, and none of the three release functions may
    // store anything for them.
    for (int slot : {-1, kSlotCount}) {
        applyHueShift(set, slot, 10);
        applySaturation(set, work, slot, 10);
        applyBrightness(set, work, slot, 10);
    }
    for (const FineAdjust& f : set.pages[0].fineAdjust)
        ExpectTriple(f, {0, 0, 0});
    EXPECT_EQ(set.pages[0].slotColor, (std::array<int, kSlotCount>{1, 0, 0, 0, 0}));
}

TEST(usableColorNumber, OutsideTheSetCountsAsZero) {
    // Only colour numbers 1 to 10 are kept; every other number becomes 0.
    const std::array<int, 2> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {10, 10}, {11, 0}, {99, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(usableColorNumber(c[0]), c[1]) << c[0];
}

// Everything of the set except the current page's adjustments, which the computation rewrites.
void ExpectUnchangedBesidesAdjustments(const ColorSet& after, const ColorSet& before) {
    EXPECT_EQ(after.setColors, before.setColors);
    EXPECT_EQ(after.setColorHue, before.setColorHue);
    EXPECT_EQ(after.setAuthor, before.setAuthor);
    EXPECT_EQ(after.setTitle, before.setTitle);
    EXPECT_EQ(after.pageCount, before.pageCount);
    EXPECT_EQ(after.colorSetDirty, before.colorSetDirty);
    EXPECT_EQ(after.schemeDataDirty, before.schemeDataDirty);
    EXPECT_EQ(after.schemeEdited, before.schemeEdited);
    EXPECT_EQ(after.schemeRefreshRun, before.schemeRefreshRun);
    for (int i = 0; i < kMaxPages; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.pages[i].pageAuthor, before.pages[i].pageAuthor);
        EXPECT_EQ(after.pages[i].pageTitle, before.pages[i].pageTitle);
        EXPECT_EQ(after.pages[i].slotColor, before.pages[i].slotColor);
        // The current page is skipped because recomputePage rewrites its adjustments.
        if (i != before.currentPage) {
            EXPECT_EQ(after.pages[i].fineAdjust, before.pages[i].fineAdjust);
        }
    }
}

TEST(recomputePage, UnusableColorNumbersActAsZeroAndTheSetIsOtherwiseLeftAlone) {
    ColorSet set;
    set.pageCount = 2;
    set.currentPage = 1;
    for (int n = 0; n < kSetColorCount; ++n)
        set.setColors[n] = {10.0 * n, 20, 30};
    // -3, 11 and 99 are all unusable, so those positions show nothing and take black as their
    // base, while 10 shows setColors[9].
    set.pages[1].slotColor = {-3, 11, 99, 10, 0};
    // A saturation of 500 would be capped at 100 if this page were recomputed, so an unchanged
    // value proves it was not.
    set.pages[0].fineAdjust[S2L] = {0, 500, 0};  // another page: not touched
    set.colorSetDirty = true;
    set.schemeRefreshRun = true;
    const ColorSet before = set;

    SchemeWork work;
    recomputePage(set, work, kNoSlot, CoordMode::Hsb);

    EXPECT_EQ(work.shownColors, (std::array<int, kSlotCount>{0, 0, 0, 10, 0}));
    for (int p : {S2L, S2R, S3L})
        ExpectTriple(work.baseRgb[p], {0, 0, 0});
    ExpectTriple(work.baseRgb[S3C], set.setColors[9]);
    EXPECT_EQ(set.currentPage, 1);
    ExpectUnchangedBesidesAdjustments(set, before);
}

// With pageCount 0, the current page is reset to 0 and that page shows no colours. Its adjustment
// is still limited: saturation 150 on a black base caps at 100, and 100 − 0 is stored.
TEST(recomputePage, NoPagesShowsNothingOnPageOne) {
    ColorSet set;
    set.currentPage = 7;
    set.setColors[2] = kRed;
    set.pages[0].slotColor[S2L] = 3;
    set.pages[0].fineAdjust[S2L] = {0, 150, 0};

    SchemeWork work;
    // The work is prefilled with 4 so that the check below proves the shown colours are cleared.
    work.shownColors.fill(4);
    recomputePage(set, work, kNoSlot, CoordMode::Rgb);

    EXPECT_EQ(set.currentPage, 0);
    EXPECT_EQ(work.shownColors, (std::array<int, kSlotCount>{}));
    ExpectTriple(work.baseRgb[S2L], {0, 0, 0});
    ExpectTriple(set.pages[0].fineAdjust[S2L], {0, 100, 0});
}

TEST(normalisePages, RecomputesEveryPageInUseWithoutAChosenPosition) {
    ColorSet set;
    set.pageCount = 3;
    set.currentPage = 1;
    set.setColors[0] = kHue350;
    // Page 3 is filled as well, although only three pages are in use, so the last check shows that
    // normalisePages skips it.
    for (SchemePage& page : set.pages) {
        page.slotColor[S2L] = 1;
        page.fineAdjust[S2L] = {20, 0, 0};
        page.fineAdjust[S3R] = {0, 150, 0};
    }
    const ColorSet before = set;

    SchemeWork work;
    // With no chosen position, the hue shift of 20 on base 350 is stored raw as 10 − 350 = −340,
    // and the empty S3R position caps saturation 150 at 100. The current page is restored
    // afterwards.
    normalisePages(set, work);

    EXPECT_EQ(set.currentPage, 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectTriple(set.pages[i].fineAdjust[S2L], {-340, 0, 0});
        ExpectTriple(set.pages[i].fineAdjust[S3R], {0, 100, 0});
    }
    EXPECT_EQ(set.pages[3].fineAdjust, before.pages[3].fineAdjust);
}

}  // namespace
}  // namespace chromavo
