/*
 * Provides a gtest fixture that opens the scheme checker window over an AppState and scripted
 * prompts owned by the test, plus a sample colour set and helpers that read or drive the checker's
 * controls by id. `open` must run before any helper, since every helper looks its control up on
 * `checker`. It points the program and output folders at a temporary folder, records each wait the
 * checker reports into `runWaits`, then initialises and shows the dialog and waits until it is
 * exposed. Prompts are answered from the queue in `prompts`, so a test queues answers before the
 * click that asks.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "checker/scheme_checker.h"
#include "colour/conversions.h"
#include "document/cp932.h"
#include "qt_printers.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "window_helpers.h"

namespace chromavo::testing {

// Converts a UTF-8 literal into the CP932 bytes the colour set's text fields hold.
inline std::string Bytes(const char* utf8) {
    return *utf8ToCp932(utf8);
}

// Ten set colours with simple hues: red, yellow, green, cyan, blue, magenta, grey, white, black, orange.
inline ColorSet SampleSet(int pages) {
    ColorSet set;
    const ColorTriple colours[10] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
                                     {0, 0, 255}, {255, 0, 255}, {128, 128, 128}, {255, 255, 255},
                                     {0, 0, 0},   {255, 128, 0}};
    for (std::size_t i = 0; i < 10; ++i) {
        set.setColors[i] = colours[i];
        // Each hue is the x component of the colour's HSB conversion, so colours and hues agree.
        set.setColorHue[i] = RgbToHsb(colours[i]).x;
    }
    set.pageCount = pages;
    // Every page gets the same five slot values and numbered texts; page index 0 gets author and
    // title ending in "1".
    for (int p = 0; p < pages; ++p) {
        SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        page.slotColor = {1, 5, 2, 3, 4};
        page.pageAuthor = Bytes("作者") + std::to_string(p + 1);
        page.pageTitle = Bytes("題名") + std::to_string(p + 1);
    }
    set.setAuthor = Bytes("表ソ太郎");
    set.setTitle = Bytes("春");
    return set;
}

// The scheme checker over its own state.
class CheckerTest : public ::testing::Test {
protected:
    // Opens the checker on `set` as the main window does.
    void open(ColorSet set) {
        // Both folders end in a slash because file names are appended to them directly.
        state.programFolder = state.outputFolder = folder.path() + QLatin1Char('/');
        state.colorSet = std::move(set);
        checker = std::make_unique<SchemeChecker>(state, prompts);
        // Installed before the dialog is initialised, so no wait the checker reports is missed.
        checker->setRunWaitObserver([this](int milliseconds) { runWaits << milliseconds; });
        checker->onInitDialog();
        checker->show();
        // As an ASSERT inside a void helper, a failure returns only from `open`; the test body
        // still continues.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(checker.get()));
    }

    template <class T>
    T* control(int id) {
        T* c = controlById<T>(checker.get(), id);
        // The failure names the missing id, but the helper still returns null.
        EXPECT_NE(c, nullptr) << "control " << id;
        return c;
    }
    QString text(int id) {
        // Fields that are line edits are read first; anything else is read as a label.
        if (auto* edit = controlById<QLineEdit>(checker.get(), id))
            return edit->text();
        return control<QLabel>(id)->text();
    }
    QColor pixel(int id) { return CentrePixel(checker.get(), control<QWidget>(id)); }
    void click(int id) { QTest::mouseClick(control<QAbstractButton>(id), Qt::LeftButton); }
    void settle() { QApplication::processEvents(); }
    // Replaces the page field's text by typing `typed`.
    void typePage(const QString& typed) {
        QLineEdit* field = control<QLineEdit>(ids::checker::kPageField);
        field->setFocus();
        // Selecting everything first makes the typed keys replace the field instead of inserting
        // into it.
        field->selectAll();
        QTest::keyClicks(field, typed);
    }
    void typeInto(int id, const QString& typed) {
        QLineEdit* edit = control<QLineEdit>(id);
        edit->setFocus();
        // Moves the cursor to the end without selecting, so the text is appended.
        edit->end(false);
        for (QChar ch : typed) {
            // ASCII characters go through key clicks; any other character is committed as
            // input-method text.
            if (ch.unicode() < 0x80) {
                QTest::keyClick(edit, ch.toLatin1());
            } else {
                testing::CommitText(edit, QString(ch));
            }
        }
    }
    // `currentPage` is zero-based; the helper returns the one-based number a user sees.
    int page() const { return state.colorSet.currentPage + 1; }
    QStringList combos() {
        QStringList shown;
        for (int id : ids::checker::kColourCombos)
            shown << control<QComboBox>(id)->currentText();
        return shown;
    }
    QStringList coordinateLabels() {
        QStringList shown;
        for (int id : ids::checker::kCoordinateLabels)
            shown << text(id);
        return shown;
    }

    QTemporaryDir folder;
    AppState state;
    ScriptedPrompts prompts;
    // The waits the run over the pages asked for, in order.
    QList<int> runWaits;
    std::unique_ptr<SchemeChecker> checker;
};

}  // namespace chromavo::testing
