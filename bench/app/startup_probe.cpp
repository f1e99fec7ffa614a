// The program's start-up as `main` runs it, ending right after the main window's first paint; every question
// is answered No, as a user who only wants to start would. Timed as a whole process by run_all.sh.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

#include "app/application.h"
#include "editor/main_window.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/prompts.h"

namespace {

// Ends the process as the reference does, once the window's first paint is done; a set that did not load all
// its 100 pages is a failed start.
class EndAfterFirstPaint : public QObject {
public:
    explicit EndAfterFirstPaint(const chromavo::AppState& state) : m_state(state) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const int status = m_state.colorSet.pageCount == 100 ? 0 : 2;
            QTimer::singleShot(0, [status] { std::_Exit(status); });
        }
        return false;
    }

private:
    const chromavo::AppState& m_state;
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
    EndAfterFirstPaint end(state);
    chromavo.mainWindow()->installEventFilter(&end);
    chromavo.run();
    return 3;
}
