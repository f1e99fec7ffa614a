/*
 * Checks that ReportWriter reproduces fixture files byte for byte for a two-page ColorSet in each
 * of the three coordinate modes. Each case calls writeHeader, then writePage once per page index
 * in order, and finally compares the whole of bytes(). The SchemeWork values are supplied directly
 * rather than computed, so only the formatting is under test. Further cases check that writeHeader
 * alone yields the fixture's first three CRLF-ended lines, that indices outside the pages write
 * nothing, and that fileName depends only on the mode.
 */
#include "output/report_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "document/cp932.h"

namespace chromavo {
namespace {

// Reads the fixture in binary mode so its CRLF line ends reach the comparison unchanged. A file
// that can't be opened yields an empty string, which the callers reject with ASSERT_FALSE or a
// failed search.
std::string ReadDataFile(const std::string& name) {
    std::ifstream file(std::string(CHROMAVO_OUTPUT_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A literal that has no CP932 form records a non-fatal failure naming it and becomes an empty
// string, so the rest of the case still runs.
std::string Cp932(const char* utf8) {
    const std::optional<std::string> bytes = utf8ToCp932(utf8);
    EXPECT_TRUE(bytes) << utf8;
    return bytes.value_or("");
}

// Two pages; the set's title carries bytes after a NUL that the report leaves out.
ColorSet TwoPageSet() {
    ColorSet set;
    set.setAuthor = Cp932("山田 花子 ｶﾗｰ");
    // The NUL is appended as a one-character std::string because a literal containing it would
    // stop at the NUL when concatenated.
    set.setTitle = Cp932("春の庭") + std::string(1, '\0') + Cp932("残り");
    set.pageCount = 2;
    set.pages[0].pageAuthor = Cp932("佐藤 一郎");
    set.pages[0].pageTitle = Cp932("若葉の季節、表参道");
    // Colour number 0 in the fourth position leaves it empty. That position is S3C, which is why
    // the brightness adjustment on the next line pairs with the {0, 0, 50} entry in FirstPageWork.
    set.pages[0].slotColor = {1, 2, 3, 0, 5};
    set.pages[0].fineAdjust[S3C] = {0, 0, 50};
    set.pages[1].pageAuthor = Cp932("ソフト部");
    set.pages[1].pageTitle.clear();
    set.pages[1].slotColor = {4, 6, 7, 8, 0};
    return set;
}

// The page computation's results for the two pages, with halves and near-halves that the rounding decides.
SchemeWork FirstPageWork() {
    // Only shownColors, adjustedHsb and adjustedRgb are filled; the fixtures were written from
    // exactly these values.
    SchemeWork work;
    work.shownColors = {1, 2, 3, 0, 5};
    work.adjustedHsb = {{{219.57446808510642, 39.83050847457627, 92.54901960784314},
                         {30, 100, 100},
                         {120.4, 60.5, 9.6},
                         {0, 0, 50},  // colour number 0 with its brightness raised
                         {359.6, 4.5, 99.8}}};
    work.adjustedRgb = {{{142, 174, 236},
                         {255, 127.5, 0},
                         {9.6696, 24.48, 9.768336},
                         {127.5, 127.5, 127.5},
                         {254.49, 243.03795, 243.114297}}};
    return work;
}

SchemeWork SecondPageWork() {
    SchemeWork work;
    work.shownColors = {4, 6, 7, 8, 0};
    work.adjustedHsb = {{{0, 0, 0},
                         {339.9373531714957, 82.79800498753116, 78.62745098039215},
                         {219.89528795811515, 74.90196078431373, 100},
                         {75.25, 80, 45.5},
                         {0, 0, 0}}};
    work.adjustedRgb = {
        {{0, 0, 0}, {200.5, 34.49, 90}, {64, 128, 255}, {92.43325, 116.025, 23.205}, {0, 0, 0}}};
    return work;
}

// Pairs a notation with the fixture that holds its expected report.
struct ReportCase {
    CoordMode coordMode;
    const char* fixture;
};

const ReportCase kReports[] = {
    {CoordMode::Hsb, "report_hsb.txt"},
    {CoordMode::Rgb, "report_rgb.txt"},
    {CoordMode::Web, "report_web.txt"},
};

TEST(ReportWriter, TwoPagesInEachNotation) {
    const ColorSet set = TwoPageSet();
    for (const ReportCase& c : kReports) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = ReadDataFile(c.fixture);
        ASSERT_FALSE(expected.empty());
        ReportWriter writer(c.coordMode);
        writer.writeHeader(set);
        writer.writePage(set, 0, FirstPageWork());
        writer.writePage(set, 1, SecondPageWork());
        EXPECT_EQ(writer.bytes(), expected);
    }
}

// A run from the page after the last writes the set's lines and the separator only.
TEST(ReportWriter, HeaderAloneIsTheFixturesFirstThreeLines) {
    const ColorSet set = TwoPageSet();
    for (const ReportCase& c : kReports) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = ReadDataFile(c.fixture);
        std::size_t end = 0;
        // Each search starts at the end of the previous CRLF, so after the third pass `end` points
        // just past the third line's "\r\n".
        for (int line = 0; line < 3; ++line) {
            end = expected.find("\r\n", end);
            ASSERT_NE(end, std::string::npos);
            end += 2;
        }
        ReportWriter writer(c.coordMode);
        writer.writeHeader(set);
        EXPECT_EQ(writer.bytes(), expected.substr(0, end));
    }
}

TEST(ReportWriter, PageOutsideTheSetWritesNothing) {
    const ColorSet set = TwoPageSet();
    // -1 and kMaxPages lie just outside the valid index range at either end.
    for (int index : {-1, kMaxPages}) {
        ReportWriter writer(CoordMode::Rgb);
        writer.writePage(set, index, FirstPageWork());
        EXPECT_EQ(writer.bytes(), "") << index;
    }
}

struct FileNameCase {
    CoordMode coordMode;
    const char* name;
};

const FileNameCase kFileNames[] = {
    {CoordMode::Hsb, "配色データ_HSB.txt"},
    {CoordMode::Rgb, "配色データ_RGB.txt"},
    {CoordMode::Web, "配色データ_Web.txt"},
};

TEST(ReportWriter, FileNameFollowsTheNotation) {
    for (const FileNameCase& c : kFileNames) {
        EXPECT_EQ(ReportWriter::fileName(c.coordMode), c.name);
    }
}

}  // namespace
}  // namespace chromavo
