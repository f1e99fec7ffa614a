#pragma once

#include <cstdint>

#include "colour/color_triple.h"

namespace chromavo {

// A colour as handed to the screen: R in bits 0..7, G in 8..15, B in 16..23, each the low eight bits of its
// integer.
using DeviceColor = std::uint32_t;

DeviceColor packDeviceColor(const IntTriple& rgb);

// Each channel truncated toward zero (not rounded), as swatches and previews are drawn.
DeviceColor truncatedDeviceColor(const ColorTriple& rgb);

inline int deviceRed(DeviceColor c) {
    return static_cast<int>(c & 0xFF);
}
inline int deviceGreen(DeviceColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline int deviceBlue(DeviceColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace chromavo
