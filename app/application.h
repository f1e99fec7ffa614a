#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace chromavo {

struct AppState;
class AutomationServer;
class MainWindow;
class Prompts;

// The application: start-up, the main window's run, and the automation server.
class Application {
public:
    Application(AppState& state, Prompts& prompts);
    ~Application();

    // Connects to the session bus; asked only at a start with an automation switch, so that a plain start
    // never starts a bus of its own.
    using BusConnector = std::function<QDBusConnection()>;

    // Start-up up to the main window's construction: the automation switch, the session bus (needed only with
    // a switch; without a bus the message that the automation library failed, and false: the process ends),
    // the automation server or the activation file. The state's paths must be set.
    bool initInstance(const QStringList& arguments, const QString& programFilePath,
                      const BusConnector& connectToBus);

    // The main window's initialisation and modal run; while it is only hidden for an automation object, waits
    // until it ends for good.
    int run();

    MainWindow* mainWindow() const { return m_window.get(); }
    AutomationServer* automation() const { return m_automation.get(); }
    // The command line without the automation switch.
    const QString& commandLine() const { return m_commandLine; }

private:
    AppState& m_state;
    Prompts& m_prompts;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AutomationServer> m_automation;
    QString m_commandLine;
};

// Sets the program's icon for every window once `window` has painted itself for the first time.
void giveIconAfterFirstPaint(QWidget* window);

// The automation library could not be started.
extern const QString kAutomationStartFailed;

}  // namespace chromavo
