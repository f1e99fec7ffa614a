/*
 * Keeps the edited colour consistent across RGB, HSB, YUV and Lab, with rgb as the one stored
 * truth. A slider release goes through applySliderPosition, which patches one channel of its
 * model's last derived triple and converts that model back into rgb. derive has to run afterwards
 * so every other model, the rounded integers and the complements follow. Labels and slider
 * positions read those derived fields, so they are stale until it does.
 */
#include "colour/main_color.h"

#include <optional>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {

void MainColor::derive(const ColorTriple& whitePoint) {
    // rgbInt is refreshed here as well, because the R, G and B labels read it.
    rgbInt = roundTriple(rgb);
    hsb = RgbToHsb(rgb, &hsbInt);
    yuv = RgbToYuv(rgb, &yuvInt);
    lab = RgbToLab(rgb, whitePoint, &labInt);
    // Complements come from the unrounded rgb, not from rgbInt.
    const Complements c = MakeComplements(rgb);
    complement = c.complement;
    complementInt = c.complementInt;
    darkComplement = c.darkComplement;
    darkComplementInt = c.darkComplementInt;
}

int channelLabelValue(const MainColor& color, MainChannel channel) {
    switch (channel) {
        case MainChannel::R:
            return color.rgbInt[0];
        case MainChannel::G:
            return color.rgbInt[1];
        case MainChannel::B:
            return color.rgbInt[2];
        case MainChannel::Hue:
            return color.hsbInt[0];
        case MainChannel::Saturation:
            return color.hsbInt[1];
        case MainChannel::Brightness:
            return color.hsbInt[2];
        case MainChannel::Y:
            return color.yuvInt[0];
        case MainChannel::U:
            return color.yuvInt[1];
        case MainChannel::V:
            return color.yuvInt[2];
        case MainChannel::L:
            return color.labInt[0];
        case MainChannel::A:
            return color.labInt[1];
        case MainChannel::LabB:
            return color.labInt[2];
    }
    return 0;
}

int channelSliderPosition(const MainColor& color, MainChannel channel) {
    switch (channel) {
        case MainChannel::Saturation:
            // Percent shown at double resolution: a saturation of 37.25 gives 74.5, which rounds
            // half away from zero to 75 on the 0..200 slider.
            return RoundHalfAway(color.hsb.y * 2);
        case MainChannel::Brightness:
            return RoundHalfAway(color.hsb.z * 2);
        default:
            return channelLabelValue(color, channel);
    }
}

ColorModel modelOf(MainChannel channel) {
    switch (channel) {
        case MainChannel::R:
        case MainChannel::G:
        case MainChannel::B:
            return ColorModel::Rgb;
        case MainChannel::Hue:
        case MainChannel::Saturation:
        case MainChannel::Brightness:
            return ColorModel::Hsb;
        case MainChannel::Y:
        case MainChannel::U:
        case MainChannel::V:
            return ColorModel::Yuv;
        case MainChannel::L:
        case MainChannel::A:
        case MainChannel::LabB:
            break;
    }
    // The three Lab channels break out to this return, which also catches any value outside the
    // enum.
    return ColorModel::Lab;
}

void applyModelValues(MainColor& color, ColorModel model, const ColorTriple& values,
                      const ColorTriple& whitePoint) {
    switch (model) {
        case ColorModel::Rgb:
            color.rgb = values;
            return;
        case ColorModel::Hsb:
            color.hsb = values;
            // Only the edited model and rgb change here; the other models keep their old values
            // until the next derive.
            color.rgb = HsbToRgb(color.hsb);
            return;
        case ColorModel::Yuv:
            color.yuv = values;
            color.rgb = YuvToRgb(color.yuv);
            return;
        case ColorModel::Lab:
            color.lab = values;
            color.rgb = LabToRgb(color.lab, whitePoint);
            return;
    }
}

void applySliderPosition(MainColor& color, MainChannel channel, int position, const ColorTriple& whitePoint) {
    const ColorModel model = modelOf(channel);
    // Picks the stored triple of the channel's model. Lab also covers any value outside the enum,
    // matching modelOf.
    ColorTriple values = model == ColorModel::Rgb   ? color.rgb
                         : model == ColorModel::Hsb ? color.hsb
                         : model == ColorModel::Yuv ? color.yuv
                                                    : color.lab;
    // Saturation and brightness sliders run in half-percent steps.
    const double p = position;
    const bool halfSteps = channel == MainChannel::Saturation || channel == MainChannel::Brightness;
    // A saturation position of 75 becomes 37.5 percent; every other channel takes its position
    // unchanged.
    const double v = halfSteps ? p / 2 : p;
    switch (channel) {
        case MainChannel::R:
        case MainChannel::Hue:
        case MainChannel::Y:
        case MainChannel::L:
            values.x = v;
            break;
        case MainChannel::G:
        case MainChannel::Saturation:
        case MainChannel::U:
        case MainChannel::A:
            values.y = v;
            break;
        case MainChannel::B:
        case MainChannel::Brightness:
        case MainChannel::V:
        case MainChannel::LabB:
            values.z = v;
            break;
    }
    applyModelValues(color, model, values, whitePoint);
}

void settleToWebCode(MainColor& color, const ColorTriple& whitePoint) {
    color.derive(whitePoint);
    // FormatWebCode is handed rgb after the first derive. When acceptWebCode gives nothing, rgb
    // stays as it was and the second derive repeats the first.
    if (const std::optional<IntTriple> code = acceptWebCode(FormatWebCode(color.rgb))) {
        color.rgb = {static_cast<double>((*code)[0]), static_cast<double>((*code)[1]),
                     static_cast<double>((*code)[2])};
    }
    // Rederives from the whole-number channels so every model and label matches what the web-code
    // field now shows.
    color.derive(whitePoint);
}

}  // namespace chromavo
