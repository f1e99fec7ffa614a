/*
 * Runs the command-line program through RunCli and checks what it prints and how it ends. The
 * check command must list a set's texts, colours, pages and adjustments exactly, and report as
 * notes each value it clamped or ignored. A table of error cases, one per command and fault,
 * expects nothing on stdout, a given exit code and a given first stderr line. In that table, usage
 * faults end with 2 and file faults with 1. Version and help output close the file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli_process.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataPath;
using testing::RunCli;

// data/two_pages.txt gives ten colours and two pages; each page lists five colour numbers and one
// adjustment triple per position, and the notes line reads none when nothing was changed on
// reading.
TEST(Check, TellsTextsColoursAndPages) {
    const QString set = DataPath("two_pages.txt");
    const CliRun run = RunCli({"check", set});
    // check ends with 0 on a readable set.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stdoutText(),
              "colour set: " + set.toStdString() +
                  "\n"
                  "set author: 配色 太郎\n"
                  "set title: 春の試し\n"
                  "colour  1: #FF0000  (255, 0, 0)\n"
                  "colour  2: #00FF00  (0, 255, 0)\n"
                  "colour  3: #0000FF  (0, 0, 255)\n"
                  "colour  4: #FFFF00  (255, 255, 0)\n"
                  "colour  5: #00FFFF  (0, 255, 255)\n"
                  "colour  6: #FF00FF  (255, 0, 255)\n"
                  "colour  7: #FFFFFF  (255, 255, 255)\n"
                  "colour  8: #000000  (0, 0, 0)\n"
                  "colour  9: #0CC863  (12, 200, 99)\n"
                  "colour 10: #FF8000  (255, 128, 0)\n"
                  "pages: 2\n"
                  "page 1 author: 作者一\n"
                  "page 1 title: 題名一\n"
                  "page 1 colours: 1 2 3 4 5\n"
                  "page 1 adjustments: (0, 0, 0) (120, 0, 0) (0, 0, -50) (0, -100, 0) (0, 0, 0)\n"
                  "page 2 author: 作者二\n"
                  "page 2 title: 題名二\n"
                  "page 2 colours: 10 0 7 8 6\n"
                  "page 2 adjustments: (0, 0, 0) (0, 0, 50) (0, 0, 0) (0, 0, 0) (-60, 0, 0)\n"
                  "notes: none\n");
}

TEST(Check, TellsWhatWasClampedOrIgnored) {
    QTemporaryDir folder;
    const QString set = folder.filePath("odd.txt");
    // Colour 1 has R 300, above 255, and G 0.5; the hex form shows G as 01 while the triple keeps
    // 0.5. Nine zero lines fill colours 2 to 10.
    QByteArray bytes = "cst\n300, 0.5, 0\n";
    for (int i = 1; i < 10; ++i)
        bytes += "0, 0, 0\n";
    testing::WriteBytes(set, bytes + "Name : \nFor  : \n");
    const CliRun run = RunCli({"check", set});
    // Clamping and ignoring are notes, not errors: check still ends with 0.
    EXPECT_EQ(run.exitCode, 0);
    const std::string out = run.stdoutText();
    EXPECT_NE(out.find("\ncolour  1: #FF0100  (255, 0.5, 0)\n"), std::string::npos) << out;
    // With no set author no pages are read, so the count is 0.
    EXPECT_NE(out.find("\npages: 0\n"), std::string::npos) << out;
    // The note names the file line, the colour, the channel, the value read and the value taken.
    EXPECT_NE(out.find("\nnote: line 2: colour 1 R 300 taken as 255\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nnote: line 12: no set author: placeholder used and no pages read\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\nnote: line 13: no set title: placeholder used\n"), std::string::npos) << out;
}

// Every command's errors: what it says on stderr's first line and how it ends.
struct ErrorCase {
    // Test name shown by gtest and used for the generated case name.
    const char* name;
    QStringList arguments;
    // Expected exit status: 2 for wrong usage, 1 when the named file cannot be used.
    int exitCode;
    // Expected first stderr line, with {missing} and {notaset} replaced before comparing.
    std::string err;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// Placeholders in the arguments and messages: {missing} for a file that does not exist, {notaset} for a file
// that is not a colour set, {set} for a colour set, {out} for a new file.
TEST_P(Errors, SayWhyAndEnd) {
    const ErrorCase& c = GetParam();
    QTemporaryDir folder;
    // missing is never created, so the commands find no such file.
    const QString missing = folder.filePath("missing.txt");
    const QString notASet = folder.filePath("not_a_set.txt");
    // The first word is upper-case CST, which the reader rejects, so this file stands as a
    // non-set.
    testing::WriteBytes(notASet, "CST\r\n255, 255, 255\r\n");
    QStringList arguments = c.arguments;
    arguments.replaceInStrings("{missing}", missing);
    arguments.replaceInStrings("{notaset}", notASet);
    // {set} and {out} appear only in arguments; the messages replace just {missing} and {notaset},
    // so ImportAColourSet spells its path through CHROMAVO_CLI_TEST_DATA.
    arguments.replaceInStrings("{set}", DataPath("two_pages.txt"));
    arguments.replaceInStrings("{out}", folder.filePath("out"));
    QString err = QString::fromStdString(c.err);
    // QString::replace works in place and returns the string, so the two calls chain on err.
    err.replace("{missing}", missing).replace("{notaset}", notASet);

    // RunCli runs the program with the substituted arguments and gives back its exit code and both
    // streams.
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // An error case prints nothing on stdout, only its message on stderr.
    EXPECT_TRUE(run.out.isEmpty()) << run.stdoutText();
    EXPECT_EQ(run.firstErrorLine(), err.toStdString());
}

// Each case's name becomes the test name through the lambda below, so the names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cli, Errors,
    ::testing::Values(
        ErrorCase{"NoCommand", {}, 2, "chromavo-cli: no command"},
        ErrorCase{"UnknownCommand", {"paint"}, 2, "chromavo-cli: unknown command 'paint'"},
        ErrorCase{"CheckMissingFile", {"check", "{missing}"}, 1, "chromavo-cli: {missing}: no such file"},
        ErrorCase{"CheckNotASet",
                  {"check", "{notaset}"},
                  1,
                  "chromavo-cli: {notaset}: not a colour set: the first word is not \"cst\""},
        ErrorCase{
            "CheckTwoFiles", {"check", "{set}", "{set}"}, 2, "chromavo-cli: one colour-set FILE is needed"},
        ErrorCase{"ReportMissingFile", {"report", "{missing}"}, 1, "chromavo-cli: {missing}: no such file"},
        ErrorCase{"ReportNotASet",
                  {"report", "{notaset}"},
                  1,
                  "chromavo-cli: {notaset}: not a colour set: the first word is not \"cst\""},
        ErrorCase{"ReportNoFile", {"report"}, 2, "chromavo-cli: one colour-set FILE is needed"},
        ErrorCase{"ReportNotation",
                  {"report", "{set}", "--notation", "lab"},
                  2,
                  "chromavo-cli: --notation is hsb, rgb or web"},
        ErrorCase{"ReportPage0",
                  {"report", "{set}", "--from-page", "0"},
                  2,
                  "chromavo-cli: --from-page is a page number 1..100"},
        ErrorCase{"ReportPage101",
                  {"report", "{set}", "--from-page", "101"},
                  2,
                  "chromavo-cli: --from-page is a page number 1..100"},
        ErrorCase{"ReportPageWithoutValue",
                  {"report", "{set}", "--from-page"},
                  2,
                  "chromavo-cli: --from-page needs a value"},
        ErrorCase{"ReportTwice",
                  {"report", "{set}", "-o", "{out}", "-o", "{out}"},
                  2,
                  "chromavo-cli: -o is given twice"},
        ErrorCase{"RenderMissingFile",
                  {"render", "{missing}", "-o", "{out}.png"},
                  1,
                  "chromavo-cli: {missing}: no such file"},
        ErrorCase{"RenderNotASet",
                  {"render", "{notaset}", "-o", "{out}.jpg"},
                  1,
                  "chromavo-cli: {notaset}: not a colour set: the first word is not \"cst\""},
        ErrorCase{"RenderWithoutOutput",
                  {"render", "{set}"},
                  2,
                  "chromavo-cli: render needs -o OUT.jpg or -o OUT.png"},
        ErrorCase{"RenderPage",
                  {"render", "{set}", "--page", "two", "-o", "{out}.png"},
                  2,
                  "chromavo-cli: --page is a page number 1..100"},
        ErrorCase{"ExportMissingFile",
                  {"palette", "export", "{missing}", "--format", "gpl"},
                  1,
                  "chromavo-cli: {missing}: no such file"},
        ErrorCase{"ExportNotASet",
                  {"palette", "export", "{notaset}", "--format", "hex"},
                  1,
                  "chromavo-cli: {notaset}: not a colour set: the first word is not \"cst\""},
        ErrorCase{"ExportWithoutFormat",
                  {"palette", "export", "{set}"},
                  2,
                  "chromavo-cli: palette export needs --format"},
        ErrorCase{"ExportFormat",
                  {"palette", "export", "{set}", "--format", "aco"},
                  2,
                  "chromavo-cli: --format is gpl, css, hex or ase"},
        ErrorCase{"ImportMissingFile",
                  {"palette", "import", "{missing}", "-o", "{out}"},
                  1,
                  "chromavo-cli: {missing}: no such file"},
        ErrorCase{"ImportWithoutOutput",
                  {"palette", "import", "{set}"},
                  2,
                  "chromavo-cli: palette import needs -o SET.txt"},
        ErrorCase{"ImportAColourSet",
                  {"palette", "import", "{set}", "-o", "{out}"},
                  1,
                  "chromavo-cli: " CHROMAVO_CLI_TEST_DATA "/two_pages.txt: a colour set, not a palette"},
        ErrorCase{"PaletteWithoutSubcommand", {"palette"}, 2, "chromavo-cli: palette needs export or import"},
        ErrorCase{"VersionWithMore", {"--version", "x"}, 2, "chromavo-cli: --version takes nothing more"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// --version alone prints the program name and version on stdout and ends with 0.
TEST(Cli, Version) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stdoutText(), "chromavo-cli 2.50\n");
}

// --help after a command prints the usage on stdout, beginning with the convert line and then the
// report line, and leaves stderr empty.
TEST(Cli, HelpBeginsWithTheUsage) {
    const CliRun run = RunCli({"report", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(run.out.startsWith(
        "usage: chromavo-cli convert rgb|hsb|yuv|lab X Y Z [--raw]\n"
        "       chromavo-cli report FILE [--notation hsb|rgb|web] [--from-page N] [-o OUT]\n"))
        << run.stdoutText();
}

}  // namespace
}  // namespace chromavo
