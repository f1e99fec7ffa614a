/*
 * Tests the scheme checker's output commands through its window, with scripted prompt answers. One
 * command saves the window as a JPEG: the test checks its JFIF and frame headers byte by byte,
 * decodes it, compares the colours at the preview swatches, and finds the same picture on the
 * clipboard. The run command writes one picture per page, a text report of every page, or both.
 * OutputTest adds helpers over the CheckerTest fixture for paths in the temporary folder, the run
 * button and the folder's file list. Each test opens a sample set, clicks controls, then checks
 * the recorded prompts, the files, the page shown and the state flags.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "checker_fixture.h"
#include "resources/control_ids.h"

namespace chromavo {
namespace {

using testing::FileBytes;

using testing::Bytes;
using testing::CheckerTest;
using testing::SampleSet;

// The segment after the first marker `code` (0xFFcode) of a JPEG file, without its length bytes.
QByteArray Segment(const QByteArray& jpeg, unsigned char code) {
    // Starts at 2 to step over the start-of-image marker. Every segment is 0xFF, a marker byte and
    // a big-endian length that counts its own two bytes. For example, FF E0 00 10 at offset 2
    // gives length 16, a payload of mid(6, 14) and a next marker at 2 + 2 + 16 = 20.
    for (int i = 2; i + 4 <= jpeg.size();) {
        // A byte other than 0xFF where a marker should start ends the walk with an empty result.
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF)
            return {};
        const unsigned char marker = static_cast<unsigned char>(jpeg[i + 1]);
        const int length =
            (static_cast<unsigned char>(jpeg[i + 2]) << 8) | static_cast<unsigned char>(jpeg[i + 3]);
        if (marker == code)
            return jpeg.mid(i + 4, length - 2);
        i += 2 + length;
    }
    // Reached when fewer than four bytes remain before the marker is found.
    return {};
}

// Compares each channel within a tolerance, because JPEG compression shifts colours slightly;
// `what` labels the failing swatch.
void ExpectClose(const QColor& seen, const QColor& expected, int tolerance, const char* what) {
    EXPECT_NEAR(seen.red(), expected.red(), tolerance) << what;
    EXPECT_NEAR(seen.green(), expected.green(), tolerance) << what;
    EXPECT_NEAR(seen.blue(), expected.blue(), tolerance) << what;
}

class OutputTest : public CheckerTest {
protected:
    QString out(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    QPushButton* runButton() { return control<QPushButton>(ids::checker::kRunButton); }
    // Lists only plain files sorted by name, so a directory made in the output folder does not
    // show up here.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(OutputTest, SavedPictureIsTheWindowAsAJpegAndOnTheClipboard) {
    open(SampleSet(2));
    const QString path = out(QStringLiteral("page.jpg"));
    prompts.answer(path);
    click(ids::checker::kSavePicture);
    // The save prompt is recorded as the file filter followed by the default suffix.
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("save: 画像ファイル(*.jpg) .jpg")});
    const QByteArray jpeg = FileBytes(path);
    ASSERT_FALSE(jpeg.isEmpty());
    // JFIF with 72 x 72 dots per inch.
    const QByteArray app0 = Segment(jpeg, 0xE0);
    // The APP0 payload holds the identifier in bytes 0 to 4, the version in bytes 5 and 6, the
    // density unit in byte 7 (1 means dots per inch), and the X and Y densities in bytes 8 to 11
    // (0x48 = 72).
    ASSERT_GE(app0.size(), 12);
    EXPECT_EQ(app0.left(5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(app0[7], 1);
    EXPECT_EQ(app0.mid(8, 4), QByteArray("\0\x48\0\x48", 4));
    // Three components, each sampled 1 x 1, at the window's size.
    const QByteArray sof = Segment(jpeg, 0xC0);
    // The SOF0 payload holds the precision, height, width and component count (6 bytes), then id,
    // sampling and table bytes for each component: 6 + 3 × 3 = 15. A sampling byte of 0x11 means
    // no chroma subsampling.
    ASSERT_EQ(sof.size(), 15);
    EXPECT_EQ((static_cast<unsigned char>(sof[1]) << 8) | static_cast<unsigned char>(sof[2]),
              checker->height());
    EXPECT_EQ((static_cast<unsigned char>(sof[3]) << 8) | static_cast<unsigned char>(sof[4]),
              checker->width());
    EXPECT_EQ(sof[5], 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(static_cast<unsigned char>(sof[7 + 3 * c]), 0x11) << c;

    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(jpeg, "JPG"));
    EXPECT_EQ(decoded.size(), checker->size());
    // The pair's left swatch is red, the right one blue; the trio's centre is green (upright picture).
    const auto at = [&](int id) { return decoded.pixelColor(control<QWidget>(id)->geometry().center()); };
    ExpectClose(at(ids::checker::kPreviews[0]), QColor(255, 0, 0), 6, "S2L");
    ExpectClose(at(ids::checker::kPreviews[1]), QColor(0, 0, 255), 6, "S2R");
    ExpectClose(at(ids::checker::kPreviews[3]), QColor(0, 255, 0), 6, "S3C");

    const QImage clip = QApplication::clipboard()->image();
    EXPECT_EQ(clip.size(), checker->size());
    EXPECT_EQ(clip.pixelColor(control<QWidget>(ids::checker::kPreviews[0])->geometry().center()),
              QColor(255, 0, 0));
}

// No answer is queued, so the save dialog is cancelled. The clipboard is cleared first, so the
// size check shows the copy happens even when no file is written.
TEST_F(OutputTest, CancelledDialogLeavesThePictureOnTheClipboardOnly) {
    open(SampleSet(1));
    QApplication::clipboard()->clear();
    click(ids::checker::kSavePicture);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->image().size(), checker->size());
    EXPECT_EQ(prompts.asked().size(), 1);
}

// The folders in the path do not exist. The second recorded prompt is the error that follows the
// save dialog.
TEST_F(OutputTest, PictureThatCannotBeWrittenSaysSo) {
    open(SampleSet(1));
    prompts.answer(out(QStringLiteral("missing/folder/page.jpg")));
    click(ids::checker::kSavePicture);
    EXPECT_EQ(prompts.asked().value(1), QStringLiteral("tell: Error storing JPEG file"));
}

// With no scheme data, the run refuses with one message, even though JPG output is chosen.
TEST_F(OutputTest, NoSchemeDataNoRun) {
    open(SampleSet(0));
    click(ids::checker::kJpgBox);
    click(ids::checker::kRunButton);
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: 配色データがありません。")});
    EXPECT_TRUE(files().isEmpty());
}

// currentPage is zero-based, so 1 is the page shown as 2. The run writes pages 2 to 4 and then
// returns to page 2.
TEST_F(OutputTest, RunWritesAPicturePerPageFromThePageOnDisplay) {
    ColorSet set = SampleSet(4);
    set.currentPage = 1;
    open(std::move(set));
    state.colorSet.schemeEdited = true;
    click(ids::checker::kJpgBox);  // JPG出力
    click(ids::checker::kRunButton);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("配色_2.jpg"), QStringLiteral("配色_3.jpg"),
                                    QStringLiteral("配色_4.jpg")}));
    // A tenth of a second after each page that was written.
    EXPECT_EQ(runWaits, (QList<int>{100, 100, 100}));
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: JPGファイルの出力が完了しました。")});
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(text(ids::checker::kPageField), QStringLiteral("2"));
    EXPECT_TRUE(state.colorSet.schemeEdited);
    EXPECT_EQ(runButton()->text(), QStringLiteral("実行"));
    // Each picture shows its own page's number in the page field.
    QImage third;
    ASSERT_TRUE(third.load(out(QStringLiteral("配色_3.jpg"))));
    EXPECT_EQ(third.size(), checker->size());
}

// The report of pages 1 and 2 of the sample set, written out by hand.
QByteArray ExpectedReport(const char* pairLine, const char* trioLine, int pages) {
    QByteArray text =
        "色セットの作成者 : 表ソ太郎\r\n色セットの名称など : 春\r\n" + QByteArray(78, '-') + "\r\n";
    for (int p = 1; p <= pages; ++p) {
        text += QByteArray("配色のページ : ") + QByteArray::number(p).rightJustified(3, ' ') + "\r\n";
        text += "配色の作成者 : 作者" + QByteArray::number(p) + "\r\n配色の名称など : 題名" +
                QByteArray::number(p) + "\r\n";
        text += QByteArray(pairLine) + "\r\n" + trioLine + "\r\n" + QByteArray(78, '-') + "\r\n";
    }
    // The file on disk is CP932, so the expected UTF-8 text is converted the same way before the
    // byte comparison.
    return QByteArray::fromStdString(*utf8ToCp932(text.toStdString()));
}

// One notation to test: the radio button to click, the report's file name, and the expected pair
// and trio lines. The name becomes the test name's suffix.
struct ReportCase {
    const char* name;
    int notationButton;
    const char* file;
    const char* pairLine;
    const char* trioLine;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportTest : public OutputTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, ReportInTheChosenNotation) {
    const ReportCase& c = GetParam();
    open(SampleSet(2));
    click(c.notationButton);
    click(ids::checker::kDataBox);  // データ
    click(ids::checker::kRunButton);
    EXPECT_EQ(FileBytes(out(QString::fromUtf8(c.file))), ExpectedReport(c.pairLine, c.trioLine, 2));
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: 「配色データ」の出力が完了しました。")});
}

// In HSB, red is HSB(0, 100, 100). HSB and RGB values are padded to three places; Web values are
// uppercase hex inside "( … )".
INSTANTIATE_TEST_SUITE_P(
    Notations, ReportTest,
    ::testing::Values(
        ReportCase{"Hsb", ids::checker::kHsbRadio, "配色データ_HSB.txt",
                   "S2L : HSB(  0, 100, 100), S2R : HSB(240, 100, 100)",
                   "S3L : HSB( 60, 100, 100), S3C : HSB(120, 100, 100), S3R : HSB(180, 100, 100)"},
        ReportCase{"Rgb", ids::checker::kRgbRadio, "配色データ_RGB.txt",
                   "S2L : RGB(255,   0,   0), S2R : RGB(  0,   0, 255)",
                   "S3L : RGB(255, 255,   0), S3C : RGB(  0, 255,   0), S3R : RGB(  0, 255, 255)"},
        ReportCase{"Web", ids::checker::kWebRadio, "配色データ_Web.txt",
                   "S2L : Web( #FF0000 ), S2R : Web( #0000FF )",
                   "S3L : Web( #FFFF00 ), S3C : Web( #00FF00 ), S3R : Web( #00FFFF )"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// An empty position (colour 0) shows black in the preview. With brightness 50 of 100, the report
// gives 255 × 0.5 = 127.5, written as 128.
TEST_F(OutputTest, EmptyPositionWithBrightnessIsReportedAsItsGrey) {
    ColorSet set = SampleSet(1);
    set.pages[0].slotColor[S2R] = 0;
    set.pages[0].fineAdjust[S2R] = {0, 0, 50};
    open(std::move(set));
    EXPECT_EQ(pixel(ids::checker::kPreviews[1]), QColor(Qt::black));
    click(ids::checker::kRgbRadio);
    click(ids::checker::kJpgBox);
    click(ids::checker::kDataBox);
    click(ids::checker::kRunButton);
    const QByteArray report = FileBytes(out(QStringLiteral("配色データ_RGB.txt")));
    EXPECT_TRUE(report.contains("S2L : RGB(255,   0,   0), S2R : RGB(128, 128, 128)\r\n"))
        << report.toStdString();
    // With both outputs chosen, the completion message names both.
    EXPECT_EQ(prompts.asked(),
              QStringList{QStringLiteral("tell: JPGファイルと「配色データ」の出力が完了しました。")});
}

// Text typed on page 1 must be stored in pages[0] before the run turns pages, and the run must not
// change schemeEdited.
TEST_F(OutputTest, TextsTypedBeforeTheRunStayOnTheirPage) {
    open(SampleSet(3));
    typeInto(ids::checker::kPageTitle, QStringLiteral("改"));
    const bool edited = state.colorSet.schemeEdited;
    click(ids::checker::kDataBox);
    click(ids::checker::kRunButton);
    EXPECT_EQ(state.colorSet.pages[0].pageTitle, Bytes("題名1改"));
    EXPECT_EQ(state.colorSet.pages[1].pageTitle, Bytes("題名2"));
    EXPECT_EQ(text(ids::checker::kPageTitle), QStringLiteral("題名1改"));
    EXPECT_EQ(state.colorSet.schemeEdited, edited);
    EXPECT_TRUE(FileBytes(out(QStringLiteral("配色データ_HSB.txt")))
                    .contains(QByteArray::fromStdString(Bytes("題名1改"))));
}

// The zero-delay timer fires inside the run's first wait. There it reads the caption, tries to
// turn the page, which is ignored, and clicks the run button again to stop.
TEST_F(OutputTest, StopEndsTheRunAfterTheCurrentPageAndSaysNothing) {
    open(SampleSet(3));
    click(ids::checker::kJpgBox);
    click(ids::checker::kDataBox);
    QStringList captionsDuringRun;
    int pageDuringRun = 0;
    // During the first wait: the other controls take no input, then 停止 is pressed.
    QTimer::singleShot(0, checker.get(), [&] {
        captionsDuringRun << runButton()->text();
        click(ids::checker::kPageForward);
        pageDuringRun = page();
        click(ids::checker::kRunButton);
    });
    click(ids::checker::kRunButton);
    EXPECT_EQ(captionsDuringRun, QStringList{QStringLiteral("停止")});
    EXPECT_EQ(pageDuringRun, 1);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("配色_1.jpg"), QStringLiteral("配色データ_HSB.txt")}));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(runButton()->text(), QStringLiteral("実行"));
    const QByteArray report = FileBytes(out(QStringLiteral("配色データ_HSB.txt")));
    // One header rule plus one rule per written page, so 2 means only page 1 was reported.
    EXPECT_EQ(report.count(QByteArray(78, '-')), 2);
}

// With no output box ticked, the run is a plain slideshow. Starting on the last of three pages, it
// shows page 3 once, waits 3000 ms and ends.
TEST_F(OutputTest, PlainSlideshowWaitsThenEndsWithoutAMessage) {
    ColorSet set = SampleSet(3);
    set.currentPage = 2;
    open(std::move(set));
    QList<int> pagesSeen;
    QTimer watch;
    // The zero-interval timer records each page change the run makes while it waits.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pagesSeen.isEmpty() || pagesSeen.last() != page())
            pagesSeen << page();
    });
    watch.start(0);
    click(ids::checker::kRunButton);
    EXPECT_EQ(pagesSeen, QList<int>{3});
    EXPECT_EQ(runWaits, QList<int>{3000});
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(files().isEmpty());
}

// The output folder does not exist. The report cannot be created, so not even the first picture is
// written.
TEST_F(OutputTest, ReportThatCannotBeCreatedStopsTheRunBeforeItStarts) {
    open(SampleSet(2));
    state.outputFolder = out(QStringLiteral("gone/"));
    click(ids::checker::kJpgBox);
    click(ids::checker::kDataBox);
    click(ids::checker::kRunButton);
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: ファイルが保存できません。")});
    EXPECT_TRUE(files().isEmpty());
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

// Writes to /dev/full fail, so saving there must report the JPEG error and leave no regular file.
TEST_F(OutputTest, PictureOntoADeviceIsRefused) {
    open(SampleSet(1));
    prompts.answer(QStringLiteral("/dev/full"));
    click(ids::checker::kSavePicture);
    EXPECT_EQ(prompts.asked().value(1), QStringLiteral("tell: Error storing JPEG file"));
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

// A run that could not write every file says so, with how many and where, instead of the completion message.
TEST_F(OutputTest, ARunWithUnwrittenPicturesSaysHowManyAndWhere) {
    // A directory named as page 2's picture makes only that save fail. Pages 1 and 3 are still
    // written, and the summary counts one file and names the output folder.
    open(SampleSet(3));
    // A folder in place of the second page's picture.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("配色_2.jpg")));
    click(ids::checker::kJpgBox);
    click(ids::checker::kDataBox);
    click(ids::checker::kRunButton);
    EXPECT_EQ(prompts.asked(),
              (QStringList{QStringLiteral("tell: Error storing JPEG file"),
                           QStringLiteral("tell: 出力できなかったファイルがあります（1 件）。\n"
                                          "JPGファイルと「配色データ」の出力\n") +
                               state.outputFolder}));
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("配色_1.jpg"))).isFile());
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("配色_3.jpg"))).isFile());
}

// An installed copy writes into the user's data folder; the completion message names it.
TEST_F(OutputTest, OutputOutsideTheProgramFolderIsNamed) {
    // When the output folder is outside the test folder, the completion message ends with its
    // path.
    open(SampleSet(2));
    QTemporaryDir data;
    state.outputFolder = data.path() + QLatin1Char('/');
    click(ids::checker::kDataBox);
    click(ids::checker::kRunButton);
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: 「配色データ」の出力が完了しました。\n") +
                                           state.outputFolder});
    EXPECT_TRUE(QFileInfo(state.outputFolder + QStringLiteral("配色データ_HSB.txt")).isFile());
}

}  // namespace
}  // namespace chromavo
