#pragma once

#include <cstdint>
#include <vector>

namespace chromavo {

// The checker window's size in pixels.
inline constexpr int kCheckerWidth = 649;
inline constexpr int kCheckerHeight = 744;

// A stand-in for a captured checker window: title bar, frame, flat swatches and lines of glyph-like noise.
// Top row first, 3 bytes (R, G, B) a pixel, no padding. The same every time.
std::vector<std::uint8_t> CheckerPicture();

}  // namespace chromavo
