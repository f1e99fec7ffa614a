/*
 * Checks the main colour's slider behaviour. The start colour is derived into every model, one
 * channel's slider is moved, and the colour is then settled to a web code. After that, every label
 * and slider position must match rows computed separately. Further tests check each channel's
 * model and slider range, and what settling does to colours with no web code.
 */
#include "colour/main_color.h"

#include <gtest/gtest.h>

#include <string>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {
namespace {

// A slider let go at a position, from the start colour (142, 174, 236): the web code the colour settles to,
// then the twelve labels and the twelve slider positions in the order of kMainChannels. The expected values
// come from tests/colour/data/main_color_model.py, which writes the arithmetic out again in Python.
struct ReleaseCase {
    // The channel whose slider is released and the integer position it is released at.
    const char* name;
    MainChannel channel;
    int position;
    const char* webCode;
    // Labels and sliders differ only for saturation and brightness, whose sliders run 0..200. The
    // start brightness 92.549 shows as label 93 but slider 185, not 186.
    std::array<int, 12> labels;
    std::array<int, 12> sliders;
};

// Hue released at 360 settles to label 0 and slider 0, since that hue wraps to 0. Saturation at
// 101 keeps slider 101 while its label reads 50.
const ReleaseCase kReleases[] = {
    {"Hue at 220",
     MainChannel::Hue,
     220,
     "#8EADEC",
     {142, 173, 236, 220, 40, 93, 171, 165, 107, 71, 5, -34},
     {142, 173, 236, 220, 80, 185, 171, 165, 107, 71, 5, -34}},
    {"Hue at 360",
     MainChannel::Hue,
     360,
     "#EC8E8E",
     {236, 142, 142, 0, 40, 93, 170, 112, 175, 69, 35, 15},
     {236, 142, 142, 0, 80, 185, 170, 112, 175, 69, 35, 15}},
    {"R at 0",
     MainChannel::R,
     0,
     "#00AEEC",
     {0, 174, 236, 196, 100, 93, 129, 188, 36, 67, -16, -41},
     {0, 174, 236, 196, 200, 185, 129, 188, 36, 67, -16, -41}},
    {"A at 156",
     MainChannel::A,
     156,
     "#FF00F1",
     {255, 0, 241, 303, 100, 100, 104, 205, 236, 60, 96, -55},
     {255, 0, 241, 303, 200, 200, 104, 205, 236, 60, 96, -55}},
    {"Y at 0",
     MainChannel::Y,
     0,
     "#000341",
     {0, 3, 65, 237, 100, 25, 9, 160, 121, 3, 23, -37},
     {0, 3, 65, 237, 200, 51, 9, 160, 121, 3, 23, -37}},
    {"Saturation at 101",
     MainChannel::Saturation,
     101,
     "#759DEC",
     {117, 157, 236, 220, 50, 93, 154, 174, 102, 65, 7, -44},
     {117, 157, 236, 220, 101, 185, 154, 174, 102, 65, 7, -44}},
    {"Brightness at 200",
     MainChannel::Brightness,
     200,
     "#99BCFF",
     {153, 188, 255, 219, 40, 100, 185, 167, 105, 76, 4, -36},
     {153, 188, 255, 219, 80, 200, 185, 167, 105, 76, 4, -36}},
    {"L at 100",
     MainChannel::L,
     100,
     "#E0FFFF",
     {224, 255, 255, 180, 12, 100, 246, 133, 113, 98, -10, -3},
     {224, 255, 255, 180, 24, 200, 246, 133, 113, 98, -10, -3}},
    {"LabB at -156",
     MainChannel::LabB,
     -156,
     "#00C4FF",
     {0, 196, 255, 194, 100, 100, 144, 191, 25, 74, -21, -40},
     {0, 196, 255, 194, 200, 200, 144, 191, 25, 74, -21, -40}},
    {"V at 255",
     MainChannel::V,
     255,
     "#FF44EC",
     {255, 68, 236, 306, 73, 100, 143, 180, 208, 63, 86, -47},
     {255, 68, 236, 306, 147, 200, 143, 180, 208, 63, 86, -47}},
};

TEST(MainColor, ASliderReleaseSettlesToTheWebCode) {
    for (const ReleaseCase& c : kReleases) {
        SCOPED_TRACE(c.name);
        MainColor color;
        color.rgb = {142, 174, 236};
        // derive must run before the slider moves, so that every model already holds the start
        // colour.
        color.derive(kDefaultWhitePoint);
        applySliderPosition(color, c.channel, c.position, kDefaultWhitePoint);
        // Settling comes after the slider, so the labels checked below describe the colour rounded
        // to its web code.
        settleToWebCode(color, kDefaultWhitePoint);
        EXPECT_EQ(FormatWebCode(color.rgb), c.webCode);
        // ASSERT stops this row before the loop indexes past the end of a twelve-entry array.
        ASSERT_EQ(kMainChannels.size(), c.labels.size());
        for (std::size_t i = 0; i < kMainChannels.size(); ++i) {
            EXPECT_EQ(channelLabelValue(color, kMainChannels[i].channel), c.labels[i]) << "label " << i;
            EXPECT_EQ(channelSliderPosition(color, kMainChannels[i].channel), c.sliders[i]) << "slider " << i;
        }
    }
}

// Each channel belongs to one model, and its slider's range is that of its model.
TEST(MainColor, ChannelsModelsAndRanges) {
    const struct {
        MainChannel channel;
        ColorModel model;
        int minimum;
        int maximum;
    } cases[] = {
        {MainChannel::R, ColorModel::Rgb, 0, 255},
        {MainChannel::B, ColorModel::Rgb, 0, 255},
        {MainChannel::Hue, ColorModel::Hsb, 0, 360},
        {MainChannel::Saturation, ColorModel::Hsb, 0, 200},
        {MainChannel::Brightness, ColorModel::Hsb, 0, 200},
        {MainChannel::V, ColorModel::Yuv, 0, 255},
        {MainChannel::L, ColorModel::Lab, 0, 100},
        {MainChannel::A, ColorModel::Lab, -156, 156},
        {MainChannel::LabB, ColorModel::Lab, -156, 156},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modelOf(c.channel), c.model);
        bool found = false;
        // The found flag makes a channel absent from kMainChannels fail. A channel listed twice
        // would be checked twice.
        for (const MainChannelRange& range : kMainChannels) {
            if (range.channel != c.channel)
                continue;
            found = true;
            EXPECT_EQ(range.minimum, c.minimum);
            EXPECT_EQ(range.maximum, c.maximum);
        }
        EXPECT_TRUE(found);
    }
}

// A colour outside 0..255 has no web code: settling leaves it as the derivation left it.
TEST(MainColor, SettlingKeepsWhatHasNoWebCode) {
    // Settling is called here without derive, so only rgb is compared afterwards.
    MainColor color;
    color.rgb = {142.4, 174.6, 236};
    settleToWebCode(color, kDefaultWhitePoint);
    // In range, each channel is rounded: 142.4 becomes 142 and 174.6 becomes 175.
    EXPECT_EQ(color.rgb, (ColorTriple{142, 175, 236}));
    color.rgb = {-1, 10, 300};
    settleToWebCode(color, kDefaultWhitePoint);
    // -1 and 300 have no web code, so the triple is left exactly as it was.
    EXPECT_EQ(color.rgb, (ColorTriple{-1, 10, 300}));
}

}  // namespace
}  // namespace chromavo
