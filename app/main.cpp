/*
 * Program entry point. It answers --help and --version without touching the window system.
 * Otherwise it creates the Qt application, the shared state, the message-box prompts and the
 * Application, and runs it.
 */
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/prompts.h"

namespace {

// Returns the first of LC_ALL, LC_MESSAGES and LANG that is set and non-empty. When none is set it
// returns an empty view, which selects the English help.
std::string_view messageLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    // --version and --help answer before anything of the window system is touched.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto information = chromavo::informationRequested(arguments, messageLanguage(), CHROMAVO_VERSION)) {
        std::fputs(information->c_str(), stdout);
        // A failed flush of stdout, such as on a closed pipe, makes the exit status 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    chromavo::setUpApplication(app);

    chromavo::AppState state;
    chromavo::setProgramPaths(state, QApplication::applicationFilePath());
    chromavo::DialogPrompts prompts(state.title);

    chromavo::Application chromavo(state, prompts);
    if (!chromavo.initInstance(QApplication::arguments(), QApplication::applicationFilePath(),
                               [] { return QDBusConnection::sessionBus(); })) {
        // A failed start has already shown its message, so the process ends quietly with status 0.
        return 0;
    }
    return chromavo.run();
}
