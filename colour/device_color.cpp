/*
 * Packs RGB into the screen's 24-bit value: fractional channels are cut toward zero first, NaN or
 * anything outside int range becomes 0, and only each channel's low byte is kept.
 */
#include "colour/device_color.h"

#include <cmath>

namespace chromavo {

namespace {

std::uint32_t lowByte(int v) {
    return static_cast<std::uint32_t>(v) & 0xFFu;
}

int truncate(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return 0;
    return static_cast<int>(std::trunc(v));
}

}  // namespace

DeviceColor packDeviceColor(const IntTriple& rgb) {
    return lowByte(rgb[0]) | (lowByte(rgb[1]) << 8) | (lowByte(rgb[2]) << 16);
}

DeviceColor truncatedDeviceColor(const ColorTriple& rgb) {
    return packDeviceColor({truncate(rgb.x), truncate(rgb.y), truncate(rgb.z)});
}

}  // namespace chromavo
