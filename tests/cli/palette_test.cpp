#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli_process.h"
#include "colour/conversions.h"
#include "document/cp932.h"
#include "document/palette.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataBytes;
using testing::DataPath;
using testing::FileBytes;
using testing::RunCli;

std::string Cp932(const char* utf8) {
    return *utf8ToCp932(utf8);
}

// ---- the palette module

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

struct ImportCase {
    const char* name;
    std::string bytes;
    std::string fileName;
    std::string error;
    std::vector<ColorTriple> colors;
    std::string titleUtf8;
    std::vector<std::string> warnings;
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportPaletteTable : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportPaletteTable, ReadsColoursTitleAndWarnings) {
    const ImportCase& c = GetParam();
    const PaletteImport palette = importPalette(c.bytes, c.fileName);
    EXPECT_EQ(palette.error, c.error);
    EXPECT_EQ(palette.colors, c.colors);
    EXPECT_EQ(cp932ToUtf8Lossy(palette.title), c.titleUtf8);
    EXPECT_EQ(palette.warnings, c.warnings);
}

const ColorTriple kRed{255, 0, 0};
const ColorTriple kGreen{0, 128, 0};
const ColorTriple kBlue{0, 0, 255};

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
    palette.title.clear();
    EXPECT_EQ(makePaletteColorSet(palette).setTitle, kSetTitlePlaceholder);
}

// ---- the commands

struct ExportCase {
    const char* name;
    const char* format;
    std::string expected;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class PaletteExport : public ::testing::TestWithParam<ExportCase> {};

// data/two_pages.txt, titled 春の試し.
TEST_P(PaletteExport, WritesTheTenSetColours) {
    const ExportCase& c = GetParam();
    const CliRun run = RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", c.format});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stdoutText(), c.expected);
    QTemporaryDir folder;
    const QString out = folder.filePath("palette");
    ASSERT_EQ(
        RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", c.format, "-o", out}).exitCode,
        0);
    EXPECT_EQ(FileBytes(out).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cli, PaletteExport,
                         ::testing::Values(ExportCase{"Gpl", "gpl",
                                                      "GIMP Palette\n"
                                                      "Name: 春の試し\n"
                                                      "Columns: 10\n"
                                                      "#\n"
                                                      "255   0   0\t色1 #FF0000\n"
                                                      "  0 255   0\t色2 #00FF00\n"
                                                      "  0   0 255\t色3 #0000FF\n"
                                                      "255 255   0\t色4 #FFFF00\n"
                                                      "  0 255 255\t色5 #00FFFF\n"
                                                      "255   0 255\t色6 #FF00FF\n"
                                                      "255 255 255\t色7 #FFFFFF\n"
                                                      "  0   0   0\t色8 #000000\n"
                                                      " 12 200  99\t色9 #0CC863\n"
                                                      "255 128   0\t色10 #FF8000\n"},
                                           ExportCase{"Css", "css",
                                                      ":root {\n"
                                                      "  --chromavo-1: #FF0000;\n"
                                                      "  --chromavo-1-oklch: oklch(62.80% 0.2577 29.23);\n"
                                                      "  --chromavo-2: #00FF00;\n"
                                                      "  --chromavo-2-oklch: oklch(86.64% 0.2948 142.50);\n"
                                                      "  --chromavo-3: #0000FF;\n"
                                                      "  --chromavo-3-oklch: oklch(45.20% 0.3132 264.05);\n"
                                                      "  --chromavo-4: #FFFF00;\n"
                                                      "  --chromavo-4-oklch: oklch(96.80% 0.2110 109.77);\n"
                                                      "  --chromavo-5: #00FFFF;\n"
                                                      "  --chromavo-5-oklch: oklch(90.54% 0.1546 194.77);\n"
                                                      "  --chromavo-6: #FF00FF;\n"
                                                      "  --chromavo-6-oklch: oklch(70.17% 0.3225 328.36);\n"
                                                      "  --chromavo-7: #FFFFFF;\n"
                                                      "  --chromavo-7-oklch: oklch(100.00% 0.0000 none);\n"
                                                      "  --chromavo-8: #000000;\n"
                                                      "  --chromavo-8-oklch: oklch(0.00% 0.0000 none);\n"
                                                      "  --chromavo-9: #0CC863;\n"
                                                      "  --chromavo-9-oklch: oklch(72.94% 0.1943 150.99);\n"
                                                      "  --chromavo-10: #FF8000;\n"
                                                      "  --chromavo-10-oklch: oklch(73.19% 0.1858 52.98);\n"
                                                      "}\n"},
                                           ExportCase{"Hex", "hex",
                                                      "#FF0000\n#00FF00\n#0000FF\n#FFFF00\n#00FFFF\n#FF00FF\n"
                                                      "#FFFFFF\n#000000\n#0CC863\n#FF8000\n"}),
                         [](const ::testing::TestParamInfo<ExportCase>& info) {
                             return std::string(info.param.name);
                         });

struct ImportFileCase {
    const char* name;
    const char* palette;
    const char* expectedSet;
    std::string err;
};

void PrintTo(const ImportFileCase& c, std::ostream* os) {
    *os << c.name;
}

class PaletteImportCommand : public ::testing::TestWithParam<ImportFileCase> {};

// Palettes written by hand as GIMP writes them; the colour sets expected are written by hand too.
TEST_P(PaletteImportCommand, WritesAColourSet) {
    const ImportFileCase& c = GetParam();
    QTemporaryDir folder;
    const QString out = folder.filePath("set.txt");
    const QString palette = DataPath(QString::fromLatin1(c.palette));
    const CliRun run = RunCli({"palette", "import", palette, "-o", out});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    QString err = QString::fromStdString(c.err);
    err.replace("{palette}", palette);
    EXPECT_EQ(run.err.toStdString(), err.toStdString());
    EXPECT_EQ(FileBytes(out), DataBytes(QString::fromLatin1(c.expectedSet)));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, PaletteImportCommand,
    ::testing::Values(
        // Byte-order mark, CR LF, comments, a blank line, names with spaces, twelve colours.
        ImportFileCase{"TwelveColours", "twelve.gpl", "twelve_imported.txt",
                       "chromavo-cli: {palette}: warning: 12 色のうち最初の 10 色を使いました\n"},
        // The rest white; the name in Japanese.
        ImportFileCase{"ThreeColours", "three.gpl", "three_imported.txt", ""}),
    [](const ::testing::TestParamInfo<ImportFileCase>& info) { return std::string(info.param.name); });

TEST(PaletteImportCommand, GimpPaletteWithoutHeaderIsBadInput) {
    QTemporaryDir folder;
    const QString palette = folder.filePath("headless.gpl");
    const QString out = folder.filePath("set.txt");
    testing::WriteBytes(palette, "Name: x\n255 0 0\tRed\n");
    const CliRun run = RunCli({"palette", "import", palette, "-o", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: " + palette.toStdString() +
                                        ": not a GIMP palette: the first line is not \"GIMP Palette\"");
    EXPECT_TRUE(FileBytes(out).isEmpty());
}

// Exported and imported again, the colours are the set's own: the colour lines of the files are equal.
TEST(PaletteImportCommand, RoundTripKeepsTheColours) {
    const QByteArray original = DataBytes("two_pages.txt");
    const QList<QByteArray> originalLines = original.split('\n');
    for (const char* format : {"gpl", "css", "hex"}) {
        SCOPED_TRACE(format);
        QTemporaryDir folder;
        const QString palette = folder.filePath(QStringLiteral("colours.") + QString::fromLatin1(format));
        const QString set = folder.filePath("set.txt");
        ASSERT_EQ(RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", format, "-o", palette})
                      .exitCode,
                  0);
        ASSERT_EQ(RunCli({"palette", "import", palette, "-o", set}).exitCode, 0);
        const QList<QByteArray> lines = FileBytes(set).split('\n');
        ASSERT_GE(lines.size(), 13);
        EXPECT_EQ(lines.mid(0, 11), originalLines.mid(0, 11));
        // A GIMP palette carries the title too.
        if (QByteArray(format) == "gpl") {
            EXPECT_EQ(lines[12], originalLines[12]);
        }
    }
}

}  // namespace
}  // namespace chromavo
