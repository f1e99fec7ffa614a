/*
 * Derives the complementary colours of an RGB colour through HSB, and turns RGB channels into
 * #RRGGBB codes and back. Parsing is split: acceptWebCode checks the length and digits and
 * lower-cases the text, and only then does ParseWebCode read the digits.
 */
#include "colour/complements.h"

#include "colour/conversions.h"

namespace chromavo {

namespace {

char hexDigit(int d) {
    // ASCII arithmetic: 0..9 give '0'..'9' and 10..15 give 'a'..'f', since 10 + 87 is 'a'.
    return static_cast<char>(d < 10 ? '0' + d : d + 87);
}

int digitValue(char c) {
    // Correct only for digits and lower-case 'a'..'f', which is why callers lower-case the code
    // first.
    return (c >= '0' && c <= '9') ? c - '0' : c - 87;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

}  // namespace

Complements MakeComplements(const ColorTriple& rgb) {
    ColorTriple hsb = RgbToHsb(rgb);
    // The hue is turned half a circle and wrapped, so 270 becomes 90; saturation stays, and the
    // dark complement only halves the brightness: pure red gives (0, 255, 255), then (0, 127.5,
    // 127.5), rounded to 128.
    hsb.x = hsb.x + 180;
    if (hsb.x >= 360)
        hsb.x = hsb.x - 360;
    Complements c;
    c.complement = HsbToRgb(hsb);
    c.complementInt = roundTriple(c.complement);
    hsb.z = hsb.z / 2;
    c.darkComplement = HsbToRgb(hsb);
    c.darkComplementInt = roundTriple(c.darkComplement);
    return c;
}

std::string FormatWebCode(const ColorTriple& rgb) {
    std::string code = "#";
    for (double channel : {rgb.x, rgb.y, rgb.z}) {
        const int n = RoundHalfAway(channel);
        // For a rounded channel in 0..255 both digits fall in 0..15: 171 gives 10 and 11, written
        // "AB" after the upper-casing below.
        const int high = n / 16;
        const int low = n - 16 * high;
        code += hexDigit(high);
        code += hexDigit(low);
    }
    for (char& c : code)
        c = asciiUpper(c);
    return code;
}

std::string FormatWebLabel(const ColorTriple& rgb) {
    return "Web( " + FormatWebCode(rgb) + " )";
}

IntTriple ParseWebCode(std::string_view code) {
    IntTriple rgb{};
    for (int i = 0; i < 3; ++i)
        rgb[i] = 16 * digitValue(code[1 + 2 * i]) + digitValue(code[2 + 2 * i]);
    return rgb;
}

std::optional<IntTriple> acceptWebCode(std::string_view text) {
    if (text.size() != 7)
        return std::nullopt;
    std::string lower(text);
    // Byte 0 is not checked, so any first byte is accepted; only bytes 1 to 6 must be hexadecimal.
    for (int i = 1; i < 7; ++i) {
        if (!isHexDigit(lower[i]))
            return std::nullopt;
    }
    for (char& c : lower)
        c = asciiLower(c);
    return ParseWebCode(lower);
}

}  // namespace chromavo
