#include <QApplication>

#include "app/app_state.h"
#include "app/application.h"
#include "app/prompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    chromavo::SetUpApplication(app);

    chromavo::AppState state;
    chromavo::SetProgramPaths(state, QApplication::applicationFilePath());
    chromavo::DialogPrompts prompts(state.title);

    chromavo::CMyApp chromavo(state, prompts);
    if (!chromavo.InitInstance(QApplication::arguments(), QApplication::applicationFilePath(),
                               [] { return QDBusConnection::sessionBus(); })) {
        return 0;
    }
    return chromavo.Run();
}
