// chromavo-cli book as a reader of the PDF meets it: pdftotext gives back every page's texts and values in
// order, pdftoppm at 72 dpi gives the exact swatch colours, pdfinfo the pages and the metadata. The values
// come from the set's own description (data/two_pages.txt) and from
// tests/colour/data/accessibility_model.py for the legibility rows and the simulated colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli_process.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataPath;
using testing::RunCli;

const QString kSet = DataPath("two_pages.txt");

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// One page's text as pdftotext lays it out, each run of blanks made one space.
QString PageText(const QString& pdf, int page) {
    const QString text = QString::fromUtf8(Run(QStringLiteral("pdftotext"),
                                               {"-f", QString::number(page), "-l", QString::number(page),
                                                "-layout", pdf, "-"}));
    return text.simplified();
}

// Each part found after the one before it.
void ExpectInOrder(const QString& text, const QStringList& parts) {
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << "missing after position " << at << ": " << part.toStdString() << "\nin: "
                            << text.toStdString();
        if (found >= 0)
            at = found + part.size();
    }
}

QString Info(const QString& pdf, const QString& field) {
    for (const QString& line : QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf})).split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// The page drawn at 72 dpi: one pixel a point.
QImage PagePicture(const QString& pdf, int page, const QString& folder) {
    const QString stem = folder + QStringLiteral("/page");
    Run(QStringLiteral("pdftoppm"), {"-f", QString::number(page), "-l", QString::number(page), "-r", "72", "-png",
                                     "-singlefile", pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

class Book : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HavePoppler())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    }
    QTemporaryDir folder;
};

TEST_F(Book, EveryPageGivesBackItsTextsAndValuesInOrder) {
    const QString pdf = folder.filePath("book.pdf");
    const CliRun run = RunCli({"book", kSet, "--notation", "rgb", "-o", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(Info(pdf, "Pages"), "3");
    EXPECT_EQ(Info(pdf, "Title"), "春の試し");
    EXPECT_EQ(Info(pdf, "Creator"), "Chromavo 2.50");
    EXPECT_TRUE(Info(pdf, "Page size").startsWith("842 x 595 pts")) << Info(pdf, "Page size").toStdString();

    ExpectInOrder(PageText(pdf, 1), {"配色ブック", "春の試し", "作成者：配色 太郎", "配色ページ数：2", "1 #FF0000",
                                     "2 #00FF00", "5 #00FFFF", "HSB(0, 100, 100)", "RGB(255, 0, 0)",
                                     "9 #0CC863", "HSB(148, 94, 78)", "RGB(12, 200, 99)", "1/3"});
    // Page 1: red and red turned by 120 degrees (blue); blue at half brightness, yellow without saturation,
    // cyan; then the legibility rows.
    ExpectInOrder(PageText(pdf, 2),
                  {"配色ページ 1 / 2", "題名一", "作成者：作者一", "２色の確認", "色相差 240", "S2L 色番号 1",
                   "S2R 色番号 2", "RGB( 255, 0, 0 )", "RGB( 0, 0, 255 )", "３色の確認", "-180", "120",
                   "S3L 色番号 3", "S3C 色番号 4", "S3R 色番号 5", "RGB( 0, 0, 128 )", "RGB( 255, 255, 255 )",
                   "RGB( 0, 255, 255 )", "見やすさ（P型・D型・T型は強さ 1.0）",
                   "S2L–S2R 2.14:1 55.7998 1.17:1 60.8956 2.13:1 72.5921 1.48:1 58.5152 コントラスト不足",
                   "S3L–S3C 16.07:1 88.0575 12.91:1 75.3903 14.54:1 81.3236 13.54:1 73.6822",
                   "S3C–S3R 1.25:1 25.8442 1.12:1 6.5382 1.35:1 14.8275 1.25:1 25.8618 "
                   "コントラスト不足・見分けにくい",
                   "S3L–S3R 12.81:1 89.3664 11.52:1 71.2268 10.71:1 72.6142 10.79:1 71.2488", "2/3"});
    // Page 2: S2R has no colour, so neither has the pair.
    ExpectInOrder(PageText(pdf, 3), {"配色ページ 2 / 2", "題名二", "作成者：作者二", "（色なし）", "S2L 色番号 10",
                                     "S2R 色番号 0", "RGB( 255, 128, 0 )", "S2L–S2R — — — — — — — —", "3/3"});
}

TEST_F(Book, SwatchesHoldTheExactColours) {
    const QString pdf = folder.filePath("book.pdf");
    ASSERT_EQ(RunCli({"book", kSet, "-o", pdf}).exitCode, 0);
    const QImage title = PagePicture(pdf, 1, folder.path());
    ASSERT_EQ(title.size(), QSize(842, 595));
    // The first row of set colours: red, green, blue, yellow, cyan.
    EXPECT_EQ(title.pixelColor(90, 160), QColor(255, 0, 0));
    EXPECT_EQ(title.pixelColor(244, 160), QColor(0, 255, 0));
    EXPECT_EQ(title.pixelColor(706, 160), QColor(0, 255, 255));
    const QImage page = PagePicture(pdf, 2, folder.path());
    EXPECT_EQ(page.pixelColor(100, 150), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(600, 150), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(100, 330), QColor(0, 0, 127));  // cut toward zero, as the checker paints it
    EXPECT_EQ(page.pixelColor(400, 330), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(700, 330), QColor(0, 255, 255));
}

TEST_F(Book, ASimulationPaintsTheSwatchesAndKeepsTheValues) {
    const QString pdf = folder.filePath("deutan.pdf");
    ASSERT_EQ(RunCli({"book", kSet, "--simulate", "deutan", "-o", pdf}).exitCode, 0);
    const QImage page = PagePicture(pdf, 2, folder.path());
    EXPECT_EQ(page.pixelColor(100, 150), QColor(163, 144, 0));
    EXPECT_EQ(page.pixelColor(600, 150), QColor(0, 61, 251));
    EXPECT_EQ(page.pixelColor(100, 330), QColor(0, 26, 125));
    ExpectInOrder(PageText(pdf, 2), {"D型（2型）のシミュレーション（強さ 1.0）", "HSB( 0, 100, 100 )"});
}

TEST_F(Book, ASetWithoutPagesHasTheTitlePageOnly) {
    const QString set = folder.filePath("no_pages.txt");
    // An empty set author means no scheme data.
    QByteArray bytes = "cst\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += "0, 0, 0\r\n";
    testing::WriteBytes(set, bytes + "Name : \r\nFor  : t\r\n");
    const QString pdf = folder.filePath("book.pdf");
    const CliRun run = RunCli({"book", set, "-o", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Info(pdf, "Pages"), "1");
    ExpectInOrder(PageText(pdf, 1), {"配色ページ数：0", "10 #000000", "1/1"});
}

TEST(BookUsage, NeedsAnOutputAndRightOptions) {
    CliRun run = RunCli({"book", kSet});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: book needs -o OUT.pdf");
    run = RunCli({"book", kSet, "--notation", "lab", "-o", "x.pdf"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: --notation is hsb, rgb or web");
    QTemporaryDir folder;
    run = RunCli({"book", folder.filePath("missing.txt"), "-o", folder.filePath("x.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("x.pdf")));
}

}  // namespace
}  // namespace chromavo
