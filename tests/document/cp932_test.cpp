#include "document/cp932.h"

#include <gtest/gtest.h>

#include <string>

#include "document/color_set.h"

namespace chromavo {
namespace {

struct EncodingCase {
    const char* utf8;
    std::string cp932;
};

// Characters whose second byte is 0x5C ('\') or that sit in the vendor rows, beside plain ASCII.
const EncodingCase kExactCases[] = {
    {"", ""},
    {"A\\~|[", "A\\~|["},
    {"\xE8\xA1\xA8", "\x95\x5C"},                      // 表
    {"\xE3\x82\xBD", "\x83\x5C"},                      // ソ
    {"\xE8\x83\xBD\xE5\x8D\x81", "\x94\x5C\x8F\x5C"},  // 能十
    {"\xEF\xBD\xB1", "\xB1"},                          // half-width ｱ
    {"\xEF\xBD\x9E", "\x81\x60"},                      // full-width ～ U+FF5E
    {"\xE2\x91\xA0", "\x87\x40"},                      // ①
    {"\xE9\xAB\x99", "\xFB\xFC"},                      // 髙
    {"\xE7\xBA\x8A", "\xFA\x5C"},                      // 纊, also at 0xED 0x40
    {"a\xE8\x89\xB2"
     "b",
     "a\x90\x46"
     "b"},  // a色b
};

TEST(Cp932, EncodesAndDecodesExactly) {
    for (const EncodingCase& c : kExactCases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932);
        EXPECT_TRUE(isCp932Representable(c.utf8));
        EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8);
    }
}

// The encoder would map each of these onto a different character, or has nothing for it, or the UTF-8 is
// broken.
const char* const kRefusedUtf8[] = {
    "\xC2\xA5",      // ¥ -> 0x5C
    "\xE2\x80\xBE",  // ‾ -> 0x7E
    "\xE3\x80\x9C",  // 〜 U+301C -> 0x81 0x60, which reads back as U+FF5E
    "\xE2\x88\x92",  // − U+2212
    "\xE2\x80\x94",  // — U+2014
    "\xE2\x80\x96",  // ‖ U+2016
    "\xC2\xA2",      // ¢
    "\xC2\xAC",      // ¬
    "\xE2\x82\xAC",  // € has no code
    "ok\xC2\xA5ok",  // one bad character refuses the whole text
    "\xC0\xAF",      // overlong '/'
    "\xE8\xA1",      // cut short
    "\xED\xA0\x80",  // surrogate
    "\xFF",
};

TEST(Cp932, RefusesWhatWouldNotReadBack) {
    for (const char* utf8 : kRefusedUtf8) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(utf8ToCp932(utf8), std::nullopt);
        EXPECT_FALSE(isCp932Representable(utf8));
    }
}

struct DecodingCase {
    std::string cp932;
    std::string lossy;
};

// Bytes that are not code page 932: strict decoding gives nothing, lossy decoding U+FFFD for each bad byte.
const DecodingCase kBrokenCp932[] = {
    {"\x80", "\xEF\xBF\xBD"},
    {"a\xA0"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
    {"\xFD\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"x\x95", "x\xEF\xBF\xBD"},      // lead byte at the end
    {"\x95\nx", "\xEF\xBF\xBD\nx"},  // the line feed after a lone lead byte survives
    {"\x95\x5C\x80\x83\x5C", "\xE8\xA1\xA8\xEF\xBF\xBD\xE3\x82\xBD"},
};

TEST(Cp932, BrokenBytesDecodeToNothingOrReplacement) {
    for (const DecodingCase& c : kBrokenCp932) {
        SCOPED_TRACE(c.lossy);
        EXPECT_EQ(cp932ToUtf8(c.cp932), std::nullopt);
        EXPECT_EQ(cp932ToUtf8Lossy(c.cp932), c.lossy);
    }
    EXPECT_EQ(cp932ToUtf8Lossy("\x95\x5C"), "\xE8\xA1\xA8");
}

TEST(Cp932, Utf8Validity) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"/home/u/\xE8\x89\xB2.txt", true},
        {"\xF0\x9F\x8E\xA8", true},
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xC0\x80", false},
        {"\xE0\x9F\xBF", false},  // overlong
        {"\xED\xBF\xBF", false},  // surrogate
        {"C:\\\x95\x5C\\a.txt", false},
        {"\xE8\x89", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isValidUtf8(text), valid);
    }
}

std::string Repeat(std::string_view part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

TEST(Cp932, CutTextKeepsDoubleByteCharactersWhole) {
    const std::string kanji = "\x95\x5C";  // 表
    const std::string kana = "\xB1";       // half-width: one byte although above 0x80
    const struct {
        std::string text;
        std::size_t kept;
    } cases[] = {
        {std::string(254, 'a'), 254},
        {std::string(300, 'a'), 254},
        {std::string(253, 'a') + kanji, 253},
        {std::string(252, 'a') + kanji + "b", 254},
        {std::string(253, 'a') + kana + kana, 254},
        {Repeat(kanji, 150), 254},
        {Repeat("a", 1).append(Repeat(kanji, 150)), 253},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutText(c.text), c.text.substr(0, c.kept));
}

}  // namespace
}  // namespace chromavo
