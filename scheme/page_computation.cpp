#include "scheme/page_computation.h"

#include <cmath>
#include <cstdio>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {

namespace {

// A value that is not a finite number must not reach the conversions; it counts as 0.
double finiteOrZero(double v) {
    return std::isfinite(v) ? v : 0;
}

double clampPercent(double v) {
    if (v < 0)
        return 0;
    if (v > 100)
        return 100;
    return v;
}

// Base hue plus shift into 0 <= H < 360. A hue within half a degree of 0 counts as 0 before the one
// ordinary wrap; shifts of more than a full turn (hand-made files only) take a further fmod.
double normaliseHue(double h) {
    h = finiteOrZero(h);
    if (h > -0.5 && h < 0.5)
        h = 0;
    if (h < 0) {
        h = h + 360;
    } else if (h >= 360) {
        h = h - 360;
    }
    if (h < 0 || h >= 360) {
        h = std::fmod(h, 360.0);
        if (h < 0)
            h += 360;
        // Keeps the result below 360 whatever the rounding of the addition.
        if (h >= 360)
            h = 0;
    }
    return h;
}

ColorTriple adjustedHsb(const ColorTriple& baseHsb, const FineAdjust& f) {
    ColorTriple a = AddTriples(baseHsb, f);
    a.x = normaliseHue(a.x);
    a.y = clampPercent(finiteOrZero(a.y));
    a.z = clampPercent(finiteOrZero(a.z));
    return a;
}

// Brings the chosen position's hue shift back into the slider's -50..50 when it was stored a turn away.
double sliderHueShift(double dH) {
    if (dH < -50)
        dH += 360;
    if (dH > 50)
        dH -= 360;
    return dH;
}

template <typename... Args>
std::string printf(const char* format, Args... args) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}

bool isSlot(int slot) {
    return slot >= 0 && slot < kSlotCount;
}

}  // namespace

void SchemeWork::clear() {
    shownColors.fill(0);
    baseRgb.fill(ColorTriple{});
    baseHsb.fill(ColorTriple{});
    adjustedHsb.fill(ColorTriple{});
    adjustedRgb.fill(ColorTriple{});
}

int usableColorNumber(int number) {
    return (number >= 0 && number <= kSetColorCount) ? number : 0;
}

PageView recomputePage(ColorSet& set, SchemeWork& work, int adjustedSlot, CoordMode coordMode) {
    if (set.pageCount == 0) {
        work.shownColors.fill(0);
        set.currentPage = 0;
    } else {
        for (int p = 0; p < kSlotCount; ++p)
            work.shownColors[p] = usableColorNumber(set.pages[set.currentPage].slotColor[p]);
    }
    SchemePage& page = set.pages[set.currentPage];

    PageView view;
    for (int p = 0; p < kSlotCount; ++p) {
        const FineAdjust f = page.fineAdjust[p];
        const int n = work.shownColors[p];
        work.baseRgb[p] = n > 0 ? set.setColors[n - 1] : ColorTriple{};
        work.baseHsb[p] = RgbToHsb(work.baseRgb[p]);
        const ColorTriple a = adjustedHsb(work.baseHsb[p], f);
        work.adjustedHsb[p] = a;
        // Stored as what was actually applied, so the page follows later changes of its set colours.
        page.fineAdjust[p] = SubtractTriples(a, work.baseHsb[p]);
        work.adjustedRgb[p] = HsbToRgb(a);

        if (p == adjustedSlot) {
            FineAdjust& stored = page.fineAdjust[p];
            stored.x = sliderHueShift(stored.x);
            view.hasSelection = true;
            view.hueSlider = RoundHalfAway(stored.x);
            view.saturationSlider = RoundHalfAway(2 * a.y);
            view.brightnessSlider = RoundHalfAway(2 * a.z);
            view.adjustLabels = roundTriple(stored);
        }
    }

    for (int p = 0; p < kSlotCount; ++p)
        view.coordinateLabels[p] = coordinateLabel(work, p, coordMode);

    // Signed and unwrapped, truncated toward zero; the hues lie in 0..360, so the cast cannot overflow.
    const auto hue = [&](int s) { return work.adjustedHsb[s].x; };
    view.hueDifferences = {static_cast<int>(hue(S2R) - hue(S2L)), static_cast<int>(hue(S3C) - hue(S3L)),
                           static_cast<int>(hue(S3R) - hue(S3C))};
    return view;
}

void normalisePages(ColorSet& set, SchemeWork& work) {
    const int remembered = set.currentPage;
    for (int i = 0; i < set.pageCount; ++i) {
        set.currentPage = i;
        recomputePage(set, work, kNoSlot, CoordMode::Hsb);
    }
    set.currentPage = remembered;
}

std::string coordinateLabel(const SchemeWork& work, int slot, CoordMode coordMode) {
    if (coordMode == CoordMode::Hsb) {
        const IntTriple v = roundTriple(work.adjustedHsb[slot]);
        return printf("HSB( %3d, %3d, %3d )", v[0], v[1], v[2]);
    }
    if (coordMode == CoordMode::Rgb) {
        const IntTriple v = roundTriple(work.adjustedRgb[slot]);
        return printf("RGB( %3d, %3d, %3d )", v[0], v[1], v[2]);
    }
    return FormatWebLabel(work.adjustedRgb[slot]);
}

std::string formatHueDifference(int difference) {
    return printf("% 4d", difference);
}

std::string formatAdjustValue(int value) {
    return printf("% 3d", value);
}

std::string formatHueLabel(double hue) {
    return printf("%3d", RoundHalfAway(hue));
}

std::string formatPageCount(int pageCount) {
    return printf("/ %d", pageCount);
}

void applyHueShift(ColorSet& set, int slot, int sliderPosition) {
    if (!isSlot(slot))
        return;
    set.pages[set.currentPage].fineAdjust[slot].x = sliderPosition;
}

void applySaturation(ColorSet& set, const SchemeWork& work, int slot, int sliderPosition) {
    if (!isSlot(slot))
        return;
    set.pages[set.currentPage].fineAdjust[slot].y = sliderPosition / 2.0 - work.baseHsb[slot].y;
}

void applyBrightness(ColorSet& set, const SchemeWork& work, int slot, int sliderPosition) {
    if (!isSlot(slot))
        return;
    set.pages[set.currentPage].fineAdjust[slot].z = sliderPosition / 2.0 - work.baseHsb[slot].z;
}

}  // namespace chromavo
