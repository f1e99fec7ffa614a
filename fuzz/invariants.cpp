/*
 * Checks, for each kind of fuzzed input, properties that the program's readers, writers and
 * converters must keep, and returns an empty string when they hold or a message naming the first
 * one broken. Each public Check function takes the raw bytes as a string_view and runs the code
 * under test on them: colour-set and settings files, web codes, the page field, code page 932
 * text, palette and swatch exchange files, page computation, the command line, the settings path
 * line and slider releases. Most checks compare a result with an independent expectation or with a
 * write-and-read round trip. RunOrAbort is the one entry the fuzz targets call, and it turns any
 * message into an abort.
 */
#include "fuzz/invariants.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/arguments.h"
#include "colour/color_triple.h"
#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/main_color.h"
#include "document/ase_palette.h"
#include "document/color_set.h"
#include "document/color_set_file.h"
#include "document/cp932.h"
#include "document/palette.h"
#include "document/settings_file.h"
#include "scheme/page_computation.h"
#include "scheme/page_field.h"

namespace chromavo::fuzz {

namespace {

// %.17g prints enough significant digits for a double to read back as the same value, so a message
// shows exactly the number that failed.
std::string Show(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string Show(const ColorTriple& t) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.17g, %.17g, %.17g)", t.x, t.y, t.z);
    return buffer;
}

// isfinite is tested first, so NaN and infinities fail every range; both bounds are inclusive.
bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool TripleWithin(const ColorTriple& t, double low, double high) {
    return Within(t.x, low, high) && Within(t.y, low, high) && Within(t.z, low, high);
}

// The view is built with an explicit length of 3 so the NUL byte is among the bytes searched;
// without the length the literal would end at its first byte and nothing would be searched.
bool HoldsLineEnd(std::string_view text) {
    return text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

// ---- colour-set file

std::string CheckText(const std::string& what, const std::string& text) {
    // An empty result means the text passes; the length limit is tested before the line-end bytes.
    if (text.size() > kMaxTextBytes)
        return what + " has " + std::to_string(text.size()) + " bytes";
    if (HoldsLineEnd(text))
        return what + " holds a NUL, CR or LF byte";
    return {};
}

// What a freshly read colour set always satisfies.
std::string CheckReadSet(const ColorSet& set) {
    if (set.pageCount < 0 || set.pageCount > kMaxPages)
        return "pageCount " + std::to_string(set.pageCount) + " outside 0..100";
    // Reading always leaves the first page current, whatever the file held.
    if (set.currentPage != 0)
        return "currentPage " + std::to_string(set.currentPage) + " after reading";
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        if (!TripleWithin(set.setColors[i], 0, 255))
            return "set colour " + std::to_string(i + 1) + " " + Show(set.setColors[i]) + " outside 0..255";
        const double hue = set.setColorHue[i];
        // The hue range is half-open: 360 fails while 0 passes.
        if (!std::isfinite(hue) || hue < 0 || hue >= 360)
            return "set colour hue " + Show(hue) + " outside 0..360";
    }
    for (const std::string& failure :
         {CheckText("set author", set.setAuthor), CheckText("set title", set.setTitle)}) {
        if (!failure.empty())
            return failure;
    }
    // An empty author or title here means the reader did not put its placeholder in.
    if (set.setAuthor.empty() || set.setTitle.empty())
        return "an empty set text instead of its placeholder";
    // A page after reset() is the reference that every page at or beyond pageCount must still
    // equal.
    SchemePage startPage;
    startPage.reset();
    for (int p = 0; p < kMaxPages; ++p) {
        const SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        const std::string name = "page " + std::to_string(p + 1);
        // With pageCount 3, pages 4 to kMaxPages are compared with the reset page and skip the
        // range checks below.
        if (p >= set.pageCount) {
            if (page.pageAuthor != startPage.pageAuthor || page.pageTitle != startPage.pageTitle ||
                page.slotColor != startPage.slotColor || page.fineAdjust != startPage.fineAdjust) {
                return name + " beyond pageCount not at its start state";
            }
            continue;
        }
        for (const std::string& failure :
             {CheckText(name + " author", page.pageAuthor), CheckText(name + " title", page.pageTitle)}) {
            if (!failure.empty())
                return failure;
        }
        for (const int n : page.slotColor) {
            // Colour numbers run from 0 to kSetColorCount inclusive.
            if (n < 0 || n > kSetColorCount)
                return name + " colour number " + std::to_string(n) + " outside 0..10";
        }
        for (const FineAdjust& a : page.fineAdjust) {
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z))
                return name + " adjustment " + Show(a) + " not finite";
        }
    }
    return {};
}

// A set read without pages is written with its placeholder author and so reads back with one page at its
// start state; otherwise the texts, the page count and the colour numbers come back as they were.
bool SameContent(const ColorSet& read, const ColorSet& readAgain) {
    // When read.pageCount is 0 the re-read set must have 1 page, and when it is 4 it must have 4.
    if (readAgain.pageCount != std::max(read.pageCount, 1) || read.setAuthor != readAgain.setAuthor ||
        read.setTitle != readAgain.setTitle) {
        return false;
    }
    for (int p = 0; p < readAgain.pageCount; ++p) {
        const SchemePage& u = read.pages[static_cast<std::size_t>(p)];
        const SchemePage& v = readAgain.pages[static_cast<std::size_t>(p)];
        // Only texts and colour numbers are compared; fine adjustments and set colours are left
        // out of this comparison.
        if (u.pageAuthor != v.pageAuthor || u.pageTitle != v.pageTitle || u.slotColor != v.slotColor)
            return false;
    }
    return true;
}

std::string FirstNote(const ColorSetReadResult& read) {
    // Gives an empty string when the read left no notes, so it can go straight into a message.
    return read.notes.empty() ? std::string() : read.notes.front();
}

// ---- code page 932

// cutText within its limit, a prefix at most one byte short of it (a character takes at most two bytes), and
// on a character boundary when the text is valid code page 932.
std::string CheckCut(std::string_view text, std::size_t limit, bool validCp932) {
    // The cut must not exceed the limit when the text is longer, must equal the text when it fits,
    // and must always be a prefix.
    const std::string cut = cutText(text, limit);
    const std::string where = " (limit " + std::to_string(limit) + ")";
    if (text.size() > limit && cut.size() > limit)
        return "cutText gave " + std::to_string(cut.size()) + " bytes" + where;
    if (text.size() <= limit && cut != text)
        return "cutText changed a text within its limit" + where;
    if (text.substr(0, cut.size()) != cut)
        return "cutText's result is not a prefix" + where;
    // With a 20-byte text and a limit of 10, a cut of 9 or 10 bytes passes and one of 8 fails.
    if (text.size() > limit && limit > 0 && cut.size() + 1 < limit)
        return "cutText cut " + std::to_string(cut.size()) + " bytes, more than a character short" + where;
    // Decoding the cut succeeds only when no lead byte of a double-byte character is left at its
    // end.
    if (validCp932 && !cp932ToUtf8(cut))
        return "cutText split a double-byte character" + where;
    return {};
}

// ---- palettes

constexpr std::array<std::string_view, 5> kPaletteNames = {"palette", "C:\\x.y\\a.GPL", "a.css", "a.hex",
                                                           "dir.css/a.txt"};

// The range is tested before the floor comparisons, so a NaN channel fails there.
bool WholeChannels(const ColorTriple& c) {
    return TripleWithin(c, 0, 255) && c.x == std::floor(c.x) && c.y == std::floor(c.y) &&
           c.z == std::floor(c.z);
}

// Builds a set from the palette, exports it as GPL, CSS and hex text, and requires each import of
// the export to give exactly kSetColorCount colours equal to the set colours, however few the
// palette held.
std::string CheckExportRoundTrip(const PaletteImport& palette) {
    const ColorSet set = makePaletteColorSet(palette);
    constexpr std::array<std::pair<PaletteFormat, std::string_view>, 3> kFormats = {
        {{PaletteFormat::Gpl, "x.gpl"}, {PaletteFormat::Css, "x.css"}, {PaletteFormat::Hex, "x.hex"}}};
    for (const auto& [format, name] : kFormats) {
        // Each name carries the extension of the format just exported, and the import must report
        // that same format.
        const PaletteImport again = importPalette(exportPalette(set, format), name);
        const std::string where = " on importing the exported " + std::string(name);
        if (!again.ok())
            return "error \"" + again.error + "\"" + where;
        if (again.format != format)
            return "another format" + where;
        if (again.colors.size() != kSetColorCount)
            return std::to_string(again.colors.size()) + " colours" + where;
        for (std::size_t i = 0; i < kSetColorCount; ++i) {
            // Colours must match exactly; no tolerance is allowed.
            if (!(again.colors[i] == set.setColors[i]))
                return "colour " + std::to_string(i + 1) + " " + Show(again.colors[i]) + where;
        }
    }
    return {};
}

// ---- page computation

std::string CheckWork(const SchemeWork& work, const PageView& view, const ColorSet& set) {
    // Every slot of the current page is checked: adjusted HSB and RGB in range, the shown colour
    // number, the stored adjustment and its coordinate label.
    for (int s = 0; s < kSlotCount; ++s) {
        const ColorTriple& hsb = work.adjustedHsb[static_cast<std::size_t>(s)];
        // Hue is half-open at 360; saturation and brightness are inclusive 0..100.
        if (!std::isfinite(hsb.x) || hsb.x < 0 || hsb.x >= 360 || !Within(hsb.y, 0, 100) ||
            !Within(hsb.z, 0, 100)) {
            return "adjusted HSB " + Show(hsb) + " out of range";
        }
        const ColorTriple& rgb = work.adjustedRgb[static_cast<std::size_t>(s)];
        if (!TripleWithin(rgb, 0, 255))
            return "adjusted RGB " + Show(rgb) + " outside 0..255";
        if (work.shownColors[static_cast<std::size_t>(s)] < 0 ||
            work.shownColors[static_cast<std::size_t>(s)] > 10)
            return "shown colour number " + std::to_string(work.shownColors[static_cast<std::size_t>(s)]);
        const FineAdjust& a =
            set.pages[static_cast<std::size_t>(set.currentPage)].fineAdjust[static_cast<std::size_t>(s)];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z))
            return "stored adjustment " + Show(a) + " not finite";
        if (view.coordinateLabels[static_cast<std::size_t>(s)].empty())
            return "empty coordinate label";
    }
    // Hue differences must lie strictly between -360 and 360.
    for (const int d : view.hueDifferences) {
        if (d <= -360 || d >= 360)
            return "hue difference " + std::to_string(d);
    }
    // Slider positions are checked only when a slot is selected.
    if (view.hasSelection && (view.saturationSlider < 0 || view.saturationSlider > 200 ||
                              view.brightnessSlider < 0 || view.brightnessSlider > 200)) {
        return "slider position outside 0..200";
    }
    return {};
}

// What every accepted palette holds: one to ten whole 8-bit colours and a title the colour set can keep.
std::string CheckImportedColours(const PaletteImport& palette) {
    // Between one and kSetColorCount colours, none of them with fractional or out-of-range
    // channels.
    if (palette.colors.empty() || palette.colors.size() > kSetColorCount)
        return std::to_string(palette.colors.size()) + " colours";
    for (const ColorTriple& color : palette.colors) {
        if (!WholeChannels(color))
            return "colour " + Show(color) + " not whole numbers 0..255";
    }
    if (palette.title.size() > kMaxTextBytes)
        return "title of " + std::to_string(palette.title.size()) + " bytes";
    // An empty title is not decoded; a non-empty one must be valid code page 932.
    if (!palette.title.empty() && !cp932ToUtf8(palette.title))
        return "title not code page 932";
    return {};
}

}  // namespace

// Bytes that are not a colour set are no failure; a set that is read must satisfy CheckReadSet and
// then survive write-and-read cycles.
std::string CheckColorSetReader(std::string_view bytes) {
    const ColorSetReadResult first = readColorSetBytes(bytes);
    if (!first.isColorSet())
        return {};
    if (std::string failure = CheckReadSet(first.colorSet); !failure.empty())
        return failure;

    // What the writer produced must read back as a colour set without a single note.
    const std::string written = writeColorSetBytes(first.colorSet);
    const ColorSetReadResult second = readColorSetBytes(written);
    if (!second.isColorSet())
        return "what was written is not read back as a colour set";
    if (!second.notes.empty())
        return "reading what was written gives the note \"" + FirstNote(second) + "\"";
    if (!SameContent(first.colorSet, second.colorSet))
        return "texts, page count or colour numbers change on writing and reading back";
    const std::string writtenAgain = writeColorSetBytes(second.colorSet);
    // Byte equality of the first two writes is required only when the set had pages, since a set
    // without pages gains one on the first write.
    if (first.colorSet.pageCount != 0 && writtenAgain != written)
        return "write, read, write does not give the same bytes";
    // The third cycle must be stable in every case, pages or not.
    const ColorSetReadResult third = readColorSetBytes(writtenAgain);
    if (writeColorSetBytes(third.colorSet) != writtenAgain || !third.notes.empty())
        return "the second write, read, write does not give the same bytes";

    // The file of complements must also read back as a colour set with no notes.
    const ColorSetReadResult complement = readColorSetBytes(writeComplementSetBytes(first.colorSet));
    if (!complement.isColorSet() || !complement.notes.empty())
        return "the complement file does not read back cleanly: \"" + FirstNote(complement) + "\"";
    return {};
}

// The page must lie in 0..99, and a page other than 0 needs a path.
std::string CheckSettingsReader(std::string_view bytes) {
    const SettingsReadResult first = readSettingsBytes(bytes);
    if (first.page < 0 || first.page > 99)
        return "page " + std::to_string(first.page) + " outside 0..99";
    // A declined welcome stays declined without a path; a page means nothing without one.
    if (first.colorSetPath.empty() && first.page != 0)
        return "page taken without a path";
    if (first.colorSetPath.find_first_of(std::string_view("\0\n", 2)) != std::string::npos)
        return "path holds a NUL or LF byte";
    // A path that is not UTF-8 but decodes as code page 932 means the reader kept bytes it could
    // have converted.
    if (!isValidUtf8(first.colorSetPath) && cp932ToUtf8(first.colorSetPath))
        return "a code page 932 path left unconverted";

    const AppSettings settings{first.colorSetPath, first.page, first.showWelcome};
    const std::string written = writeSettingsBytes(settings);
    const SettingsReadResult second = readSettingsBytes(written);
    // NUL and LF were excluded above, so only a CR can make this true; such a path must not come
    // back from the written file.
    if (HoldsLineEnd(first.colorSetPath)) {
        if (!second.colorSetPath.empty())
            return "a path with a CR byte was written";
        return {};
    }
    // Every other path must survive writing unchanged together with page and welcome flag, and a
    // second write must give the same bytes.
    if (second.colorSetPath != first.colorSetPath || second.page != first.page ||
        second.showWelcome != first.showWelcome) {
        return "the settings change on writing and reading back";
    }
    if (writeSettingsBytes(AppSettings{second.colorSetPath, second.page, second.showWelcome}) != written)
        return "write, read, write does not give the same bytes";
    return {};
}

// Acceptance is predicted on its own: exactly 7 bytes with hex digits at positions 1 to 6; the
// first byte is not examined.
std::string CheckWebCode(std::string_view bytes) {
    const std::optional<IntTriple> rgb = acceptWebCode(bytes);
    bool expected = bytes.size() == 7;
    for (std::size_t i = 1; expected && i < 7; ++i) {
        const char c = bytes[i];
        expected = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    if (rgb.has_value() != expected)
        return expected ? "a web code refused" : "a text accepted that is no web code";
    if (!rgb)
        return {};
    for (const int channel : *rgb) {
        if (channel < 0 || channel > 255)
            return "channel " + std::to_string(channel) + " outside 0..255";
    }
    // Formatting the accepted channels must give '#' and the same six digits, with letter case
    // ignored.
    const std::string code = FormatWebCode(ColorTriple{
        static_cast<double>((*rgb)[0]), static_cast<double>((*rgb)[1]), static_cast<double>((*rgb)[2])});
    if (code.size() != 7 || code[0] != '#')
        return "FormatWebCode gave \"" + code + "\"";
    for (std::size_t i = 1; i < 7; ++i) {
        // Adding 32 turns an ASCII capital into its small letter; other bytes are left as they
        // are.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(code[i]) != lower(bytes[i]))
            return "FormatWebCode gave \"" + code + "\" back";
    }
    return {};
}

// Compares the page field's reader with strtoll and then checks the pages reachable from the
// number read.
std::string CheckPageField(std::string_view bytes) {
    const PageFieldValue value = readPageField(bytes);

    // strtoll reads the same blanks, sign and digits; it stops at a NUL byte as the field's reader stops at
    // any byte that is not a digit.
    const std::string text(bytes);
    char* end = nullptr;
    errno = 0;
    const long long reference = std::strtoll(text.c_str(), &end, 10);
    // strtoll consumed nothing, so the field must report NotInteger with number 0.
    if (end == text.c_str()) {
        if (value.status != PageFieldStatus::NotInteger || value.number != 0)
            return "a text without a number read as " + std::to_string(value.number);
        return {};
    }
    // Values outside int are expected at its nearest bound: "99999999999" must read as INT_MAX.
    const long long clamped = reference < INT_MIN ? INT_MIN : reference > INT_MAX ? INT_MAX : reference;
    if (value.number != clamped)
        return "read " + std::to_string(value.number) + " instead of " + std::to_string(clamped);
    // The status is Valid exactly for 0..101; a text with a number is never NotInteger.
    const bool inRange = value.number >= 0 && value.number <= 101;
    if ((value.status == PageFieldStatus::Valid) != inRange || value.status == PageFieldStatus::NotInteger)
        return "status " + std::to_string(static_cast<int>(value.status)) + " for " +
               std::to_string(value.number);

    // For every page count, the page reached lies in 1..kMaxPages, and a number of a page in use
    // is reached unchanged: 3 with pageCount 5 must give 3.
    for (int pageCount = 0; pageCount <= kMaxPages; ++pageCount) {
        const int page = reachablePageNumber(value.number, pageCount);
        if (page < 1 || page > kMaxPages)
            return "page " + std::to_string(page) + " reached with pageCount " + std::to_string(pageCount);
        if (value.number >= 1 && value.number <= pageCount && page != value.number)
            return "page " + std::to_string(value.number) + " in use led to " + std::to_string(page);
    }
    return {};
}

// A text that encodes must be UTF-8, decode back to itself, be called representable, and cut
// cleanly at several limits.
std::string CheckCp932(std::string_view bytes) {
    if (const std::optional<std::string> encoded = utf8ToCp932(bytes)) {
        if (!isValidUtf8(bytes))
            return "a text that is not UTF-8 encoded";
        const std::optional<std::string> back = cp932ToUtf8(*encoded);
        if (!back || *back != bytes)
            return "the encoded text does not decode to itself";
        if (!isCp932Representable(bytes))
            return "isCp932Representable disagrees with utf8ToCp932";
        // Limits 0, 1, half the encoded size and kMaxTextBytes are tried on the encoded bytes.
        for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, encoded->size() / 2, kMaxTextBytes}) {
            if (std::string failure = CheckCut(*encoded, limit, true); !failure.empty())
                return failure;
        }
    }

    // Any bytes are decoded exactly and lossily; the lossy result is always UTF-8 and, when the
    // exact one succeeds, equals it.
    const std::optional<std::string> decoded = cp932ToUtf8(bytes);
    const std::string lossy = cp932ToUtf8Lossy(bytes);
    if (!isValidUtf8(lossy))
        return "the lossy decoding is not UTF-8";
    if (decoded) {
        if (!isValidUtf8(*decoded))
            return "the decoding is not UTF-8";
        if (*decoded != lossy)
            return "the lossy decoding of a valid text differs from the exact one";
    }
    const std::size_t size = bytes.size();
    // The limits lie around the start, the middle and the end of the text; size - 1 is guarded so
    // an empty text gives 0.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{2}, size / 2, size / 2 + 1,
                                    size > 0 ? size - 1 : 0, size, kMaxTextBytes}) {
        if (std::string failure = CheckCut(bytes, limit, decoded.has_value()); !failure.empty())
            return failure;
    }
    return {};
}

std::string CheckPaletteImport(std::string_view bytes) {
    // The names differ in extension, letter case, separator and a dot in a folder name, so the
    // same bytes reach importPalette under each of them.
    for (const std::string_view name : kPaletteNames) {
        const PaletteImport palette = importPalette(bytes, name);
        const std::string where = " (as " + std::string(name) + ")";
        if (!palette.ok()) {
            // A refused palette must carry no colours.
            if (!palette.colors.empty())
                return "colours kept with the error \"" + palette.error + "\"" + where;
            continue;
        }
        if (std::string failure = CheckImportedColours(palette); !failure.empty())
            return failure + where;
        if (std::string failure = CheckExportRoundTrip(palette); !failure.empty())
            return failure + where;
    }
    return {};
}

// Recomputes every page with every slot, from kNoSlot up, and checks what each computation leaves
// behind.
std::string CheckPageComputation(std::string_view bytes) {
    ColorSetReadResult read = readColorSetBytes(bytes);
    if (!read.isColorSet())
        return {};
    ColorSet& set = read.colorSet;
    SchemeWork work;
    // A set without pages is still computed once, as page 0.
    const int pages = set.pageCount == 0 ? 1 : set.pageCount;
    for (int p = 0; p < pages; ++p) {
        for (int slot = kNoSlot; slot < kSlotCount; ++slot) {
            set.currentPage = p;
            // The coordinate mode cycles through three values in step with the slot.
            const auto mode = static_cast<CoordMode>((slot + 1) % 3);
            const PageView view = recomputePage(set, work, slot, mode);
            // currentPage must stay as set, and comes back as 0 when the set has no pages.
            if (set.currentPage != (set.pageCount == 0 ? 0 : p))
                return "currentPage moved to " + std::to_string(set.currentPage);
            if (view.hasSelection != (slot != kNoSlot))
                return "selection shown for position " + std::to_string(slot);
            if (std::string failure = CheckWork(work, view, set); !failure.empty())
                return "page " + std::to_string(p + 1) + ", position " + std::to_string(slot) + ": " +
                       failure;
        }
    }
    // The result of normalisePages is not checked; it only has to run on every set read.
    normalisePages(set, work);
    return {};
}

// ---- swatch exchange files

std::string CheckAseImport(std::string_view bytes) {
    // The signature and parseAse's verdict are found once and used for both names below.
    const bool hasSignature = hasAseSignature(bytes);
    const bool parsed = parseAse(bytes).ok();
    for (const std::string_view name : {std::string_view("x.ase"), std::string_view("palette")}) {
        // "x.ase" is always tried, while "palette" is tried only when the signature is present;
        // either way the import must take the bytes as a swatch exchange file.
        if (name == "palette" && !hasSignature)
            continue;
        const PaletteImport palette = importPalette(bytes, name);
        const std::string where = " (as " + std::string(name) + ")";
        if (palette.format != PaletteFormat::Ase)
            return "not read as a swatch exchange file" + where;
        if (!palette.ok()) {
            // A refused file keeps neither colours nor a total.
            if (!palette.colors.empty() || palette.totalColors != 0)
                return "colours kept with the error \"" + palette.error + "\"" + where;
            continue;
        }
        // importPalette may accept only what parseAse accepts.
        if (!parsed)
            return "accepted what parseAse refuses" + where;
        if (std::string failure = CheckImportedColours(palette); !failure.empty())
            return failure + where;
        // The kept colours are the total capped at kSetColorCount: 25 swatches give 10 colours
        // with a total of 25.
        if (palette.colors.size() != std::min<std::size_t>(palette.totalColors, kSetColorCount))
            return "a total of " + std::to_string(palette.totalColors) + " for " +
                   std::to_string(palette.colors.size()) + " colours" + where;
        const ColorSet set = makePaletteColorSet(palette);
        // Exporting as a swatch exchange file and importing again must bring back every set colour
        // and the title.
        const PaletteImport again = importPalette(exportPalette(set, PaletteFormat::Ase), "x.ase");
        if (!again.ok() || again.colors.size() != kSetColorCount)
            return "the exported file does not read back" + where;
        for (std::size_t i = 0; i < kSetColorCount; ++i) {
            if (!(again.colors[i] == set.setColors[i]))
                return "colour " + std::to_string(i + 1) + " changed by export and import" + where;
        }
        if (again.title != set.setTitle)
            return "title changed by export and import" + where;
    }
    return {};
}

// ---- the command line of chromavo-cli

std::string CheckCliArguments(std::string_view bytes) {
    // The bytes are the arguments, separated by NUL bytes.
    std::vector<std::string> args;
    // Parsing runs while start <= size, so empty input gives one empty argument and a trailing NUL
    // gives a final empty one; at most 64 arguments are taken.
    std::size_t start = 0;
    while (start <= bytes.size() && args.size() < 64) {
        // When no NUL is left, find gives npos and min brings it down to the end of the bytes.
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    const cli::ParsedCommand parsed = cli::parseArguments(args);
    using Kind = cli::ParsedCommand::Kind;
    // A usage error must carry both its reason and the usage text.
    if (parsed.kind == Kind::UsageError) {
        if (parsed.error.empty() || parsed.usage.empty())
            return "a usage error without its reason or usage";
        return {};
    }
    // Kinds other than Run and UsageError are not checked further.
    if (parsed.kind != Kind::Run)
        return {};
    if (!parsed.entry)
        return "a command to run without its entry";
    // A value must belong to an option of the entry that takes a value, and a flag to one that
    // takes none.
    for (const auto& [name, value] : parsed.values) {
        bool known = false;
        for (const cli::OptionSpec& option : parsed.entry->options)
            known = known || (option.name == name && option.takesValue);
        if (!known)
            return "a value for " + name + ", which takes none";
    }
    for (const std::string& flag : parsed.flags) {
        bool known = false;
        for (const cli::OptionSpec& option : parsed.entry->options)
            known = known || (option.name == flag && !option.takesValue);
        if (!known)
            return "the flag " + flag + ", which the command does not have";
    }
    // Each operand, value option and flag takes one argument at least.
    if (parsed.operands.size() + parsed.values.size() + parsed.flags.size() > args.size())
        return "more operands and options than arguments";
    return {};
}

// ---- the settings file's path line

std::string CheckSettingsPath(std::string_view bytes) {
    // Only the bytes before the first LF become the path line, and a page line of 7 and a 0 line
    // follow it.
    const std::string line(bytes.substr(0, bytes.find('\n')));
    const SettingsReadResult read = readSettingsBytes(line + "\r\nPage : 7\r\n0\r\n");
    if (read.colorSetPath.find_first_of(std::string_view("\0\n", 2)) != std::string::npos)
        return "path holds a NUL or LF byte";
    // The path must be empty exactly when the line is empty or starts with NUL.
    if (read.colorSetPath.empty() != (line.empty() || line.front() == '\0'))
        return "an empty path read as a path, or the other way round";
    // With a path, the page line must be read as 7; the 0 line must leave showWelcome false.
    if (!read.colorSetPath.empty() && read.page != 7)
        return "page " + std::to_string(read.page) + " instead of 7";
    if (read.showWelcome)
        return "the declined welcome came back";
    // The file name taken from the path must hold neither kind of separator.
    const std::string_view name = fileNameOf(read.colorSetPath);
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "a file name that holds a separator";
    // The moved path must be the 9-byte "/program/" followed by the file name: for a.txt it is
    // /program/a.txt, 9 + 5 bytes.
    const std::string moved = pathInProgramFolder("/program/", read.colorSetPath);
    if (moved.rfind("/program/", 0) != 0 || moved.size() != 9 + name.size())
        return "a moved set looked for outside the program folder";
    return {};
}

// ---- slider releases of the main window

std::string CheckSliderReleases(std::string_view bytes) {
    // Releases start from the default main colour, derived with the default white point.
    MainColor color;
    color.derive(kDefaultWhitePoint);
    // Three bytes a release: the channel, then the position within the channel's range.
    for (std::size_t i = 0; i + 3 <= bytes.size() && i < 3 * 64; i += 3) {
        // Each three-byte group is one release, at most 64 of them, and trailing bytes are
        // ignored; the first byte modulo the channel count chooses the channel.
        const MainChannelRange& range =
            kMainChannels[static_cast<unsigned char>(bytes[i]) % kMainChannels.size()];
        // The next two bytes form a big-endian 16-bit number from 0 to 65535.
        const int raw =
            static_cast<unsigned char>(bytes[i + 1]) << 8 | static_cast<unsigned char>(bytes[i + 2]);
        // The number is folded into the channel's range: for 0..255, raw 300 gives 300 % 256 = 44.
        const int position = range.minimum + raw % (range.maximum - range.minimum + 1);
        applySliderPosition(color, range.channel, position, kDefaultWhitePoint);
        // After settling, every model must be finite, RGB must be whole 0..255, and every
        // channel's slider must lie in its range.
        settleToWebCode(color, kDefaultWhitePoint);
        for (const ColorTriple* t :
             {&color.rgb, &color.hsb, &color.yuv, &color.lab, &color.complement, &color.darkComplement}) {
            if (!std::isfinite(t->x) || !std::isfinite(t->y) || !std::isfinite(t->z))
                return "a value that is not finite after release " + std::to_string(i / 3 + 1);
        }
        if (!WholeChannels(color.rgb))
            return "RGB " + Show(color.rgb) + " after release " + std::to_string(i / 3 + 1);
        for (const MainChannelRange& shown : kMainChannels) {
            const int slider = channelSliderPosition(color, shown.channel);
            if (slider < shown.minimum || slider > shown.maximum)
                return "a slider at " + std::to_string(slider) + " after release " +
                       std::to_string(i / 3 + 1);
        }
    }
    return {};
}

int RunOrAbort(Check check, const unsigned char* data, std::size_t size) {
    // Every byte, NULs included, is passed on under the same size.
    const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", failure.c_str());
        // Aborting makes the fuzzer keep the input that broke the invariant.
        std::abort();
    }
    return 0;
}

}  // namespace chromavo::fuzz
