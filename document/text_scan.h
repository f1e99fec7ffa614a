#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Reading text as the C library's scanf and fgets read it, on bytes only: every separator is below 0x40, so
// a second byte of a double-byte character (code page 932) is never taken for one. The colour-set file, the
// settings file, the page field and the palettes all read through here.

namespace chromavo {

// White space as isspace() has it in the C locale: space, tab, LF, VT, FF, CR.
constexpr bool isCSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}
constexpr bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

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

// sscanf's "%d" at the start of the text (white space, sign, digits), saturated at the limits of int;
// nothing when no digit follows.
std::optional<int> leadingInt(std::string_view text);

// The text's lines, each without its LF and a CR before it.
std::vector<std::string_view> splitLines(std::string_view bytes);

// The text without the blanks (space, tab, CR, FF, VT) at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace chromavo
