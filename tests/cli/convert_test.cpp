/*
 * Runs "chromavo-cli convert" for a table of cases and compares each run's exit code, whole stdout
 * and first stderr line with the expected values. A successful run prints nine rows for one input
 * colour. Each row shows rounded values, with the full doubles in parentheses where the row has
 * them. With --raw the parenthesised values keep the input's fractions; without it they come from
 * the rounded RGB. Every error case expects exit code 2 and no stdout. A separate test checks that
 * stderr ends with the usage line.
 */
#include <gtest/gtest.h>

#include "cli_process.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::RunCli;

// Expected lines come from data/convert_model.py, the formulas written out again in Python.
struct ConvertCase {
    // Used by PrintTo and, through the lambda at the end of the instantiation, as the gtest case
    // name, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    // Arguments after the subcommand; the test puts "convert" in front, so --raw may come first or
    // last, as RgbRaw and HsbRawKeepsTheFractions show.
    QStringList arguments;
    // 0 when the table is printed, 2 for every usage error listed here.
    int exitCode;
    // Compared exactly, each row with its newline; empty for error cases.
    std::string out;  // whole stdout
    // firstErrorLine gives an empty string when nothing reaches stderr, which is what every
    // successful case expects.
    std::string err;  // first stderr line
};

// Lets gtest name a failing case instead of dumping the struct's bytes.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty fixture: each case needs only GetParam().
class Convert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, PrintsEveryModel) {
    const ConvertCase& c = GetParam();
    // QStringList's operator+ joins the two lists, so "convert" always comes before the case's
    // arguments.
    const CliRun run = RunCli(QStringList{"convert"} + c.arguments);
    // All three checks are EXPECT, so one run reports every mismatch together; a run RunCli could
    // not finish shows up as exit code -1.
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.stdoutText(), c.out);
    EXPECT_EQ(run.firstErrorLine(), c.err);
}

// Only WrongUsageEndsWithTheUsageLine uses this, because the parameterised cases see just the
// first stderr line.
const std::string kUsage = "usage: chromavo-cli convert rgb|hsb|yuv|lab X Y Z [--raw]";

// In the expected rows, the complement is max plus min minus each channel: (142, 174, 236) has
// 378, giving (236, 204, 142). The dark complement halves that to (118, 102, 71). Halves round
// away from zero, so 118.5 prints 119. Without --raw, HSB 220 40 93's (142.29, 173.91, 237.15)
// becomes 142 174 237 before the later rows. With --raw the complement is 379.44 minus each
// channel, for example 205.53. Each test is named Cli/Convert.PrintsEveryModel/<name>.
INSTANTIATE_TEST_SUITE_P(
    Cli, Convert,
    ::testing::Values(
        // The start colour: the main window's first labels.
        ConvertCase{
            "StartColour",
            {"rgb", "142", "174", "236"},
            0,
            "RGB              142 174 236  (142, 174, 236)\n"
            "HSB              220  40  93  (219.57446808510639, 39.83050847457627, 92.549019607843135)\n"
            "YUV              172 164 107  (171.5, 164.41579999999999, 106.95939999999999)\n"
            "Lab               71   4 -34  (71.420276236013436, 4.090584457805746, -34.029380840643931)\n"
            "Web              #8EAEEC\n"
            "Complement       236 204 142  (236, 204, 142)\n"
            "Dark complement  118 102  71  (118, 102, 71)\n"
            "OKLab            0.7507 -0.0115 -0.0960\n"
            "OKLCH            0.7507  0.0967  263.17\n",
            ""},
        // HSB (142.29, 173.91, 237.15) settles on the whole numbers of #8EAEED.
        ConvertCase{
            "HsbSettlesOnTheWebCode",
            {"hsb", "220", "40", "93"},
            0,
            "RGB              142 174 237  (142, 174, 237)\n"
            "HSB              220  40  93  (219.78947368421052, 40.084388185654007, 92.941176470588232)\n"
            "YUV              172 165 107  (171.614, 164.91579999999999, 106.87809999999999)\n"
            "Lab               71   4 -34  (71.45899815046873, 4.3530247355827996, -34.498568986725189)\n"
            "Web              #8EAEED\n"
            "Complement       237 205 142  (237, 205, 142)\n"
            "Dark complement  119 103  71  (118.5, 102.5, 71)\n"
            "OKLab            0.7511 -0.0112 -0.0974\n"
            "OKLCH            0.7511  0.0981  263.44\n",
            ""},
        ConvertCase{
            "HsbRawKeepsTheFractions",
            {"hsb", "220", "40", "93", "--raw"},
            0,
            "RGB              142 174 237  (142.28999999999999, 173.91000000000003, 237.15000000000001)\n"
            "HSB              220  40  93  (219.99999999999997, 40, 93)\n"
            "YUV              172 165 107  (171.66498000000001, 164.97168499999998, 107.04858799999998)\n"
            "Lab               71   5 -35  (71.458897954722161, 4.5192710364483357, -34.576642185678708)\n"
            "Web              #8EAEED\n"
            "Complement       237 206 142  (237.15000000000001, 205.53, 142.28999999999999)\n"
            "Dark complement  119 103  71  (118.575, 102.765, 71.144999999999996)\n"
            "OKLab            0.7512 -0.0108 -0.0976\n"
            "OKLCH            0.7512  0.0982  263.71\n",
            ""},
        // A half rounds away from zero: R 142.5 becomes 143.
        ConvertCase{
            "RgbFractionsRound",
            {"rgb", "142.5", "174.49", "236"},
            0,
            "RGB              143 174 236  (143, 174, 236)\n"
            "HSB              220  39  93  (220, 39.406779661016948, 92.549019607843135)\n"
            "YUV              172 164 107  (171.79899999999998, 164.24709999999999, 107.45939999999999)\n"
            "Lab               71   4 -34  (71.482359598873828, 4.3569876811084267, -33.928292214829334)\n"
            "Web              #8FAEEC\n"
            "Complement       236 205 143  (236, 205, 143)\n"
            "Dark complement  118 103  72  (118, 102.5, 71.5)\n"
            "OKLab            0.7513 -0.0105 -0.0957\n"
            "OKLCH            0.7513  0.0963  263.73\n",
            ""},
        ConvertCase{
            "RgbRaw",
            {"--raw", "rgb", "142.5", "174.49", "236"},
            0,
            "RGB              143 174 236  (142.5, 174.49000000000001, 236)\n"
            "HSB              219  40  93  (219.47165775401069, 39.618644067796609, 92.549019607843135)\n"
            "YUV              172 164 107  (171.93713, 164.169162, 107.00423699999999)\n"
            "Lab               72   4 -34  (71.581312377750578, 3.951690486292514, -33.777589419878936)\n"
            "Web              #8FAEEC\n"
            "Complement       236 204 143  (236, 204.01000000000005, 142.5)\n"
            "Dark complement  118 102  71  (118, 102.00500000000002, 71.25)\n"
            "OKLab            0.7520 -0.0116 -0.0953\n"
            "OKLCH            0.7520  0.0960  263.05\n",
            ""},
        // Hue 360 is the colour of hue 0.
        ConvertCase{
            "Hue360",
            {"hsb", "360", "100", "100"},
            0,
            "RGB              255   0   0  (255, 0, 0)\n"
            "HSB                0 100 100  (0, 100, 100)\n"
            "YUV               76  85 255  (76.24499999999999, 84.981500000000011, 255)\n"
            "Lab               53  80  67  (53.23711495815769, 80.090658559128997, 67.200899494319074)\n"
            "Web              #FF0000\n"
            "Complement         0 255 255  (0, 255, 255)\n"
            "Dark complement    0 128 128  (0, 127.5, 127.5)\n"
            "OKLab            0.6280  0.2249  0.1258\n"
            "OKLCH            0.6280  0.2577   29.23\n",
            ""},
        ConvertCase{
            "YuvGreyIsNotExact",
            {"yuv", "128", "128", "128", "--raw"},
            0,
            "RGB              128 128 128  (128.00600000000003, 128.036, 127.99600000000004)\n"
            "HSB              105   0  50  (105, 0.031241213408700379, 50.210196078431373)\n"
            "YUV              128 128 128  (128.02247, 127.99786460000001, 127.988252)\n"
            "Lab               54   0   0  (53.986726325306549, -0.019074907650962203, "
            "0.012997687625193599)\n"
            "Web              #808080\n"
            "Complement       128 128 128  (128.02600000000001, 127.99600000000004, 128.036)\n"
            "Dark complement   64  64  64  (64.013000000000005, 63.998000000000019, 64.018000000000001)\n"
            "OKLab            0.6000 -0.0001  0.0000\n"
            "OKLCH            0.6000  0.0001  137.75\n",
            ""},
        // Out of gamut: R's linear value is negative and clamps to 0.
        ConvertCase{
            "LabOutOfGamutClamps",
            {"lab", "50", "-100", "0"},
            0,
            "RGB                0 149 116  (0, 149, 116)\n"
            "HSB              167 100  58  (166.71140939597316, 100, 58.431372549019606)\n"
            "YUV              101 137  56  (100.687, 136.65120000000002, 56.182899999999989)\n"
            "Lab               55 -42   8  (55.283625261676264, -42.224580223560125, 8.3554624527973473)\n"
            "Web              #009574\n"
            "Complement       149   0  33  (149, 0, 32.999999999999972)\n"
            "Dark complement   75   0  16  (74.5, 0, 16.499999999999986)\n"
            "OKLab            0.5958 -0.1162  0.0206\n"
            "OKLCH            0.5958  0.1180  169.96\n",
            ""},
        ConvertCase{
            "LabOutOfGamutRaw",
            {"lab", "50", "-100", "0", "--raw"},
            0,
            "RGB                0 149 116  (0, 149.21081834607855, 116.09021712427189)\n"
            "HSB              167 100  59  (166.68168906694675, 100, 58.514046410226882)\n"
            "YUV              101 137  56  (100.82103512131511, 136.62648552591475, 56.087295706293602)\n"
            "Lab               55 -42   8  (55.355743781776752, -42.28838719460709, 8.4049178947289249)\n"
            "Web              #009574\n"
            "Complement       149   0  33  (149.21081834607855, 0, 33.120601221806645)\n"
            "Dark complement   75   0  17  (74.605409173039277, 0, 16.560300610903322)\n"
            "OKLab            0.5964 -0.1163  0.0207\n"
            "OKLCH            0.5964  0.1182  169.91\n",
            ""},
        // Errors: wrong usage, exit 2, nothing on stdout.
        // A grey has no hue: "none", as CSS writes it.
        ConvertCase{
            "GreyHasNoHue",
            {"rgb", "119", "119", "119"},
            0,
            "RGB              119 119 119  (119, 119, 119)\n"
            "HSB                0   0  47  (0, 0, 46.666666666666664)\n"
            "YUV              119 128 128  (119, 128.0119, 128)\n"
            "Lab               50   0   0  (50.332998365146622, 0.00050137232371350038, -0.0048310902085679786)\n"
            "Web              #777777\n"
            "Complement       119 119 119  (119, 119, 119)\n"
            "Dark complement   60  60  60  (59.5, 59.5, 59.5)\n"
            "OKLab            0.5693  0.0000  0.0000\n"
            "OKLCH            0.5693  0.0000    none\n",
            ""},
        ConvertCase{"NotANumber", {"rgb", "142", "1x4", "236"}, 2, "", "chromavo-cli: '1x4' is not a number"},
        ConvertCase{"DecimalComma", {"lab", "50,5", "0", "0"}, 2, "", "chromavo-cli: '50,5' is not a number"},
        ConvertCase{"NotFinite", {"yuv", "nan", "0", "0"}, 2, "", "chromavo-cli: 'nan' is not a number"},
        ConvertCase{"UnknownModel", {"cmyk", "1", "2", "3"}, 2, "", "chromavo-cli: unknown model 'cmyk'"},
        ConvertCase{"TooFewNumbers",
                    {"rgb", "1", "2"},
                    2,
                    "",
                    "chromavo-cli: convert needs a model and three numbers"},
        ConvertCase{"OutsideTheSliderRange",
                    {"hsb", "361", "0", "0"},
                    2,
                    "",
                    "chromavo-cli: H 361 is outside 0..360"},
        ConvertCase{"NegativeRgb", {"rgb", "-1", "0", "0"}, 2, "", "chromavo-cli: R -1 is outside 0..255"},
        ConvertCase{"UnknownOption",
                    {"rgb", "1", "2", "3", "--round"},
                    2,
                    "",
                    "chromavo-cli: unknown option --round"}),
    [](const ::testing::TestParamInfo<ConvertCase>& info) { return std::string(info.param.name); });

// Checks the whole of stderr, not just its first line: the reason, then the usage line, each
// ending in a newline.
TEST(Convert, WrongUsageEndsWithTheUsageLine) {
    // A number that does not parse is enough to reach the usage path; the parameterised NotANumber
    // case sees only the reason line.
    const CliRun run = RunCli({"convert", "rgb", "x", "0", "0"});
    // The usage text must stay in step with what the program prints, or both this test and kUsage
    // need changing.
    EXPECT_EQ(run.err.toStdString(), "chromavo-cli: 'x' is not a number\n" + kUsage + "\n");
}

}  // namespace
}  // namespace chromavo
