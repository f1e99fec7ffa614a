// The scheme checker's colour-vision simulation and its 見やすさ panel, driven as a user drives them: the
// context menu opened with the right mouse button, the menu key or Shift+F10, its items taken with their
// access keys. Expected colours and measures come from tests/colour/data/accessibility_model.py, which
// writes the published formulas out again apart from the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "checker/legibility_panel.h"
#include "checker_fixture.h"
#include "output/report_writer.h"
#include "tests/models/threshold_pages.h"

namespace chromavo {
namespace {

using testing::CheckerTest;
using testing::ModalHelper;
using testing::SampleSet;
using testing::ThresholdSet;

const QString kCaption = QStringLiteral("配色の確認");

// The page's colours red, blue, yellow, green and cyan (S2L, S2R, S3L, S3C, S3R) as the model sees them.
const QList<QColor> kRealPreviews{QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 255, 0),
                                  QColor(0, 255, 255)};
const QList<QColor> kProtanPreviews{QColor(109, 95, 0), QColor(0, 89, 255), QColor(255, 244, 0),
                                    QColor(255, 229, 0), QColor(237, 242, 255)};
const QList<QColor> kHalfProtanPreviews{QColor(180, 86, 0), QColor(0, 70, 255), QColor(255, 248, 0),
                                        QColor(215, 237, 0), QColor(194, 244, 255)};
const QList<QColor> kDeutanPreviews{QColor(163, 144, 0), QColor(0, 61, 251), QColor(255, 250, 49),
                                    QColor(239, 214, 58), QColor(208, 221, 255)};

class LegibilityTest : public CheckerTest {
protected:
    // A point of the window with no control under it.
    QPoint emptyPoint() {
        for (int y = 2; y < checker->height(); y += 3) {
            for (int x = 2; x < checker->width(); x += 3) {
                if (!checker->childAt(x, y))
                    return {x, y};
            }
        }
        ADD_FAILURE() << "no empty point";
        return {};
    }

    // Presses one key in each menu as it opens, in order; `seen` gets each menu's item texts.
    std::unique_ptr<ModalHelper> pressInMenus(const QList<int>& keys, QList<QStringList>* seen = nullptr) {
        auto next = std::make_shared<int>(0);
        return std::make_unique<ModalHelper>(
            [keys, next, seen](QWidget* popup) {
                auto* menu = qobject_cast<QMenu*>(popup);
                if (!menu || *next >= keys.size())
                    return false;
                if (seen) {
                    QStringList items;
                    for (QAction* action : menu->actions())
                        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
                    *seen << items;
                }
                QTest::keyClick(menu, static_cast<Qt::Key>(keys[(*next)++]));
                return true;
            },
            static_cast<int>(keys.size()), &QApplication::activePopupWidget);
    }

    // Right click on an empty part of the window, then the keys in the menus.
    void chooseWithMouse(const QList<int>& keys, QList<QStringList>* seen = nullptr) {
        const auto menus = pressInMenus(keys, seen);
        QTest::mouseClick(checker->windowHandle(), Qt::RightButton, Qt::NoModifier, emptyPoint());
        QTRY_COMPARE(menus->handled(), static_cast<int>(keys.size()));
    }

    QList<QColor> previews() {
        const QImage image = checker->grab().toImage();
        QList<QColor> colours;
        for (int id : ids::checker::kPreviews)
            colours << image.pixelColor(control<QWidget>(id)->geometry().center());
        return colours;
    }
};

TEST_F(LegibilityTest, TheMenuOffersTheSimulationsTheirStrengthAndThePanel) {
    open(SampleSet(3));
    QList<QStringList> seen;
    chooseWithMouse({Qt::Key_S, Qt::Key_Escape, Qt::Key_I, Qt::Key_Escape, Qt::Key_Escape}, &seen);
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[0], (QStringList{"元に戻す(&U)", "やり直し(&R)", "-", "色覚シミュレーション(&S)", "強さ(&I)", "-", "見やすさ(&V)...", "-",
                                    "配色ブックをPDFで保存(&B)..."}));
    EXPECT_EQ(seen[1], (QStringList{"通常(&N)", "&P型（1型）", "&D型（2型）", "&T型（3型）"}));
    EXPECT_EQ(seen[3], (QStringList{"0.&1", "0.&2", "0.&3", "0.&4", "0.&5", "0.&6", "0.&7", "0.&8", "0.&9", "1.&0"}));
    // Nothing chosen, nothing changed.
    EXPECT_EQ(checker->windowTitle(), kCaption);
    EXPECT_EQ(previews(), kRealPreviews);
}

TEST_F(LegibilityTest, ASimulationPaintsEverySwatchAsSeenAndNamesItInTheCaption) {
    open(SampleSet(3));
    const QStringList labels = coordinateLabels();
    chooseWithMouse({Qt::Key_S, Qt::Key_P});
    EXPECT_EQ(checker->windowTitle(), "配色の確認 — P型（1型）のシミュレーション（強さ 1.0）");
    EXPECT_EQ(previews(), kProtanPreviews);
    // The set's grey stays grey; its blue is seen as the model says.
    EXPECT_EQ(pixel(ids::checker::kSetSwatches[6]), QColor(128, 128, 128));
    EXPECT_EQ(pixel(ids::checker::kSetSwatches[4]), QColor(0, 89, 255));
    // The labels keep the real values.
    EXPECT_EQ(coordinateLabels(), labels);

    chooseWithMouse({Qt::Key_I, Qt::Key_5});
    EXPECT_EQ(checker->windowTitle(), "配色の確認 — P型（1型）のシミュレーション（強さ 0.5）");
    EXPECT_EQ(previews(), kHalfProtanPreviews);

    chooseWithMouse({Qt::Key_S, Qt::Key_D});
    EXPECT_EQ(checker->windowTitle(), "配色の確認 — D型（2型）のシミュレーション（強さ 0.5）");
    chooseWithMouse({Qt::Key_I, Qt::Key_0});
    EXPECT_EQ(previews(), kDeutanPreviews);

    chooseWithMouse({Qt::Key_S, Qt::Key_N});
    EXPECT_EQ(checker->windowTitle(), kCaption);
    EXPECT_EQ(previews(), kRealPreviews);
    EXPECT_FALSE(state.colorSet.schemeEdited);
}

// The page turned under a simulation is painted as seen too.
TEST_F(LegibilityTest, TurnedPagesArePaintedAsSeen) {
    ColorSet set = SampleSet(2);
    set.pages[1].slotColor = {5, 1, 3, 4, 2};
    open(set);
    chooseWithMouse({Qt::Key_S, Qt::Key_P});
    click(ids::checker::kPageForward);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(previews(), (QList<QColor>{kProtanPreviews[1], kProtanPreviews[0], kProtanPreviews[3],
                                         kProtanPreviews[4], kProtanPreviews[2]}));
}

TEST_F(LegibilityTest, TheMenuKeyAndShiftF10OpenTheMenuWhereTheFocusIs) {
    open(SampleSet(3));
    checker->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(checker.get()));
    QWidget* button = control<QWidget>(ids::checker::kSavePicture);
    button->setFocus();
    {
        const auto menus = pressInMenus({Qt::Key_S, Qt::Key_T});
        QTest::keyClick(checker->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menus->handled() == 2; })) << "Shift+F10";
    }
    EXPECT_EQ(checker->windowTitle(), "配色の確認 — T型（3型）のシミュレーション（強さ 1.0）");
    {
        // The X11 and Wayland platforms turn the menu key into a context-menu event from the keyboard for
        // the widget with the focus (the offscreen platform has no menu key).
        const auto menus = pressInMenus({Qt::Key_S, Qt::Key_N});
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, button->rect().center(),
                                  button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menus->handled() == 2; })) << "menu key";
    }
    EXPECT_EQ(checker->windowTitle(), kCaption);
}

// 画面保存 takes what is on screen; the report of a run keeps the real values.
TEST_F(LegibilityTest, PicturesShowTheSimulationAndTheReportTheRealValues) {
    open(SampleSet(3));
    chooseWithMouse({Qt::Key_S, Qt::Key_P});
    prompts.answer(folder.filePath("page.jpg"));
    click(ids::checker::kSavePicture);
    const QImage picture = QApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    QList<QColor> pictured;
    for (int id : ids::checker::kPreviews)
        pictured << picture.pixelColor(control<QWidget>(id)->geometry().center());
    EXPECT_EQ(pictured, kProtanPreviews);

    click(ids::checker::kDataBox);
    checker->runSlideshow();
    const QByteArray report = testing::FileBytes(folder.filePath("配色データ_HSB.txt"));
    EXPECT_EQ(report.toStdString(), writeReport(SampleSet(3), 0, CoordMode::Hsb));
}

// Opened again, the checker shows normal vision: the choice belongs to one look at the pages, not to the set.
TEST_F(LegibilityTest, TheSimulationEndsWithTheWindowAndIsNotSaved) {
    open(SampleSet(3));
    chooseWithMouse({Qt::Key_S, Qt::Key_D});
    click(ids::checker::kLeaveButton);
    EXPECT_FALSE(state.colorSet.schemeEdited);
    EXPECT_FALSE(state.colorSet.colorSetDirty);
    checker = std::make_unique<SchemeChecker>(state, prompts);
    checker->onInitDialog();
    checker->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(checker.get()));
    EXPECT_EQ(checker->windowTitle(), kCaption);
    EXPECT_EQ(previews(), kRealPreviews);
}

// The measures of ThresholdSet()'s rows (accessibility_model.py, threshold_rows).
const QStringList kThresholdRows[2][4] = {
    {{"3.00:1", "58.8049", "2.67:1", "52.7184", "3.24:1", "55.2209", "2.62:1", "30.5675", ""},
     {"2.99:1", "31.0319", "2.81:1", "26.4575", "3.10:1", "29.2092", "2.97:1", "35.8296", "コントラスト不足"},
     {"13.52:1", "74.2200", "13.04:1", "70.8576", "13.82:1", "73.0895", "13.54:1", "73.8438", ""},
     {"4.51:1", "42.1897", "4.62:1", "42.9899", "4.45:1", "41.5390", "4.55:1", "37.7755", ""}},
    {{"1.46:1", "16.0328", "1.46:1", "17.3821", "1.47:1", "16.0203", "1.46:1", "9.9994",
      "コントラスト不足・見分けにくい"},
     {"1.25:1", "23.3442", "1.35:1", "18.0383", "1.20:1", "10.0004", "1.25:1", "10.6091", "コントラスト不足"},
     {"5.67:1", "48.0404", "4.96:1", "38.0709", "6.14:1", "44.9009", "5.69:1", "48.8526", ""},
     {"7.14:1", "52.1505", "6.72:1", "49.5161", "7.42:1", "52.8117", "7.11:1", "52.5399", ""}},
};

// The panel goes right of the checker where the screen has room, else left of it, else against the screen's
// right edge, and never beyond the screen (a 1280 by 800 screen here).
std::string Show(const QRect& r) {
    return QString::asprintf("(%d, %d) %dx%d", r.x(), r.y(), r.width(), r.height()).toStdString();
}

struct Placement {
    QRect window;
    QSize panel;
    QPoint expected;
};

TEST(PanelPlacement, BesideTheWindowAndInsideTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    const Placement cases[] = {
        {QRect(0, 0, 650, 700), QSize(500, 150), QPoint(658, 0)},       // room on the right
        {QRect(600, 40, 650, 700), QSize(500, 150), QPoint(92, 40)},    // room on the left only
        {QRect(0, 0, 650, 700), QSize(700, 150), QPoint(580, 0)},       // room on neither side
        {QRect(300, 0, 650, 700), QSize(1400, 150), QPoint(0, 0)},      // wider than the screen
        {QRect(0, 720, 650, 700), QSize(500, 150), QPoint(658, 650)},   // the window low on the screen
        {QRect(0, -30, 650, 700), QSize(500, 150), QPoint(658, 0)},     // the window above the screen's top
    };
    for (const Placement& c : cases)
        EXPECT_EQ(placeBeside(c.panel, c.window, screen), c.expected)
            << Show(c.window) << " " << c.panel.width() << "x" << c.panel.height();
}

TEST_F(LegibilityTest, ThePanelOpensInsideTheScreen) {
    open(SampleSet(1));
    LegibilityPanel* panel = checker->showLegibilityPanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    const QRect screen = checker->screen()->availableGeometry();
    const QRect frame = panel->frameGeometry();
    // The offscreen screen may be narrower than the panel; then the panel starts at its left edge.
    const QRect fitting(frame.topLeft(), frame.size().boundedTo(screen.size()));
    EXPECT_TRUE(screen.contains(fitting)) << Show(frame) << " on " << Show(screen);
    if (frame.width() > screen.width()) {
        EXPECT_EQ(frame.left(), screen.left());
    }
}

TEST_F(LegibilityTest, ThePanelFollowsThePageAndMarksPairsShortOfEachThreshold) {
    open(ThresholdSet());
    chooseWithMouse({Qt::Key_V});
    auto* panel = checker->findChild<LegibilityPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    EXPECT_EQ(panel->windowTitle(), "見やすさ（ページ 1）");
    EXPECT_TRUE(panel->toolTip().contains("3:1 未満")) << panel->toolTip().toStdString();
    EXPECT_TRUE(panel->toolTip().contains("10 未満")) << panel->toolTip().toStdString();
    for (std::size_t pair = 0; pair < 4; ++pair)
        EXPECT_EQ(panel->rowTexts(pair), kThresholdRows[0][pair]) << "page 1, row " << pair;

    click(ids::checker::kPageForward);
    EXPECT_EQ(panel->windowTitle(), "見やすさ（ページ 2）");
    for (std::size_t pair = 0; pair < 4; ++pair)
        EXPECT_EQ(panel->rowTexts(pair), kThresholdRows[1][pair]) << "page 2, row " << pair;

    // The blank page after the last has no pairs.
    click(ids::checker::kPageForward);
    EXPECT_EQ(panel->rowTexts(0), (QStringList{"—", "—", "—", "—", "—", "—", "—", "—", ""}));

    // Leaving the checker closes its panel.
    click(ids::checker::kLeaveButton);
    EXPECT_FALSE(panel->isVisible());
}

// 配色ブックをPDFで保存 writes the book in the notation and simulation on screen, with the text typed on the
// page; a failed save says so.
TEST_F(LegibilityTest, TheBookIsSavedAsTheWindowShowsThePages) {
    open(SampleSet(2));
    click(ids::checker::kRgbRadio);
    chooseWithMouse({Qt::Key_S, Qt::Key_P});
    typeInto(ids::checker::kPageTitle, "X");
    const QString path = folder.filePath("book.pdf");
    prompts.answer(path);
    chooseWithMouse({Qt::Key_B});
    EXPECT_EQ(prompts.asked(), QStringList{"save: PDFファイル(*.pdf) .pdf"});
    const QByteArray pdf = testing::FileBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QProcess text;
        text.start("pdftotext", {"-f", "2", "-l", "2", "-layout", path, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        EXPECT_TRUE(page.contains("題名1X")) << page.toStdString();
        EXPECT_TRUE(page.contains("P型（1型）のシミュレーション（強さ 1.0）")) << page.toStdString();
        EXPECT_TRUE(page.contains("RGB( 255, 0, 0 )")) << page.toStdString();
    }

    prompts.clear();
    prompts.answer(folder.filePath("no such folder/book.pdf"));
    chooseWithMouse({Qt::Key_B});
    EXPECT_EQ(prompts.asked(), (QStringList{"save: PDFファイル(*.pdf) .pdf", "tell: ファイルが保存できません。"}));
}

// The strength chosen is the one the panel's simulated measures use (the model's pair_cells at 3 tenths).
const QStringList kRedGreenAtThreeTenths{"2.91:1", "84.3069", "3.36:1", "60.6229", "2.65:1",
                                         "53.0163", "2.88:1", "78.4943", "コントラスト不足"};

TEST_F(LegibilityTest, ThePanelMeasuresAtTheChosenStrength) {
    ColorSet set = SampleSet(1);
    set.pages[0].slotColor = {1, 3, 0, 0, 0};  // red and green
    open(set);
    chooseWithMouse({Qt::Key_I, Qt::Key_3});
    chooseWithMouse({Qt::Key_V});
    auto* panel = checker->findChild<LegibilityPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rowTexts(0), kRedGreenAtThreeTenths);
    EXPECT_EQ(panel->rowTexts(1), (QStringList{"—", "—", "—", "—", "—", "—", "—", "—", ""}));
}

}  // namespace
}  // namespace chromavo
