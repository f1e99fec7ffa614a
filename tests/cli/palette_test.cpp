/*
 * Runs the command-line tool through RunCli and checks the palette commands by exit code, standard
 * output, standard error and the files they write. Export is run twice per format, once to
 * standard output and once with -o to a file, and both must equal one hand-written expected text.
 * Import reads a palette from the data folder and writes a colour set that must match a stored
 * file byte for byte. A round trip exports the two-page set in each format, imports it again and
 * compares the leading lines with the original set. Every case that writes uses its own
 * QTemporaryDir, so no output is shared between cases.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli_process.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataBytes;
using testing::DataPath;
using testing::FileBytes;
using testing::RunCli;

// ---- the commands

struct ExportCase {
    const char* name;
    const char* format;
    std::string expected;
};

// GoogleTest calls this overload when it prints a parameter in a failure message, so only the
// short case name appears and not the whole expected file.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised on ExportCase; each instantiated value runs the test below with one format and its
// expected text.
class PaletteExport : public ::testing::TestWithParam<ExportCase> {};

// data/two_pages.txt, titled 春の試し.
TEST_P(PaletteExport, WritesTheTenSetColours) {
    const ExportCase& c = GetParam();
    // First run: no -o, so the palette is taken from standard output.
    const CliRun run = RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", c.format});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stdoutText(), c.expected);
    QTemporaryDir folder;
    const QString out = folder.filePath("palette");
    // Second run with -o: the file must hold exactly the text printed in the first run, so both
    // output paths share one expected string.
    ASSERT_EQ(
        RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", c.format, "-o", out}).exitCode,
        0);
    EXPECT_EQ(FileBytes(out).toStdString(), c.expected);
}

// In the gpl text each channel is right-aligned to three characters before a tab and the name, so
// 12 becomes " 12". In the css text white and black have chroma 0.0000 and hue none, where the
// other eight colours have a numeric hue.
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
                             // Builds the test names from the case name, giving
                             // Cli/PaletteExport.Gpl, .Css and .Hex.
                             return std::string(info.param.name);
                         });

// palette and expectedSet are file names under the data folder; err is the exact expected standard
// error, in which {palette} stands for the palette's full path.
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
    // The path is resolved through DataPath, and the same string is put into the expected error
    // text below.
    const QString palette = DataPath(QString::fromLatin1(c.palette));
    const CliRun run = RunCli({"palette", "import", palette, "-o", out});
    EXPECT_EQ(run.exitCode, 0);
    // With -o the set goes to the file, so nothing may reach standard output.
    EXPECT_TRUE(run.out.isEmpty());
    QString err = QString::fromStdString(c.err);
    // The expected message is built from whatever path DataPath returned, so the test does not
    // depend on where the data folder sits.
    err.replace("{palette}", palette);
    EXPECT_EQ(run.err.toStdString(), err.toStdString());
    // The written set must equal the stored one byte for byte, line endings included.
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

// A file whose first line is the Name line rather than the header must fail with exit code 1 and
// leave the output file reading back empty.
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
    // The original set is split into lines so the imported set can be compared with it line by
    // line.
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
        // At least 13 lines are needed so that lines[12] below is in range.
        ASSERT_GE(lines.size(), 13);
        EXPECT_EQ(lines.mid(0, 11), originalLines.mid(0, 11));
        // A GIMP palette carries the title too.
        if (QByteArray(format) == "gpl") {
            // The css and hex exports carry no title, so only the gpl round trip can restore this
            // line.
            EXPECT_EQ(lines[12], originalLines[12]);
        }
    }
}

}  // namespace
}  // namespace chromavo
