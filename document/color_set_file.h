#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/color_set.h"

namespace chromavo {

// The first word of every colour-set file.
inline constexpr std::string_view kColorSetMagic = "cst";

// The colour-set file: "cst", the ten set colours, "Name : " and "For  : " with the set texts, then eight
// lines for each page below pageCount. Every line ends in CR LF and numbers always use a full stop. A text is
// written up to its first NUL, CR or LF byte and at most 254 bytes, which is exactly what the reader gives
// back.
std::string writeColorSetBytes(const ColorSet& set);

// The same file with each set colour replaced by its unrounded complement; texts and pages are the set's own.
std::string writeComplementSetBytes(const ColorSet& set);

// Why bytes are not a colour set.
enum class ColorSetRefusal {
    None,
    NoMagicWord,       // the first word is not "cst"
    ColourUnreadable,  // one of the ten colour lines cannot be read
};

struct ColorSetReadResult {
    // Anything but None: not a colour set; the rest is then meaningless and the caller keeps its colour set
    // as it was.
    ColorSetRefusal refusal = ColorSetRefusal::NoMagicWord;
    // With ColourUnreadable: which set colour, 1..10.
    int unreadableColour = 0;
    // What was read, into a fresh record: currentPage 0 and pages beyond pageCount at their start state. Its
    // flags mean nothing: the load command takes the content with ColorSet::replaceContent, which leaves the
    // command's own flags alone, and clears them itself.
    ColorSet colorSet;
    // What was clamped, cut or ignored on the way, one short line each, for a checking tool.
    std::vector<std::string> notes;

    bool isColorSet() const { return refusal == ColorSetRefusal::None; }
};

// Why the bytes were refused, one line: "not a colour set: the first word is not "cst"", ...; empty for a
// colour set.
std::string describeRefusal(const ColorSetReadResult& result);

// Reads a colour-set file. Lines may end in CR LF or LF. Numbers are scanned whatever their field widths, and
// white space between them, blank lines too, is skipped. A colour outside 0..255 or not a number is brought
// into 0..255 (not a number: 0). Texts keep their bytes exactly, end at a NUL or CR and are cut to 254 bytes
// without splitting a double-byte character. An empty set author gives the placeholder and no pages; an empty
// or missing set title the placeholder. Pages are read while fewer than 100, until the end of the bytes or a
// line that is entirely empty; in a page, a value that cannot be read, a colour number outside 0..10 and an
// adjustment that is not a finite number become 0. A scan that breaks off in the middle of a line drops the
// rest of that line, so one bad value does not shift the lines after it.
ColorSetReadResult readColorSetBytes(std::string_view bytes);

}  // namespace chromavo
