#include <QApplication>

#include "app/application.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/prompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    chromavo::setUpApplication(app);

    chromavo::AppState state;
    chromavo::setProgramPaths(state, QApplication::applicationFilePath());
    chromavo::DialogPrompts prompts(state.title);

    chromavo::Application chromavo(state, prompts);
    if (!chromavo.initInstance(QApplication::arguments(), QApplication::applicationFilePath(),
                               [] { return QDBusConnection::sessionBus(); })) {
        return 0;
    }
    return chromavo.run();
}
