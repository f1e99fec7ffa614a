/*
 * Checks how a colour is packed into a DeviceColor. Red goes in the low byte, green in the middle
 * and blue in the high byte, so (142, 174, 236) becomes 0xECAE8E. truncatedDeviceColor drops
 * fractions toward zero. packDeviceColor keeps each integer channel's low eight bits.
 */
#include "colour/device_color.h"

#include <gtest/gtest.h>

namespace chromavo {
namespace {

TEST(truncatedDeviceColor, Table) {
    const struct {
        ColorTriple rgb;
        DeviceColor device;
    } cases[] = {
        {{142, 174, 236}, 0xECAE8Eu},
        {{255, 255, 255}, 0xFFFFFFu},
        {{0, 0, 0}, 0x000000u},
        // Truncated, not rounded: 127.9 is drawn as 127, 254.9 as 254.
        {{127.9, 254.9, 0.9}, 0x00FE7Fu},
        // Toward zero, so -0.9 is 0 rather than -1 (0xFF).
        {{-0.9, 0, 0}, 0x000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const DeviceColor device = truncatedDeviceColor(c.rgb);
        EXPECT_EQ(device, c.device);
    }
}

TEST(packDeviceColor, Table) {
    const struct {
        IntTriple rgb;
        DeviceColor device;
    } cases[] = {
        {{142, 174, 236}, 0xECAE8Eu},
        {{255, 0, 0}, 0x0000FFu},
        {{0, 255, 0}, 0x00FF00u},
        {{0, 0, 255}, 0xFF0000u},
        // Each channel keeps its low eight bits.
        {{256, -1, 300}, 0x2CFF00u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const DeviceColor device = packDeviceColor(c.rgb);
        EXPECT_EQ(device, c.device);
        // Masking the expectation with 0xFF matches what packing keeps. -1 reads back as 255 and
        // 300 as 0x2C.
        EXPECT_EQ(deviceRed(device), c.rgb[0] & 0xFF);
        EXPECT_EQ(deviceGreen(device), c.rgb[1] & 0xFF);
        EXPECT_EQ(deviceBlue(device), c.rgb[2] & 0xFF);
    }
}

}  // namespace
}  // namespace chromavo
