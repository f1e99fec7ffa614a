#include "document/palette.h"

#include <charconv>
#include <cstdio>

#include "colour/complements.h"
#include "colour/conversions.h"
#include "document/cp932.h"

namespace chromavo {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kGplHeader = "GIMP Palette";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

bool IsIdentifierChar(char c) {
    return IsHexDigit(c) || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_' || c == '-';
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The lines of the bytes, each without its LF (a CR before it is removed by Trim where it matters).
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// ".gpl", ".css", ... of the file name's last part, lower-cased; empty when it has none.
std::string Extension(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string() : LowerAscii(fileName.substr(dot));
}

ColorTriple FromHex(std::string_view sixDigits) {
    double channel[3];
    for (int i = 0; i < 3; ++i)
        channel[i] = 16 * HexValue(sixDigits[2 * i]) + HexValue(sixDigits[2 * i + 1]);
    return {channel[0], channel[1], channel[2]};
}

std::string Line(std::size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

class PaletteReader {
public:
    explicit PaletteReader(PaletteImport& result) : m_result(result) {}

    void add(const ColorTriple& color) {
        if (m_result.colors.size() < kSetColorCount)
            m_result.colors.push_back(color);
        ++m_count;
    }

    // The error for a palette without colours, the warning for one with too many.
    void finish() {
        if (!m_result.ok())
            return;
        if (m_count == 0) {
            m_result.error = "no colours";
            m_result.colors.clear();
        } else if (m_count > kSetColorCount) {
            m_result.warnings.push_back(std::to_string(m_count) + " colours: only the first " +
                                        std::to_string(kSetColorCount) + " are used");
        }
    }

private:
    PaletteImport& m_result;
    std::size_t m_count = 0;
};

// One whole decimal integer with an optional sign.
bool ReadInt(std::string_view token, int& value) {
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size() && !token.empty();
}

// Control bytes would end the title line of a colour-set file; they become spaces.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return text;
}

// The next run of characters that are not blanks, taken off the front of `text`.
std::string_view NextToken(std::string_view& text) {
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t')
        ++end;
    const std::string_view token = text.substr(0, end);
    text.remove_prefix(end);
    return token;
}

void ReadGpl(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Gpl;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty() || !Trim(lines[0]).starts_with(kGplHeader)) {
        result.error = "not a GIMP palette: the first line is not \"GIMP Palette\"";
        return;
    }
    PaletteReader reader(result);
    std::string name;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view rest = Trim(lines[i]);
        if (rest.empty() || rest.front() == '#')
            continue;
        if (rest.starts_with("Name:")) {
            name = Trim(rest.substr(5));
            continue;
        }
        if (rest.starts_with("Columns:"))
            continue;
        int rgb[3];
        for (int& channel : rgb) {
            if (!ReadInt(NextToken(rest), channel)) {
                result.error = Line(i) + "expected a colour \"R G B name\"";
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
            result.warnings.push_back(Line(i) + "channel outside 0..255 clamped");
        reader.add(ColorTriple{static_cast<double>(rgb[0]), static_cast<double>(rgb[1]),
                               static_cast<double>(rgb[2])});
    }
    reader.finish();
    if (!result.ok() || name.empty())
        return;
    const std::optional<std::string> title = Utf8ToCp932(OneLine(std::string(name)));
    if (!title) {
        result.warnings.push_back("the palette name cannot be written in code page 932: no set title");
        return;
    }
    result.title = CutText(*title);
    if (result.title.size() < title->size())
        result.warnings.push_back("the palette name is cut to 254 bytes");
}

// A list of web codes; false with the error set at the first line that is not one.
bool ReadHexList(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Hex;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    PaletteReader reader(result);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view code = Trim(lines[i]);
        if (code.empty())
            continue;
        if (code.front() == '#')
            code.remove_prefix(1);
        bool valid = code.size() == 6;
        for (char c : code)
            valid = valid && IsHexDigit(c);
        if (!valid) {
            result.error = Line(i) + "not a colour code #RRGGBB";
            return false;
        }
        reader.add(FromHex(code));
    }
    reader.finish();
    return result.ok();
}

// The bytes with each comment /* ... */ blanked out, so that line numbers stay.
std::string WithoutCssComments(std::string_view bytes) {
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

void ReadCss(std::string_view bytes, PaletteImport& result) {
    result.format = PaletteFormat::Css;
    const std::string text = WithoutCssComments(bytes);
    PaletteReader reader(result);
    std::size_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line;
        if (text[i] != '#' || (i > 0 && IsIdentifierChar(text[i - 1])))
            continue;
        std::size_t end = i + 1;
        while (end < text.size() && IsHexDigit(text[end]))
            ++end;
        // An id selector such as #header or #add-button is not a colour.
        if (end < text.size() && IsIdentifierChar(text[end]))
            continue;
        const std::string_view digits = std::string_view(text).substr(i + 1, end - i - 1);
        std::string six;
        if (digits.size() == 6 || digits.size() == 8) {
            six = digits.substr(0, 6);
        } else if (digits.size() == 3 || digits.size() == 4) {
            for (int k = 0; k < 3; ++k)
                six.append(2, digits[static_cast<std::size_t>(k)]);
        } else {
            continue;
        }
        if (digits.size() == 4 || digits.size() == 8)
            result.warnings.push_back(Line(line) + "the alpha of #" + std::string(digits) + " is dropped");
        reader.add(FromHex(six));
        i = end - 1;
    }
    reader.finish();
}

bool HasGplHeader(std::string_view bytes) {
    return Trim(bytes.substr(0, bytes.find('\n'))).starts_with(kGplHeader);
}

bool IsColorSetFile(std::string_view bytes) {
    return Trim(bytes.substr(0, bytes.find('\n'))) == "cst";
}

// The name of a GIMP palette on one line.

}  // namespace

std::optional<PaletteFormat> ParsePaletteFormat(std::string_view name) {
    if (name == "gpl")
        return PaletteFormat::Gpl;
    if (name == "css")
        return PaletteFormat::Css;
    if (name == "hex")
        return PaletteFormat::Hex;
    return std::nullopt;
}

std::string ExportPalette(const ColorSet& set, PaletteFormat format) {
    std::string out;
    if (format == PaletteFormat::Gpl)
        out = "GIMP Palette\nName: " + OneLine(Cp932ToUtf8Lossy(set.setTitle)) + "\nColumns: 10\n#\n";
    if (format == PaletteFormat::Css)
        out = ":root {\n";
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        const ColorTriple& color = set.setColors[i];
        const std::string code = FormatWebCode(color);
        const std::string number = std::to_string(i + 1);
        switch (format) {
            case PaletteFormat::Gpl: {
                const IntTriple v = RoundTriple(color);
                char channels[48];
                std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", v[0], v[1], v[2]);
                out += channels + ("色" + number) + " " + code + "\n";
                break;
            }
            case PaletteFormat::Css:
                out += "  --chromavo-" + number + ": " + code + ";\n";
                break;
            case PaletteFormat::Hex:
                out += code + "\n";
                break;
        }
    }
    if (format == PaletteFormat::Css)
        out += "}\n";
    return out;
}

PaletteImport ImportPalette(std::string_view bytes, std::string_view fileName) {
    PaletteImport result;
    if (bytes.starts_with(kBom))
        bytes.remove_prefix(kBom.size());
    const std::string extension = Extension(fileName);
    if (HasGplHeader(bytes) || extension == ".gpl") {
        ReadGpl(bytes, result);
    } else if (IsColorSetFile(bytes)) {
        result.error = "a colour set, not a palette";
    } else if (extension == ".css") {
        ReadCss(bytes, result);
    } else if (extension == ".hex" || extension == ".txt") {
        ReadHexList(bytes, result);
    } else if (!ReadHexList(bytes, result)) {
        result = PaletteImport{};
        if (bytes.find('{') != std::string_view::npos) {
            ReadCss(bytes, result);
        } else {
            result.error = "not a palette: neither a GIMP palette, CSS nor a list of #RRGGBB codes";
        }
    }
    if (!result.ok())
        result.colors.clear();
    return result;
}

ColorSet MakePaletteColorSet(const PaletteImport& palette) {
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
