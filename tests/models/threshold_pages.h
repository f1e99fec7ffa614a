#pragma once

#include "colour/conversions.h"
#include "document/color_set.h"

namespace chromavo::testing {

// Two pages whose pairs sit just on either side of each legibility threshold (THRESHOLD_PAGES in
// tests/colour/data/accessibility_model.py, found by a search over colours that the checker shows unchanged):
// page 1's pair has contrast 3.009 and its trio's left and centre 2.997; page 2's pair has a tritan ΔE00 of
// 9.9994 and its trio's left and centre a deutan ΔE00 of 10.0004.
inline ColorSet ThresholdSet() {
    const ColorTriple colours[10] = {{200, 226, 161}, {37, 123, 219}, {122, 122, 48}, {7, 54, 27},
                                     {255, 255, 255}, {139, 194, 172}, {114, 157, 166}, {180, 144, 108},
                                     {192, 108, 124}, {0, 0, 0}};
    ColorSet set;
    for (std::size_t i = 0; i < 10; ++i) {
        set.setColors[i] = colours[i];
        set.setColorHue[i] = RgbToHsb(colours[i]).x;
    }
    set.pageCount = 2;
    set.pages[0].slotColor = {1, 2, 3, 4, 5};
    set.pages[1].slotColor = {6, 7, 8, 9, 10};
    return set;
}

}  // namespace chromavo::testing
