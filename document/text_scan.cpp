#include "document/text_scan.h"

#include <locale.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace chromavo {

namespace {

// A decimal number too large or too small for a double, as strtod gives it (infinity or zero), in the C
// locale.
double outOfRangeNumber(std::string_view token) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string text(token);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// How many of the eight bytes, from the first in memory on, are decimal digits, and their value in
// `digits` (the bytes are taken little-endian, as they lie in memory).
int leadingDigits(std::uint64_t bytes, std::uint64_t& digits) {
    const std::uint64_t values = bytes - 0x3030303030303030u;
    // A byte that is not a digit has its high bit set after one of the two steps.
    const std::uint64_t notDigits = ((values + 0x7676767676767676u) | values) & 0x8080808080808080u;
    const int count = notDigits == 0 ? 8 : std::countr_zero(notDigits) / 8;
    if (count == 0)
        return 0;
    // The digits moved to the high bytes; the low bytes become leading zeros. Then eight digits at once.
    std::uint64_t v = count == 8 ? values : values << (8 * (8 - count));
    v = (v * 10) + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * 0x000F424000000064u) +
         (((v >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >> 32;
    digits = v;
    return count;
}

// The common written form, digits with an optional decimal point and no exponent, when it has at most 15
// significant digits: both integer and power of ten are then exact doubles, so one division rounds as strtod
// does. Gives the length read, or 0 when the text needs the full parser.
std::size_t plainDecimal(const char* first, const char* last, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = first;
    std::uint64_t digits = 0;
    int count = 0;
    for (; p < last && count < 16; ++p, ++count) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9)
            break;
        digits = digits * 10 + d;
    }
    int decimals = 0;
    if (p < last && *p == '.') {
        ++p;
        // Written numbers carry seven decimals: eight bytes at a time where the text has them.
        while (last - p >= 8 && count <= 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, p, sizeof bytes);
            std::uint64_t part = 0;
            const int n = leadingDigits(bytes, part);
            static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
            digits = digits * kScale[n] + part;
            p += n;
            count += n;
            decimals += n;
            if (n < 8)
                break;
        }
        for (; p < last && count < 16; ++p, ++count, ++decimals) {
            const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (d > 9)
                break;
            digits = digits * 10 + d;
        }
    }
    if (count == 0 || count > 15)
        return 0;
    if (p < last && (isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E'))
        return 0;
    value = static_cast<double>(digits) / kPowers[decimals];
    return static_cast<std::size_t>(p - first);
}

}  // namespace

void Scanner::skipSpace() {
    while (m_pos < m_bytes.size() && isCSpace(m_bytes[m_pos]))
        ++m_pos;
}

std::string_view Scanner::word() {
    skipSpace();
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && !isCSpace(m_bytes[m_pos]))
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
    if (const std::size_t length = plainDecimal(first, last, value)) {
        m_pos = p + length;
        return negative ? -value : value;
    }
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        value = outOfRangeNumber(std::string_view(first, static_cast<std::size_t>(end - first)));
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
    if (p >= m_bytes.size() || !isDigit(m_bytes[p]))
        return std::nullopt;
    long long value = 0;
    for (; p < m_bytes.size() && isDigit(m_bytes[p]); ++p) {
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
        started = !isCSpace(m_bytes[i]);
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

std::optional<int> leadingInt(std::string_view text) {
    return Scanner(text).integer();
}

std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    Scanner in(bytes);
    while (const std::optional<std::string_view> line = in.line())
        lines.push_back(*line);
    return lines;
}

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace chromavo
