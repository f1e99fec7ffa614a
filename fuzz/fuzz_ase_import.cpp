// importPalette of a swatch exchange file, then the set written as one and read again.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/ase_palette.h"
#include "document/color_set.h"
#include "document/cp932.h"
#include "document/palette.h"
#include "fuzz/invariants.h"

namespace chromavo::fuzz {
namespace {

bool wholeChannel(double value) {
    return std::isfinite(value) && value >= 0 && value <= 255 && value == std::floor(value);
}

std::string checkRoundTrip(const PaletteImport& palette) {
    const ColorSet set = makePaletteColorSet(palette);
    const PaletteImport again = importPalette(exportPalette(set, PaletteFormat::Ase), "x.ase");
    if (!again.ok())
        return "error \"" + again.error + "\" on importing the exported file";
    if (again.colors.size() != kSetColorCount)
        return std::to_string(again.colors.size()) + " colours in the exported file";
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        if (!(again.colors[i] == set.setColors[i]))
            return "colour " + std::to_string(i + 1) + " changed by export and import";
    }
    if (again.title != set.setTitle)
        return "title changed by export and import";
    return {};
}

// Under either name the bytes give a refusal without colours, or one to ten whole colours 0..255 that the
// writer gives back.
std::string checkAseImport(std::string_view bytes) {
    const bool hasSignature = hasAseSignature(bytes);
    const bool parsed = parseAse(bytes).ok();
    for (const std::string_view name : {std::string_view("x.ase"), std::string_view("palette")}) {
        if (name == "palette" && !hasSignature)
            continue;
        const PaletteImport palette = importPalette(bytes, name);
        const std::string where = " (as " + std::string(name) + ")";
        if (palette.format != PaletteFormat::Ase)
            return "not read as a swatch exchange file" + where;
        if (!palette.ok()) {
            if (!palette.colors.empty() || palette.totalColors != 0)
                return "colours kept with the error \"" + palette.error + "\"" + where;
            continue;
        }
        if (!parsed)
            return "accepted what parseAse refuses" + where;
        if (palette.colors.empty() || palette.colors.size() > kSetColorCount)
            return std::to_string(palette.colors.size()) + " colours" + where;
        if (palette.colors.size() != std::min<std::size_t>(palette.totalColors, kSetColorCount))
            return "total of " + std::to_string(palette.totalColors) + " for " +
                   std::to_string(palette.colors.size()) + " colours" + where;
        for (const ColorTriple& c : palette.colors) {
            if (!wholeChannel(c.x) || !wholeChannel(c.y) || !wholeChannel(c.z))
                return "a colour that is not whole numbers 0..255" + where;
        }
        if (palette.title.size() > kMaxTextBytes)
            return "title of " + std::to_string(palette.title.size()) + " bytes" + where;
        if (!palette.title.empty() && !cp932ToUtf8(palette.title))
            return "title not code page 932" + where;
        if (std::string failure = checkRoundTrip(palette); !failure.empty())
            return failure + where;
    }
    return {};
}

}  // namespace
}  // namespace chromavo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chromavo::fuzz::RunOrAbort(chromavo::fuzz::checkAseImport, data, size);
}
