/*
 * Tests the reader and writer of the plain-text colour set file. The file holds a "cst" line, ten
 * colour lines, a set author and title, then eight lines for each page up to kMaxPages, all ending
 * in CR LF. writeColorSetBytes is checked byte for byte against data/two_pages.txt, field by field
 * against printf, and under a decimal-comma locale. readColorSetBytes is checked for the variants
 * it forgives, truncation and garbage at every point, clamping and zeroing, text cuts and
 * agreement with strtod. Line helpers split and rejoin the fixture so each case changes one line,
 * against the record FixtureSet builds.
 */
#include "document/color_set_file.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {
namespace {

// printf "%11.7lf" of 255 fills all eleven columns, so a white colour line has no leading spaces.
const std::string kWhiteLine = "255.0000000, 255.0000000, 255.0000000\r\n";
// Its trailing byte equals the backslash, so anything that cuts or scans text byte by byte could
// split it; the cut tests rely on that.
const std::string kKanji = "\x95\x5C";  // 表, second byte '\'

// The folder comes from the CHROMAVO_DOCUMENT_TEST_DATA macro, and binary mode keeps the CR LF
// ends. A file that cannot be opened yields no bytes, which the line-count assertions then report.
std::string ReadDataFile(const char* name) {
    std::ifstream file(std::string(CHROMAVO_DOCUMENT_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The lines of a CR LF text, without their line ends.
std::vector<std::string> Lines(const std::string& bytes) {
    // Splits only at CR LF, so a lone CR or LF stays inside its line. A last piece without an end
    // is kept, a final CR LF adds no empty line, and empty input gives no lines; "a\r\nb" gives
    // "a" and "b".
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// Puts the end after every line, the last included, so Join(Lines(x)) gives back x for any x that
// ends in CR LF.
std::string Join(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + std::string(end);
    return bytes;
}

// The helpers below index lines they did not make: a fixture read with other line ends fails the test here
// instead of crashing the suite.
bool HasLine(const std::vector<std::string>& lines, std::size_t index) {
    // Records the missing 1-based line and the line count through ADD_FAILURE, which fails the
    // test but lets the caller go on.
    if (index < lines.size())
        return true;
    ADD_FAILURE() << "line " << index + 1 << " of " << lines.size();
    return false;
}

std::vector<std::string> FirstLines(const std::vector<std::string>& lines, std::size_t count) {
    // A count of zero needs no line and gives an empty list.
    if (count > 0 && !HasLine(lines, count - 1))
        return {};
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::string Edited(std::vector<std::string> lines, std::size_t index, const std::string& line) {
    // On a missing line this returns an empty string, which the test then reads as an empty file
    // after the failure has been recorded.
    if (!HasLine(lines, index))
        return {};
    lines[index] = line;
    return Join(lines);
}

std::string Inserted(std::vector<std::string> lines, std::size_t index, const std::string& line) {
    // An index equal to the line count appends, so only the line before the index has to exist.
    if (index > 0 && !HasLine(lines, index - 1))
        return {};
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), line);
    return Join(lines);
}

// data/two_pages.txt has 13 lines of the set and 8 a page.
constexpr std::size_t kFixtureLines = 29;

// Zero or negative times give an empty string.
std::string Repeat(std::string_view part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

// Formats in the current locale, which the locale test depends on. The buffer holds three fields
// even for 1e300, where each field prints 301 digits, a point and seven decimals.
std::string Printf(const char* format, double a, double b, double c) {
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

const std::string& Fixture() {
    // Read once and kept for the whole run; tests work on copies of its lines.
    static const std::string bytes = ReadDataFile("two_pages.txt");
    return bytes;
}

// What data/two_pages.txt holds (lines 2..29 of which carry these values).
ColorSet FixtureSet() {
    // Hues are derived from each colour through RgbToHsb, the way the reader must derive them, so
    // ExpectSameContent can compare them exactly. Values such as 0.0000001 and 254.9999999 use all
    // seven decimals the file keeps.
    ColorSet set;
    const ColorTriple colors[kSetColorCount] = {{255, 255, 255}, {0, 128.5, 12.3456789},
                                                {142, 174, 236}, {1.25, 2.5, 3.75},
                                                {10, 20, 30},    {100, 0.0000001, 254.9999999},
                                                {0, 0, 0},       {200.125, 100.0625, 50.03125},
                                                {17, 34, 51},    {250, 128, 0}};
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        set.setColors[i] = colors[i];
        set.setColorHue[i] = RgbToHsb(colors[i]).x;
    }
    set.setAuthor = "\x95\x5C\x8E\xA6\x83\x5C\x83\x74\x83\x67";         // 表示ソフト
    set.setTitle = "\x94\x5C\x93\x6F\x82\xCC\x97\x5C\x92\xE8\x95\x5C";  // 能登の予定表
    set.pageCount = 2;
    // Slot numbers stay within 0..10, the range ExpectSaneRecord allows.
    set.pages[0].slotColor = {1, 2, 0, 10, 3};
    set.pages[0].fineAdjust = {FineAdjust{0, 0, 0}, FineAdjust{-10, 5.5, -2}, FineAdjust{0.5, -0.25, 100},
                               FineAdjust{359.9999999, -100, 0.0000001}, FineAdjust{-50, 50, -0.5}};
    set.pages[1].pageAuthor = "\x95\x5C\x83\x5C\\|[]";  // 表ソ\|[]
    // An empty page title must come back empty, not as a placeholder.
    set.pages[1].pageTitle = "";
    set.pages[1].slotColor = {10, 9, 8, 7, 0};
    set.pages[1].fineAdjust = {FineAdjust{1, 2, 3}, FineAdjust{}, FineAdjust{}, FineAdjust{},
                               FineAdjust{-1.5, -2.5, -3.5}};
    return set;
}

// Compares the four page fields that the file stores.
void ExpectSamePage(const SchemePage& actual, const SchemePage& expected) {
    EXPECT_EQ(actual.pageAuthor, expected.pageAuthor);
    EXPECT_EQ(actual.pageTitle, expected.pageTitle);
    EXPECT_EQ(actual.slotColor, expected.slotColor);
    EXPECT_EQ(actual.fineAdjust, expected.fineAdjust);
}

// Every one of the kMaxPages pages is compared, those beyond pageCount too, so a read must leave
// unused pages at their defaults; the dirty and refresh flags are left out.
void ExpectSameContent(const ColorSet& actual, const ColorSet& expected) {
    EXPECT_EQ(actual.setColors, expected.setColors);
    EXPECT_EQ(actual.setColorHue, expected.setColorHue);
    EXPECT_EQ(actual.setAuthor, expected.setAuthor);
    EXPECT_EQ(actual.setTitle, expected.setTitle);
    EXPECT_EQ(actual.pageCount, expected.pageCount);
    EXPECT_EQ(actual.currentPage, expected.currentPage);
    for (std::size_t p = 0; p < kMaxPages; ++p) {
        SCOPED_TRACE("page index " + std::to_string(p));
        ExpectSamePage(actual.pages[p], expected.pages[p]);
    }
}

// What every read must leave, whatever it was given.
void ExpectSaneRecord(const ColorSet& set) {
    // ASSERT stops this helper at a bad page count. A NaN colour fails the range check because
    // every comparison with NaN is false. Slot numbers may be 0..kSetColorCount.
    ASSERT_GE(set.pageCount, 0);
    ASSERT_LE(set.pageCount, kMaxPages);
    EXPECT_EQ(set.currentPage, 0);
    for (const ColorTriple& c : set.setColors) {
        for (double v : {c.x, c.y, c.z})
            EXPECT_TRUE(v >= 0 && v <= 255) << v;
    }
    EXPECT_LE(set.setAuthor.size(), kMaxTextBytes);
    EXPECT_LE(set.setTitle.size(), kMaxTextBytes);
    for (const SchemePage& page : set.pages) {
        EXPECT_LE(page.pageAuthor.size(), kMaxTextBytes);
        EXPECT_LE(page.pageTitle.size(), kMaxTextBytes);
        for (int n : page.slotColor)
            EXPECT_TRUE(n >= 0 && n <= kSetColorCount) << n;
        for (const FineAdjust& a : page.fineAdjust) {
            EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z));
        }
    }
}

// ---- writing

TEST(ColorSetFileWrite, MatchesTheHandWrittenFileByteForByte) {
    // The whole output is compared, so padding, separators and line ends of the fixture are all
    // pinned.
    EXPECT_EQ(writeColorSetBytes(FixtureSet()), Fixture());
}

TEST(ColorSetFileWrite, ResetSetHasTenWhiteLinesAndNoPage) {
    // A default set has pageCount 0, so nothing follows the author and title lines.
    const std::string expected = "cst\r\n" + Repeat(kWhiteLine, 10) + "Name : " + kSetAuthorPlaceholder +
                                 "\r\n" + "For  : " + kSetTitlePlaceholder + "\r\n";
    const ColorSet set;
    EXPECT_EQ(writeColorSetBytes(set), expected);
    EXPECT_EQ(writeComplementSetBytes(set), expected);  // white is its own complement
}

// The complements come from tests/cli/data/convert_model.py, written with Python's "%11.7f".
TEST(ColorSetFileWrite, ComplementSetReplacesOnlyTheColours) {
    // Red gets cyan as its complement. The expected lines follow max + min minus each channel: for
    // 142, 174, 236 the sum is 378, giving 236, 204, 142. For 0, 128.5, 12.3456789 the sum 128.5
    // gives 128.5, 0, 116.1543211.
    ColorSet set = FixtureSet();
    set.setColors[3] = {255, 0, 0};
    const std::vector<std::string> plain = Lines(writeColorSetBytes(set));
    const std::vector<std::string> complement = Lines(writeComplementSetBytes(set));
    const std::string expected[kSetColorCount] = {
        "255.0000000, 255.0000000, 255.0000000", "128.5000000,   0.0000000, 116.1543211",
        "236.0000000, 204.0000000, 142.0000000", "  0.0000000, 255.0000000, 255.0000000",
        " 30.0000000,  20.0000000,  10.0000000", "155.0000000, 254.9999999,   0.0000001",
        "  0.0000000,   0.0000000,   0.0000000", " 50.0312500, 150.0937500, 200.1250000",
        " 51.0000000,  34.0000000,  17.0000000", "  0.0000000, 122.0000000, 250.0000000",
    };
    ASSERT_EQ(complement.size(), plain.size());
    ASSERT_GT(plain.size(), static_cast<std::size_t>(kSetColorCount));
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i >= 1 && i <= kSetColorCount) {
            EXPECT_EQ(complement[i], expected[i - 1]) << "colour " << i;
        } else {
            EXPECT_EQ(complement[i], plain[i]) << "line " << i + 1;
        }
    }
}

// The C library's printf in the "C" locale (the test never changes it here) is the reference for every field.
// Doubles of every size the files meet and some they should not: exact ties at the seventh decimal, values
// next to a rounding step, tiny and huge values, with both signs.
std::vector<double> TrickyDoubles() {
    // The named values cover signed zero, ties, neighbours of rounding steps, very large and
    // subnormal values, infinities and NaN. A fixed-seed generator makes the loop's values the
    // same each run. Each step adds four values sharing one sign: a 53-bit fraction scaled below
    // 2^k for k in 0..44, and a multiple of 1/256, often ending in an exact 5 at the eighth
    // decimal. Then a seven-decimal value offset by half a step, and that value's neighbour toward
    // zero.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0,          -0.0,       1,           255,          12.3456789,
                                  0.00000005, 0.00000015, -0.00000004, 254.99999995, 99.999999949,
                                  0.00390625, 0.01171875, -100,        -1234.5,      999999999.99999995,
                                  1e9,        1e10,       -1e10,       1e300,        4.9e-324,
                                  inf,        -inf,       std::nan("")};
    unsigned long long state = 42;
    auto next = [&] { return state = state * 6364136223846793005ull + 1442695040888963407ull; };
    for (int i = 0; i < 3000; ++i) {
        const double sign = next() >> 63 ? -1 : 1;
        values.push_back(sign *
                         std::ldexp(static_cast<double>(next() >> 11), -53 + static_cast<int>(next() % 45)));
        values.push_back(sign * static_cast<double>(next() % 4000000) / 256);  // many exact ties
        values.push_back(sign * (static_cast<double>(next() % 3000000000ull) * 1e-7 + 5e-8));
        values.push_back(std::nextafter(values.back(), 0.0));
    }
    return values;
}

// The C library's printf in the "C" locale (this test never changes it) is the reference for every field.
TEST(ColorSetFileWrite, FieldsAreFormattedAsPrintfDoes) {
    // Each pass fills one file with 30 colour values and 1500 adjustment values, taking the list
    // cyclically; the 12023 values need eight passes, the last one wrapping.
    const std::vector<double> values = TrickyDoubles();
    ColorSet set;
    // Only pages up to pageCount are written, so the maximum puts every adjustment into the file.
    set.pageCount = kMaxPages;
    const std::size_t perFile = kSetColorCount * 3 + kMaxPages * kSlotCount * 3;
    for (std::size_t first = 0; first < values.size(); first += perFile) {
        auto value = [&](std::size_t i) { return values[(first + i) % values.size()]; };
        std::size_t i = 0;
        // A braced list evaluates left to right, so the three i++ fill x, y and z in order.
        for (ColorTriple& c : set.setColors)
            c = {value(i++), value(i++), value(i++)};
        for (SchemePage& page : set.pages) {
            for (FineAdjust& a : page.fineAdjust)
                a = {value(i++), value(i++), value(i++)};
        }
        const std::vector<std::string> lines = Lines(writeColorSetBytes(set));
        // Thirteen lines for the set and eight a page: 13 + 100 × 8 = 813.
        ASSERT_EQ(lines.size(), 13u + kMaxPages * 8);
        for (std::size_t c = 0; c < kSetColorCount; ++c) {
            const ColorTriple& t = set.setColors[c];
            // Colour line c + 1 must match three "%11.7lf" fields, NaN and infinities included.
            ASSERT_EQ(lines[1 + c], Printf("%11.7lf, %11.7lf, %11.7lf", t.x, t.y, t.z));
        }
        for (std::size_t p = 0; p < kMaxPages; ++p) {
            for (std::size_t s = 0; s < kSlotCount; ++s) {
                const FineAdjust& a = set.pages[p].fineAdjust[s];
                // Page p's adjustments start at index 16 + 8p, after its author, title and
                // slot-number lines. The space flag gives positive values a leading blank where
                // negatives have their sign.
                ASSERT_EQ(lines[16 + p * 8 + s], Printf(" (% 12.7lf, % 12.7lf, % 12.7lf)", a.x, a.y, a.z));
            }
        }
    }
    set.pageCount = 1;
    // Slot numbers outside 0..10 are written as given, each in a "%2d" field behind a space, so
    // 123 takes three columns.
    set.pages[0].slotColor = {-5, 123, 7, 0, 10};
    char expected[64];
    std::snprintf(expected, sizeof expected, " %2d, %2d, %2d, %2d, %2d", -5, 123, 7, 0, 10);
    const std::vector<std::string> lines = Lines(writeColorSetBytes(set));
    // One page: 13 + 8 = 21 lines, with the slot numbers at index 15.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[15], expected);
}

TEST(ColorSetFileWrite, TextsStopAtLineBreaksAndAre254BytesAtMost) {
    ColorSet set;
    set.pageCount = 1;
    // CR, NUL and LF each end a text, and the 300-byte kanji title is cut to 127 whole characters,
    // 254 bytes.
    set.setAuthor = "ab\rcd";
    set.setTitle = std::string("ab\0cd", 5);
    set.pages[0].pageAuthor = "ab\ncd";
    set.pages[0].pageTitle = Repeat(kKanji, 150);
    const std::vector<std::string> lines = Lines(writeColorSetBytes(set));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[11], "Name : ab");
    EXPECT_EQ(lines[12], "For  : ab");
    EXPECT_EQ(lines[13], "Match : ab");
    // The page title line is one space followed by the text.
    EXPECT_EQ(lines[14], " " + Repeat(kKanji, 127));
}

TEST(ColorSetFileWrite, NumbersUseAFullStopWhateverTheLocale) {
    // A comma locale: an installed one, or one made in a temporary folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chromavo_locale_" + std::to_string(getpid()));
    // A locale with a decimal comma is first looked for among common installed ones.
    const char* const installed[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
    const char* active = nullptr;
    for (const char* name : installed) {
        if (std::setlocale(LC_NUMERIC, name)) {
            active = name;
            break;
        }
    }
    if (!active) {
        // Otherwise one is built with localedef from a source that sets only LC_NUMERIC, in a
        // folder named by the process id. The exit status is ignored because setlocale below
        // decides whether it worked.
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                               "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string command = "localedef -c -i '" + (folder / "comma.src").string() + "' -f UTF-8 '" +
                                    (folder / "xx_XX.UTF-8").string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
        // LOCPATH points setlocale at the built locale and is unset once setlocale has run.
        setenv("LOCPATH", folder.c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "xx_XX.UTF-8"))
            active = "xx_XX.UTF-8";
        unsetenv("LOCPATH");
    }
    // The folder is removed before skipping, since GTEST_SKIP returns from the test.
    if (!active) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    // All work under the comma locale happens here. The locale is set back to "C" before any
    // assertion, so a failure cannot leave it active for later tests.
    const std::string printed = Printf("%.1f%.1f%.1f", 0.5, 0, 0);
    const std::string written = writeColorSetBytes(FixtureSet());
    const ColorSetReadResult read = readColorSetBytes(Fixture());
    std::setlocale(LC_NUMERIC, "C");
    std::filesystem::remove_all(folder);

    // In a comma locale the three fields print as 0,5, 0,0 and 0,0 run together; any other text
    // means the locale never took effect and the checks below would prove nothing.
    ASSERT_EQ(printed, "0,50,00,0") << "the locale did not take effect";
    EXPECT_EQ(written, Fixture());
    ExpectSameContent(read.colorSet, FixtureSet());
}

// ---- reading

TEST(ColorSetFileRead, ReadsTheHandWrittenFile) {
    // The fixture needs no note: nothing is clamped, cut or zeroed.
    const ColorSetReadResult read = readColorSetBytes(Fixture());
    ASSERT_TRUE(read.isColorSet());
    ExpectSameContent(read.colorSet, FixtureSet());
    EXPECT_TRUE(read.notes.empty());
}

// Files that differ from the fixture only in what the reader tolerates.
TEST(ColorSetFileRead, ToleratedVariantsReadAsTheFixture) {
    // Each variant must read to exactly the fixture's content with no notes. The variants cover
    // any mix of line ends, a missing last end, and blank lines at the end, between pages or
    // before the magic word. Numbers come in other forms strtod accepts, and the slot numbers are
    // split over two lines.
    const std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    std::string mixed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        mixed += lines[i] + (i % 2 ? "\n" : "\r\n");
    const std::string crlf = Join(lines);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"LF only", Join(lines, "\n")},
        {"mixed line ends", mixed},
        {"no final line end", crlf.substr(0, crlf.size() - 2)},
        {"blank lines at the end", crlf + "\r\n\r\n  \r\n"},
        {"blank line between the pages", Inserted(lines, 21, "")},
        {"blank lines and tabs before the magic word", "\r\n \t" + crlf},
        {"colours without padding", Edited(lines, 2, "0,128.5,12.3456789")},
        {"colours with sign, exponent and tab", Edited(lines, 3, "+142.0e0,\t1.74E2,   236")},
        {"colour numbers without padding", Edited(lines, 15, "1,2,0,10,3")},
        {"colour numbers over two lines", Edited(lines, 15, " 1,  2,\r\n  0, 10,  3")},
        {"adjustment without padding", Edited(lines, 17, "(-10,5.5,-2)")},
        {"adjustment with wide fields", Edited(lines, 17, " (        -10.00000000000,   5.5,   -2e0)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorSetReadResult read = readColorSetBytes(c.bytes);
        ASSERT_TRUE(read.isColorSet());
        ExpectSameContent(read.colorSet, FixtureSet());
        // The message is built only when the check fails, that is when notes is not empty, so
        // front() has an element.
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
    }
}

// Prefixes of 0..29 whole lines. Up to 10 lines lack a colour and are refused, and 11 lines give
// no pages. 12..21 lines give one page because the set author is present, and 22 or more reach
// page 2's author and give two. The title appears from 13 lines on.
TEST(ColorSetFileRead, TruncatedAtEveryLine) {
    const std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    ASSERT_EQ(lines.size(), 29u);
    for (std::size_t count = 0; count <= lines.size(); ++count) {
        SCOPED_TRACE(count);
        const ColorSetReadResult read = readColorSetBytes(Join(FirstLines(lines, count)));
        // The magic word and all ten colours are needed; no author line means no pages; an author with no
        // page after it still gives one page.
        EXPECT_EQ(read.isColorSet(), count >= 11);
        if (!read.isColorSet())
            continue;
        ExpectSaneRecord(read.colorSet);
        EXPECT_EQ(read.colorSet.pageCount, count == 11 ? 0 : count < 22 ? 1 : 2);
        EXPECT_EQ(read.colorSet.setTitle, count >= 13 ? FixtureSet().setTitle : kSetTitlePlaceholder);
    }
}

TEST(ColorSetFileRead, TruncatedAtEveryByteOrGarbled) {
    const std::string& full = Fixture();
    // The file is a colour set as soon as the first digit of its thirtieth number is there.
    const std::size_t lastNumber = Join(FirstLines(Lines(full), 11)).rfind("0.0000000");
    // Every prefix, the empty one included, must leave a sane record whether or not it is refused.
    for (std::size_t size = 0; size <= full.size(); ++size) {
        SCOPED_TRACE(size);
        const ColorSetReadResult read = readColorSetBytes(std::string_view(full).substr(0, size));
        EXPECT_EQ(read.isColorSet(), size > lastNumber);
        ExpectSaneRecord(read.colorSet);
    }
    std::string garbage;
    // 4096 bytes from a fixed-seed generator, the same each run; they may contain any byte, line
    // ends included.
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 16);
    }
    const std::vector<std::string> lines = Lines(full);
    // Garbage before the magic word or among the first ten lines spoils the magic word or a colour
    // and refuses the file; at index 11 or later the file is still a colour set.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> garbled = lines;
        garbled.insert(garbled.begin() + static_cast<std::ptrdiff_t>(i), garbage);
        const ColorSetReadResult read = readColorSetBytes(Join(garbled));
        EXPECT_EQ(read.isColorSet(), i > 10);
        ExpectSaneRecord(read.colorSet);
    }
    // This garbage alone, or after a correct magic word, is refused.
    EXPECT_FALSE(readColorSetBytes(garbage).isColorSet());
    EXPECT_FALSE(readColorSetBytes("cst\r\n" + garbage).isColorSet());
}

struct EdgeCase {
    const char* name;
    std::string bytes;
    ColorSetRefusal refusal;
    int pageCount;
};

TEST(ColorSetFileRead, EdgeCases) {
    const std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    // Everything after the magic-word line, for the case that joins the magic word to the colours
    // without its line end.
    const std::string rest = Join(std::vector<std::string>(lines.begin() + 1, lines.end()));
    // Refusals: the first word must be exactly "cst", so upper case, a byte-order mark or extra
    // letters refuse. Each colour line needs three comma-separated numbers. Without a usable set
    // author no pages are read. Empty texts elsewhere keep both pages, and an empty line where
    // page 1 starts leaves one. "cst" followed by a space instead of a line end still counts.
    const EdgeCase cases[] = {
        {"empty file", "", ColorSetRefusal::NoMagicWord, 0},
        {"white space only", " \r\n\r\n", ColorSetRefusal::NoMagicWord, 0},
        {"magic word in upper case", Edited(lines, 0, "CST"), ColorSetRefusal::NoMagicWord, 0},
        {"byte-order mark", "\xEF\xBB\xBF" + Fixture(), ColorSetRefusal::NoMagicWord, 0},
        {"longer first word", Edited(lines, 0, "cstx"), ColorSetRefusal::NoMagicWord, 0},
        {"first word of 300 bytes", Edited(lines, 0, "cst" + std::string(297, 'x')),
         ColorSetRefusal::NoMagicWord, 0},
        {"colour line with two numbers", Edited(lines, 5, " 10.0000000,  20.0000000"),
         ColorSetRefusal::ColourUnreadable, 0},
        {"colour line with semicolons", Edited(lines, 5, " 10.0000000;  20.0000000;  30.0000000"),
         ColorSetRefusal::ColourUnreadable, 0},
        {"colour line with a word", Edited(lines, 5, " 10.0000000, twenty,  30.0000000"),
         ColorSetRefusal::ColourUnreadable, 0},
        {"empty colour line", Edited(lines, 5, ""), ColorSetRefusal::ColourUnreadable, 0},
        {"empty set author", Edited(lines, 11, "Name : "), ColorSetRefusal::None, 0},
        {"set author line shorter than its prefix", Edited(lines, 11, "Name"), ColorSetRefusal::None, 0},
        {"empty set title", Edited(lines, 12, "For  : "), ColorSetRefusal::None, 2},
        {"page author that is only its prefix", Edited(lines, 13, "Match : "), ColorSetRefusal::None, 2},
        {"page author line shorter than its prefix", Edited(lines, 13, "M"), ColorSetRefusal::None, 2},
        {"empty line where the first page should be", Inserted(lines, 13, ""), ColorSetRefusal::None, 1},
        {"empty line where the first page should be, LF only",
         [&] {
             // An immediately invoked lambda builds the LF-only form of the inserted empty line.
             std::vector<std::string> copy = lines;
             copy.insert(copy.begin() + 13, "");
             return Join(copy, "\n");
         }(),
         ColorSetRefusal::None, 1},
        {"magic word without its line end", "cst " + rest, ColorSetRefusal::None, 2},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorSetReadResult read = readColorSetBytes(c.bytes);
        EXPECT_EQ(read.refusal, c.refusal);
        // Every refusal must come with a description.
        if (c.refusal != ColorSetRefusal::None) {
            EXPECT_FALSE(describeRefusal(read).empty());
            continue;
        }
        ExpectSaneRecord(read.colorSet);
        EXPECT_EQ(read.colorSet.pageCount, c.pageCount);
    }
}

// An empty set title reads back as kSetTitlePlaceholder, while an empty page author and title stay
// empty.
TEST(ColorSetFileRead, EmptySetTextsGetPlaceholdersAndPageTextsStayEmpty) {
    ColorSet set = FixtureSet();
    set.setTitle.clear();
    set.pages[0].pageAuthor.clear();
    set.pages[0].pageTitle.clear();
    ColorSetReadResult read = readColorSetBytes(writeColorSetBytes(set));
    set.setTitle = kSetTitlePlaceholder;
    ExpectSameContent(read.colorSet, set);

    // Without an author the pages in the file are not read.
    set.setAuthor.clear();
    // The written file still holds both pages, but the empty author leaves zero pages. Page 0 is
    // left at its placeholders with value-initialised slots and adjustments.
    read = readColorSetBytes(writeColorSetBytes(set));
    ASSERT_TRUE(read.isColorSet());
    EXPECT_EQ(read.colorSet.setAuthor, kSetAuthorPlaceholder);
    EXPECT_EQ(read.colorSet.setTitle, kSetTitlePlaceholder);
    EXPECT_EQ(read.colorSet.pageCount, 0);
    ExpectSamePage(read.colorSet.pages[0], SchemePage{kPageAuthorPlaceholder, kPageTitlePlaceholder, {}, {}});
}

TEST(ColorSetFileRead, ResetSetLoadsWithOnePageAtItsStartState) {
    // A reset set writes its author placeholder, which is enough for one page, and that page comes
    // back in the default state.
    const ColorSetReadResult read = readColorSetBytes(writeColorSetBytes(ColorSet()));
    ColorSet expected;
    expected.pageCount = 1;
    ExpectSameContent(read.colorSet, expected);
}

struct ColorCase {
    const char* line;
    ColorTriple expected;
};

TEST(ColorSetFileRead, ColoursAreBroughtInto0To255) {
    // These go into the eighth colour, at index 8. Values are clamped to 0..255 and NaN becomes 0.
    // 1e999 and -1e999 overflow to infinities and clamp, and 1e-999 underflows to 0.
    const ColorCase cases[] = {
        {"300, -5, 128", {255, 0, 128}},
        {"1e999, -1e999, 1e-999", {255, 0, 0}},
        {"nan, inf, -inf", {0, 255, 0}},
        {"-NAN, INFINITY, +7.5", {0, 255, 7.5}},
        {"255.00000001, -0.0000001, 99999999999999999999", {255, 0, 255}},
    };
    std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.line);
        lines[8] = c.line;
        const ColorSetReadResult read = readColorSetBytes(Join(lines));
        ASSERT_TRUE(read.isColorSet());
        EXPECT_EQ(read.colorSet.setColors[7], c.expected);
        // The hue is recomputed from the clamped colour.
        EXPECT_EQ(read.colorSet.setColorHue[7], RgbToHsb(c.expected).x);
        EXPECT_FALSE(read.notes.empty());
        // Page 2 is untouched, so the bad colour line did not shift the lines after it.
        EXPECT_EQ(read.colorSet.pages[1].slotColor, FixtureSet().pages[1].slotColor);
    }
}

struct PageCase {
    const char* name;
    std::size_t line;                        // of the fixture, in page 1
    std::optional<std::string> replacement;  // nothing: the line is deleted
    std::array<int, kSlotCount> slotColor;
    std::array<FineAdjust, kSlotCount> fineAdjust;
};

TEST(ColorSetFileRead, BadPageValuesBecomeZeroAndTheRestStaysInPlace) {
    const ColorSet fixture = FixtureSet();
    const std::array<int, kSlotCount> numbers = fixture.pages[0].slotColor;
    const std::array<FineAdjust, kSlotCount> adjust = fixture.pages[0].fineAdjust;
    const FineAdjust zero{};
    const PageCase cases[] = {
        {"numbers outside 0..10", 15, " 11, -1, 99999999999, 10,  0", {0, 0, 0, 10, 0}, adjust},
        {"numbers line cut short", 15, "  1,  2", {1, 2, 0, 0, 0}, adjust},
        {"a word among the numbers", 15, "  1,  2,  x, 10,  3", {1, 2, 0, 0, 0}, adjust},
        {"a fraction among the numbers", 15, "  1.5,  2,  0, 10,  3", {1, 0, 0, 0, 0}, adjust},
        {"numbers line missing", 15, std::nullopt, {0, 0, 0, 0, 0}, adjust},
        {"adjustments not finite",
         17,
         " (nan, inf, -inf)",
         numbers,
         {adjust[0], zero, adjust[2], adjust[3], adjust[4]}},
        {"adjustment out of range of a double",
         17,
         " (1e999, -1e999, 1e300)",
         numbers,
         {adjust[0], FineAdjust{0, 0, 1e300}, adjust[2], adjust[3], adjust[4]}},
        {"adjustment cut short",
         17,
         " ( -10.0000000,    5.5000000",
         numbers,
         {adjust[0], FineAdjust{-10, 5.5, 0}, adjust[2], adjust[3], adjust[4]}},
        {"adjustment without its closing parenthesis", 17, " ( -10.0000000,    5.5000000,   -2.0000000",
         numbers, adjust},
        {"adjustment line missing",
         17,
         std::nullopt,
         numbers,
         {adjust[0], adjust[2], adjust[3], adjust[4], zero}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = Lines(Fixture());
        ASSERT_EQ(lines.size(), kFixtureLines);
        ASSERT_EQ(lines.size(), kFixtureLines);
        if (c.replacement) {
            lines[c.line] = *c.replacement;
        } else {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(c.line));
        }
        const ColorSetReadResult read = readColorSetBytes(Join(lines));
        ASSERT_TRUE(read.isColorSet());
        ASSERT_EQ(read.colorSet.pageCount, 2);
        EXPECT_EQ(read.colorSet.pages[0].pageAuthor, fixture.pages[0].pageAuthor);
        EXPECT_EQ(read.colorSet.pages[0].slotColor, c.slotColor);
        EXPECT_EQ(read.colorSet.pages[0].fineAdjust, c.fineAdjust);
        // Page 2 must read exactly as in the fixture in every case, so damage to page 1 never
        // shifts the next page.
        ExpectSamePage(read.colorSet.pages[1], fixture.pages[1]);
        // Notes are required only when a value changed; the missing-parenthesis case changes none
        // and is not checked for notes.
        if (c.slotColor != numbers || c.fineAdjust != adjust) {
            EXPECT_FALSE(read.notes.empty());
        }
    }
}

struct TextCase {
    const char* name;
    std::string text;
    std::size_t kept;
};

// Each text is cut to at most 254 bytes without splitting a double-byte character. 150 kanji keep
// 127, and after one 'a' the 254th byte would be a kanji's first half, so only 253 remain. Bytes
// that look like ASCII punctuation are kept as they are, and a CR or NUL ends the text.
TEST(ColorSetFileRead, TextsKeepTheirBytesAndAreCutWhole) {
    const TextCase cases[] = {
        {"254 bytes", std::string(254, 'a'), 254},
        {"300 bytes", std::string(300, 'b'), 254},
        {"300 bytes of kanji with '\\' second bytes", Repeat(kKanji, 150), 254},
        {"kanji that would straddle byte 254", Repeat("a", 1).append(Repeat(kKanji, 150)), 253},
        {"ASCII look-alikes and spaces", "  \\|[]^_`{}~ \x83\x5C ", std::string::npos},
        {"text ending at a CR", "ab\rcd", 2},
        {"text ending at a NUL", std::string("ab\0cd", 5), 2},
    };
    const std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A kept of npos keeps the whole text, and then no note is expected.
        const std::string expected = c.text.substr(0, c.kept);
        std::vector<std::string> edited = lines;
        edited[11] = "Name : " + c.text;
        edited[12] = "For  : " + c.text;
        edited[13] = "Match : " + c.text;
        // The page title line is a single space and the text, so the title comes back without that
        // space.
        edited[14] = " " + c.text;
        const ColorSetReadResult read = readColorSetBytes(Join(edited));
        ASSERT_TRUE(read.isColorSet());
        EXPECT_EQ(read.colorSet.setAuthor, expected);
        EXPECT_EQ(read.colorSet.setTitle, expected);
        EXPECT_EQ(read.colorSet.pages[0].pageAuthor, expected);
        EXPECT_EQ(read.colorSet.pages[0].pageTitle, expected);
        EXPECT_EQ(read.notes.empty(), c.kept >= c.text.size());
        ExpectSamePage(read.colorSet.pages[1], FixtureSet().pages[1]);
    }
}

TEST(ColorSetFileRead, AtMost100Pages) {
    ColorSet set = FixtureSet();
    set.pageCount = kMaxPages;
    for (std::size_t p = 0; p < kMaxPages; ++p) {
        set.pages[p].pageAuthor = "page " + std::to_string(p + 1);
        // First slot numbers cycle through 0..10, so every allowed value appears.
        set.pages[p].slotColor = {static_cast<int>(p % 11), 1, 2, 3, 4};
    }
    const std::string hundred = writeColorSetBytes(set);
    const std::vector<std::string> fixtureLines = Lines(Fixture());
    ASSERT_EQ(fixtureLines.size(), kFixtureLines);
    // Indices 13..20 of the fixture are page 1; five copies become pages 101..105 after the
    // hundred.
    const std::string fivePages =
        Repeat(Join(std::vector<std::string>(fixtureLines.begin() + 13, fixtureLines.begin() + 21)), 5);

    ColorSetReadResult read = readColorSetBytes(hundred);
    ExpectSameContent(read.colorSet, set);
    EXPECT_TRUE(read.notes.empty());

    read = readColorSetBytes(hundred + fivePages);
    ExpectSameContent(read.colorSet, set);
    // The extra pages are dropped with exactly one note for all of them.
    EXPECT_EQ(read.notes.size(), 1u);
}

// The C library's strtod (in the "C" locale) is the reference: numbers in every form printf writes them.
TEST(ColorSetFileRead, NumbersReadAsStrtodReadsThem) {
    // Each finite value is written in seven forms, from no decimals to twenty, with exponent and
    // with explicit sign. Non-finite values are skipped here; the colour and page tests above
    // cover them.
    const char* const formats[] = {"%.7f", "%.15g", "%.17g", "%.3e", "%.0f", "%.20f", "%+.9f"};
    const std::vector<double> values = TrickyDoubles();
    std::vector<std::string> texts;
    for (double v : values) {
        if (!std::isfinite(v))
            continue;
        for (const char* format : formats) {
            char buffer[400];
            std::snprintf(buffer, sizeof buffer, format, v);
            texts.push_back(buffer);
        }
    }
    const std::vector<std::string> lines = Lines(Fixture());
    ASSERT_EQ(lines.size(), kFixtureLines);
    // The magic word, ten colours, author and title come from the fixture; only the pages are
    // generated.
    const std::string head = Join(FirstLines(lines, 13));
    const std::size_t perFile = kMaxPages * kSlotCount * 3;
    for (std::size_t first = 0; first < texts.size(); first += perFile) {
        auto text = [&](std::size_t i) -> const std::string& { return texts[(first + i) % texts.size()]; };
        std::string bytes = head;
        // Each page gets author "a", title "b" and slot numbers 1 to 5 before its five adjustment
        // lines, so 1500 numbers fill all 100 pages.
        for (std::size_t i = 0; i < perFile; i += 3) {
            if (i % (kSlotCount * 3) == 0)
                bytes += "Match : a\r\n b\r\n 1, 2, 3, 4, 5\r\n";
            bytes += " (" + text(i) + ", " + text(i + 1) + ", " + text(i + 2) + ")\r\n";
        }
        const ColorSetReadResult read = readColorSetBytes(bytes);
        ASSERT_EQ(read.colorSet.pageCount, kMaxPages);
        for (std::size_t i = 0; i < perFile; ++i) {
            // Number i lands on page i / 15, slot i % 15 / 3 and axis i % 3.
            const FineAdjust& a = read.colorSet.pages[i / 15].fineAdjust[i % 15 / 3];
            // strtod is the reference; a non-finite result would be expected as 0, the way the
            // reader zeroes adjustments.
            const double expected = std::strtod(text(i).c_str(), nullptr);
            ASSERT_EQ((i % 3 == 0   ? a.x
                       : i % 3 == 1 ? a.y
                                    : a.z),
                      std::isfinite(expected) ? expected : 0)
                << text(i);
        }
    }
}

// A colour set with everything filled in, as the scheme checker could leave it.
ColorSet FullSet(int pageCount) {
    // Single-byte and double-byte pieces, some with an ASCII look-alike trailing byte, are chained
    // and cut to a size with cutText.
    const std::string pieces[] = {kKanji, "\x83\x5C", "\x94\x5C", "\\",   "|",
                                  "[",    " ",        "a",        "\xB1", "\x81\x40"};
    auto text = [&](int seed, std::size_t size) {
        std::string s;
        // The text grows at least two bytes past the size, so cutText is always handed more than
        // it may keep, sometimes with a cut inside a double-byte piece.
        for (int i = 0; s.size() < size + 2; ++i)
            s += pieces[static_cast<std::size_t>(seed + i * 7) % 10];
        return cutText(s, size);
    };
    ColorSet set;
    // Numerators stay within 0..32640, so every channel lies in 0..255: i × 3000 % 32641 is at
    // most 32640, and 32640 − 999i stays positive for i up to 9.
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        // Multiples of 1/128 have at most seven decimals, so they come back exactly.
        set.setColors[i] = {static_cast<double>(i * 3000 % 32641) / 128, static_cast<double>(i * 17) / 128,
                            static_cast<double>(32640 - i * 999) / 128};
        set.setColorHue[i] = RgbToHsb(set.setColors[i]).x;
    }
    set.setAuthor = text(1, kMaxTextBytes);
    set.setTitle = text(2, 200);
    set.pageCount = pageCount;
    for (int p = 0; p < pageCount; ++p) {
        SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        // Page author lengths p × 37 mod 255 run from 0 to 254 bytes. The title starts with a
        // space of its own, which must survive its line's single-space prefix.
        page.pageAuthor = text(p, static_cast<std::size_t>(p * 37 % 255));
        page.pageTitle = Repeat(" ", 1).append(text(p + 3, kMaxTextBytes - 1));
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            page.slotColor[s] = static_cast<int>((static_cast<std::size_t>(p) + s) % 11);
            // base is an integer from −250 up, so base / 128, −base / 4 and base / 2 have at most
            // seven decimals and come back exactly.
            const double base = static_cast<double>(p * 5 + static_cast<int>(s)) - 250;
            page.fineAdjust[s] = {base / 128, -base / 4, base / 2};
        }
    }
    return set;
}

TEST(ColorSetFileRead, SaveLoadSaveIsIdentical) {
    // One page, a middle count and the maximum.
    for (int pageCount : {1, 57, 100}) {
        SCOPED_TRACE(pageCount);
        const ColorSet set = FullSet(pageCount);
        const std::string first = writeColorSetBytes(set);
        const ColorSetReadResult read = readColorSetBytes(first);
        ASSERT_TRUE(read.isColorSet());
        EXPECT_TRUE(read.notes.empty());
        ExpectSameContent(read.colorSet, set);
        // Writing what was read must give the first bytes again.
        EXPECT_EQ(writeColorSetBytes(read.colorSet), first);
    }
}

TEST(ColorSet, ReplaceContentKeepsTheFlags) {
    ColorSet target;
    // Flags are set on both sides to show which side's survive.
    target.colorSetDirty = target.schemeEdited = true;
    ColorSet source = FixtureSet();
    source.schemeDataDirty = source.schemeRefreshRun = true;
    // replaceContent takes source's content and leaves target's own flags, so target's true flags
    // stay true and source's are not copied.
    target.replaceContent(ColorSet(source));
    // ExpectSameContent skips the flags, so they are checked separately below.
    ExpectSameContent(target, source);
    EXPECT_TRUE(target.colorSetDirty && target.schemeEdited);
    EXPECT_FALSE(target.schemeDataDirty || target.schemeRefreshRun);
}

}  // namespace
}  // namespace chromavo
