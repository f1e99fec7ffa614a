/*
 * Imports palettes from GIMP palettes, swatch exchange files, CSS and plain lists of web codes
 * into at most ten set colours, and exports a colour set's ten colours in those same formats.
 * importPalette chooses a reader by binary signature, by first line and by file extension. Each
 * reader fills one PaletteImport, adding colours through a PaletteReader that keeps the first ten
 * and counts them all. The CSS reader is a hand-written scanner over comment-blanked text that
 * picks out hex codes and rgb(), hsl() and oklch() calls wherever they appear. makePaletteColorSet
 * then turns a successful import into a fresh ColorSet.
 */
#include "document/palette.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>

#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/oklab.h"
#include "document/ase_palette.h"
#include "document/color_set_file.h"
#include "document/cp932.h"
#include "document/text_scan.h"

namespace chromavo {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kGplHeader = "GIMP Palette";
// The custom property Chromavo's CSS export writes after each web code, the same colour as oklch().
constexpr std::string_view kOklchSuffix = "-oklch";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Callers check isHexDigit first; any other character gives a meaningless value.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Letters, digits, '_' and '-' in ASCII; bytes of 0x80 and above never count. The CSS scanner uses
// this to find where words and hex codes start and end.
bool isIdentifierChar(char c) {
    return isHexDigit(c) || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_' || c == '-';
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// ".gpl", ".css", ... of the file name's last part, lower-cased; empty when it has none.
std::string extensionOf(std::string_view fileName) {
    // A backslash also counts as a separator, and the folder part is dropped before the dot is
    // searched for. So "a/b.Palette.GPL" gives ".gpl", while "dir.v2/file" gives nothing.
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string() : lowerAscii(fileName.substr(dot));
}

// Expects exactly six hex digits: "1a2B3c" gives 26, 43, 60.
ColorTriple fromHex(std::string_view sixDigits) {
    double channel[3];
    for (int i = 0; i < 3; ++i)
        channel[i] = 16 * hexValue(sixDigits[2 * i]) + hexValue(sixDigits[2 * i + 1]);
    return {channel[0], channel[1], channel[2]};
}

std::string line(std::size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

// Collects colours into a PaletteImport it refers to but does not own; the import must outlive the
// reader.
class PaletteReader {
public:
    explicit PaletteReader(PaletteImport& result) : m_result(result) {}

    void add(const ColorTriple& color) {
        if (wantsMore())
            m_result.colors.push_back(color);
        // The count goes up for every colour, including those that are not kept, so that finish
        // can report the full number.
        ++m_count;
    }

    // Whether the next colour is one of the first ten, which are kept.
    bool wantsMore() const { return m_result.colors.size() < kSetColorCount; }

    // The error for a palette without colours, the count and the notice for one with too many.
    void finish() {
        // When a reader has already set an error, that error stands and totalColors is left as it
        // was.
        if (!m_result.ok())
            return;
        m_result.totalColors = m_count;
        if (m_count == 0) {
            m_result.error = "no colours";
            m_result.colors.clear();
        } else if (m_count > kSetColorCount) {
            m_result.warnings.push_back(std::to_string(m_count) + " 色のうち最初の " +
                                        std::to_string(kSetColorCount) + " 色を使いました");
        }
    }

private:
    PaletteImport& m_result;
    // How many colours were passed to add, kept or not.
    std::size_t m_count = 0;
};

// One whole decimal integer with an optional sign.
bool readInt(std::string_view token, int& value) {
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // "+12" and "-3" are read; "12a", "" and a number too large for int are refused. from_chars
    // does not accept '+', which is why the sign is removed first.
    return error == std::errc() && end == token.data() + token.size() && !token.empty();
}

// Control bytes would end the title line of a colour-set file; they become spaces.
std::string oneLine(std::string text) {
    // This covers tab, CR and LF; DEL and bytes of 0x80 and above are left alone, so multi-byte
    // characters survive.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return text;
}

// The next run of characters that are not blanks, taken off the front of `text`.
std::string_view nextToken(std::string_view& text) {
    text = trimBlanks(text);
    std::size_t end = 0;
    // Only space and tab split tokens. When nothing is left, the token is empty, and readInt
    // refuses it.
    while (end < text.size() && text[end] != ' ' && text[end] != '\t')
        ++end;
    const std::string_view token = text.substr(0, end);
    text.remove_prefix(end);
    return token;
}

// The palette's name as the set title: on one line, in code page 932, cut to what the set holds.
void takeTitle(std::string_view nameUtf8, PaletteImport& result) {
    // One character that cannot be encoded refuses the whole name, and then the set keeps no title
    // from this palette.
    const std::optional<std::string> title = utf8ToCp932(oneLine(std::string(nameUtf8)));
    if (!title) {
        result.warnings.push_back("the palette name cannot be written in code page 932: no set title");
        return;
    }
    result.title = cutText(*title);
    // cutText shortened the encoded title, so the user is told about it.
    if (result.title.size() < title->size())
        result.warnings.push_back("the palette name is cut to 254 bytes");
}

// "色n #RRGGBB", the name each exported colour carries.
std::string colorName(std::size_t index, const ColorTriple& color) {
    return "色" + std::to_string(index + 1) + " " + FormatWebCode(color);
}

// After the header, blank lines and '#' comments are skipped and the last "Name:" line wins. Every
// other line must begin with three integers, and whatever follows them, usually a colour name, is
// ignored. For example, "300 -5 12 red" gives 255, 0, 12 with a clamping warning. An error in the
// middle returns without finish.
void readGpl(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Gpl;
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty() || !trimBlanks(lines[0]).starts_with(kGplHeader)) {
        result.error = "not a GIMP palette: the first line is not \"GIMP Palette\"";
        return;
    }
    PaletteReader reader(result);
    std::string name;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view rest = trimBlanks(lines[i]);
        if (rest.empty() || rest.front() == '#')
            continue;
        if (rest.starts_with("Name:")) {
            name = trimBlanks(rest.substr(5));
            continue;
        }
        if (rest.starts_with("Columns:"))
            continue;
        int rgb[3];
        for (int& channel : rgb) {
            if (!readInt(nextToken(rest), channel)) {
                result.error = line(i) + "expected a colour \"R G B name\"";
                return;
            }
        }
        bool clamped = false;
        for (int& channel : rgb) {
            const int inRange = channel < 0 ? 0 : channel > 255 ? 255 : channel;
            clamped = clamped || inRange != channel;
            channel = inRange;
        }
        if (clamped)
            result.warnings.push_back(line(i) + "channel outside 0..255 clamped");
        reader.add(ColorTriple{static_cast<double>(rgb[0]), static_cast<double>(rgb[1]),
                               static_cast<double>(rgb[2])});
    }
    reader.finish();
    // The title is taken only from a palette that was read without error and actually has a name.
    if (!result.ok() || name.empty())
        return;
    takeTitle(name, result);
}

void readAse(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Ase;
    const AseFile file = parseAse(bytes);
    if (!file.ok()) {
        result.error = "not a palette: " + std::string(describeAseError(file.error));
        return;
    }
    PaletteReader reader(result);
    bool approximate = false;
    for (std::size_t i = 0; i < file.swatches.size(); ++i) {
        // Swatches after the first ten are only counted, with an empty colour; they are not
        // converted, so they add no clamping or approximation warnings.
        if (!reader.wantsMore()) {
            reader.add({});
            continue;
        }
        const AseSrgb rgb = aseSwatchToSrgb(file.swatches[i]);
        if (rgb.clamped)
            result.warnings.push_back("colour " + std::to_string(i + 1) + ": a value outside 0..1 clamped");
        // Records whether any of the converted swatches was converted approximately.
        approximate = approximate || rgb.approximate;
        reader.add(rgb.color);
    }
    result.approximate = approximate;
    if (approximate)
        result.warnings.push_back("CMYK colours converted without a colour profile: approximate");
    if (file.skippedBlocks > 0)
        result.warnings.push_back("blocks of an unknown kind passed over: " +
                                  std::to_string(file.skippedBlocks));
    reader.finish();
    if (!result.ok() || file.groupNames.empty())
        return;
    // Only the first group's name becomes the title; when it cannot be converted, the code page
    // warning is reported.
    const std::optional<std::string> name = utf16ToUtf8(file.groupNames.front());
    if (!name) {
        result.warnings.push_back("the palette name cannot be written in code page 932: no set title");
        return;
    }
    if (!name->empty())
        takeTitle(*name, result);
}

// A list of web codes; false with the error set at the first line that is not one.
bool readHexList(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Hex;
    const std::vector<std::string_view> lines = splitLines(bytes);
    PaletteReader reader(result);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view code = trimBlanks(lines[i]);
        if (code.empty())
            continue;
        if (code.front() == '#')
            code.remove_prefix(1);
        bool valid = code.size() == 6;
        for (char c : code)
            valid = valid && isHexDigit(c);
        if (!valid) {
            result.error = line(i) + "not a colour code #RRGGBB";
            return false;
        }
        reader.add(fromHex(code));
    }
    reader.finish();
    return result.ok();
}

// The bytes with each comment /* ... */ blanked out, so that line numbers stay.
std::string withoutCssComments(std::string_view bytes) {
    std::string text(bytes);
    std::size_t from = 0;
    while ((from = text.find("/*", from)) != std::string::npos) {
        std::size_t end = text.find("*/", from + 2);
        end = end == std::string::npos ? text.size() : end + 2;
        for (std::size_t i = from; i < end; ++i) {
            if (text[i] != '\n')
                text[i] = ' ';
        }
        from = end;
    }
    return text;
}

bool isCssBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t skipCssBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isCssBlank(text[pos]))
        ++pos;
    return pos;
}

// One component of a colour function: a number, a percentage, a number with a unit, or "none".
struct CssValue {
    // Number is the kind left when neither '%' nor letters follow the number.
    enum class Kind { Number, Percent, Dimension, None };
    Kind kind = Kind::Number;
    double value = 0;
    std::string unit;  // lower-cased, for a dimension
};

// A number as CSS writes it: a sign, digits with a fraction or a fraction alone, an exponent; no "inf" or
// "nan" and nothing too large for a double.
bool readCssNumber(std::string_view text, std::size_t& pos, double& value) {
    // pos moves only on success. ".5" is read; "5." reads only "5" and leaves the dot. An 'e'
    // without digits after it is not part of the number. "1e999" is out of range for a double and
    // is refused.
    std::size_t p = pos;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    const std::size_t digitsFrom = p;
    while (p < text.size() && isDigit(text[p]))
        ++p;
    bool digits = p > digitsFrom;
    if (p + 1 < text.size() && text[p] == '.' && isDigit(text[p + 1])) {
        ++p;
        while (p < text.size() && isDigit(text[p]))
            ++p;
        digits = true;
    }
    if (!digits)
        return false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-'))
            ++q;
        if (q < text.size() && isDigit(text[q])) {
            p = q;
            while (p < text.size() && isDigit(text[p]))
                ++p;
        }
    }
    std::string_view number = text.substr(pos, p - pos);
    if (number.front() == '+')
        number.remove_prefix(1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return false;
    pos = p;
    return true;
}

bool readCssValue(std::string_view text, std::size_t& pos, CssValue& value) {
    // "none" counts in any letter case, but only as a whole word: "nonex" is not none, and it then
    // fails as a number.
    if (lowerAscii(text.substr(pos, 4)) == "none" &&
        (pos + 4 == text.size() || !isIdentifierChar(text[pos + 4]))) {
        value.kind = CssValue::Kind::None;
        pos += 4;
        return true;
    }
    if (!readCssNumber(text, pos, value.value))
        return false;
    if (pos < text.size() && text[pos] == '%') {
        value.kind = CssValue::Kind::Percent;
        ++pos;
    } else if (pos < text.size() && isLetter(text[pos])) {
        const std::size_t from = pos;
        while (pos < text.size() && isLetter(text[pos]))
            ++pos;
        value.kind = CssValue::Kind::Dimension;
        value.unit = lowerAscii(text.substr(from, pos - from));
    }
    return true;
}

// The three channels of a colour function and its alpha, if any, from just after the "(".
struct CssArguments {
    std::vector<CssValue> channels;
    std::optional<CssValue> alpha;
    // Whether the values were separated by commas instead of spaces; oklch() refuses the comma
    // form.
    bool commas = false;
    std::size_t end = 0;  // just after the ")"
};

// "a, b, c" or "a, b, c, alpha" with commas; "a b c" or "a b c / alpha" with spaces; nothing else.
std::optional<CssArguments> readCssArguments(std::string_view text, std::size_t pos) {
    CssArguments args;
    std::vector<CssValue> values;
    std::string separators;
    pos = skipCssBlanks(text, pos);
    while (true) {
        CssValue value;
        if (values.size() == 4 || !readCssValue(text, pos, value))
            return std::nullopt;
        values.push_back(std::move(value));
        const std::size_t afterValue = pos;
        pos = skipCssBlanks(text, pos);
        // Input that ends before the ")" is not a call.
        if (pos == text.size())
            return std::nullopt;
        if (text[pos] == ')') {
            args.end = pos + 1;
            break;
        }
        if (text[pos] == ',' || text[pos] == '/') {
            separators.push_back(text[pos]);
            pos = skipCssBlanks(text, pos + 1);
        } else if (pos > afterValue) {
            separators.push_back(' ');
        } else {
            return std::nullopt;
        }
    }
    if (separators != ",," && separators != "  " && separators != ",,," && separators != "  /")
        return std::nullopt;
    args.commas = separators.front() == ',';
    if (values.size() == 4) {
        args.alpha = values.back();
        values.pop_back();
        // An alpha with a unit is refused; any other alpha is kept only so the caller can warn
        // that it is dropped.
        if (args.alpha->kind == CssValue::Kind::Dimension)
            return std::nullopt;
    }
    args.channels = std::move(values);
    return args;
}

ColorTriple fromInts(const IntTriple& v) {
    return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
}

// A percentage is scaled to 0..255 before it is clamped and rounded, so 50% becomes 127.5. "none"
// is 0, and a channel with a unit refuses the whole call.
std::optional<ColorTriple> cssRgb(const CssArguments& args) {
    double channel[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const CssValue& v = args.channels[i];
        if (v.kind == CssValue::Kind::Dimension)
            return std::nullopt;
        const double value = v.kind == CssValue::Kind::None      ? 0
                             : v.kind == CssValue::Kind::Percent ? v.value * 255 / 100
                                                                 : v.value;
        channel[i] = RoundHalfAway(std::clamp(value, 0.0, 255.0));
    }
    return ColorTriple{channel[0], channel[1], channel[2]};
}

// A hue in degrees: unitless, deg, turn, rad or grad; "none" is 0.
std::optional<double> cssHue(const CssValue& v) {
    double degrees = 0;
    switch (v.kind) {
        case CssValue::Kind::None:
            return 0.0;
        case CssValue::Kind::Number:
            degrees = v.value;
            break;
        case CssValue::Kind::Percent:
            return std::nullopt;
        case CssValue::Kind::Dimension:
            if (v.unit == "deg") {
                degrees = v.value;
            } else if (v.unit == "turn") {
                degrees = v.value * 360;
            } else if (v.unit == "rad") {
                degrees = v.value * 180 / std::numbers::pi;
            } else if (v.unit == "grad") {
                degrees = v.value * 360 / 400;
            } else {
                return std::nullopt;
            }
            break;
    }
    if (!std::isfinite(degrees))
        return std::nullopt;
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

// Saturation or lightness of hsl() in percent, clamped to 0..100; a plain number counts as percent.
std::optional<double> cssHslPercent(const CssValue& v) {
    if (v.kind == CssValue::Kind::Dimension)
        return std::nullopt;
    return v.kind == CssValue::Kind::None ? 0.0 : std::clamp(v.value, 0.0, 100.0);
}

std::optional<ColorTriple> cssHsl(const CssArguments& args) {
    const std::optional<double> hue = cssHue(args.channels[0]);
    const std::optional<double> saturation = cssHslPercent(args.channels[1]);
    const std::optional<double> lightness = cssHslPercent(args.channels[2]);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    const double s = *saturation / 100;
    const double l = *lightness / 100;
    const auto f = [&](double n) {
        const double k = std::fmod(n + *hue / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return ColorTriple{static_cast<double>(RoundHalfAway(f(0) * 255)),
                       static_cast<double>(RoundHalfAway(f(8) * 255)),
                       static_cast<double>(RoundHalfAway(f(4) * 255))};
}

std::optional<ColorTriple> cssOklch(const CssArguments& args) {
    const CssValue& l = args.channels[0];
    const CssValue& c = args.channels[1];
    // The comma form is refused, and so is a unit on the lightness or the chroma.
    if (args.commas || l.kind == CssValue::Kind::Dimension || c.kind == CssValue::Kind::Dimension)
        return std::nullopt;
    const std::optional<double> hue = cssHue(args.channels[2]);
    if (!hue)
        return std::nullopt;
    // 100% is a lightness of 1 and a chroma of 0.4.
    const double lightness = l.kind == CssValue::Kind::None      ? 0
                             : l.kind == CssValue::Kind::Percent ? l.value / 100
                                                                 : l.value;
    // For example, oklch(50% 50% 180) becomes a lightness of 0.5, a chroma of 0.2 and a hue of
    // 180.
    const double chroma = c.kind == CssValue::Kind::None      ? 0
                          : c.kind == CssValue::Kind::Percent ? c.value * 0.4 / 100
                                                              : c.value;
    // Lightness is kept within 0..1 and a negative chroma becomes 0 before the conversion.
    return fromInts(oklchToSrgb8(ColorTriple{std::clamp(lightness, 0.0, 1.0), std::max(chroma, 0.0), *hue}));
}

// The colour of a function called `name` whose arguments start at `pos`, and where the call ends.
std::optional<ColorTriple> readCssFunction(std::string_view name, std::string_view text, std::size_t pos,
                                           CssArguments& args) {
    // The name is matched in any letter case. rgba and hsla are read exactly like rgb and hsl, so
    // their alpha follows the same rules.
    const std::string lower = lowerAscii(name);
    const bool rgb = lower == "rgb" || lower == "rgba";
    const bool hsl = lower == "hsl" || lower == "hsla";
    const bool oklch = lower == "oklch";
    if (!rgb && !hsl && !oklch)
        return std::nullopt;
    std::optional<CssArguments> read = readCssArguments(text, pos);
    if (!read)
        return std::nullopt;
    args = std::move(*read);
    return rgb ? cssRgb(args) : hsl ? cssHsl(args) : cssOklch(args);
}

// The line of a position, counted forwards as the reader moves on.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    std::size_t lineOf(std::size_t pos) {
        for (; m_pos < pos && m_pos < m_text.size(); ++m_pos) {
            if (m_text[m_pos] == '\n')
                ++m_line;
        }
        return m_line;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 0;
};

// Finds colours anywhere in the text, not only in declarations. Named colours such as red give
// nothing.
void readCss(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Css;
    const std::string stored = withoutCssComments(bytes);
    const std::string_view text = stored;
    PaletteReader reader(result);
    LineCounter lines(text);
    // The custom property whose value is being read (empty outside one), and those that gave a colour.
    std::string property;
    std::set<std::string, std::less<>> coloredProperties;
    const auto add = [&](const ColorTriple& color) {
        // A colour from "--x-oklch" is skipped when "--x" already gave one. Chromavo's own export
        // writes each colour both ways, so reading it back gives ten colours, not twenty.
        if (property.ends_with(kOklchSuffix) && coloredProperties.contains(std::string_view(property).substr(
                                                    0, property.size() - kOklchSuffix.size())))
            return;
        if (!property.empty())
            coloredProperties.insert(property);
        reader.add(color);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A '#' or letter inside a word that was passed over must not start a new token: "a#fff"
        // is not a colour.
        const bool afterIdentifier = i > 0 && isIdentifierChar(text[i - 1]);
        // These end a declaration, so colours after them no longer belong to the custom property.
        if (c == ';' || c == '{' || c == '}') {
            property.clear();
            ++i;
        } else if (c == '#' && !afterIdentifier) {
            std::size_t end = i + 1;
            while (end < text.size() && isHexDigit(text[end]))
                ++end;
            const std::string_view digits = text.substr(i + 1, end - i - 1);
            // An id selector such as #header or #add-button is not a colour.
            const bool colour =
                (end == text.size() || !isIdentifierChar(text[end])) &&
                (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8);
            if (!colour) {
                ++i;
                continue;
            }
            // Three or four digits are doubled, so "#abc" and "#abcd" both become "aabbcc". Eight
            // digits keep their first six.
            std::string six;
            if (digits.size() >= 6) {
                six = digits.substr(0, 6);
            } else {
                for (std::size_t k = 0; k < 3; ++k)
                    six.append(2, digits[k]);
            }
            if (digits.size() == 4 || digits.size() == 8)
                result.warnings.push_back(line(lines.lineOf(i)) + "the alpha of #" + std::string(digits) +
                                          " is dropped");
            add(fromHex(six));
            i = end;
        } else if (isIdentifierChar(c) && !afterIdentifier) {
            std::size_t end = i;
            while (end < text.size() && isIdentifierChar(text[end]))
                ++end;
            const std::string_view word = text.substr(i, end - i);
            const std::size_t next = skipCssBlanks(text, end);
            // A custom property name followed by ':' becomes the current property, and scanning
            // goes on after the colon.
            if (word.starts_with("--") && next < text.size() && text[next] == ':') {
                property = word;
                i = next + 1;
                continue;
            }
            CssArguments args;
            // A call needs '(' directly after the name; "rgb (" is not one.
            const std::optional<ColorTriple> color = end < text.size() && text[end] == '('
                                                         ? readCssFunction(word, text, end + 1, args)
                                                         : std::nullopt;
            if (!color) {
                // A malformed call is passed over; what its parentheses hold is read as any other text.
                i = end;
                continue;
            }
            // The warning quotes the whole call on one line, from its name to its ")".
            if (args.alpha)
                result.warnings.push_back(line(lines.lineOf(i)) + "the alpha of " +
                                          oneLine(std::string(text.substr(i, args.end - i))) + " is dropped");
            add(*color);
            // Moves past the ")", so the call's arguments are not scanned again.
            i = args.end;
        } else {
            ++i;
        }
    }
    reader.finish();
}

// "oklch(L% C H)" of the rounded channels.
std::string oklchText(const ColorTriple& color) {
    // Works from the channels rounded to integers, so a fractional channel gives the same oklch()
    // as its rounded value.
    const ColorTriple lch = oklabToOklch(srgbToOklab(fromInts(roundTriple(color))));
    return "oklch(" + fixedDecimals(RoundHalfAway(lch.x * 10000), 2) + "% " + formatRounded(lch.y, 4) + " " +
           formatOklchHue(lch) + ")";
}

bool hasGplHeader(std::string_view bytes) {
    // Only the first line is looked at; without a newline, the whole input is that line.
    return trimBlanks(bytes.substr(0, bytes.find('\n'))).starts_with(kGplHeader);
}

// Lets a colour-set file be refused by name instead of being misread as a hex list or CSS.
bool isColorSetFile(std::string_view bytes) {
    return trimBlanks(bytes.substr(0, bytes.find('\n'))) == kColorSetMagic;
}

}  // namespace

// Only these exact lower-case names are accepted; "GPL" gives nothing.
std::optional<PaletteFormat> parsePaletteFormat(std::string_view name) {
    if (name == "gpl")
        return PaletteFormat::Gpl;
    if (name == "css")
        return PaletteFormat::Css;
    if (name == "hex")
        return PaletteFormat::Hex;
    if (name == "ase")
        return PaletteFormat::Ase;
    return std::nullopt;
}

// Every format writes all ten set colours, and the title is decoded from code page 932 with U+FFFD
// for bad bytes. The GPL title is kept on one line so it cannot break the "Name:" line. CSS writes
// each colour twice, as a web code and as oklch(), and readCss reads that pair back as one colour.
std::string exportPalette(const ColorSet& set, PaletteFormat format) {
    if (format == PaletteFormat::Ase) {
        std::vector<AseEntry> entries;
        for (std::size_t i = 0; i < kSetColorCount; ++i)
            entries.push_back({colorName(i, set.setColors[i]), set.setColors[i]});
        return writeAse(cp932ToUtf8Lossy(set.setTitle), entries);
    }
    std::string out;
    if (format == PaletteFormat::Gpl)
        out = "GIMP Palette\nName: " + oneLine(cp932ToUtf8Lossy(set.setTitle)) + "\nColumns: 10\n#\n";
    if (format == PaletteFormat::Css)
        out = ":root {\n";
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        const ColorTriple& color = set.setColors[i];
        const std::string code = FormatWebCode(color);
        const std::string number = std::to_string(i + 1);
        switch (format) {
            case PaletteFormat::Gpl: {
                const IntTriple v = roundTriple(color);
                char channels[48];
                // "%3d" pads each channel to three places: 255, 0, 12 becomes "255   0  12"
                // followed by a tab and the colour's name.
                std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", v[0], v[1], v[2]);
                out += channels + colorName(i, color) + "\n";
                break;
            }
            case PaletteFormat::Css:
                out += "  --chromavo-" + number + ": " + code + ";\n";
                out += "  --chromavo-" + number + std::string(kOklchSuffix) + ": " + oklchText(color) + ";\n";
                break;
            case PaletteFormat::Hex:
                out += code + "\n";
                break;
            case PaletteFormat::Ase:  // written whole above
                break;
        }
    }
    if (format == PaletteFormat::Css)
        out += "}\n";
    return out;
}

// ASE is chosen by signature or by the .ase extension. A .gpl file without a header still goes to
// the GPL reader and gets its error. A colour-set file is refused before the CSS or hex readers
// can misread it. An unknown extension is tried as a hex list first, and on failure as CSS when
// the bytes contain a '{'. So "#112233\nfoo" without an extension ends with the generic error.
PaletteImport importPalette(std::string_view bytes, std::string_view fileName) {
    PaletteImport result;
    const std::string extension = extensionOf(fileName);
    // A swatch exchange file is binary: a byte-order mark before it makes it no such file.
    const bool ase = hasAseSignature(bytes) || extension == ".ase";
    // The byte-order mark is removed only from text formats, before the first-line checks that
    // need to see the header.
    if (!ase && bytes.starts_with(kBom))
        bytes.remove_prefix(kBom.size());
    if (ase) {
        readAse(bytes, result);
    } else if (hasGplHeader(bytes) || extension == ".gpl") {
        readGpl(bytes, result);
    } else if (isColorSetFile(bytes)) {
        result.error = "a colour set, not a palette";
    } else if (extension == ".css") {
        readCss(bytes, result);
    } else if (extension == ".hex" || extension == ".txt") {
        readHexList(bytes, result);
    } else if (!readHexList(bytes, result)) {
        // The failed hex attempt left its format, its colours and its error behind; these must go
        // before CSS is tried.
        result = PaletteImport{};
        if (bytes.find('{') != std::string_view::npos) {
            readCss(bytes, result);
        } else {
            result.error = "not a palette: neither a GIMP palette, CSS nor a list of #RRGGBB codes";
        }
    }
    // A failed import never hands on colours, even those read before the error.
    if (!result.ok()) {
        result.colors.clear();
        result.totalColors = 0;
    }
    return result;
}

// Starts from a default ColorSet: places the palette does not fill keep their default colours and
// hues, and an empty title keeps the default title. Each copied colour's hue is set from RgbToHsb
// as well.
ColorSet makePaletteColorSet(const PaletteImport& palette) {
    ColorSet set;
    for (std::size_t i = 0; i < palette.colors.size() && i < kSetColorCount; ++i) {
        set.setColors[i] = palette.colors[i];
        set.setColorHue[i] = RgbToHsb(palette.colors[i]).x;
    }
    if (!palette.title.empty())
        set.setTitle = palette.title;
    return set;
}

}  // namespace chromavo
