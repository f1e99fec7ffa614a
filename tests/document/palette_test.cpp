/*
 * Tests palette import and export. importPalette takes raw bytes and a file name. It picks CSS, a
 * GIMP palette or a list of #RRGGBB codes from the name or the contents, and returns the colours,
 * their total count, a code page 932 title, warnings and an error string. exportPalette writes a
 * ColorSet's colour slots back out as CSS, GPL or hex text, and one test feeds the CSS export back
 * through importPalette. The tables compare whole vectors, so the order of colours, their count
 * and the exact wording of each warning all count. makePaletteColorSet turns an import into a
 * ColorSet, filling the slots and fields the import lacks.
 */
#include "document/palette.h"

#include <gtest/gtest.h>

#include "document/cp932.h"

#include "colour/conversions.h"

#include <string>
#include <vector>

#include "document/color_set.h"

namespace chromavo {
namespace {

// Shared expected colours. kGreen's 128 is what the hsl and percentage cases give when a channel
// of 127.5 is rounded up.
const ColorTriple kRed{255, 0, 0};
const ColorTriple kGreen{0, 128, 0};
const ColorTriple kBlue{0, 0, 255};
const ColorTriple kCyan{0, 255, 255};

struct CssCase {
    const char* name;
    std::string css;
    std::vector<ColorTriple> colors;
    std::vector<std::string> warnings;
};

// Expected colours from CSS Color 4's own examples where it gives them, else from a separate Python model of
// its hsl-to-rgb and OKLab arithmetic (Björn Ottosson's matrices), rounded half away from zero.
TEST(CssImport, ColoursInOrderOfAppearance) {
    // Worked numbers: rgb(100% 50% 0%) gives 0.5 × 255 = 127.5 for green, rounded to 128; rgb(300,
    // -20, 12.5) clamps to 255 and 0 and rounds 12.5 to 13; hsl(-120 …) turns round to hue 240,
    // which is blue. In the malformed case each call but the last breaks one rule, such as too few
    // channels, mixed separators, two slashes, a unit on an rgb channel, an unknown hue unit,
    // commas in oklch, nan, overflow, a trailing dot or a fourth channel without a slash. Each is
    // skipped without a warning.
    const CssCase cases[] = {
        {"the four hex forms",
         "a { color: #F00; b: #0f08; c: #008000; d: #0000FFcc }",
         {kRed, {0, 255, 0}, kGreen, kBlue},
         {"line 1: the alpha of #0f08 is dropped", "line 1: the alpha of #0000FFcc is dropped"}},
        {"rgb with commas", "a { color: rgb(255, 0, 0) }", {kRed}, {}},
        {"rgb with spaces", "a { color: rgb(0 128 0) }", {kGreen}, {}},
        {"percentages, 50% is 127.5 rounded up", "a { color: rgb(100% 50% 0%) }", {{255, 128, 0}}, {}},
        {"values clamped and rounded half away from zero",
         "a { color: rgb(300, -20, 12.5) }",
         {{255, 0, 13}},
         {}},
        {"numbers as CSS writes them", "a { color: rgb(+1e2 .5 2.5E1) }", {{100, 1, 25}}, {}},
        {"rgba with a fourth comma",
         "a {\n  color: rgba(0, 0, 255, 0.5);\n}",
         {kBlue},
         {"line 2: the alpha of rgba(0, 0, 255, 0.5) is dropped"}},
        {"rgb with an alpha after a slash",
         "a { color: rgb(0 0 255 / 50%) }",
         {kBlue},
         {"line 1: the alpha of rgb(0 0 255 / 50%) is dropped"}},
        {"function names in any case",
         "a { color: RGB(255 0 0); b: Hsl(120deg 100% 25%) }",
         {kRed, kGreen},
         {}},
        // CSS Color 4: hsl(120deg 100% 25%) is rgb(0 128 0) (green's 127.5 rounded up).
        {"hsl in degrees", "a { color: hsl(120deg 100% 25%) }", {kGreen}, {}},
        {"hsl unitless hue with commas", "a { color: hsl(30, 50%, 60%) }", {{204, 153, 102}}, {}},
        {"hsl in turns", "a { color: hsl(0.5turn 100% 50%) }", {kCyan}, {}},
        {"hsl in radians", "a { color: hsl(1rad 80% 40%) }", {{184, 176, 20}}, {}},
        {"hsla in gradians with an alpha",
         "a { color: hsla(200grad, 100%, 50%, 0.3) }",
         {kCyan},
         {"line 1: the alpha of hsla(200grad, 100%, 50%, 0.3) is dropped"}},
        {"hsl negative hue turns round", "a { color: hsl(-120 100% 50%) }", {kBlue}, {}},
        {"hsl none hue and lightness beyond 100%",
         "a { color: hsl(none 0% 50%); b: hsl(300 150% 120%) }",
         {{128, 128, 128}, {255, 255, 255}},
         {}},
        // CSS Color 4 gives sRGB red as oklch(62.8% 0.2577 29.23).
        {"oklch with a percentage", "a { color: oklch(62.8% 0.2577 29.23) }", {kRed}, {}},
        {"oklch with a number and degrees",
         "a { color: OKLCH(0.7507 0.0967 263.17deg) }",
         {{142, 174, 236}},
         {}},
        {"oklch none hue", "a { color: oklch(0.5 0 none) }", {{99, 99, 99}}, {}},
        {"oklch chroma as a percentage of 0.4", "a { color: oklch(60% 37.5% 0.5turn) }", {{0, 156, 132}}, {}},
        {"oklch lightness beyond 1", "a { color: oklch(1.2 0 0) }", {{255, 255, 255}}, {}},
        {"oklch with an alpha",
         "a { color: oklch(70% 0.1 120 / 0.5) }",
         {{150, 168, 94}},
         {"line 1: the alpha of oklch(70% 0.1 120 / 0.5) is dropped"}},
        {"comments are passed over",
         "/* rgb(1, 2, 3) #111 */ a { color: rgb(4 5 6) /* hsl(0 0% 0%) */ }",
         {{4, 5, 6}},
         {}},
        {"malformed calls are passed over",
         "a { p: rgb(1, 2); q: rgb(1, 2 3); r: hsl(10 20% 30% / 1 / 2); s: rgb(1px 2 3); t: hsl(10kg 50% "
         "50%);"
         " u: oklch(50%, 0.1, 30); v: rgb(nan 0 0); w: rgb(1e999 0 0); x: rgb(1. 2 3); y: rgb(1 2 3 4);"
         " z: rgb(7 8 9) }",
         {{7, 8, 9}},
         {}},
        {"a call cut short at the end", "a { color: rgb(7 8 9); b: rgb(1 2", {{7, 8, 9}}, {}},
        {"a name that only ends in a colour function",
         "a { b: my-rgb(1 2 3); c: xhsl(0 0% 0%); d: #00F }",
         {kBlue},
         {}},
        {"hex inside a call that is not a colour is read",
         "a { b: color-mix(in srgb, #F00, #00F) }",
         {kRed, kBlue},
         {}},
        // Chromavo's own export writes each colour twice, as a web code and as oklch().
        {"an -oklch property after its own is the same colour",
         ":root {\n  --a: #FF0000;\n  --a-oklch: oklch(62.8% 0.2577 29.23);\n  --b-oklch: oklch(0.5 0 "
         "none);\n}",
         {kRed, {99, 99, 99}},
         {}},
    };
    // Every case is named theme.css and must come out as the Css format with no error. No case has
    // more than ten colours, so totalColors must equal the number of colours kept.
    for (const CssCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteImport palette = importPalette(c.css, "theme.css");
        EXPECT_EQ(palette.error, "");
        EXPECT_EQ(palette.format, PaletteFormat::Css);
        EXPECT_EQ(palette.colors, c.colors);
        EXPECT_EQ(palette.totalColors, c.colors.size());
        EXPECT_EQ(palette.warnings, c.warnings);
    }
}

// Calls that do not parse add no colour, and an import that ends up with none reports "no colours"
// rather than an empty palette with no error.
TEST(CssImport, NoColourAtAllIsNoPalette) {
    const PaletteImport palette = importPalette("a { color: rgb(1 2); b: hsl(1 2 3 4 5) }", "theme.css");
    EXPECT_EQ(palette.error, "no colours");
    EXPECT_TRUE(palette.colors.empty());
    EXPECT_EQ(palette.totalColors, 0u);
}

// Thirteen rgb() calls with reds 1 to 13: only the first ten are kept, in order, so slot 9 holds
// red 10. totalColors still counts all thirteen, and a single warning reports the cut.
TEST(PaletteImport, MoreThanTenColoursTakesTheFirstTenAndCountsThemAll) {
    std::string css = "a {";
    for (int i = 1; i <= 13; ++i)
        css += " c: rgb(" + std::to_string(i) + " 0 0);";
    css += " }";
    const PaletteImport palette = importPalette(css, "theme.css");
    EXPECT_EQ(palette.error, "");
    ASSERT_EQ(palette.colors.size(), 10u);
    EXPECT_EQ(palette.colors[0], (ColorTriple{1, 0, 0}));
    EXPECT_EQ(palette.colors[9], (ColorTriple{10, 0, 0}));
    EXPECT_EQ(palette.totalColors, 13u);
    EXPECT_EQ(palette.warnings, std::vector<std::string>{"13 色のうち最初の 10 色を使いました"});

    // A two-line hex list is under the limit, so it gets no cut warning and its total is simply 2.
    const PaletteImport list = importPalette("#000001\n#000002\n", "a.hex");
    EXPECT_EQ(list.totalColors, 2u);
    EXPECT_TRUE(list.warnings.empty());
}

// The OKLCH figures from a separate Python model of OKLab; CSS Color 4 gives red as oklch(62.8%
// 0.2577 29.23).
TEST(CssExport, EachWebCodeFollowedByItsOklch) {
    // Only slots 0 to 4 are set here. Slots 5 to 9 keep ColorSet's default, which the export
    // writes as #FFFFFF in the white block below.
    ColorSet set;
    set.setColors[0] = {255, 0, 0};
    set.setColors[1] = {142, 174, 236};
    // Rounded first: 12, 200, 99.
    set.setColors[2] = {12.4, 199.5, 99};
    set.setColors[3] = {0, 0, 0};
    set.setColors[4] = {119, 119, 119};
    // Each slot becomes two custom properties. --chromavo-N holds the web code and
    // --chromavo-N-oklch follows it, with lightness as a percentage to two decimals, chroma to
    // four and hue to two. The hue is written as none for the greys, whose chroma prints as
    // 0.0000.
    const std::string white =
        "  --chromavo-6: #FFFFFF;\n  --chromavo-6-oklch: oklch(100.00% 0.0000 none);\n"
        "  --chromavo-7: #FFFFFF;\n  --chromavo-7-oklch: oklch(100.00% 0.0000 none);\n"
        "  --chromavo-8: #FFFFFF;\n  --chromavo-8-oklch: oklch(100.00% 0.0000 none);\n"
        "  --chromavo-9: #FFFFFF;\n  --chromavo-9-oklch: oklch(100.00% 0.0000 none);\n"
        "  --chromavo-10: #FFFFFF;\n  --chromavo-10-oklch: oklch(100.00% 0.0000 none);\n";
    EXPECT_EQ(exportPalette(set, PaletteFormat::Css),
              ":root {\n"
              "  --chromavo-1: #FF0000;\n"
              "  --chromavo-1-oklch: oklch(62.80% 0.2577 29.23);\n"
              "  --chromavo-2: #8EAEEC;\n"
              "  --chromavo-2-oklch: oklch(75.07% 0.0967 263.17);\n"
              "  --chromavo-3: #0CC863;\n"
              "  --chromavo-3-oklch: oklch(72.94% 0.1943 150.99);\n"
              "  --chromavo-4: #000000;\n"
              "  --chromavo-4-oklch: oklch(0.00% 0.0000 none);\n"
              "  --chromavo-5: #777777;\n"
              "  --chromavo-5-oklch: oklch(56.93% 0.0000 none);\n" +
                  white + "}\n");
}

// A round trip through exportPalette and importPalette must give back exactly the ten colours with
// no warnings. This holds only because each -oklch property that follows its own web code is read
// as the same colour; otherwise twenty would come back.
TEST(CssExport, ImportedAgainGivesTheTenColours) {
    ColorSet set;
    const std::vector<ColorTriple> colors = {{255, 0, 0},     {142, 174, 236}, {12, 200, 99}, {0, 0, 0},
                                             {119, 119, 119}, {1, 2, 3},       {250, 5, 128}, {60, 60, 61},
                                             {0, 255, 0},     {255, 255, 254}};
    for (std::size_t i = 0; i < colors.size(); ++i)
        set.setColors[i] = colors[i];
    const PaletteImport palette = importPalette(exportPalette(set, PaletteFormat::Css), "x.css");
    EXPECT_EQ(palette.error, "");
    EXPECT_EQ(palette.colors, colors);
    EXPECT_EQ(palette.totalColors, 10u);
    EXPECT_TRUE(palette.warnings.empty());
}

// Format names are matched exactly: the upper-case "ASE" and the unknown "aco" both give nullopt.
TEST(PaletteFormatName, EachFormatByItsName) {
    EXPECT_EQ(parsePaletteFormat("gpl"), PaletteFormat::Gpl);
    EXPECT_EQ(parsePaletteFormat("css"), PaletteFormat::Css);
    EXPECT_EQ(parsePaletteFormat("hex"), PaletteFormat::Hex);
    EXPECT_EQ(parsePaletteFormat("ase"), PaletteFormat::Ase);
    EXPECT_EQ(parsePaletteFormat("ASE"), std::nullopt);
    EXPECT_EQ(parsePaletteFormat("aco"), std::nullopt);
}

// Converts a UTF-8 literal into the code page 932 bytes in which set titles are held. It
// dereferences the converter's optional result, so callers pass only text that code page 932 can
// hold.
std::string Cp932(const char* utf8) {
    return *utf8ToCp932(utf8);
}

// GPL export rounds halves up (127.5 to 128, 254.5 to 255) and 0.4 down to 0. It pads each channel
// to a width of 3 and writes the code page 932 title back as UTF-8 after "Name:". Each entry is
// named 色N followed by its web code. The hex export starts with the same two codes, one per line.
TEST(exportPalette, RoundsEachChannelAndNamesTheSet) {
    ColorSet set;
    set.setColors[0] = {127.5, 0.4, 254.5};
    set.setColors[1] = {0, 0, 0};
    set.setTitle = Cp932("夏の配色");
    const std::string rest =
        "255 255 255\t色3 #FFFFFF\n255 255 255\t色4 #FFFFFF\n255 255 255\t色5 #FFFFFF\n"
        "255 255 255\t色6 #FFFFFF\n255 255 255\t色7 #FFFFFF\n255 255 255\t色8 #FFFFFF\n"
        "255 255 255\t色9 #FFFFFF\n255 255 255\t色10 #FFFFFF\n";
    EXPECT_EQ(
        exportPalette(set, PaletteFormat::Gpl),
        "GIMP Palette\nName: 夏の配色\nColumns: 10\n#\n128   0 255\t色1 #8000FF\n  0   0   0\t色2 #000000\n" +
            rest);
    EXPECT_EQ(exportPalette(set, PaletteFormat::Hex).substr(0, 16), "#8000FF\n#000000\n");
}

// The byte 0x80 between A and B is not valid code page 932. The export writes it as the UTF-8
// replacement character rather than failing or dropping the name.
TEST(exportPalette, TitleBytesThatAreNotCodePage932ShowAsReplacement) {
    ColorSet set;
    set.setTitle =
        "A\x80"
        "B";
    const std::string head =
        "GIMP Palette\nName: A\xEF\xBF\xBD"
        "B\nColumns: 10\n";
    EXPECT_EQ(exportPalette(set, PaletteFormat::Gpl).substr(0, head.size()), head);
}

// One import case: the file's raw bytes and name, the expected error (empty on success), colours,
// title in UTF-8 and warnings. Every case with an error expects no colours.
struct ImportCase {
    const char* name;
    std::string bytes;
    std::string fileName;
    std::string error;
    std::vector<ColorTriple> colors;
    std::string titleUtf8;
    std::vector<std::string> warnings;
};

// Lets gtest print a failing parameter by its case name instead of dumping the whole struct.
void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportPaletteTable : public ::testing::TestWithParam<ImportCase> {};

// The palette's title is held in code page 932, so it is converted to UTF-8 before comparing. An
// absent title compares as the empty string.
TEST_P(ImportPaletteTable, ReadsColoursTitleAndWarnings) {
    const ImportCase& c = GetParam();
    const PaletteImport palette = importPalette(c.bytes, c.fileName);
    EXPECT_EQ(palette.error, c.error);
    EXPECT_EQ(palette.colors, c.colors);
    EXPECT_EQ(cp932ToUtf8Lossy(palette.title), c.titleUtf8);
    EXPECT_EQ(palette.warnings, c.warnings);
}

// The lambda at the end turns each case name into its test name, so names must be unique and made
// only of letters, digits and underscores. The control-byte case gives its string an explicit
// length of 33, because its embedded NUL would otherwise end the literal there.
INSTANTIATE_TEST_SUITE_P(
    Palette, ImportPaletteTable,
    ::testing::Values(
        ImportCase{
            "GimpAsWritten",
            "GIMP Palette\nName: Sea and Sky\nColumns: 2\n#\n255   0   0\tRed one\n  0 128   0\tGreen\n",
            "sea.gpl",
            "",
            {kRed, kGreen},
            "Sea and Sky",
            {}},
        ImportCase{"GimpWithBomCrLfCommentsAndBlankLines",
                   "\xEF\xBB\xBFGIMP Palette\r\nName: 海\r\n# note\r\n\r\n0 0 255  deep blue\r\n",
                   "x.GPL",
                   "",
                   {kBlue},
                   "海",
                   {}},
        ImportCase{"GimpFoundByItsHeader", "GIMP Palette\n255 0 0\n", "colours", "", {kRed}, "", {}},
        ImportCase{"GimpChannelOutOfRangeIsClamped",
                   "GIMP Palette\n300 -4 0 x\n",
                   "a.gpl",
                   "",
                   {kRed},
                   "",
                   {"line 2: channel outside 0..255 clamped"}},
        // Control bytes in the name would cut the set title when the set is saved: they become spaces.
        ImportCase{"GimpNameWithControlBytes",
                   std::string("GIMP Palette\nName: a\rb\x01"
                               "c\0d\n1 2 3\n",
                               33),
                   "a.gpl",
                   "",
                   {{1, 2, 3}},
                   "a b c d",
                   {}},
        ImportCase{"GimpNameCodePage932CannotHold",
                   "GIMP Palette\nName: snow \xE2\x98\x83\n1 2 3\n",
                   "a.gpl",
                   "",
                   {{1, 2, 3}},
                   "",
                   {"the palette name cannot be written in code page 932: no set title"}},
        ImportCase{"GimpElevenColours",
                   "GIMP Palette\n" +
                       [] {
                           // Builds eleven lines, with reds 0 to 10, one past the limit of ten.
                           // The expected colours therefore stop at red 9, and the warning counts
                           // 11.
                           std::string lines;
                           for (int i = 0; i < 11; ++i)
                               lines += std::to_string(i) + " 0 0\n";
                           return lines;
                       }(),
                   "a.gpl",
                   "",
                   {{0, 0, 0},
                    {1, 0, 0},
                    {2, 0, 0},
                    {3, 0, 0},
                    {4, 0, 0},
                    {5, 0, 0},
                    {6, 0, 0},
                    {7, 0, 0},
                    {8, 0, 0},
                    {9, 0, 0}},
                   "",
                   {"11 色のうち最初の 10 色を使いました"}},
        ImportCase{"GimpWithoutHeader",
                   "Name: x\n1 2 3\n",
                   "a.gpl",
                   "not a GIMP palette: the first line is not \"GIMP Palette\"",
                   {},
                   "",
                   {}},
        ImportCase{"GimpBrokenLine",
                   "GIMP Palette\n1 2 3\n12 x 3 name\n",
                   "a.gpl",
                   "line 3: expected a colour \"R G B name\"",
                   {},
                   "",
                   {}},
        ImportCase{"GimpWithoutColours", "GIMP Palette\nName: empty\n", "a.gpl", "no colours", {}, "", {}},
        ImportCase{
            "HexList", "#FF0000\r\n008000\n\n  #0000ff  \n", "list.hex", "", {kRed, kGreen, kBlue}, "", {}},
        ImportCase{"HexListFoundByItsLines", "ff0000\n#008000\n", "colours", "", {kRed, kGreen}, "", {}},
        ImportCase{"HexListBadLine",
                   "#FF0000\n#12345\n",
                   "list.txt",
                   "line 2: not a colour code #RRGGBB",
                   {},
                   "",
                   {}},
        ImportCase{
            "Css",
            "/* #999999 */\n#header { color: #F00; }\n:root {\n  --a: #008000;\n  --b: #0000FFcc;\n}\n",
            "theme.css",
            "",
            {kRed, kGreen, kBlue},
            "",
            {"line 5: the alpha of #0000FFcc is dropped"}},
        ImportCase{"CssFoundByItsBraces", "a { background: #0000ff }\n", "style", "", {kBlue}, "", {}},
        ImportCase{"ColourSetIsNoPalette",
                   "cst\r\n255, 255, 255\r\n",
                   "set.txt",
                   "a colour set, not a palette",
                   {},
                   "",
                   {}},
        ImportCase{"Neither",
                   "hello\n",
                   "notes",
                   "not a palette: neither a GIMP palette, CSS nor a list of #RRGGBB codes",
                   {},
                   "",
                   {}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// makePaletteColorSet copies the imported colours into the first slots and fills the rest with
// white. It derives each slot's hue from RgbToHsb, keeps the title, sets the author placeholder
// and starts with no pages.
TEST(makePaletteColorSet, FillsWithWhiteAndKeepsPlaceholders) {
    PaletteImport palette;
    palette.colors = {kRed, {0, 128, 255}};
    palette.title = Cp932("海");
    const ColorSet set = makePaletteColorSet(palette);
    EXPECT_EQ(set.setColors[0], kRed);
    EXPECT_EQ(set.setColors[1], (ColorTriple{0, 128, 255}));
    EXPECT_EQ(set.setColors[9], (ColorTriple{255, 255, 255}));
    EXPECT_EQ(set.setColorHue[1], RgbToHsb({0, 128, 255}).x);
    EXPECT_EQ(set.setTitle, Cp932("海"));
    EXPECT_EQ(set.setAuthor, kSetAuthorPlaceholder);
    EXPECT_EQ(set.pageCount, 0);
    // With the title cleared, the set falls back to kSetTitlePlaceholder instead of keeping an
    // empty title.
    palette.title.clear();
    EXPECT_EQ(makePaletteColorSet(palette).setTitle, kSetTitlePlaceholder);
}

}  // namespace
}  // namespace chromavo
