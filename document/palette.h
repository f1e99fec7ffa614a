#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/color_triple.h"
#include "document/color_set.h"

namespace chromavo {

// Palette files other programs read and write.
enum class PaletteFormat { Gpl, Css, Hex, Ase };

// "gpl", "css", "hex" or "ase".
std::optional<PaletteFormat> parsePaletteFormat(std::string_view name);

// The ten set colours as a palette, UTF-8 with LF line ends, each colour as its rounded channels and web
// code: a GIMP palette ("GIMP Palette", "Name: " with the set title, "Columns: 10", "#", then
// "%3d %3d %3d\t色n #RRGGBB"), CSS custom properties in ":root" (--chromavo-n with the web code, then
// --chromavo-n-oklch with "oklch(L% C H)": L to two decimals, C to four, H to two or "none" for a grey), or
// one #RRGGBB a line. Ase is an Adobe swatch exchange file instead: one group named with the set title
// holding ten RGB colours named "色n #RRGGBB".
std::string exportPalette(const ColorSet& set, PaletteFormat format);

struct PaletteImport {
    // Why the bytes are not a palette, one line; empty when they are.
    std::string error;
    PaletteFormat format = PaletteFormat::Hex;
    // The first ten colours of the palette, in its order, as whole numbers 0..255.
    std::vector<ColorTriple> colors;
    // How many colours the palette holds, those beyond the first ten included; 0 with an error.
    std::size_t totalColors = 0;
    // Some colours were converted without a colour profile (CMYK), so they are near, not exact.
    bool approximate = false;
    // The palette's name in code page 932; empty when it has none or code page 932 cannot hold it.
    std::string title;
    // What was left out or changed on the way, one short line each.
    std::vector<std::string> warnings;

    bool ok() const { return error.empty(); }
};

// Reads a GIMP palette ("GIMP Palette" first; comments, blank lines, CR LF and a byte-order mark allowed; a
// channel outside 0..255 is clamped), a CSS file, a list of web codes (#RRGGBB or RRGGBB, one a line) or an
// Adobe swatch exchange file (see ase_palette.h: groups flattened, the first group's name as the title,
// CMYK converted approximately with a warning; a damaged file is refused whole).
//
// In CSS every colour counts in order of appearance: #RGB, #RGBA, #RRGGBB, #RRGGBBAA, rgb()/rgba() (numbers
// 0..255 or percentages, clamped), hsl()/hsla() (hue unitless or in deg, turn, rad or grad; saturation and
// lightness in percent) and oklch() (L 0..1 or a percentage, C, hue in degrees or "none"), with commas or
// spaces; an alpha is dropped with a warning. Comments are passed over and so is anything malformed. A custom
// property --x-oklch after a --x that gave a colour is the same colour written again (Chromavo's own CSS
// export writes both) and is not counted.
//
// The signature "ASEF" or the extension .ase means a swatch exchange file; a first line "GIMP Palette" or the
// extension .gpl a GIMP palette, .css a CSS file, .hex or .txt a list; otherwise a list when every line holds
// one code, else CSS when the bytes hold a brace. More than ten colours: the first ten, with the warning
// "N 色のうち最初の 10 色を使いました".
PaletteImport importPalette(std::string_view bytes, std::string_view fileName);

// A fresh colour set of the palette: its colours with their hues and the rest white, its title (or the
// placeholder when there is none), the other texts' placeholders and no pages.
ColorSet makePaletteColorSet(const PaletteImport& palette);

}  // namespace chromavo
