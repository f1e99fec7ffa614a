#pragma once

#include <array>

#include "colour/color_triple.h"

namespace chromavo {

// The colour being edited, in every model at once. `rgb` is the master; everything else derives from it.
struct MainColor {
    ColorTriple rgb{142, 174, 236};
    IntTriple rgbInt{142, 174, 236};
    ColorTriple hsb;
    IntTriple hsbInt{};
    ColorTriple yuv;
    IntTriple yuvInt{};
    ColorTriple lab;
    IntTriple labInt{};
    ColorTriple complement;
    IntTriple complementInt{};
    ColorTriple darkComplement;
    IntTriple darkComplementInt{};

    // Recomputes every derived field from `rgb`.
    void derive(const ColorTriple& whitePoint);
};

// The twelve channels the main window edits, one slider and one value label each, in set-up order.
enum class MainChannel { R, G, B, Hue, Saturation, Brightness, Y, U, V, L, A, LabB };

// A channel and the range of its slider.
struct MainChannelRange {
    MainChannel channel;
    int minimum;
    int maximum;
};

// The twelve channels in the order the main window sets them up.
inline constexpr std::array<MainChannelRange, 12> kMainChannels{{
    {MainChannel::R, 0, 255},
    {MainChannel::G, 0, 255},
    {MainChannel::B, 0, 255},
    {MainChannel::Hue, 0, 360},
    {MainChannel::Saturation, 0, 200},
    {MainChannel::Brightness, 0, 200},
    {MainChannel::Y, 0, 255},
    {MainChannel::U, 0, 255},
    {MainChannel::V, 0, 255},
    {MainChannel::L, 0, 100},
    {MainChannel::A, -156, 156},
    {MainChannel::LabB, -156, 156},
}};

// The integer a channel's value label shows.
int channelLabelValue(const MainColor& color, MainChannel channel);

// The position a channel's slider shows (saturation and brightness in half-percent steps).
int channelSliderPosition(const MainColor& color, MainChannel channel);

// The four models the main window edits.
enum class ColorModel { Rgb, Hsb, Yuv, Lab };

ColorModel modelOf(MainChannel channel);

// Stores all three channels of one model (HSB with S and B in percent) and converts that model back into
// `rgb`, as a slider release does for one of them. RGB is the master and is taken as it is.
void applyModelValues(MainColor& color, ColorModel model, const ColorTriple& values,
                      const ColorTriple& whitePoint);

// Stores a released slider position into its model's channel and converts that model back into `rgb`.
// The other two channels of the model keep the values the last derivation gave them.
void applySliderPosition(MainColor& color, MainChannel channel, int position, const ColorTriple& whitePoint);

// The main window's update with the web-code field rewritten: derive, take the whole numbers of the web code
// of `rgb` as the field's change rule does (channels outside 0..255 give no code and leave `rgb` as it is),
// then derive again.
void settleToWebCode(MainColor& color, const ColorTriple& whitePoint);

}  // namespace chromavo
