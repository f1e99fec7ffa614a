#pragma once

#include <array>
#include <string>

#include "colour/color_triple.h"
#include "document/color_set.h"

namespace chromavo {

// Notation of the coordinate labels and the report.
enum class CoordMode { Hsb, Rgb, Web };

// The scheme checker's work arrays for the current page, one entry per SchemeSlot.
struct SchemeWork {
    std::array<int, kSlotCount> shownColors{};
    std::array<ColorTriple, kSlotCount> baseRgb{};
    std::array<ColorTriple, kSlotCount> baseHsb{};
    std::array<ColorTriple, kSlotCount> adjustedHsb{};
    std::array<ColorTriple, kSlotCount> adjustedRgb{};

    void clear();
};

// What one page computation leaves for the window to show.
struct PageView {
    // Per position: "HSB( %3d, %3d, %3d )", "RGB( ... )" or "Web( #RRGGBB )".
    std::array<std::string, kSlotCount> coordinateLabels;
    std::array<int, 3> hueDifferences{};  // S2R-S2L, S3C-S3L, S3R-S3C, truncated toward zero
    // For the position chosen for fine adjustment: its slider positions and labels.
    bool hasSelection = false;
    int hueSlider = 0;                  // dH rounded
    int saturationSlider = 0;           // 2 x adjusted S rounded
    int brightnessSlider = 0;           // 2 x adjusted B rounded
    std::array<int, 3> adjustLabels{};  // dH, dS, dB rounded
};

// A colour number as used: outside 0..10 it counts as 0.
int usableColorNumber(int number);

// Derives the adjusted colours of the current page from the set colours and the page's fine adjustments,
// stores the adjustments back as actually applied (the chosen position's hue shift brought back into
// -50..50), and computes the labels. With pageCount 0 it shows nothing and makes page 0 current.
// `adjustedSlot` is the position chosen for fine adjustment (S2L..S3R), or kNoSlot.
PageView recomputePage(ColorSet& set, SchemeWork& work, int adjustedSlot, CoordMode coordMode);

// The opening's pass over the pages in use: each becomes current in turn and is recomputed (no position
// chosen), so every stored adjustment fits the present set colours; currentPage is then given back.
void normalisePages(ColorSet& set, SchemeWork& work);

// The coordinate label of one position in the given notation.
std::string coordinateLabel(const SchemeWork& work, int slot, CoordMode coordMode);

std::string formatHueDifference(int difference);  // "% 4d"
std::string formatAdjustValue(int value);         // "% 3d"
std::string formatHueLabel(double hue);           // "%3d" of the rounded hue
std::string formatPageCount(int pageCount);       // "/ %d"

// Fine-adjustment slider releases, on the current page's position `slot` (0..4; any other slot changes
// nothing).
void applyHueShift(ColorSet& set, int slot, int sliderPosition);
void applySaturation(ColorSet& set, const SchemeWork& work, int slot, int sliderPosition);
void applyBrightness(ColorSet& set, const SchemeWork& work, int slot, int sliderPosition);

}  // namespace chromavo
