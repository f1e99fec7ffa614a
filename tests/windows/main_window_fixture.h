#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "editor/main_window.h"
#include "qt_printers.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "window_helpers.h"

namespace chromavo::testing {

// The main window over its own state, with its program folder in a fresh temporary folder. A first start asks
// the welcome question, which is answered No and then forgotten, so each test starts with nothing asked.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        state.title = QStringLiteral("chromavo");
        state.programFolder = folder.path() + QLatin1Char('/');
        state.outputFolder = state.programFolder;
        state.settingsPath = state.programFolder + QStringLiteral("ZR.ini");
        prepare();
        window = std::make_unique<MainWindow>(state, prompts);
        window->setSchemeCheckerRunner([this](MainWindow&) { runChecker(); });
        window->onInitDialog();
        startUpAsked = prompts.asked();
        prompts.clear();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Runs before the window starts: tests put files in place or script the start-up answers here.
    virtual void prepare() {}
    // Stands in for the scheme checker: counts the runs and makes the change a test asks for.
    virtual void runChecker() {
        ++checkerRuns;
        checkerPages << state.colorSet.currentPage;
        state.colorSet.schemeEdited = false;
        if (!state.colorSet.schemeRefreshRun && editInChecker) {
            state.colorSet.pages[0].slotColor[0] = 3;
            state.colorSet.schemeEdited = true;
        }
    }
    QString path(const QString& name) const { return state.programFolder + name; }

    template <class T>
    T* control(int id) {
        T* c = controlById<T>(window.get(), id);
        EXPECT_NE(c, nullptr) << "control " << id;
        return c;
    }
    CaptureSlider* slider(int id) { return control<CaptureSlider>(id); }
    QLineEdit* webCode() { return control<QLineEdit>(ids::main::kWebCode); }
    void click(int id) { QTest::mouseClick(control<QPushButton>(id), Qt::LeftButton); }
    QString label(int id) { return LabelText(window.get(), id); }
    QColor pixel(int id) { return CentrePixel(window.get(), control<QWidget>(id)); }

    // Labels R, G, B, H, S, B, Y, U, V, L, a, b as the window shows them.
    QStringList channelLabels() {
        QStringList texts;
        for (const ChannelControls& c : kChannelControls)
            texts << label(c.labelId);
        return texts;
    }
    QList<int> sliderPositions() {
        QList<int> positions;
        for (const ChannelControls& c : kChannelControls)
            positions << slider(c.sliderId)->value();
        return positions;
    }
    // Sets the main colour as the user would, by typing its code.
    void typeCode(const QString& code) {
        webCode()->selectAll();
        QTest::keyClicks(webCode(), code);
    }

    QTemporaryDir folder;
    AppState state;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    QStringList startUpAsked;
    int checkerRuns = 0;
    QList<int> checkerPages;
    bool editInChecker = false;
};

}  // namespace chromavo::testing
