// compare, simulate and audit, run as a user runs them. Every expected figure comes from
// tests/colour/data/accessibility_model.py (compare_lines, pair_cells, simulate), which writes the published
// formulas out again apart from the program.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_process.h"
#include "document/color_set_file.h"
#include "document/cp932.h"
#include "tests/models/threshold_pages.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::FileBytes;
using testing::RunCli;

// One full chromavo-cli argument list; no subcommand is added, so each case names compare or
// simulate itself.
struct CliCase {
    // Used by PrintTo and as the gtest name suffix, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Passed to RunCli as it is, so a colour with blanks must be one element; UnquotedColour
    // splits one to show the error.
    QStringList arguments;
    // 0 on success; every error case here expects 2, the usage exit code.
    int exitCode;
    // Empty for each error case.
    std::string out;  // whole stdout
    // Each error line starts with "chromavo-cli: " and then the reason.
    std::string err;  // first stderr line
};

// Lets gtest name a failing case instead of dumping the struct's bytes.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty fixture: each case needs only GetParam().
class Legibility : public ::testing::TestWithParam<CliCase> {};

TEST_P(Legibility, PrintsWhatTheModelGives) {
    const CliCase& c = GetParam();
    // No subcommand is added here; the case's arguments are the whole command line.
    const CliRun run = RunCli(c.arguments);
    // All three are EXPECT, so one run reports every mismatch; a run that did not finish shows
    // exit code -1.
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.stdoutText(), c.out);
    EXPECT_EQ(run.firstErrorLine(), c.err);
}

// Shared by BlackOnWhite and TheOrderDoesNotMatter, so swapping the two colours, and writing white
// as rgb() rather than hex, must give the same five lines.
const std::string kBlackOnWhite =
    "contrast  21.00:1\n"
    "deltaE00  100.0000\n"
    "protan    contrast 21.00:1  deltaE00 100.0000\n"
    "deutan    contrast 21.00:1  deltaE00 100.0000\n"
    "tritan    contrast 21.00:1  deltaE00 100.0000\n";

// Accepted colour forms seen here: #RRGGBB in either case, rgb() or RGB() with blanks or with
// commas but not a mix, and lab() with L plain or as a percent. Errors include short hex, names
// and values out of range. --type takes a separate or '=' value, and --severity takes 0.5 or .5.
// simulate prints one hex code per colour in input order; grey #808080 stays the same under deutan
// at full and half severity. Each test is named Cli/Legibility.PrintsWhatTheModelGives/<name>.
INSTANTIATE_TEST_SUITE_P(
    Cli, Legibility,
    ::testing::Values(
        CliCase{"BlackOnWhite", {"compare", "#000000", "#FFFFFF"}, 0, kBlackOnWhite, ""},
        CliCase{"TheOrderDoesNotMatter", {"compare", "rgb(255 255 255)", "#000000"}, 0, kBlackOnWhite, ""},
        // WCAG's example: #777777 on white is 4.478:1, just under 4.5, and must not read 4.48.
        CliCase{"GreyOnWhiteIsCutNotRounded",
                {"compare", "#777777", "#ffffff"},
                0,
                "contrast  4.47:1\n"
                "deltaE00  36.4871\n"
                "protan    contrast 4.47:1  deltaE00 36.4871\n"
                "deutan    contrast 4.47:1  deltaE00 36.4871\n"
                "tritan    contrast 4.47:1  deltaE00 36.4871\n",
                ""},
        CliCase{"RedAndGreenCloseUnderDeutan",
                {"compare", "rgb(200,60,30)", "rgb(60 140 40)"},
                0,
                "contrast  1.20:1\n"
                "deltaE00  59.0855\n"
                "protan    contrast 1.72:1  deltaE00 15.2392\n"
                "deutan    contrast 1.00:1  deltaE00 3.6011\n"
                "tritan    contrast 1.18:1  deltaE00 59.9827\n",
                ""},
        CliCase{"HalfSeverity",
                {"compare", "--severity", "0.5", "rgb(200, 60, 30)", "RGB(60 140 40)"},
                0,
                "contrast  1.20:1\n"
                "deltaE00  59.0855\n"
                "protan    contrast 1.42:1  deltaE00 26.3767\n"
                "deutan    contrast 1.08:1  deltaE00 20.3966\n"
                "tritan    contrast 1.19:1  deltaE00 58.0409\n",
                ""},
        CliCase{"LabColoursMeasuredAsGiven",
                {"compare", "lab(60 40 -30)", "lab(30 -60 50)"},
                0,
                "contrast  2.95:1\n"
                "deltaE00  82.5239\n"
                "protan    contrast 2.41:1  deltaE00 49.9256\n"
                "deutan    contrast 2.99:1  deltaE00 48.2817\n"
                "tritan    contrast 2.78:1  deltaE00 52.0558\n",
                ""},
        // Outside sRGB: the simulations see #E900FF, the clipped colour.
        CliCase{"LabOutsideSrgb",
                {"compare", "lab(60 100 -100)", "#000000"},
                0,
                "contrast  6.87:1\n"
                "deltaE00  57.4256\n"
                "protan    contrast 5.17:1  deltaE00 47.2953\n"
                "deutan    contrast 6.61:1  deltaE00 52.2118\n"
                "tritan    contrast 6.25:1  deltaE00 52.4345\n",
                ""},
        // lab(50 0 0) is not quite #777777: the difference shows in normal vision only.
        CliCase{"LabGreyBesideItsNearestSrgb",
                {"compare", "lab(50% 0 0)", "#777777"},
                0,
                "contrast  1.00:1\n"
                "deltaE00  0.0344\n"
                "protan    contrast 1.00:1  deltaE00 0.0000\n"
                "deutan    contrast 1.00:1  deltaE00 0.0000\n"
                "tritan    contrast 1.00:1  deltaE00 0.0000\n",
                ""},
        CliCase{"SimulateInInputOrder",
                {"simulate", "--type", "deutan", "#C83C1E", "rgb(60 140 40)", "#808080"},
                0,
                "#887915\n#867931\n#808080\n",
                ""},
        CliCase{"SimulateAtHalfSeverity",
                {"simulate", "--type=deutan", "--severity", ".5", "#C83C1E", "rgb(60 140 40)", "#808080"},
                0,
                "#9E6916\n#767F2E\n#808080\n",
                ""},
        CliCase{"SimulateALabColourClipped",
                {"simulate", "--type", "tritan", "lab(60 100 -100)"},
                0,
                "#ED5297\n",
                ""},
        CliCase{"ShortHexCode", {"compare", "#fff", "#000000"}, 2, "",
                "chromavo-cli: '#fff' is not a colour: use #RRGGBB, rgb(R G B) or lab(L a b)"},
        CliCase{"ChannelOutOfRange", {"compare", "rgb(256 0 0)", "#000000"}, 2, "",
                "chromavo-cli: 'rgb(256 0 0)' is not a colour: R 256 is outside 0..255"},
        CliCase{"MixedSeparators", {"compare", "rgb(1 2, 3)", "#000000"}, 2, "",
                "chromavo-cli: 'rgb(1 2, 3)' is not a colour: rgb() takes three numbers 0..255, all separated "
                "by blanks or all by commas"},
        CliCase{"LightnessOutOfRange", {"compare", "lab(101 0 0)", "#000000"}, 2, "",
                "chromavo-cli: 'lab(101 0 0)' is not a colour: L 101 is outside 0..100"},
        CliCase{"NotANumber", {"simulate", "--type", "protan", "rgb(a b c)"}, 2, "",
                "chromavo-cli: 'rgb(a b c)' is not a colour: 'a' is not a number"},
        CliCase{"UnquotedColour", {"compare", "rgb(1", "2", "3)", "#000000"}, 2, "",
                "chromavo-cli: 'rgb(1' is not a colour: a colour with blanks is one argument in quotes, as in "
                "'rgb(142 174 236)'"},
        CliCase{"NamedColour", {"compare", "red", "#000000"}, 2, "",
                "chromavo-cli: 'red' is not a colour: use #RRGGBB, rgb(R G B) or lab(L a b)"},
        CliCase{"OneColour", {"compare", "#000000"}, 2, "", "chromavo-cli: compare needs two colours"},
        CliCase{"SeverityOffTheSteps", {"compare", "--severity", "0.05", "#000000", "#FFFFFF"}, 2, "",
                "chromavo-cli: --severity is 0.0 to 1.0 in steps of 0.1"},
        CliCase{"SeverityAboveOne", {"simulate", "--type", "protan", "--severity", "1.1", "#000000"}, 2, "",
                "chromavo-cli: --severity is 0.0 to 1.0 in steps of 0.1"},
        CliCase{"SimulateWithoutType", {"simulate", "#000000"}, 2, "", "chromavo-cli: simulate needs --type"},
        CliCase{"UnknownType", {"simulate", "--type", "achromat", "#000000"}, 2, "",
                "chromavo-cli: --type is protan, deutan or tritan"}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// ThresholdSet() with page titles; page 2's holds quotes and an escape character.
QString ThresholdSetFile(const QTemporaryDir& folder) {
    // The shared threshold set supplies the colours whose pairs the audit tests expect; the lines
    // below add author, title and page titles.
    ColorSet set = testing::ThresholdSet();
    // Author and title are non-empty: the last Audit test shows that a file with an empty author
    // reads back with no pages.
    set.setAuthor = "a";
    set.setTitle = "t";
    // Page titles are held in code page 932, so UTF-8 text is converted first; audit prints them
    // back as UTF-8.
    set.pages[0].pageTitle = *utf8ToCp932("春");
    // The quotes check CSV quote doubling. The escape byte checks that text and CSV show it as
    // \x1B, while JSON keeps the character itself.
    set.pages[1].pageTitle = *utf8ToCp932("夏 \"A\"\x1B");
    // The file lives in the caller's temporary folder, so the QTemporaryDir must outlive every use
    // of the returned path.
    const QString path = folder.filePath("thresholds.txt");
    // writeColorSetBytes returns a std::string, copied into a QByteArray for WriteBytes.
    testing::WriteBytes(path, QByteArray::fromStdString(writeColorSetBytes(set)));
    return path;
}

TEST(Audit, TextListsEveryPairWithItsMarks) {
    QTemporaryDir folder;
    const QString set = ThresholdSetFile(folder);
    // No --severity is given, so the header shows the default 1.0.
    const CliRun run = RunCli({"audit", set});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Pairs come in the order S2L-S2R, S3L-S3C, S3C-S3R, S3L-S3R on each page. low-contrast needs
    // normal contrast below 3:1: S3L-S3C at 2.99 is marked and S2L-S2R at 3.00 is not.
    // hard-to-tell needs a simulated deltaE00 below 10: page 2's tritan 9.9994 marks S2L-S2R, but
    // S3L-S3C's deutan 10.0004 does not. The summary counts 3 low-contrast pairs and 1
    // hard-to-tell out of 8.
    EXPECT_EQ(run.stdoutText(),
              "colour set: " + set.toStdString() +
                  "\n"
                  "severity: 1.0\n"
                  "marks: low-contrast = contrast below 3:1 in normal vision; hard-to-tell = deltaE00 below 10 "
                  "as simulated\n"
                  "pages: 2\n"
                  "\n"
                  "page 1: 春\n"
                  "  S2L-S2R  #C8E2A1 #257BDB  normal  3.00:1  58.8049  protan  2.67:1  52.7184  deutan  "
                  "3.24:1  55.2209  tritan  2.62:1  30.5675\n"
                  "  S3L-S3C  #7A7A30 #07361B  normal  2.99:1  31.0319  protan  2.81:1  26.4575  deutan  "
                  "3.10:1  29.2092  tritan  2.97:1  35.8296  low-contrast\n"
                  "  S3C-S3R  #07361B #FFFFFF  normal 13.52:1  74.2200  protan 13.04:1  70.8576  deutan "
                  "13.82:1  73.0895  tritan 13.54:1  73.8438\n"
                  "  S3L-S3R  #7A7A30 #FFFFFF  normal  4.51:1  42.1897  protan  4.62:1  42.9899  deutan  "
                  "4.45:1  41.5390  tritan  4.55:1  37.7755\n"
                  "\n"
                  "page 2: 夏 \"A\"\\x1B\n"
                  "  S2L-S2R  #8BC2AC #729DA6  normal  1.46:1  16.0328  protan  1.46:1  17.3821  deutan  "
                  "1.47:1  16.0203  tritan  1.46:1   9.9994  low-contrast hard-to-tell\n"
                  "  S3L-S3C  #B4906C #C06C7C  normal  1.25:1  23.3442  protan  1.35:1  18.0383  deutan  "
                  "1.20:1  10.0004  tritan  1.25:1  10.6091  low-contrast\n"
                  "  S3C-S3R  #C06C7C #000000  normal  5.67:1  48.0404  protan  4.96:1  38.0709  deutan  "
                  "6.14:1  44.9009  tritan  5.69:1  48.8526\n"
                  "  S3L-S3R  #B4906C #000000  normal  7.14:1  52.1505  protan  6.72:1  49.5161  deutan  "
                  "7.42:1  52.8117  tritan  7.11:1  52.5399\n"
                  "\n"
                  "summary: 8 pairs, 3 low-contrast, 1 hard-to-tell\n");
}

TEST(Audit, CsvHasOneRowAPair) {
    QTemporaryDir folder;
    const QString set = ThresholdSetFile(folder);
    const QString out = folder.filePath("audit.csv");
    // With -o a file, the report goes there and stdout stays empty.
    const CliRun run = RunCli({"audit", set, "--format", "csv", "-o", out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // One header row, then one row per pair. Titles are always quoted, with inner quotes doubled.
    // Figures drop the text form's padding and ':1', and the marks become true or false.
    EXPECT_EQ(FileBytes(out).toStdString(),
              "page,title,pair,first,second,contrast,deltaE00,protan_contrast,protan_deltaE00,deutan_contrast,"
              "deutan_deltaE00,tritan_contrast,tritan_deltaE00,low_contrast,hard_to_tell\n"
              "1,\"春\",S2L-S2R,#C8E2A1,#257BDB,3.00,58.8049,2.67,52.7184,3.24,55.2209,2.62,30.5675,false,false\n"
              "1,\"春\",S3L-S3C,#7A7A30,#07361B,2.99,31.0319,2.81,26.4575,3.10,29.2092,2.97,35.8296,true,false\n"
              "1,\"春\",S3C-S3R,#07361B,#FFFFFF,13.52,74.2200,13.04,70.8576,13.82,73.0895,13.54,73.8438,false,"
              "false\n"
              "1,\"春\",S3L-S3R,#7A7A30,#FFFFFF,4.51,42.1897,4.62,42.9899,4.45,41.5390,4.55,37.7755,false,false\n"
              "2,\"夏 \"\"A\"\"\\x1B\",S2L-S2R,#8BC2AC,#729DA6,1.46,16.0328,1.46,17.3821,1.47,16.0203,1.46,"
              "9.9994,true,true\n"
              "2,\"夏 \"\"A\"\"\\x1B\",S3L-S3C,#B4906C,#C06C7C,1.25,23.3442,1.35,18.0383,1.20,10.0004,1.25,"
              "10.6091,true,false\n"
              "2,\"夏 \"\"A\"\"\\x1B\",S3C-S3R,#C06C7C,#000000,5.67,48.0404,4.96,38.0709,6.14,44.9009,5.69,"
              "48.8526,false,false\n"
              "2,\"夏 \"\"A\"\"\\x1B\",S3L-S3R,#B4906C,#000000,7.14,52.1505,6.72,49.5161,7.42,52.8117,7.11,"
              "52.5399,false,false\n");
}

TEST(Audit, JsonReadsBackWithTheSameFigures) {
    QTemporaryDir folder;
    // Takes --format= and --severity in the joined and separate forms; severity 1 equals the
    // default, so the figures match the text test.
    const CliRun run = RunCli({"audit", ThresholdSetFile(folder), "--format=json", "--severity", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = document.object();
    EXPECT_EQ(root["severity"].toDouble(), 1.0);
    const QJsonArray pages = root["pages"].toArray();
    ASSERT_EQ(pages.size(), 2);
    // JSON keeps the escape character raw, where text and CSV write \x1B.
    EXPECT_EQ(pages[1]["title"].toString(), QString::fromUtf8("夏 \"A\"\x1B"));
    const QJsonObject pair = pages[1]["pairs"].toArray()[0].toObject();
    EXPECT_EQ(pair["pair"].toString(), "S2L-S2R");
    EXPECT_EQ(pair["first"].toString(), "#8BC2AC");
    // Exact double comparison holds as long as the JSON carries the same decimal digits as the
    // text output: 1.46 parses to the same double as the literal.
    EXPECT_EQ(pair["normal"]["contrast"].toDouble(), 1.46);
    EXPECT_EQ(pair["tritan"]["deltaE00"].toDouble(), 9.9994);
    EXPECT_TRUE(pair["lowContrast"].toBool());
    EXPECT_TRUE(pair["hardToTell"].toBool());
    const QJsonObject next = pages[1]["pairs"].toArray()[1].toObject();
    // The boundary case: 10.0004 is just over 10, so this pair is not hard-to-tell.
    EXPECT_EQ(next["deutan"]["deltaE00"].toDouble(), 10.0004);
    EXPECT_FALSE(next["hardToTell"].toBool());
}

TEST(Audit, APageWithoutTwoColoursAndASetWithoutPages) {
    QTemporaryDir folder;
    ColorSet set;
    set.setAuthor = "a";
    set.setTitle = "t";
    // One page only, so the output has a single page section.
    set.pageCount = 1;
    // With this slot layout no pair on the page has two colours, so the page prints 'no pair with
    // two colours' and the summary counts 0 pairs.
    set.pages[0].slotColor = {1, 0, 2, 0, 0};
    const QString path = folder.filePath("sparse.txt");
    testing::WriteBytes(path, QByteArray::fromStdString(writeColorSetBytes(set)));
    CliRun run = RunCli({"audit", path});
    EXPECT_EQ(run.exitCode, 0);
    // Only the page body and the start of the summary are checked, using find rather than a full
    // match.
    EXPECT_NE(run.stdoutText().find("\n  no pair with two colours\n\nsummary: 0 pairs"), std::string::npos)
        << run.stdoutText();
    run = RunCli({"audit", path, "--format", "json"});
    EXPECT_EQ(run.exitCode, 0);
    // The JSON must still parse when a page has no pairs.
    EXPECT_FALSE(QJsonDocument::fromJson(run.out).isNull()) << run.stdoutText();

    // An empty set author means no scheme data.
    QByteArray bytes = "cst\r\n";
    // Builds the file by hand: a header line, ten "0, 0, 0" lines, an empty Name field and a
    // title, all with CRLF endings.
    for (int i = 0; i < 10; ++i)
        bytes += "0, 0, 0\r\n";
    // Overwrites the same path used above.
    testing::WriteBytes(path, bytes + "Name : \r\nFor  : t\r\n");
    run = RunCli({"audit", path, "--format", "json"});
    EXPECT_EQ(run.exitCode, 0);
    // The run still exits 0, with an empty pages array.
    EXPECT_EQ(QJsonDocument::fromJson(run.out)["pages"].toArray().size(), 0) << run.stdoutText();
}

TEST(Audit, UnreadableFileAndWrongUsage) {
    QTemporaryDir folder;
    // A file that cannot be read is exit 1, with nothing on stdout.
    CliRun run = RunCli({"audit", folder.filePath("missing.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // The set is valid here, so only --format xml is wrong; wrong usage is exit 2, not 1.
    run = RunCli({"audit", ThresholdSetFile(folder), "--format", "xml"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: --format is text, csv or json");
}

}  // namespace
}  // namespace chromavo
