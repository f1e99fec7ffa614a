#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chromavo {

// UTF-8 to code page 932 bytes. Nothing when the text is not valid UTF-8 or holds a character that code page
// 932 cannot hold as itself: the encoder maps some characters onto others (U+00A5 onto 0x5C, U+301C onto
// U+FF5E's 0x81 0x60, ...), and such a text would not read back as typed, so it is refused whole.
std::optional<std::string> utf8ToCp932(std::string_view utf8);

// Code page 932 bytes to UTF-8. Nothing when the bytes are not valid code page 932 (an undefined byte such as
// 0x80 or 0xFD, a second byte out of range, a lead byte at the end); nothing is guessed or dropped.
std::optional<std::string> cp932ToUtf8(std::string_view cp932);

// Like cp932ToUtf8, but each byte that cannot be decoded becomes U+FFFD, so that a text from any file can be
// shown.
std::string cp932ToUtf8Lossy(std::string_view cp932);

// Whether utf8ToCp932 accepts the text.
bool isCp932Representable(std::string_view utf8);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// First byte of a double-byte character.
inline bool isCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace chromavo
