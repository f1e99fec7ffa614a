/*
 * Derives every colour model of the main colour from its RGB, and maps each channel to the value
 * its label shows, the position its slider takes, and back from a slider position to RGB. The RGB
 * is the single source: derive must run after any change to it before the other models or the
 * complements are read. ApplySliderPosition updates only the touched model and the RGB, and leaves
 * the rest to the next derive.
 */
#include "editor/main_color.h"

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {

void MainColor::derive(const ColorTriple& whitePoint) {
    // Each conversion returns the double triple and fills its rounded integer triple through the
    // pointer. Only Lab depends on the white point.
    rgbInt = RoundTriple(rgb);
    hsb = RgbToHsb(rgb, &hsbInt);
    yuv = RgbToYuv(rgb, &yuvInt);
    lab = RgbToLab(rgb, whitePoint, &labInt);
    // The complements come from the same RGB, so they too are stale until derive runs again.
    const Complements c = MakeComplements(rgb);
    complement = c.complement;
    complementInt = c.complementInt;
    darkComplement = c.darkComplement;
    darkComplementInt = c.darkComplementInt;
}

int ChannelLabelValue(const MainColor& color, MainChannel channel) {
    switch (channel) {
        case MainChannel::R: return color.rgbInt[0];
        case MainChannel::G: return color.rgbInt[1];
        case MainChannel::B: return color.rgbInt[2];
        case MainChannel::Hue: return color.hsbInt[0];
        case MainChannel::Saturation: return color.hsbInt[1];
        case MainChannel::Brightness: return color.hsbInt[2];
        case MainChannel::Y: return color.yuvInt[0];
        case MainChannel::U: return color.yuvInt[1];
        case MainChannel::V: return color.yuvInt[2];
        case MainChannel::L: return color.labInt[0];
        case MainChannel::A: return color.labInt[1];
        case MainChannel::LabB: return color.labInt[2];
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

int ChannelSliderPosition(const MainColor& color, MainChannel channel) {
    switch (channel) {
        // Saturation and brightness move in half-unit steps: hsb.y = 37.26 gives
        // RoundHalfAway(74.52) = 75, and ApplySliderPosition turns 75 back into 37.5.
        case MainChannel::Saturation: return RoundHalfAway(color.hsb.y * 2);
        case MainChannel::Brightness: return RoundHalfAway(color.hsb.z * 2);
        default: return ChannelLabelValue(color, channel);
    }
}

void ApplySliderPosition(MainColor& color, MainChannel channel, int position, const ColorTriple& whitePoint) {
    const double p = position;
    switch (channel) {
        // RGB channels set the RGB directly and return before any conversion.
        case MainChannel::R: color.rgb.x = p; return;
        case MainChannel::G: color.rgb.y = p; return;
        case MainChannel::B: color.rgb.z = p; return;
        // Only the touched component changes; the model's other two keep their last derived
        // values, then the whole model is converted back to RGB.
        case MainChannel::Hue: color.hsb.x = p; break;
        case MainChannel::Saturation: color.hsb.y = p / 2; break;
        case MainChannel::Brightness: color.hsb.z = p / 2; break;
        case MainChannel::Y: color.yuv.x = p; break;
        case MainChannel::U: color.yuv.y = p; break;
        case MainChannel::V: color.yuv.z = p; break;
        case MainChannel::L: color.lab.x = p; break;
        case MainChannel::A: color.lab.y = p; break;
        case MainChannel::LabB: color.lab.z = p; break;
    }
    switch (channel) {
        case MainChannel::Hue:
        case MainChannel::Saturation:
        case MainChannel::Brightness: color.rgb = HsbToRgb(color.hsb); break;
        case MainChannel::Y:
        case MainChannel::U:
        case MainChannel::V: color.rgb = YuvToRgb(color.yuv); break;
        // Reached by L, A and LabB, since R, G and B returned earlier.
        default: color.rgb = LabToRgb(color.lab, whitePoint); break;
    }
}

}  // namespace chromavo
