#include "document/color_set_file.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {

namespace {

constexpr std::string_view kNewline = "\r\n";
constexpr std::string_view kMagic = "cst";
constexpr std::string_view kAuthorPrefix = "Name : ";
constexpr std::string_view kTitlePrefix = "For  : ";
constexpr std::string_view kPageAuthorPrefix = "Match : ";
constexpr std::string_view kPageTitlePrefix = " ";
constexpr std::array<const char*, kSlotCount> kSlotNames = {"S2L", "S2R", "S3L", "S3C", "S3R"};
constexpr std::array<char, 3> kRgbNames = {'R', 'G', 'B'};
constexpr std::array<const char*, 3> kAdjustNames = {"dH", "dS", "dB"};

// ---- writing

__extension__ using Wide = unsigned __int128;

// Seven decimals of a finite value below 1e9, rounded as printf rounds the exact binary value (ties to even).
// The value is m * 2^-k with m below 2^53, so m * 10^7 fits in 128 bits and the rounding is exact integer
// work.
char* FixedSevenDecimals(char* out, double value) {
    constexpr unsigned long long kScale = 10000000;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // at least 24 below 1e9
    unsigned long long scaled = 0;
    if (shift < 100) {
        const Wide product = static_cast<Wide>(mantissa) * kScale;
        const Wide rest = product & ((static_cast<Wide>(1) << shift) - 1);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        scaled = static_cast<unsigned long long>(product >> shift);
        if (rest > half || (rest == half && (scaled & 1)))
            ++scaled;
    }
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 20, scaled / kScale).ptr;
    *out++ = '.';
    unsigned long long decimals = scaled % kScale;
    for (int i = 6; i >= 0; --i, decimals /= 10)
        out[i] = static_cast<char>('0' + decimals % 10);
    return out + 7;
}

// printf's "%<width>.7lf" (with the space flag when `signSpace`) as the C locale has it, whatever the process
// locale.
void AppendFixed(std::string& out, double value, std::size_t width, bool signSpace) {
    char buffer[400];  // the largest double has 309 integer digits
    char* const digits = buffer + 1;
    char* end;
    if (std::isfinite(value) && std::fabs(value) < 1e9) {
        end = FixedSevenDecimals(digits, value);
    } else {
        const std::to_chars_result result =
            std::to_chars(digits, std::end(buffer), value, std::chars_format::fixed, 7);
        if (result.ec != std::errc{})
            return;
        end = result.ptr;
    }
    char* start = digits;
    if (signSpace && *digits != '-')
        *--start = ' ';
    const std::size_t length = static_cast<std::size_t>(end - start);
    if (length < width)
        out.append(width - length, ' ');
    out.append(start, length);
}

// printf's "%<width>d".
void AppendInt(std::string& out, int value, std::size_t width) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value);
    if (error != std::errc{})
        return;
    const std::size_t length = static_cast<std::size_t>(end - buffer);
    if (length < width)
        out.append(width - length, ' ');
    out.append(buffer, length);
}

// A text ends at a NUL, CR or LF byte: past one it could not be read back as it was.
std::string_view UpToTextEnd(std::string_view text) {
    for (const char end : {'\0', '\r', '\n'})
        text = text.substr(0, text.find(end));
    return text;
}

void AppendTextLine(std::string& out, std::string_view prefix, std::string_view text) {
    out += prefix;
    out += cutText(UpToTextEnd(text));
    out += kNewline;
}

std::string WriteBytes(const ColorSet& set, const std::array<ColorTriple, kSetColorCount>& colors) {
    const int pageCount = std::clamp(set.pageCount, 0, kMaxPages);
    std::string out;
    out.reserve(1024 + static_cast<std::size_t>(pageCount) * 800);
    out += kMagic;
    out += kNewline;
    for (const ColorTriple& c : colors) {
        AppendFixed(out, c.x, 11, false);
        out += ", ";
        AppendFixed(out, c.y, 11, false);
        out += ", ";
        AppendFixed(out, c.z, 11, false);
        out += kNewline;
    }
    AppendTextLine(out, kAuthorPrefix, set.setAuthor);
    AppendTextLine(out, kTitlePrefix, set.setTitle);
    for (int p = 0; p < pageCount; ++p) {
        const SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        AppendTextLine(out, kPageAuthorPrefix, page.pageAuthor);
        AppendTextLine(out, kPageTitlePrefix, page.pageTitle);
        for (int s = 0; s < kSlotCount; ++s) {
            out += s == 0 ? " " : ", ";
            AppendInt(out, page.slotColor[static_cast<std::size_t>(s)], 2);
        }
        out += kNewline;
        for (const FineAdjust& a : page.fineAdjust) {
            out += " (";
            AppendFixed(out, a.x, 12, true);
            out += ", ";
            AppendFixed(out, a.y, 12, true);
            out += ", ";
            AppendFixed(out, a.z, 12, true);
            out += ")";
            out += kNewline;
        }
    }
    return out;
}

// ---- reading

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Number(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value);
    if (error != std::errc{})
        return "?";
    return std::string(buffer, end);
}

// A decimal number too large or too small for a double, as strtod gives it (infinity or zero), in the C
// locale.
double OutOfRangeNumber(std::string_view token) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string text(token);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// The common written form, digits with an optional decimal point and no exponent, when it has at most 15
// significant digits: both integer and power of ten are then exact doubles, so one division rounds as strtod
// does. Gives the length read, or 0 when the text needs the full parser.
std::size_t PlainDecimal(std::string_view text, double& value) {
    constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    long long digits = 0;
    int count = 0;
    int decimals = 0;
    for (; i < text.size() && IsDigit(text[i]) && count < 16; ++i, ++count)
        digits = digits * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]) && count < 16; ++i, ++count, ++decimals) {
            digits = digits * 10 + (text[i] - '0');
        }
    }
    if (count == 0 || count > 15)
        return 0;
    if (i < text.size() && (IsDigit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E'))
        return 0;
    value = static_cast<double>(digits) / kPowers[decimals];
    return i;
}

// Reads the bytes as the C library's scanf and fgets would, on bytes only: every separator is below 0x40, so
// a second byte of a double-byte character is never taken for one.
class Scanner {
public:
    explicit Scanner(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    void skipSpace();
    // scanf's "%s".
    std::string_view word();
    bool literal(char c);
    // scanf's "%lf": optional sign, decimals, exponent, "inf", "infinity" or "nan".
    std::optional<double> number();
    // scanf's "%d", saturated at the limits of int.
    std::optional<int> integer();
    // fgets' whole line without its LF and a CR before it; nothing at the end of the bytes.
    std::optional<std::string_view> line();
    // After a scan broke off: drops the rest of the line when the scan had already taken something from it.
    bool dropBrokenLine();
    std::size_t position() const { return m_pos; }
    // 1-based number of the line that holds the byte at `at`; counted only when a note needs it, and from the
    // last one counted, so that notes on a long file stay cheap.
    int lineOf(std::size_t at);

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_countedPos = 0;
    int m_countedLine = 1;
};

void Scanner::skipSpace() {
    while (m_pos < m_bytes.size() && IsSpace(m_bytes[m_pos]))
        ++m_pos;
}

std::string_view Scanner::word() {
    skipSpace();
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && !IsSpace(m_bytes[m_pos]))
        ++m_pos;
    return m_bytes.substr(start, m_pos - start);
}

bool Scanner::literal(char c) {
    if (atEnd() || m_bytes[m_pos] != c)
        return false;
    ++m_pos;
    return true;
}

std::optional<double> Scanner::number() {
    skipSpace();
    std::size_t p = m_pos;
    bool negative = false;
    if (p < m_bytes.size() && (m_bytes[p] == '+' || m_bytes[p] == '-'))
        negative = m_bytes[p++] == '-';
    if (p >= m_bytes.size() || m_bytes[p] == '+' || m_bytes[p] == '-')
        return std::nullopt;
    const char* const first = m_bytes.data() + p;
    const char* const last = m_bytes.data() + m_bytes.size();
    double value = 0;
    if (const std::size_t length =
            PlainDecimal(std::string_view(first, static_cast<std::size_t>(last - first)), value)) {
        m_pos = p + length;
        return negative ? -value : value;
    }
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        value = OutOfRangeNumber(std::string_view(first, static_cast<std::size_t>(end - first)));
    }
    m_pos = static_cast<std::size_t>(end - m_bytes.data());
    return negative ? -value : value;
}

std::optional<int> Scanner::integer() {
    skipSpace();
    std::size_t p = m_pos;
    bool negative = false;
    if (p < m_bytes.size() && (m_bytes[p] == '+' || m_bytes[p] == '-'))
        negative = m_bytes[p++] == '-';
    if (p >= m_bytes.size() || !IsDigit(m_bytes[p]))
        return std::nullopt;
    long long value = 0;
    for (; p < m_bytes.size() && IsDigit(m_bytes[p]); ++p) {
        if (value <= INT_MAX)
            value = value * 10 + (m_bytes[p] - '0');
    }
    m_pos = p;
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<std::string_view> Scanner::line() {
    if (atEnd())
        return std::nullopt;
    const std::size_t newline = m_bytes.find('\n', m_pos);
    const std::size_t end = newline == std::string_view::npos ? m_bytes.size() : newline;
    std::string_view text = m_bytes.substr(m_pos, end - m_pos);
    m_pos = newline == std::string_view::npos ? end : end + 1;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

bool Scanner::dropBrokenLine() {
    if (m_pos == 0 || atEnd())
        return false;
    const std::size_t previousNewline = m_bytes.rfind('\n', m_pos - 1);
    const std::size_t lineStart = previousNewline == std::string_view::npos ? 0 : previousNewline + 1;
    bool started = false;
    for (std::size_t i = lineStart; i < m_pos && !started; ++i)
        started = !IsSpace(m_bytes[i]);
    if (!started)
        return false;
    line();
    return true;
}

int Scanner::lineOf(std::size_t at) {
    at = std::min(at, m_bytes.size());
    const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_countedPos));
    const auto to = m_bytes.begin() + static_cast<std::ptrdiff_t>(std::max(at, m_countedPos));
    const int newlines = static_cast<int>(std::count(from, to, '\n'));
    m_countedLine += at >= m_countedPos ? newlines : -newlines;
    m_countedPos = at;
    return m_countedLine;
}

struct ScanResult {
    int assigned = 0;
    bool complete = false;
};

// "%lf, %lf, %lf\n", or " (%lf, %lf, %lf)\n" when `parenthesised`.
ScanResult ScanTriple(Scanner& in, std::array<double, 3>& values, bool parenthesised) {
    if (parenthesised) {
        in.skipSpace();
        if (!in.literal('('))
            return {0, false};
    }
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !in.literal(','))
            return {i, false};
        const std::optional<double> value = in.number();
        if (!value)
            return {i, false};
        values[static_cast<std::size_t>(i)] = *value;
    }
    if (parenthesised && !in.literal(')'))
        return {3, false};
    in.skipSpace();
    return {3, true};
}

// " %d, %d, %d, %d, %d\n".
ScanResult ScanColorNumbers(Scanner& in, std::array<int, kSlotCount>& values) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (i > 0 && !in.literal(','))
            return {i, false};
        const std::optional<int> value = in.integer();
        if (!value)
            return {i, false};
        values[static_cast<std::size_t>(i)] = *value;
    }
    in.skipSpace();
    return {kSlotCount, true};
}

std::string PageNote(int pageIndex) {
    return "page " + std::to_string(pageIndex + 1) + ": ";
}

class ColorSetReader {
public:
    explicit ColorSetReader(std::string_view bytes) : m_in(bytes) {}
    ColorSetReadResult read();

private:
    bool readColors();
    void readSetTexts();
    void readPages();
    bool readPage(int pageIndex);
    void readAdjustment(int pageIndex, int slot);
    std::string readText(std::string_view line, std::size_t prefixLength, std::size_t at);
    void finishScan(const ScanResult& scan);
    void note(std::size_t at, const std::string& text);

    Scanner m_in;
    ColorSetReadResult m_result;
    ColorSet& m_set = m_result.colorSet;
};

ColorSetReadResult ColorSetReader::read() {
    if (m_in.word() != kMagic) {
        m_result.refusal = ColorSetRefusal::NoMagicWord;
        return std::move(m_result);
    }
    m_in.skipSpace();
    if (!readColors())
        return std::move(m_result);
    m_result.refusal = ColorSetRefusal::None;
    readSetTexts();
    if (m_set.pageCount != 0)
        readPages();
    return std::move(m_result);
}

bool ColorSetReader::readColors() {
    for (int i = 0; i < kSetColorCount; ++i) {
        const std::size_t at = m_in.position();
        std::array<double, 3> rgb{};
        if (ScanTriple(m_in, rgb, false).assigned < 3) {
            m_result.refusal = ColorSetRefusal::ColourUnreadable;
            m_result.unreadableColour = i + 1;
            return false;
        }
        for (std::size_t k = 0; k < rgb.size(); ++k) {
            double& v = rgb[k];
            if (!std::isnan(v) && v >= 0 && v <= 255)
                continue;
            const double clamped = std::isnan(v) || v < 0 ? 0 : 255;
            note(at, "colour " + std::to_string(i + 1) + " " + kRgbNames[k] + " " + Number(v) + " taken as " +
                         Number(clamped));
            v = clamped;
        }
        const ColorTriple color{rgb[0], rgb[1], rgb[2]};
        m_set.setColors[static_cast<std::size_t>(i)] = color;
        m_set.setColorHue[static_cast<std::size_t>(i)] = RgbToHsb(color).x;
    }
    return true;
}

void ColorSetReader::readSetTexts() {
    m_set.pageCount = 1;
    std::size_t at = m_in.position();
    std::optional<std::string_view> line = m_in.line();
    m_set.setAuthor = line ? readText(*line, kAuthorPrefix.size(), at) : std::string();
    if (m_set.setAuthor.empty()) {
        note(at, "no set author: placeholder used and no pages read");
        m_set.setAuthor = kSetAuthorPlaceholder;
        m_set.pageCount = 0;
    }
    at = m_in.position();
    line = m_in.line();
    m_set.setTitle = line ? readText(*line, kTitlePrefix.size(), at) : std::string();
    if (m_set.setTitle.empty()) {
        note(at, "no set title: placeholder used");
        m_set.setTitle = kSetTitlePlaceholder;
    }
}

void ColorSetReader::readPages() {
    int p = 0;
    while (m_set.pageCount < kMaxPages) {
        if (!readPage(p))
            return;
        ++p;
        m_set.pageCount = p;
    }
    m_in.skipSpace();
    if (!m_in.atEnd())
        note(m_in.position(), "more than 100 pages: the rest is ignored");
}

bool ColorSetReader::readPage(int pageIndex) {
    SchemePage& page = m_set.pages[static_cast<std::size_t>(pageIndex)];
    std::size_t at = m_in.position();
    const std::optional<std::string_view> authorLine = m_in.line();
    if (!authorLine)
        return false;
    if (authorLine->empty()) {
        m_in.skipSpace();
        if (!m_in.atEnd())
            note(at, "empty line ends the pages: the rest is ignored");
        return false;
    }
    page.pageAuthor = readText(*authorLine, kPageAuthorPrefix.size(), at);

    at = m_in.position();
    const std::optional<std::string_view> titleLine = m_in.line();
    if (titleLine) {
        page.pageTitle = readText(*titleLine, kPageTitlePrefix.size(), at);
    } else {
        note(at, PageNote(pageIndex) + "no title line");
        page.pageTitle.clear();
    }

    at = m_in.position();
    std::array<int, kSlotCount> numbers{};
    const ScanResult scan = ScanColorNumbers(m_in, numbers);
    if (scan.assigned < kSlotCount) {
        note(at, PageNote(pageIndex) + std::to_string(scan.assigned) +
                     " of 5 colour numbers read, the rest taken as 0");
    }
    finishScan(scan);
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        int& n = numbers[s];
        if (n >= 0 && n <= kSetColorCount)
            continue;
        note(at, PageNote(pageIndex) + "colour number " + std::to_string(n) + " of " + kSlotNames[s] +
                     " outside 0..10, taken as 0");
        n = 0;
    }
    page.slotColor = numbers;

    for (int s = 0; s < kSlotCount; ++s)
        readAdjustment(pageIndex, s);
    return true;
}

void ColorSetReader::readAdjustment(int pageIndex, int slot) {
    const std::size_t at = m_in.position();
    const char* const slotName = kSlotNames[static_cast<std::size_t>(slot)];
    std::array<double, 3> values{};
    const ScanResult scan = ScanTriple(m_in, values, true);
    if (scan.assigned < 3) {
        note(at, PageNote(pageIndex) + std::to_string(scan.assigned) + " of 3 adjustments of " + slotName +
                     " read, the rest taken as 0");
    }
    finishScan(scan);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (std::isfinite(values[k]))
            continue;
        note(at,
             PageNote(pageIndex) + kAdjustNames[k] + " of " + slotName + " not a finite number, taken as 0");
        values[k] = 0;
    }
    m_set.pages[static_cast<std::size_t>(pageIndex)].fineAdjust[static_cast<std::size_t>(slot)] =
        FineAdjust{values[0], values[1], values[2]};
}

std::string ColorSetReader::readText(std::string_view line, std::size_t prefixLength, std::size_t at) {
    if (line.size() <= prefixLength)
        return {};
    const std::string_view whole = line.substr(prefixLength);
    const std::string_view text = UpToTextEnd(whole);
    if (text.size() < whole.size())
        note(at, "text ends at a NUL or CR byte");
    if (text.size() > kMaxTextBytes)
        note(at, "text cut to 254 bytes");
    return cutText(text);
}

void ColorSetReader::finishScan(const ScanResult& scan) {
    if (scan.complete)
        return;
    const std::size_t at = m_in.position();
    if (m_in.dropBrokenLine())
        note(at, "rest of the line ignored");
}

void ColorSetReader::note(std::size_t at, const std::string& text) {
    m_result.notes.push_back("line " + std::to_string(m_in.lineOf(at)) + ": " + text);
}

}  // namespace

std::string writeColorSetBytes(const ColorSet& set) {
    return WriteBytes(set, set.setColors);
}

std::string writeComplementSetBytes(const ColorSet& set) {
    std::array<ColorTriple, kSetColorCount> complements;
    for (std::size_t i = 0; i < complements.size(); ++i)
        complements[i] = MakeComplements(set.setColors[i]).complement;
    return WriteBytes(set, complements);
}

ColorSetReadResult readColorSetBytes(std::string_view bytes) {
    return ColorSetReader(bytes).read();
}

std::string describeRefusal(const ColorSetReadResult& result) {
    switch (result.refusal) {
        case ColorSetRefusal::None:
            return {};
        case ColorSetRefusal::NoMagicWord:
            return "not a colour set: the first word is not \"cst\"";
        case ColorSetRefusal::ColourUnreadable:
            return "not a colour set: colour " + std::to_string(result.unreadableColour) + " cannot be read";
    }
    return {};
}

}  // namespace chromavo
