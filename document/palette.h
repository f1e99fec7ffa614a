#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/color_triple.h"
#include "document/color_set.h"

namespace chromavo {

// Palette files other programs read and write.
enum class PaletteFormat { Gpl, Css, Hex };

// "gpl", "css" or "hex".
std::optional<PaletteFormat> ParsePaletteFormat(std::string_view name);

// The ten set colours as a palette, UTF-8 with LF line ends, each colour as its rounded channels and web
// code: a GIMP palette ("GIMP Palette", "Name: " with the set title, "Columns: 10", "#", then
// "%3d %3d %3d\t色n #RRGGBB"), CSS custom properties --chromavo-1 .. --chromavo-10 in ":root", or one
// #RRGGBB a line.
std::string ExportPalette(const ColorSet& set, PaletteFormat format);

struct PaletteImport {
    // Why the bytes are not a palette, one line; empty when they are.
    std::string error;
    PaletteFormat format = PaletteFormat::Hex;
    // The first ten colours of the palette, in its order, as whole numbers 0..255.
    std::vector<ColorTriple> colors;
    // The palette's name in code page 932; empty when it has none or code page 932 cannot hold it.
    std::string title;
    // What was left out or changed on the way, one short line each.
    std::vector<std::string> warnings;

    bool ok() const { return error.empty(); }
};

// Reads a GIMP palette ("GIMP Palette" first; comments, blank lines, CR LF and a byte-order mark allowed; a
// channel outside 0..255 is clamped), a CSS file (every #RRGGBB and #RGB in order; the alpha of #RRGGBBAA and
// #RGBA is dropped) or a list of web codes (#RRGGBB or RRGGBB, one a line). A first line "GIMP Palette" or
// the extension .gpl means a GIMP palette, .css a CSS file, .hex or .txt a list; otherwise a list when every
// line holds one code, else CSS when the bytes hold a brace. More than ten colours: the first ten, with a
// warning.
PaletteImport ImportPalette(std::string_view bytes, std::string_view fileName);

// A fresh colour set of the palette: its colours with their hues and the rest white, its title (or the
// placeholder when there is none), the other texts' placeholders and no pages.
ColorSet MakePaletteColorSet(const PaletteImport& palette);

}  // namespace chromavo
