#include "colour/device_color.h"

#include <cmath>

namespace chromavo {

namespace {

std::uint32_t LowByte(int v) {
    return static_cast<std::uint32_t>(v) & 0xFFu;
}

int Truncate(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return 0;
    return static_cast<int>(std::trunc(v));
}

}  // namespace

DeviceColor packDeviceColor(const IntTriple& rgb) {
    return LowByte(rgb[0]) | (LowByte(rgb[1]) << 8) | (LowByte(rgb[2]) << 16);
}

DeviceColor truncatedDeviceColor(const ColorTriple& rgb) {
    return packDeviceColor({Truncate(rgb.x), Truncate(rgb.y), Truncate(rgb.z)});
}

}  // namespace chromavo
