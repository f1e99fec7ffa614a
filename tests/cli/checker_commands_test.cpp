#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "checker/scheme_checker.h"
#include "cli_process.h"
#include "resources/control_ids.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataBytes;
using testing::DataPath;
using testing::FileBytes;
using testing::RunCli;

// data/two_pages.txt: red, green, blue, yellow, cyan, magenta, white, black, (12, 200, 99), orange; page 1
// shows 1 2 3 4 5, page 2 shows 10 0 7 8 6, with adjustments whose results are whole numbers. The reports in
// data/ are written by hand from those colours.
const QString kSet = DataPath("two_pages.txt");

struct ReportCase {
    const char* name;
    QStringList arguments;
    const char* expectedFile;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, IsTheCheckersReportByteForByte) {
    const ReportCase& c = GetParam();
    const CliRun run = RunCli(QStringList{"report", kSet} + c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_EQ(run.out, DataBytes(QString::fromLatin1(c.expectedFile)));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Report,
    ::testing::Values(
        ReportCase{"HsbByDefault", {}, "report_hsb.txt"},
        ReportCase{"Rgb", {"--notation", "rgb"}, "report_rgb.txt"},
        ReportCase{"FromPage1", {"--notation=rgb", "--from-page", "1"}, "report_rgb.txt"},
        // One page block: the run starts at the page on display.
        ReportCase{"WebFromPage2", {"--from-page", "2", "--notation", "web"}, "report_web_from_page_2.txt"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(Report, WritesTheSameBytesIntoAFile) {
    QTemporaryDir folder;
    const QString out = folder.filePath("report.txt");
    const CliRun run = RunCli({"report", kSet, "--notation", "rgb", "-o", out});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(FileBytes(out), DataBytes("report_rgb.txt"));
}

// A page beyond the last is no page to report from: saying nothing but the header would look like success.
TEST(Report, FromAPageBeyondTheLastIsRefused) {
    const CliRun run = RunCli({"report", kSet, "--from-page", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.firstErrorLine(),
              "chromavo-cli: " + kSet.toStdString() + ": page 3 is beyond the last page (2)");
}

TEST(Report, SetWithoutPagesHasNoReport) {
    QTemporaryDir folder;
    const QString set = folder.filePath("no_pages.txt");
    // An empty set author means no scheme data.
    QByteArray bytes = "cst\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += "0, 0, 0\r\n";
    testing::WriteBytes(set, bytes + "Name : \r\nFor  : t\r\n");
    const CliRun run = RunCli({"report", set});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: " + set.toStdString() + ": no scheme pages, so no report");
}

// The checker window as the program builds it, for its size and the places of its swatches.
class Render : public ::testing::Test {
protected:
    Render() : checker(state, prompts) {}

    QPoint centreOf(int id) { return controlById<QWidget>(&checker, id)->geometry().center(); }

    QTemporaryDir folder;
    AppState state;
    SilentPrompts prompts;
    SchemeChecker checker;
};

TEST_F(Render, PngHoldsTheSwatchesExactly) {
    const QString out = folder.filePath("page2.png");
    const CliRun run = RunCli({"render", kSet, "--page", "2", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
    QImage picture;
    ASSERT_TRUE(picture.load(out, "PNG"));
    EXPECT_EQ(picture.size(), checker.size());
    // Set colour 9, and page 2's S3R: magenta turned by -60 degrees, blue.
    EXPECT_EQ(picture.pixelColor(centreOf(ids::checker::kSetSwatches[8])), QColor(12, 200, 99));
    EXPECT_EQ(picture.pixelColor(centreOf(ids::checker::kPreviews[S3R])), QColor(0, 0, 255));
}

TEST_F(Render, PageOneByDefault) {
    const QString out = folder.filePath("page1.PNG");
    ASSERT_EQ(RunCli({"render", kSet, "-o", out}).exitCode, 0);
    QImage picture;
    ASSERT_TRUE(picture.load(out, "PNG"));
    // Page 1's S3R: cyan.
    EXPECT_EQ(picture.pixelColor(centreOf(ids::checker::kPreviews[S3R])), QColor(0, 255, 255));
}

TEST_F(Render, JpegDecodesToTheWindowSize) {
    const QString out = folder.filePath("page.jpg");
    const CliRun run = RunCli({"render", kSet, "--notation", "web", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray jpeg = FileBytes(out);
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(jpeg, "JPG"));
    EXPECT_EQ(picture.size(), checker.size());
}

TEST_F(Render, OtherPictureKindsAreWrongUsage) {
    const QString out = folder.filePath("page.bmp");
    const CliRun run = RunCli({"render", kSet, "-o", out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(),
              "chromavo-cli: -o " + out.toStdString() + ": the name must end in .jpg, .jpeg or .png");
    EXPECT_TRUE(FileBytes(out).isEmpty());
}

// Page 1's S3R, cyan, as a protan viewer sees it and as a deutan viewer at half severity (the colours from
// tests/colour/data/accessibility_model.py).
TEST_F(Render, SimulationPaintsTheSwatchesAsSeen) {
    const QString out = folder.filePath("protan.png");
    CliRun run = RunCli({"render", kSet, "--simulate", "protan", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QImage picture;
    ASSERT_TRUE(picture.load(out, "PNG"));
    EXPECT_EQ(picture.pixelColor(centreOf(ids::checker::kPreviews[S3R])), QColor(237, 242, 255));

    const QString half = folder.filePath("deutan.png");
    run = RunCli({"render", kSet, "--simulate", "deutan", "--severity", "0.5", "-o", half});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(picture.load(half, "PNG"));
    EXPECT_EQ(picture.pixelColor(centreOf(ids::checker::kPreviews[S3R])), QColor(179, 233, 255));

    run = RunCli({"render", kSet, "--severity", "0.5", "-o", half});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: --severity goes with --simulate");
    run = RunCli({"render", kSet, "--simulate", "red", "-o", half});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: --simulate is protan, deutan or tritan");
}

}  // namespace
}  // namespace chromavo
