// One write of the program, run in a process of its own so that a test can give it a full disk (a file size
// limit) or kill it half-way. Usage: fault_child colorset|complement|settings|report|jpeg FOLDER
// It prints what the user was asked and the state afterwards, one item a line.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <csignal>
#include <cstdio>

#include "checker/scheme_checker.h"
#include "colour/conversions.h"
#include "document/color_set_file.h"
#include "editor/main_window.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/dialog_builder.h"

using namespace chromavo;

namespace {

void Print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
}

// A colour set big enough to be written in many pieces: pages with long texts.
ColorSet BigSet(double shade, int pages) {
    ColorSet set;
    for (std::size_t i = 0; i < 10; ++i) {
        set.setColors[i] = HsbToRgb({i * 36.0, 50, shade});
        set.setColorHue[i] = i * 36.0;
    }
    set.setAuthor = std::string(200, 'a');
    set.pageCount = pages;
    for (std::size_t p = 0; p < static_cast<std::size_t>(pages); ++p) {
        set.pages[p].slotColor = {1, 2, 3, 4, 5};
        set.pages[p].pageTitle = std::string(200, 'x');
    }
    return set;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own set-up makes a file-size limit a failed save; without it, the limit kills the
    // process half way through a write, as a crash or a power loss would.
    setUpApplication(app);
    if (!qEnvironmentVariableIsSet("FAULT_IGNORE_XFSZ"))
        std::signal(SIGXFSZ, SIG_DFL);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    AppState state;
    state.title = QStringLiteral("chromavo");
    state.programFolder = state.outputFolder = folder;
    state.settingsPath = folder + QStringLiteral("ZR.ini");
    testing::ScriptedPrompts prompts;
    const double shade = qEnvironmentVariableIntValue("FAULT_SHADE");

    if (mode == QLatin1String("colorset") || mode == QLatin1String("complement") ||
        mode == QLatin1String("settings")) {
        MainWindow window(state, prompts);
        state.colorSet = BigSet(shade, 100);
        state.colorSet.colorSetDirty = true;
        if (mode == QLatin1String("settings")) {
            state.colorSetPath =
                QStringLiteral("/colours/set-") + QString::number(shade) + QStringLiteral(".txt");
            window.commands().writeSettings();
        } else {
            prompts.answer(QStringLiteral("yes"));
            prompts.answer(folder + (mode == QLatin1String("colorset") ? QStringLiteral("set.txt")
                                                                       : QStringLiteral("complement.txt")));
            const int id =
                mode == QLatin1String("colorset") ? ids::main::kSaveButton : ids::main::kSaveComplementButton;
            controlById<QPushButton>(&window, id)->click();
        }
        Print(QStringLiteral("dirty %1").arg(state.colorSet.colorSetDirty));
        Print(QStringLiteral("path %1").arg(state.colorSetPath));
    } else {
        // A run paints every page, so the report's set is kept shorter.
        state.colorSet = BigSet(shade, mode == QLatin1String("report") ? 24 : 100);
        SchemeChecker checker(state, prompts);
        checker.onInitDialog();
        checker.show();
        QApplication::processEvents();
        if (mode == QLatin1String("report")) {
            checker.setRunWaitObserver([](int) {});
            controlById<QAbstractButton>(&checker, ids::checker::kDataBox)->click();
            checker.runSlideshow();
        } else {
            prompts.answer(folder + QStringLiteral("page.jpg"));
            checker.saveWindowPicture();
        }
        Print(QStringLiteral("edited %1").arg(state.colorSet.schemeEdited));
    }
    for (const QString& asked : prompts.asked())
        Print(asked);
    std::fflush(stdout);
    return 0;
}
