/*
 * Implements the tool's subcommands. runCli drops the program name, lets parseArguments sort the
 * words into help, version, a usage error or a command, and dispatches each command to its
 * handler. Every handler checks its operands and options first and reports misuse through
 * usageError before any file is touched. Only then does it load the colour-set or palette file and
 * write its result. Render and book are checked and loaded here, then this process is replaced by
 * chromavo-render from the same folder with the same arguments; compare, simulate and audit are
 * dispatched to their own functions.
 */
#include "cli/commands.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/io.h"
#include "cli/legibility_commands.h"
#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/main_color.h"
#include "colour/oklab.h"
#include "document/color_set_file.h"
#include "document/cp932.h"
#include "document/palette.h"
#include "output/report_writer.h"
#include "scheme/page_computation.h"

#ifndef CHROMAVO_VERSION
#error "CHROMAVO_VERSION comes from the project's version"
#endif

namespace chromavo::cli {

namespace {

constexpr std::string_view kHelp = R"(
Chromavo's colours, reports and pictures without its windows. Colour-set files are those the program saves.

convert   Sets the main colour from one model as the main window's sliders do and prints it in every model.
          rgb: R G B 0..255; hsb: H 0..360, S and B 0..100 (percent); yuv: Y U V 0..255; lab: L 0..100,
          a and b -156..156. Fractions are allowed. Unless --raw is given, the colour is then settled as
          the main window settles it: its RGB become the whole numbers of its web code. One line a model:
          the integers the main window shows, then the doubles to 17 significant digits:
            RGB              142 174 236  (142, 174, 236)
            HSB              220  40  93  (H, S, B)
            YUV              ...          (Y, U, V)
            Lab              ...          (L, a, b)
            Web              #8EAEEC
            Complement       236 204 142  (R, G, B)
            Dark complement  118 102  71  (R, G, B)
            OKLab            0.7507 -0.0115 -0.0960  (L, a, b: Ottosson's OKLab)
            OKLCH            0.7507  0.0967  263.17  (L, C, hue in degrees; "none" without chroma)
report    The scheme checker's report of 実行 with データ: from page N (default 1) to the last page, in HSB
          (default), RGB or web notation, byte for byte as the program writes it (code page 932, CR LF),
          to OUT or stdout.
render    The scheme checker on page N (default 1) as 画面保存 saves it: a JPEG (.jpg, .jpeg) or a lossless
          PNG (.png) of the window. With --pages (all, or A-B) every page of the range as 配色_N.jpg in
          FOLDER, as 実行 with JPG出力 writes them. With --simulate the swatches are painted as seen with
          that colour-vision deficiency, at --severity S (0.0 to 1.0 in steps of 0.1; default 1.0).
palette export
          The ten set colours as a GIMP palette, CSS custom properties (--chromavo-1 .. with their hex and
          OKLCH forms), one #RRGGBB a line (UTF-8) or an Adobe swatch exchange file (.ase); to OUT or stdout.
palette import
          A colour set from a GIMP palette (.gpl), a CSS file (#RGB, #RRGGBB, rgb(), hsl() and oklch()
          colours in order), a list of #RRGGBB codes or an Adobe swatch exchange file (.ase): the first ten
          colours (the rest white), the palette's name as the set title, no pages.
check     What the program reads from a colour-set file: texts (as UTF-8, control characters as \xNN),
          colours, pages, and every value that was clamped, cut or ignored.
compare   The WCAG 2.2 contrast ratio (cut to two decimals) and the CIEDE2000 difference (four decimals) of
          two colours, in normal vision and as simulated for protan, deutan and tritan viewers (Machado,
          Oliveira and Fernandes 2009, at --severity S).
simulate  Each colour as a protan, deutan or tritan viewer sees it, one #RRGGBB a line.
audit     Every page's pair and the trio's three pairs as the scheme checker shows them, with both measures
          in every view and the marks low-contrast (contrast below 3:1 in normal vision) and hard-to-tell
          (deltaE00 below 10 as simulated), as text, CSV or JSON. Marks do not change the exit status.
book      The scheme book as the checker's 配色ブックをPDFで保存 writes it: an A4 landscape PDF with the set's
          ten colours, then one page for each scheme page with its swatches, values in the notation chosen
          (default HSB), hue differences and both measures; with --simulate the swatches as seen.

A COLOUR is #RRGGBB, rgb(R G B) or rgb(R, G, B) with 0..255, or lab(L a b) as CSS defines it (D50); quote
it when it holds blanks. For a lab() colour outside sRGB the simulations see it clipped into sRGB.

-o - writes to standard output. File names are taken as they are, in any encoding.
Exit status: 0 done; 1 a file that cannot be read or written, or is not what it should be; 2 wrong usage
or a colour that cannot be read.
No display is needed: render runs the checker on Qt's offscreen platform.
)";

// The whole text must parse, so "12.5x" fails because `end` stops short, and an empty text fails.
// from_chars also reads "inf" and "nan", which the isfinite test turns away. Leading blanks and a
// "+" sign are not accepted by from_chars.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The same whole-text rule for integers; zero, negatives and anything above kMaxPages are refused,
// so callers may use the value as a 1-based page index.
std::optional<int> parsePageNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 1 ||
        value > kMaxPages)
        return std::nullopt;
    return value;
}

// Only the exact lower-case words are taken; "HSB" is refused.
std::optional<CoordMode> parseNotation(std::string_view text) {
    if (text == "hsb")
        return CoordMode::Hsb;
    if (text == "rgb")
        return CoordMode::Rgb;
    if (text == "web")
        return CoordMode::Web;
    return std::nullopt;
}

// The shortest text that reads back as the same double.
std::string formatShortest(double value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest round-tripping form: -156 prints as "-156"
    // and 0.1 as "0.1", which suits range limits and stored values.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A double as printf's "%.17g" gives it, with a full stop whatever the locale.
std::string formatDouble17(double value) {
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

// The formatter is passed in, so convert prints its doubles with 17 digits and check prints the
// stored values in shortest form, both as "(x, y, z)".
std::string formatTriple(const ColorTriple& t, std::string (*format)(double)) {
    std::string text = "(";
    text.append(format(t.x)).append(", ").append(format(t.y)).append(", ").append(format(t.z)).append(")");
    return text;
}

// ---- convert

struct ModelChannels {
    // `name` is the model word given on the command line, `channels` names each value in range
    // errors, and `minimum` and `maximum` are the inclusive limits checked per channel.
    std::string_view name;
    ColorModel model;
    std::array<std::string_view, 3> channels;
    std::array<double, 3> minimum;
    std::array<double, 3> maximum;
};

// The models with the ranges of the main window's sliders.
constexpr std::array<ModelChannels, 4> kModels{{
    {"rgb", ColorModel::Rgb, {"R", "G", "B"}, {0, 0, 0}, {255, 255, 255}},
    {"hsb", ColorModel::Hsb, {"H", "S", "B"}, {0, 0, 0}, {360, 100, 100}},
    {"yuv", ColorModel::Yuv, {"Y", "U", "V"}, {0, 0, 0}, {255, 255, 255}},
    {"lab", ColorModel::Lab, {"L", "a", "b"}, {0, -156, -156}, {100, 156, 156}},
}};

std::string modelLine(std::string_view label, const IntTriple& rounded, const ColorTriple& exact) {
    char head[64];
    // "%-17.*s" left-aligns the label in 17 columns and, with the size as precision, reads exactly
    // the string_view's characters without needing a terminator. Each integer then takes at least
    // 3 columns, as in "RGB              142 174 236  ".
    std::snprintf(head, sizeof head, "%-17.*s%3d %3d %3d  ", static_cast<int>(label.size()), label.data(),
                  rounded[0], rounded[1], rounded[2]);
    return head + formatTriple(exact, formatDouble17) + "\n";
}

// "OKLab            0.7234  0.0123 -0.0934": the label, then three figures right-aligned in 6, 7 and 7.
std::string oklabLine(std::string_view label, const std::string& first, const std::string& second,
                      const std::string& third) {
    char line[96];
    // The figures arrive already formatted, so only their width is set here: 6, 7 and 7 columns
    // after the 17-column label.
    std::snprintf(line, sizeof line, "%-17.*s%6s %7s %7s\n", static_cast<int>(label.size()), label.data(),
                  first.c_str(), second.c_str(), third.c_str());
    return line;
}

int convert(const ParsedCommand& parsed) {
    // A copy of the entry's usage text is kept for every usageError below.
    const std::string usage(parsed.entry->usage);
    if (parsed.operands.size() != 4)
        return usageError("convert needs a model and three numbers", usage);
    const ModelChannels* model = nullptr;
    // The loop does not stop at a match; the four model names differ, so at most one entry
    // matches.
    for (const ModelChannels& m : kModels) {
        if (m.name == parsed.operands[0])
            model = &m;
    }
    if (!model)
        return usageError("unknown model '" + parsed.operands[0] + "'", usage);
    double v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& text = parsed.operands[i + 1];
        const std::optional<double> number = parseNumber(text);
        if (!number)
            return usageError("'" + text + "' is not a number", usage);
        // Each channel is checked against its own inclusive limits. For example "lab 50 -200 0"
        // fails on the second value with "a -200 is outside -156..156", the limits printed in
        // shortest form.
        if (*number < model->minimum[i] || *number > model->maximum[i]) {
            return usageError(std::string(model->channels[i]) + " " + text + " is outside " +
                                  formatShortest(model->minimum[i]) + ".." +
                                  formatShortest(model->maximum[i]),
                              usage);
        }
        v[i] = *number;
    }

    const ColorTriple whitePoint = kDefaultWhitePoint;
    MainColor color;
    applyModelValues(color, model->model, ColorTriple{v[0], v[1], v[2]}, whitePoint);
    // --raw keeps the exact values and only derives the other models. Otherwise the colour is
    // settled as the main window settles it, so the RGB printed below become the whole numbers of
    // its web code.
    if (parsed.has("--raw")) {
        color.derive(whitePoint);
    } else {
        settleToWebCode(color, whitePoint);
    }
    print(modelLine("RGB", color.rgbInt, color.rgb));
    print(modelLine("HSB", color.hsbInt, color.hsb));
    print(modelLine("YUV", color.yuvInt, color.yuv));
    print(modelLine("Lab", color.labInt, color.lab));
    print("Web              " + FormatWebCode(color.rgb) + "\n");
    print(modelLine("Complement", color.complementInt, color.complement));
    print(modelLine("Dark complement", color.darkComplementInt, color.darkComplement));
    // OKLab and OKLCH are computed from the RGB left after settling, so they agree with the web
    // code printed above.
    const ColorTriple oklab = srgbToOklab(color.rgb);
    const ColorTriple oklch = oklabToOklch(oklab);
    print(oklabLine("OKLab", formatRounded(oklab.x, 4), formatRounded(oklab.y, 4), formatRounded(oklab.z, 4)));
    print(oklabLine("OKLCH", formatRounded(oklch.x, 4), formatRounded(oklch.y, 4), formatOklchHue(oklch)));
    return kExitOk;
}

// ---- report and render

int report(const ParsedCommand& parsed) {
    // report takes one FILE operand; --notation defaults to HSB and --from-page to 1, and both are
    // checked before the file is read.
    const std::string usage(parsed.entry->usage);
    if (parsed.operands.size() != 1)
        return usageError("one colour-set FILE is needed", usage);
    CoordMode mode = CoordMode::Hsb;
    if (const std::optional<std::string> notation = parsed.value("--notation")) {
        const std::optional<CoordMode> chosen = parseNotation(*notation);
        if (!chosen)
            return usageError("--notation is hsb, rgb or web", usage);
        mode = *chosen;
    }
    int firstPage = 1;
    if (const std::optional<std::string> from = parsed.value("--from-page")) {
        const std::optional<int> page = parsePageNumber(*from);
        if (!page)
            return usageError("--from-page is a page number 1..100", usage);
        firstPage = *page;
    }
    const std::string& file = parsed.operands[0];
    const std::optional<ColorSetReadResult> read = loadColorSet(file);
    if (!read)
        return kExitBadInput;
    // A set with no pages has nothing to report. A first page past the end is reported with both
    // numbers, for example "page 3 is beyond the last page (2)".
    const int pageCount = read->colorSet.pageCount;
    if (pageCount == 0)
        return fail(file, "no scheme pages, so no report");
    if (firstPage > pageCount) {
        return fail(file, "page " + std::to_string(firstPage) + " is beyond the last page (" +
                              std::to_string(pageCount) + ")");
    }
    // writeReport takes a zero-based index, so --from-page 1 becomes 0.
    const std::string bytes = writeReport(read->colorSet, firstPage - 1, mode);
    // Without -o, "-" is passed, which the help text gives as standard output.
    return writeOutput(parsed.value("-o").value_or("-"), bytes) ? kExitOk : kExitBadInput;
}

bool hasPictureExtension(std::string_view path) {
    // The suffix is compared ASCII-case-insensitively, so "OUT.JPG" and "x.Jpeg" pass. The name
    // must be longer than the suffix, so a bare ".png" is refused.
    const auto endsWith = [&](std::string_view suffix) {
        if (path.size() <= suffix.size())
            return false;
        const std::string_view tail = path.substr(path.size() - suffix.size());
        for (std::size_t i = 0; i < tail.size(); ++i) {
            const char c =
                tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
            if (c != suffix[i])
                return false;
        }
        return true;
    };
    return endsWith(".jpg") || endsWith(".jpeg") || endsWith(".png");
}

// The folder of this program, where chromavo-render lies beside it.
std::string programFolder() {
    char path[PATH_MAX];
    // readlink does not add a terminator, so only `length` bytes are used; on failure (-1) or an
    // empty answer the current folder is used instead. A path such as "/usr/bin/chromavo-cli"
    // gives "/usr/bin".
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

// Only the pictures and the book need the windows' toolkit: the command line and the file are checked here,
// and chromavo-render, which takes over this process, makes them.
int handOverToRenderer(const ParsedCommand& parsed, const std::vector<std::string>& args) {
    const std::string usage(parsed.entry->usage);
    // The book and render checks answer an exit status only on misuse, and an empty answer lets
    // the hand-over go on.
    const std::optional<int> status = parsed.entry->command == Command::Book ? checkBookArguments(parsed, usage)
                                                                             : checkRenderArguments(parsed, usage);
    if (status)
        return *status;
    // The set is loaded only to report an unreadable or wrong file here with this tool's messages
    // and exit status; the loaded result is thrown away.
    if (!loadColorSet(parsed.operands[0]))
        return kExitBadInput;
    const std::string renderer = programFolder() + "/chromavo-render";
    // argv[0] is the renderer's own path, followed by every original argument, subcommand
    // included, and the terminating null execv needs. The const_cast is needed because execv takes
    // non-const pointers; the strings outlive the call because execv either replaces the process
    // or returns at once.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(renderer.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Anything still buffered on stdout would be lost when execv replaces the process image, so it
    // is flushed first.
    std::fflush(stdout);
    ::execv(renderer.c_str(), argv.data());
    // execv returns only when it could not start the renderer.
    return fail(renderer, "cannot be started");
}

// ---- palette

int paletteExport(const ParsedCommand& parsed) {
    // palette export takes one FILE and a --format that parsePaletteFormat accepts; both are
    // checked before the set is read.
    const std::string usage(parsed.entry->usage);
    if (parsed.operands.size() != 1)
        return usageError("palette export needs one colour-set FILE", usage);
    const std::optional<std::string> formatName = parsed.value("--format");
    if (!formatName)
        return usageError("palette export needs --format", usage);
    const std::optional<PaletteFormat> format = parsePaletteFormat(*formatName);
    if (!format)
        return usageError("--format is gpl, css, hex or ase", usage);
    const std::optional<ColorSetReadResult> read = loadColorSet(parsed.operands[0]);
    if (!read)
        return kExitBadInput;
    return writeOutput(parsed.value("-o").value_or("-"), exportPalette(read->colorSet, *format))
               ? kExitOk
               : kExitBadInput;
}

int paletteImport(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    if (parsed.operands.size() != 1)
        return usageError("palette import needs one PALETTE file", usage);
    // An import reads the format from the file, so --format is refused here, and -o must name the
    // set file to write.
    if (parsed.has("--format"))
        return usageError("palette import takes the format from the file", usage);
    const std::optional<std::string> out = parsed.value("-o");
    if (!out || out->empty())
        return usageError("palette import needs -o SET.txt", usage);
    const std::string& path = parsed.operands[0];
    const std::optional<std::string> bytes = readInput(path);
    if (!bytes)
        return kExitBadInput;
    const PaletteImport palette = importPalette(*bytes, path);
    if (!palette.ok())
        return fail(path, palette.error);
    // Warnings go to stderr one per line with the file name made visible; they do not change the
    // exit status.
    for (const std::string& warning : palette.warnings)
        std::fprintf(stderr, "chromavo-cli: %s: warning: %s\n", visible(path).c_str(), warning.c_str());
    return writeOutput(*out, writeColorSetBytes(makePaletteColorSet(palette))) ? kExitOk : kExitBadInput;
}

// ---- check

// A text of the set as UTF-8 with its control characters visible; a note when some bytes are not code page
// 932 (they show as U+FFFD).
std::string shown(const std::string& cp932, const std::string& what, std::vector<std::string>& notes) {
    // The strict conversion is used only to see whether every byte is code page 932. The text
    // shown always comes from the lossy conversion, with its control characters made visible.
    if (!cp932ToUtf8(cp932))
        notes.push_back(what + ": bytes that are not code page 932 are shown as U+FFFD");
    return visible(cp932ToUtf8Lossy(cp932));
}

int check(const ParsedCommand& parsed) {
    if (parsed.operands.size() != 1)
        return usageError("one colour-set FILE is needed", parsed.entry->usage);
    const std::optional<ColorSetReadResult> read = loadColorSet(parsed.operands[0]);
    if (!read)
        return kExitBadInput;
    const ColorSet& set = read->colorSet;
    // The reader's notes are copied first, so notes added by shown() follow them in the order the
    // texts are printed.
    std::vector<std::string> notes = read->notes;
    std::string out = "colour set: " + visible(parsed.operands[0]) + "\n";
    out += "set author: " + shown(set.setAuthor, "set author", notes) + "\n";
    out += "set title: " + shown(set.setTitle, "set title", notes) + "\n";
    // Each of the kSetColorCount colours is printed with its web code and its stored values in
    // shortest form.
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "colour %2zu: ", i + 1);
        out += number + FormatWebCode(set.setColors[i]) + "  " +
               formatTriple(set.setColors[i], formatShortest) + "\n";
    }
    out += "pages: " + std::to_string(set.pageCount) + "\n";
    // Only the first pageCount pages are printed, each with its slot numbers and its fine
    // adjustments.
    for (int p = 0; p < set.pageCount; ++p) {
        const SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        const std::string head = "page " + std::to_string(p + 1) + " ";
        out += head + "author: " + shown(page.pageAuthor, head + "author", notes) + "\n";
        out += head + "title: " + shown(page.pageTitle, head + "title", notes) + "\n";
        out += head + "colours:";
        for (int n : page.slotColor)
            out.append(" ").append(std::to_string(n));
        out.append("\n").append(head).append("adjustments:");
        for (const FineAdjust& f : page.fineAdjust)
            out.append(" ").append(formatTriple(f, formatShortest));
        out += "\n";
    }
    if (notes.empty())
        out += "notes: none\n";
    for (const std::string& note : notes)
        out += "note: " + note + "\n";
    print(out);
    return kExitOk;
}

}  // namespace

// --simulate and --severity, as render and book take them.
std::optional<int> checkSimulation(const ParsedCommand& parsed, const std::string& usage) {
    // The checks run in order: a bad --simulate word, then a --severity that severityOf refuses,
    // then --severity given without --simulate. A wrong severity value without --simulate
    // therefore reports the range message first.
    if (const std::optional<std::string> type = parsed.value("--simulate"); type && !parseDeficiency(*type))
        return usageError("--simulate is protan, deutan or tritan", usage);
    if (!severityOf(parsed))
        return usageError("--severity is 0.0 to 1.0 in steps of 0.1", usage);
    if (parsed.has("--severity") && !parsed.has("--simulate"))
        return usageError("--severity goes with --simulate", usage);
    return std::nullopt;
}

std::optional<int> checkRenderArguments(const ParsedCommand& parsed, const std::string& usage) {
    if (parsed.operands.size() != 1)
        return usageError("one colour-set FILE is needed", usage);
    if (const std::optional<std::string> notation = parsed.value("--notation");
        notation && !parseNotation(*notation))
        return usageError("--notation is hsb, rgb or web", usage);
    if (const std::optional<std::string> page = parsed.value("--page"); page && !parsePageNumber(*page))
        return usageError("--page is a page number 1..100", usage);
    if (const std::optional<int> status = checkSimulation(parsed, usage))
        return status;
    const std::optional<std::string> out = parsed.value("-o");
    // With --pages, the range and an output FOLDER are required; a lone "-" is refused, and no
    // picture extension is asked for.
    if (parsed.has("--pages")) {
        if (parsed.has("--page"))
            return usageError("--page and --pages exclude each other", usage);
        if (!parsePageRange(*parsed.value("--pages")))
            return usageError("--pages is all or A-B with pages 1..100, A not after B", usage);
        if (!out || out->empty() || *out == "-")
            return usageError("render --pages needs -o FOLDER", usage);
        return std::nullopt;
    }
    // A single picture needs a real file name; "-" is refused, since the picture goes to a file.
    if (!out || out->empty() || *out == "-")
        return usageError("render needs -o OUT.jpg or -o OUT.png", usage);
    // For example, "-o out.gif" is refused with "-o out.gif: the name must end in .jpg, .jpeg or
    // .png".
    if (!hasPictureExtension(*out))
        return usageError("-o " + *out + ": the name must end in .jpg, .jpeg or .png", usage);
    return std::nullopt;
}

std::optional<int> checkBookArguments(const ParsedCommand& parsed, const std::string& usage) {
    if (parsed.operands.size() != 1)
        return usageError("one colour-set FILE is needed", usage);
    if (const std::optional<std::string> notation = parsed.value("--notation");
        notation && !parseNotation(*notation))
        return usageError("--notation is hsb, rgb or web", usage);
    if (const std::optional<int> status = checkSimulation(parsed, usage))
        return status;
    const std::optional<std::string> out = parsed.value("-o");
    // book only requires some -o value; no extension is checked.
    if (!out || out->empty())
        return usageError("book needs -o OUT.pdf", usage);
    return std::nullopt;
}

// The text is split at its first dash, and both sides must be page numbers. "3-5" gives {3, 5},
// while "5-3", "3" and "-3" are refused; "all" gives every page from 1 to kMaxPages.
std::optional<PageRange> parsePageRange(std::string_view text) {
    if (text == "all")
        return PageRange{1, kMaxPages};
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> first = parsePageNumber(text.substr(0, dash));
    const std::optional<int> last = parsePageNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last)
        return std::nullopt;
    return PageRange{*first, *last};
}

// With no --notation the answer is HSB; an invalid word gives an empty answer, which the argument
// checks have already refused.
std::optional<CoordMode> notationOf(const ParsedCommand& parsed) {
    if (const std::optional<std::string> notation = parsed.value("--notation"))
        return parseNotation(*notation);
    return CoordMode::Hsb;
}

int runCli(int argc, char** argv) {
    // The program name is skipped when present; with argc 0 the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedCommand parsed = parseArguments(args);
    switch (parsed.kind) {
        case ParsedCommand::Kind::Help:
            print("usage: " + fullUsage() + "\n" + std::string(kHelp));
            return kExitOk;
        case ParsedCommand::Kind::Version:
            print("chromavo-cli " CHROMAVO_VERSION "\n");
            return kExitOk;
        case ParsedCommand::Kind::UsageError:
            return usageError(parsed.error, parsed.usage);
        case ParsedCommand::Kind::Run:
            break;
    }
    // The parser answers Run only with a command entry, so `entry` is read only after the switch
    // above.
    switch (parsed.entry->command) {
        case Command::Convert:
            return convert(parsed);
        case Command::Report:
            return report(parsed);
        case Command::Render:
        case Command::Book:
            return handOverToRenderer(parsed, args);
        case Command::PaletteExport:
            return paletteExport(parsed);
        case Command::PaletteImport:
            return paletteImport(parsed);
        case Command::Check:
            return check(parsed);
        case Command::Compare:
            return compare(parsed);
        case Command::Simulate:
            return simulate(parsed);
        case Command::Audit:
            return audit(parsed);
    }
    // Reached only for a command value the switch does not list.
    return kExitUsage;
}

}  // namespace chromavo::cli
