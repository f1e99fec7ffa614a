#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "colour/color_triple.h"

namespace chromavo {

// The complementary colour (hue turned half a circle) and the dark complement (the same at half brightness).
struct Complements {
    ColorTriple complement;
    IntTriple complementInt{};
    ColorTriple darkComplement;
    IntTriple darkComplementInt{};
};

Complements MakeComplements(const ColorTriple& rgb);

// "#RRGGBB" with upper-case digits, from the rounded channels.
std::string FormatWebCode(const ColorTriple& rgb);

// "Web( #RRGGBB )".
std::string FormatWebLabel(const ColorTriple& rgb);

// The three channels of a seven-byte code already lower-cased; the first byte is not examined.
IntTriple ParseWebCode(std::string_view code);

// The web-code field's rule: a text of exactly seven bytes whose bytes 1 to 6 are hexadecimal digits (either
// case) gives its channels; anything else gives nothing and leaves the main colour as it is.
std::optional<IntTriple> acceptWebCode(std::string_view text);

}  // namespace chromavo
