// The program's start-up as `main` runs it, ending as soon as the main window is shown; every question is
// answered No, as a user who only wants to start would. Timed as a whole process by startup_bench.sh.
#include <QApplication>
#include <QEvent>

#include "app/application.h"
#include "editor/main_window.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/prompts.h"

namespace {

class EndWhenShown : public QObject {
public:
    explicit EndWhenShown(chromavo::MainWindow* window) : m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                m_window, [w = m_window] { w->endByAutomation(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    chromavo::MainWindow* m_window;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    chromavo::setUpApplication(app);
    chromavo::AppState state;
    chromavo::setProgramPaths(state, QApplication::applicationFilePath());
    chromavo::SilentPrompts prompts;
    chromavo::Application chromavo(state, prompts);
    if (!chromavo.initInstance(QApplication::arguments(), QApplication::applicationFilePath(),
                               [] { return QDBusConnection::sessionBus(); })) {
        return 1;
    }
    EndWhenShown end(chromavo.mainWindow());
    chromavo.mainWindow()->installEventFilter(&end);
    const int status = chromavo.run();
    return state.colorSet.pageCount == 100 ? status : 2;
}
