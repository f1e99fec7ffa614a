/*
 * Converts text between UTF-8 and code page 932 through iconv, and checks UTF-8 well-formedness by
 * hand. A Converter owns one iconv descriptor and pushes input through a fixed stack buffer,
 * either stopping at the first byte it cannot convert or, in lossy mode, writing U+FFFD for that
 * byte and going on. The strict encoder converts and then decodes the result back, accepting only
 * a text that returns byte for byte. The lossy decoder falls back to passing ASCII through when
 * iconv cannot open the code page.
 */
#include "document/cp932.h"

#include <iconv.h>
#include <cerrno>

namespace chromavo {

namespace {

constexpr char kCp932[] = "CP932";
constexpr char kUtf8[] = "UTF-8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

class Converter {
public:
    // iconv_open yields (iconv_t)-1 on failure; valid() tests for exactly that, and the destructor
    // closes only a valid descriptor. Copying is deleted so that a descriptor is never closed
    // twice.
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`, appending to `out`; with `lossy`, undecodable bytes become U+FFFD one at a time.
    bool run(std::string_view in, std::string& out, bool lossy);

private:
    iconv_t m_cd;
};

bool Converter::run(std::string_view in, std::string& out, bool lossy) {
    // Neither direction more than triples the size (a half-width katakana byte is three UTF-8 bytes).
    char buffer[1024];
    // iconv takes a non-const char** for its input but does not write through it, so the cast only
    // fits the signature.
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // iconv moves inPtr and outPtr forward and lowers both counts even when it fails, so what
        // it produced before the failure is still appended next. errno is saved first because the
        // append could change it.
        const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1))
            continue;
        // The buffer filled up: the loop runs again with an empty buffer, and inLeft still holds
        // what is left.
        if (error == E2BIG)
            continue;
        // EILSEQ is a bad sequence and EINVAL a sequence cut off at the end of the input; any
        // other error, or either of these in strict mode, gives up.
        if ((error != EILSEQ && error != EINVAL) || !lossy)
            return false;
        out.append(kReplacement);
        // Only one byte is skipped, so a valid byte that follows an undecodable lead byte is tried
        // again as the start of the next character.
        ++inPtr;
        --inLeft;
        // Resets the conversion state before the retry.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// Nothing when the descriptor cannot be opened or any byte fails to convert.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
    Converter converter(to, from);
    std::string out;
    if (!converter.valid() || !converter.run(in, out, false))
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
    std::optional<std::string> encoded = Convert(kCp932, kUtf8, utf8);
    if (!encoded)
        return std::nullopt;
    // Both directions are stateless and go character by character, so one comparison checks every character.
    const std::optional<std::string> back = Convert(kUtf8, kCp932, *encoded);
    // Invalid UTF-8 already fails the first conversion; this step also refuses any character that
    // comes back as a different one.
    if (!back || *back != utf8)
        return std::nullopt;
    return encoded;
}

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
    return Convert(kUtf8, kCp932, cp932);
}

std::string cp932ToUtf8Lossy(std::string_view cp932) {
    Converter converter(kUtf8, kCp932);
    std::string out;
    if (!converter.valid()) {
        // Without the converter only ASCII can be trusted.
        for (char c : cp932) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else {
                out.append(kReplacement);
            }
        }
        return out;
    }
    // Any output made before a non-recoverable error is kept, so the result is always shown, even
    // if cut short.
    converter.run(cp932, out, true);
    return out;
}

bool isCp932Representable(std::string_view utf8) {
    return utf8ToCp932(utf8).has_value();
}

// Lead bytes C0, C1 and F5..FF are refused at once, because they can only begin overlong forms or
// values above U+10FFFF. The minimum catches the overlong forms that remain: E0 80 80 decodes to
// 0, below 0x800, and is refused. ED A0 80 decodes to U+D800, a surrogate, and F4 90 80 80 to
// 0x110000; both are refused too.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        char32_t code;
        char32_t minimum;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, code = c & 0x1F, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, code = c & 0x0F, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, code = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            // Every continuation byte must have the form 10xxxxxx.
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace chromavo
