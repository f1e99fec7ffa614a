// The real message boxes and file dialogs behind the prompt interface, answered with real keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "qt_printers.h"
#include "ui/prompts.h"
#include "window_helpers.h"

namespace chromavo {
namespace {

using testing::ModalHelper;

// A window that asks, placed away from the screen's centre so that centring over it shows.
class Owner : public QWidget {
public:
    // The window is shown and waited for until exposed, so its geometry is final before any box is
    // centred over it. Set at 40,60 with size 700×500, its centre lies near (390, 310).
    Owner() {
        setGeometry(40, 60, 700, 500);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

// Qt marks mnemonics with '&', so a text such as '&Yes' reads as 'Yes'. Sorting makes the list
// independent of the order in which the platform lays out the buttons.
QStringList ButtonTexts(const QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

// A Manhattan distance of at most 4 pixels allows for the rounding of halved sizes. For example,
// (100,100) and (102,101) are 3 apart and count as near.
bool Near(const QPoint& a, const QPoint& b) {
    return (a - b).manhattanLength() <= 4;
}

// The callback records what the box shows, then tries Escape and a window close request. A
// question must stay open after both, so it can only be answered by a button, here いいえ, which
// makes ask return false.
TEST(RealDialogs, AQuestionShowsTheWarningIconAndCannotBeEscaped) {
    Owner owner;
    DialogPrompts real(QStringLiteral("chromavo"));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QStringList buttons;
    bool afterEscape = false;
    bool afterCloseRequest = false;
    QPoint centre;
    // Widgets that are not a QMessageBox are declined with false. The callback returns true once
    // the box has been answered.
    ModalHelper helper([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        icon = box->icon();
        caption = box->windowTitle();
        buttons = ButtonTexts(box);
        centre = box->geometry().center();
        QTest::keyClick(box, Qt::Key_Escape);
        // These are read right after each attempt to dismiss the box. Had Escape or the close
        // request hidden it, they would be false and the expectations below would fail.
        afterEscape = box->isVisible();
        box->windowHandle()->close();  // the close box, or Alt+F4
        afterCloseRequest = box->isVisible();
        // はい has the focus; Tab moves to いいえ and Space presses it.
        EXPECT_EQ(box->focusWidget(), box->button(QMessageBox::Yes));
        // Focus must start on はい, and Tab must reach いいえ. This checks the keyboard order, not only
        // that both buttons exist.
        QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(box->focusWidget(), box->button(QMessageBox::No));
        QTest::keyClick(box->focusWidget(), Qt::Key_Space);
        return true;
    });
    // The owner window is passed, so the box centres over it. The caption compared below is the
    // name the DialogPrompts was built with.
    EXPECT_FALSE(real.ask(&owner, QStringLiteral("「色セット」変更? \n\nファイルを更新しますか？")));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(caption, QStringLiteral("chromavo"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("いいえ(N)"), QStringLiteral("はい(Y)")}));
    EXPECT_TRUE(afterEscape);
    EXPECT_TRUE(afterCloseRequest);
    EXPECT_TRUE(Near(centre, owner.geometry().center())) << centre << " " << owner.geometry().center();
}

TEST(RealDialogs, YesIsTheDefaultAnswerOfEnter) {
    DialogPrompts real(QStringLiteral("chromavo"));
    ModalHelper helper([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        return true;
    });
    // With no owner, and only Return pressed on the focused button, the default answer applies:
    // yes, so ask returns true.
    EXPECT_TRUE(real.ask(nullptr, QStringLiteral("現在の「配色データ」をそのまま使いますか？")));
}

TEST(RealDialogs, ANoticeHasNoIconAndClosesOnEscape) {
    Owner owner;
    DialogPrompts real(QStringLiteral("chromavo"));
    // The icon starts as Warning, so reading NoIcon afterwards shows that the box was inspected
    // and really had no icon.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QStringList buttons;
    ModalHelper helper([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        icon = box->icon();
        buttons = ButtonTexts(box);
        // Unlike a question, a notice closes on Escape.
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    real.tell(&owner, QStringLiteral("新しい「色セット」を読み込みます。"), Prompts::Icon::None);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}

// Before the main window is shown (the greetings at start), a box is centred on the screen.
TEST(RealDialogs, ABoxBeforeTheWindowShowsIsCentredOnTheScreen) {
    // The widget has a geometry but is never shown, so the box cannot centre over it and falls
    // back to the screen.
    QWidget hidden;
    hidden.setGeometry(0, 0, 300, 200);
    DialogPrompts real(QStringLiteral("chromavo"));
    QPoint centre;
    QPoint screenCentre;
    ModalHelper helper([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        centre = box->geometry().center();
        // The box is compared against the available geometry of its own screen, not the full
        // screen area.
        screenCentre = box->screen()->availableGeometry().center();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    });
    real.tell(&hidden, QStringLiteral("「色セット」が見つかりません。"), Prompts::Icon::Warning);
    EXPECT_TRUE(Near(centre, screenCentre)) << centre << " " << screenCentre;
}

// folder stands for the current file's folder and other for the place where the user picks a file.
// QTemporaryDir removes both when the fixture ends.
class RealFileDialogs : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QTemporaryDir other;
};

// The save dialog starts in the folder it is given, shows the filter, adds the suffix and asks before it
// replaces a file.
TEST_F(RealFileDialogs, SaveStartsInTheFilesFolderAndAsksBeforeReplacing) {
    Owner owner;
    // An existing spring.txt makes the save dialog ask before replacing it.
    QFile existing(folder.filePath(QStringLiteral("spring.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    DialogPrompts real(QStringLiteral("chromavo"));
    QString startedIn;
    QStringList filters;
    QString nameField = QStringLiteral("<none>");
    QString question;
    ModalHelper dialogHelper([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        startedIn = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        nameField = name->text();
        // This helper is installed inside the dialog's callback, before Return is pressed, so it
        // is in place when the replace question opens during that key press. It answers Yes, which
        // lets the save go through.
        ModalHelper overwrite([&](QWidget* box) {
            auto* asked = qobject_cast<QMessageBox*>(box);
            if (!asked)
                return false;
            question = asked->text();
            asked->button(QMessageBox::Yes)->click();
            return true;
        });
        // Only 'spring' is typed. The dialog adds the 'txt' suffix given to saveFileName, which
        // yields spring.txt and so the clash with the existing file.
        QTest::keyClicks(name, QStringLiteral("spring"));
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
    const QString chosen = real.saveFileName(&owner, QStringLiteral("主色セットファイル(*.txt)"),
                                             QStringLiteral("txt"), folder.path());
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("spring.txt")));
    EXPECT_EQ(startedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("主色セットファイル(*.txt)")});
    EXPECT_EQ(nameField, QString());
    EXPECT_TRUE(question.contains(QStringLiteral("spring.txt"))) << question.toStdString();
}

// Without a current file the dialogs start where the user last chose a file in this run, and at first in
// the documents folder, never in the process's working folder.
TEST_F(RealFileDialogs, WithoutAFileTheDialogStartsWhereTheUserLastWas) {
    // The documents folder is created if it is absent, because the first dialog is expected to
    // open there.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    DialogPrompts real(QStringLiteral("chromavo"));
    QStringList startedIn;
    // The file to pick lies in the other folder and is created first, so the dialog accepts it and
    // the second dialog can be shown to start in that folder.
    QString pick = other.filePath(QStringLiteral("picked.txt"));
    QFile picked(pick);
    ASSERT_TRUE(picked.open(QIODevice::WriteOnly));
    picked.close();
    // With the count of 2, the callback serves two dialogs. The first gets the full path of the
    // file followed by Return; the second is closed with Escape.
    ModalHelper helper(
        [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog)
                return false;
            startedIn << dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (startedIn.size() == 1 && name) {
                name->setText(pick);
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            return true;
        },
        2);
    // Both calls pass no folder, so where each dialog starts depends only on this run's earlier
    // choices. The second call is cancelled and returns an empty string.
    EXPECT_EQ(real.openFileName(nullptr, QStringLiteral("主色セットファイル(*.txt)"), QString()), pick);
    EXPECT_EQ(real.openFileName(nullptr, QStringLiteral("主色セットファイル(*.txt)"), QString()), QString());
    // The first dialog starts in the documents folder, the second in the folder of the file just
    // picked.
    EXPECT_EQ(startedIn, (QStringList{QDir(documents).absolutePath(), QDir(other.path()).absolutePath()}));
}

}  // namespace
}  // namespace chromavo
