/*
 * Carries out each chromavo-cli command. RunCli strips the program's name, answers --help and
 * --version, then dispatches on the first word to one handler per command. Each handler parses its
 * own arguments with ParseArguments into an Arguments value, checks them against its usage text
 * and returns an exit status, reporting wrong usage through UsageError. convert works on one
 * MainColor and prints it in every model. report and render read a colour-set file and hand a
 * CheckerRequest to the scheme checker, while palette and check read files and write converted
 * bytes or a readable listing.
 */
#include "cli/cli_commands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_checker.h"
#include "cli/cli_io.h"
#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/main_color.h"
#include "document/color_set_file.h"
#include "document/cp932.h"
#include "document/palette.h"
#include "scheme/page_computation.h"

#ifndef CHROMAVO_VERSION
#error "CHROMAVO_VERSION comes from the project's version"
#endif

namespace chromavo::cli {

namespace {

// These usage lines are shown with errors, and FullUsage joins them for the help output.
constexpr std::string_view kConvertUsage = "chromavo-cli convert rgb|hsb|yuv|lab X Y Z [--raw]";
constexpr std::string_view kReportUsage =
    "chromavo-cli report FILE [--notation hsb|rgb|web] [--from-page N] [-o OUT]";
constexpr std::string_view kRenderUsage =
    "chromavo-cli render FILE [--page N] [--notation hsb|rgb|web] -o OUT.jpg|OUT.png";
constexpr std::string_view kExportUsage =
    "chromavo-cli palette export FILE --format gpl|css|hex|ase [-o OUT]";
constexpr std::string_view kImportUsage = "chromavo-cli palette import PALETTE -o SET.txt";
constexpr std::string_view kCheckUsage = "chromavo-cli check FILE";

// Lines are separated by a newline and seven spaces, the width of the "usage: " that RunCli prints
// before the first line, so they line up under it.
std::string FullUsage() {
    std::string usage;
    for (std::string_view line : {kConvertUsage, kReportUsage, kRenderUsage, kExportUsage, kImportUsage,
                                  kCheckUsage, std::string_view("chromavo-cli --help | --version")}) {
        if (!usage.empty())
            usage += "\n       ";
        usage += line;
    }
    return usage;
}

// The raw string begins with a newline, so --help prints a blank line between the usage lines and
// this text.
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
report    The scheme checker's report of 実行 with データ: from page N (default 1) to the last page, in HSB
          (default), RGB or web notation, byte for byte as the program writes it (code page 932, CR LF),
          to OUT or stdout.
render    The scheme checker on page N (default 1) as 画面保存 saves it: a JPEG (.jpg, .jpeg) or a lossless
          PNG (.png) of the window.
palette export
          The ten set colours as a GIMP palette, CSS custom properties (--chromavo-1 .. with their hex and
          OKLCH forms), one #RRGGBB a line (UTF-8) or an Adobe swatch exchange file (.ase); to OUT or stdout.
palette import
          A colour set from a GIMP palette (.gpl), a CSS file (#RGB, #RRGGBB, rgb(), hsl() and oklch()
          colours in order), a list of #RRGGBB codes or an Adobe swatch exchange file (.ase): the first ten
          colours (the rest white), the palette's name as the set title, no pages.
check     What the program reads from a colour-set file: texts (as UTF-8), colours, pages, and every value
          that was clamped, cut or ignored.

Exit status: 0 done; 1 a file that cannot be read or written, or is not what it should be; 2 wrong usage.
No display is needed: report and render run the checker on Qt's offscreen platform.
)";

// What a command line holds after its command words.
struct Arguments {
    // Every non-option argument, in order. For palette the first one is the sub-command word
    // itself.
    std::vector<std::string> positionals;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;

    // An absent option reads as an empty string, so a missing "-o" and "-o ''" look alike to
    // callers; has tells them apart.
    std::string value(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
    bool has(std::string_view name) const { return values.contains(name) || flags.contains(name); }
};

// A negative number is an operand, not an option.
bool IsOption(std::string_view arg) {
    // "-o" is an option, while "-3" and "-.5" are operands, so negative Lab channels reach
    // convert. "--" passes here, and ParseArguments then ends the options at it.
    if (arg.size() < 2 || arg.front() != '-')
        return false;
    const char next = arg[1];
    return !((next >= '0' && next <= '9') || next == '.');
}

// Splits the arguments into operands, options with a value ("-o OUT", "--notation=rgb") and flags; the error
// text for anything else.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          std::initializer_list<std::string_view> valueOptions,
                                          std::initializer_list<std::string_view> flagOptions,
                                          Arguments& out) {
    // A linear search over the few names a command accepts.
    const auto known = [](std::initializer_list<std::string_view> names, std::string_view name) {
        for (std::string_view n : names) {
            if (n == name)
                return true;
        }
        return false;
    };
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (operandsOnly || !IsOption(arg)) {
            out.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        // Repeats are refused before the name is checked, so an unknown option given twice is
        // reported as given twice.
        if (out.has(name))
            return name + " is given twice";
        // A flag given with '=' falls through; unless the same name is also a value option, it
        // ends as unknown.
        if (known(flagOptions, name) && !value) {
            out.flags.insert(name);
        } else if (known(valueOptions, name)) {
            if (!value) {
                if (i + 1 >= args.size())
                    return name + " needs a value";
                // Without '=' the next argument is taken whatever it is, so "-o --raw" names an
                // output called --raw.
                value = args[++i];
            }
            out.values[name] = *value;
        } else {
            return "unknown option " + name;
        }
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse, so "12abc", " 12", "+12" and "" fail. "inf" and "nan", which
    // from_chars reads, are turned away by isfinite, while "1e2" and "-20.5" pass.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParsePageNumber(std::string_view text) {
    int value = 0;
    // "03" reads as 3; 0, negatives and anything above kMaxPages are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 1 ||
        value > kMaxPages)
        return std::nullopt;
    return value;
}

// Gives the checker's coordinate mode. Only the three lower-case names match, so "HSB" gives
// nothing.
std::optional<int> ParseNotation(std::string_view text) {
    if (text == "hsb")
        return kCoordHsb;
    if (text == "rgb")
        return kCoordRgb;
    if (text == "web")
        return kCoordWeb;
    return std::nullopt;
}

// Writes the raw bytes to stdout, with no conversion and no added newline.
void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The shortest text that reads back as the same double.
std::string FormatShortest(double value) {
    // std::to_chars without a precision writes the shortest form that reads back exactly, such as
    // 0.1 as "0.1" and 255 as "255"; 64 characters hold any double in that form.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Writes "(x, y, z)" with whichever formatter the caller passes.
std::string FormatTriple(const ColorTriple& t, std::string (*format)(double)) {
    std::string text = "(";
    text.append(format(t.x)).append(", ").append(format(t.y)).append(", ").append(format(t.z)).append(")");
    return text;
}

// ---- convert

struct ModelChannels {
    std::string_view name;
    ColorModel model;
    std::array<std::string_view, 3> channels;
    // The bounds are inclusive and are checked channel by channel in Convert.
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

std::string ModelLine(std::string_view label, const IntTriple& rounded, const ColorTriple& exact) {
    char head[64];
    // %-17.*s pads the label to 17 columns, with its length taken from the string_view, which need
    // not end in a NUL. Each rounded value then takes at least three columns, and the exact
    // doubles follow after two spaces.
    std::snprintf(head, sizeof head, "%-17.*s%3d %3d %3d  ", static_cast<int>(label.size()), label.data(),
                  rounded[0], rounded[1], rounded[2]);
    return head + FormatTriple(exact, FormatDouble17) + "\n";
}

int Convert(const std::vector<std::string>& args) {
    Arguments a;
    if (const auto error = ParseArguments(args, {}, {"--raw"}, a))
        return UsageError(*error, kConvertUsage);
    // A model and three numbers: "convert lab 50 -20 30" works because "-20" is an operand.
    if (a.positionals.size() != 4)
        return UsageError("convert needs a model and three numbers", kConvertUsage);
    const ModelChannels* model = nullptr;
    // The model name must match exactly and in lower case.
    for (const ModelChannels& m : kModels) {
        if (m.name == a.positionals[0])
            model = &m;
    }
    if (!model)
        return UsageError("unknown model '" + a.positionals[0] + "'", kConvertUsage);
    double v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& text = a.positionals[i + 1];
        const std::optional<double> number = ParseNumber(text);
        if (!number)
            return UsageError("'" + text + "' is not a number", kConvertUsage);
        // For example, "convert lab 50 -157 0" stops at channel a with "a -157 is outside
        // -156..156".
        if (*number < model->minimum[i] || *number > model->maximum[i]) {
            return UsageError(std::string(model->channels[i]) + " " + text + " is outside " +
                                  FormatShortest(model->minimum[i]) + ".." +
                                  FormatShortest(model->maximum[i]),
                              kConvertUsage);
        }
        v[i] = *number;
    }

    const ColorTriple whitePoint = kDefaultWhitePoint;
    MainColor color;
    ApplyModelValues(color, model->model, ColorTriple{v[0], v[1], v[2]}, whitePoint);
    // --raw only derives the other models from the entered values. Otherwise SettleToWebCode
    // settles the colour as the help text describes, so the RGB become the whole numbers of its
    // web code before printing.
    if (a.has("--raw")) {
        color.derive(whitePoint);
    } else {
        SettleToWebCode(color, whitePoint);
    }
    // Prints seven lines in a fixed order, each label padded as ModelLine pads it. The Web line's
    // literal is padded by hand to the same column.
    Print(ModelLine("RGB", color.rgbInt, color.rgb));
    Print(ModelLine("HSB", color.hsbInt, color.hsb));
    Print(ModelLine("YUV", color.yuvInt, color.yuv));
    Print(ModelLine("Lab", color.labInt, color.lab));
    Print("Web              " + FormatWebCode(color.rgb) + "\n");
    Print(ModelLine("Complement", color.complementInt, color.complement));
    Print(ModelLine("Dark complement", color.darkComplementInt, color.darkComplement));
    return kExitOk;
}

// ---- report and render

std::optional<int> ReadCheckerOptions(const Arguments& a, std::string_view pageOption, std::string_view usage,
                                      CheckerRequest& request) {
    // Returns an exit status to stop with, or nothing to go on. Both report and render take
    // exactly one operand, the colour-set file.
    if (a.positionals.size() != 1)
        return UsageError("one colour-set FILE is needed", usage);
    if (a.has("--notation")) {
        const std::optional<int> mode = ParseNotation(a.value("--notation"));
        if (!mode)
            return UsageError("--notation is hsb, rgb or web", usage);
        request.coordMode = *mode;
    }
    // pageOption is --from-page for report and --page for render; both go through ParsePageNumber.
    if (a.has(pageOption)) {
        const std::optional<int> page = ParsePageNumber(a.value(pageOption));
        if (!page)
            return UsageError(std::string(pageOption) + " is a page number 1..100", usage);
        request.pageNumber = *page;
    }
    // This stays empty when -o is absent; render refuses an empty output below.
    request.output = a.value("-o");
    return std::nullopt;
}

int Report(const std::vector<std::string>& args, const char* programPath) {
    Arguments a;
    if (const auto error = ParseArguments(args, {"--notation", "--from-page", "-o"}, {}, a))
        return UsageError(*error, kReportUsage);
    CheckerRequest request;
    // The options are checked before the file is read, so a usage error never reads the file.
    if (const std::optional<int> status = ReadCheckerOptions(a, "--from-page", kReportUsage, request))
        return *status;
    std::optional<ColorSetReadResult> read = LoadColorSetFile(a.positionals[0]);
    // When LoadColorSetFile gives nothing, status 1 is returned and no message is printed here.
    if (!read)
        return kExitBadInput;
    request.colorSet = std::move(read->colorSet);
    return RunReport(std::move(request), a.positionals[0], programPath);
}

bool HasPictureExtension(std::string_view path) {
    const auto endsWith = [&](std::string_view suffix) {
        // The name needs at least one character before the suffix, so ".png" alone fails. "A.PNG"
        // passes, because only the tail is folded to lower case and the suffixes are already lower
        // case.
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

int Render(const std::vector<std::string>& args, const char* programPath) {
    Arguments a;
    if (const auto error = ParseArguments(args, {"--notation", "--page", "-o"}, {}, a))
        return UsageError(*error, kRenderUsage);
    CheckerRequest request;
    if (const std::optional<int> status = ReadCheckerOptions(a, "--page", kRenderUsage, request))
        return *status;
    // An empty output is refused before the extension check, so a missing -o gets its own message.
    if (request.output.empty())
        return UsageError("render needs -o OUT.jpg or -o OUT.png", kRenderUsage);
    if (!HasPictureExtension(request.output))
        return UsageError("-o " + request.output + ": the name must end in .jpg, .jpeg or .png",
                          kRenderUsage);
    std::optional<ColorSetReadResult> read = LoadColorSetFile(a.positionals[0]);
    if (!read)
        return kExitBadInput;
    request.colorSet = std::move(read->colorSet);
    return RunRender(std::move(request), a.positionals[0], programPath);
}

// ---- palette

int PaletteExport(const Arguments& a) {
    // positionals[0] is the word "export", so two positionals mean one file.
    if (a.positionals.size() != 2)
        return UsageError("palette export needs one colour-set FILE", kExportUsage);
    if (!a.has("--format"))
        return UsageError("palette export needs --format", kExportUsage);
    const std::optional<PaletteFormat> format = ParsePaletteFormat(a.value("--format"));
    if (!format)
        return UsageError("--format is gpl, css, hex or ase", kExportUsage);
    const std::optional<ColorSetReadResult> read = LoadColorSetFile(a.positionals[1]);
    if (!read)
        return kExitBadInput;
    return WriteOutput(a.value("-o"), ExportPalette(read->colorSet, *format)) ? kExitOk : kExitBadInput;
}

int PaletteImportCommand(const Arguments& a) {
    if (a.positionals.size() != 2)
        return UsageError("palette import needs one PALETTE file", kImportUsage);
    // --format passes the shared parse for both sub-commands, so import refuses it here.
    if (a.has("--format"))
        return UsageError("palette import takes the format from the file", kImportUsage);
    if (a.value("-o").empty())
        return UsageError("palette import needs -o SET.txt", kImportUsage);
    const std::string& path = a.positionals[1];
    const std::optional<std::string> bytes = ReadInputFile(path);
    if (!bytes)
        return kExitBadInput;
    // A failed import stops with its error. Warnings only go to stderr, and the set is still
    // written.
    const PaletteImport palette = ImportPalette(*bytes, path);
    if (!palette.ok())
        return Fail(path, palette.error);
    for (const std::string& warning : palette.warnings)
        std::fprintf(stderr, "chromavo-cli: %s: warning: %s\n", path.c_str(), warning.c_str());
    // The set built from the palette is written as colour-set bytes to the file that -o names.
    return WriteOutput(a.value("-o"), WriteColorSetBytes(MakePaletteColorSet(palette))) ? kExitOk
                                                                                        : kExitBadInput;
}

int Palette(const std::vector<std::string>& args) {
    Arguments a;
    const std::string usage = std::string(kExportUsage) + "\n       " + std::string(kImportUsage);
    // One parse serves both sub-commands. A parse error shows the import usage only when the first
    // argument is "import", and the export usage otherwise.
    if (const auto error = ParseArguments(args, {"--format", "-o"}, {}, a))
        return UsageError(*error, args.empty() || args[0] != "import" ? kExportUsage : kImportUsage);
    const std::string sub = a.positionals.empty() ? std::string() : a.positionals[0];
    if (sub == "export")
        return PaletteExport(a);
    if (sub == "import")
        return PaletteImportCommand(a);
    // A missing or unknown sub-word shows both palette usage lines.
    return UsageError(
        sub.empty() ? "palette needs export or import" : "unknown palette command '" + sub + "'", usage);
}

// ---- check

std::string Utf8(const std::string& cp932) {
    // Texts in the set are code page 932 bytes and are printed as UTF-8.
    return Cp932ToUtf8Lossy(cp932);
}

int Check(const std::vector<std::string>& args) {
    Arguments a;
    // check takes no options, so any option is a usage error.
    if (const auto error = ParseArguments(args, {}, {}, a))
        return UsageError(*error, kCheckUsage);
    if (a.positionals.size() != 1)
        return UsageError("one colour-set FILE is needed", kCheckUsage);
    const std::optional<ColorSetReadResult> read = LoadColorSetFile(a.positionals[0]);
    if (!read)
        return kExitBadInput;
    const ColorSet& set = read->colorSet;
    std::string out = "colour set: " + a.positionals[0] + "\n";
    out += "set author: " + Utf8(set.setAuthor) + "\n";
    out += "set title: " + Utf8(set.setTitle) + "\n";
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        char number[16];
        // %2zu right-aligns the 1-based number, keeping the colon in one column for one- and
        // two-digit numbers.
        std::snprintf(number, sizeof number, "colour %2zu: ", i + 1);
        out += number + FormatWebCode(set.setColors[i]) + "  " +
               FormatTriple(set.setColors[i], FormatShortest) + "\n";
    }
    out += "pages: " + std::to_string(set.pageCount) + "\n";
    // Only the first pageCount pages are listed. Each shows its texts, the number in every slot
    // and every fine adjustment as a shortest triple.
    for (int p = 0; p < set.pageCount; ++p) {
        const SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        const std::string head = "page " + std::to_string(p + 1) + " ";
        out.append(head).append("author: ").append(Utf8(page.pageAuthor)).append("\n");
        out.append(head).append("title: ").append(Utf8(page.pageTitle)).append("\n");
        out += head + "colours:";
        for (int n : page.slotColor)
            out.append(" ").append(std::to_string(n));
        out.append("\n").append(head).append("adjustments:");
        for (const FineAdjust& f : page.fineAdjust)
            out.append(" ").append(FormatTriple(f, FormatShortest));
        out += "\n";
    }
    // The notes name each value the reader clamped, cut or ignored; with none, a single "notes:
    // none" line is written.
    if (read->notes.empty())
        out += "notes: none\n";
    for (const std::string& note : read->notes)
        out += "note: " + note + "\n";
    // The whole listing is built first and written at once.
    Print(out);
    return kExitOk;
}

}  // namespace

int RunCli(int argc, char** argv) {
    // argv[0] is the program, not an argument. When argc is 0 there is nothing to skip, and
    // programPath falls back to the tool's name.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const char* programPath = argc > 0 ? argv[0] : "chromavo-cli";
    // --help or -h before any "--" prints the full help and wins over every other argument.
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            Print("usage: " + FullUsage() + "\n" + std::string(kHelp));
            return kExitOk;
        }
    }
    if (args.empty())
        return UsageError("no command", FullUsage());
    // The command word is taken off, so each handler sees only its own arguments; palette still
    // gets its sub-word first.
    const std::string command = args.front();
    args.erase(args.begin());
    // --version must stand alone. CHROMAVO_VERSION is joined to the string literals at compile
    // time, which is why the build stops above when it is not defined.
    if (command == "--version") {
        if (!args.empty())
            return UsageError("--version takes nothing more", FullUsage());
        Print("chromavo-cli " CHROMAVO_VERSION "\n");
        return kExitOk;
    }
    if (command == "convert")
        return Convert(args);
    if (command == "report")
        return Report(args, programPath);
    if (command == "render")
        return Render(args, programPath);
    if (command == "palette")
        return Palette(args);
    if (command == "check")
        return Check(args);
    // Any other first word, including an unknown option, is reported with the full usage.
    return UsageError("unknown command '" + command + "'", FullUsage());
}

}  // namespace chromavo::cli
