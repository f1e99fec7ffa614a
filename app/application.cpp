/*
 * Drives start-up and the run of the program. initInstance strips the automation switch from the
 * arguments and connects to the session bus only when a switch is present. It then builds the main
 * window, hands it runners for the scheme checker and the about box, and either registers the
 * automation server or writes the activation file. run shows the window modally and keeps waiting
 * while the window is only hidden.
 */
#include "app/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "app/about_box.h"
#include "app/automation.h"
#include "app/command_line.h"
#include "app/program_icon.h"
#include "checker/scheme_checker.h"
#include "editor/main_window.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"

namespace chromavo {

const QString kAutomationStartFailed =
    QStringLiteral("OLE の初期化に失敗しました。 OLE ﾗｲﾌﾞﾗﾘのﾊﾞｰｼﾞｮﾝが正しいことを確認してください。");

Application::Application(AppState& state, Prompts& prompts) : m_state(state), m_prompts(prompts) {}

Application::~Application() {
    // The automation object links to the main window; it goes first.
    m_automation.reset();
    m_window.reset();
}

namespace {

// Gives the program its window icon once the main window has painted itself: a window system takes the
// icon's pictures (up to 256 pixels) at once, and the start-up need not wait for them.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed before acting, so only the first paint triggers the icon; returning false
            // lets every paint proceed normally.
            watched->removeEventFilter(this);
            // The zero-delay timer sets the icon after the paint event is handled, then the filter
            // deletes itself.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(programIcon());
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void giveIconAfterFirstPaint(QWidget* window) {
    // Parented to the window, so it is freed with the window even if no paint ever arrives.
    new IconAfterFirstPaint(window);
}

bool Application::initInstance(const QStringList& arguments, const QString& programFilePath,
                               const BusConnector& connectToBus) {
    // Arguments after the program name, joined by single spaces into one text for the switch
    // search.
    std::string commandLine = arguments.mid(1).join(QLatin1Char(' ')).toStdString();
    const AutomationSwitch automationSwitch = takeAutomationSwitch(commandLine);
    m_commandLine = QString::fromStdString(commandLine);

    // An unconnected connection; it is replaced only when a switch was found.
    QDBusConnection sessionBus{QString()};
    if (automationSwitch != AutomationSwitch::None) {
        sessionBus = connectToBus();
        if (!sessionBus.isConnected()) {
            m_prompts.tell(nullptr, kAutomationStartFailed);
            return false;
        }
    }
    m_window = std::make_unique<MainWindow>(m_state, m_prompts);
    giveIconAfterFirstPaint(m_window.get());
    m_window->setSchemeCheckerRunner([](MainWindow& window) {
        SchemeChecker checker(window.state(), window.prompts(), &window);
        checker.run();
    });
    m_window->setAboutBoxRunner([](QWidget* parent) {
        AboutBox about(parent);
        about.exec();
    });
    if (automationSwitch != AutomationSwitch::None) {
        m_automation = std::make_unique<AutomationServer>(sessionBus, *m_window);
        m_automation->registerRunning();
    } else {
        writeActivationFile(programFilePath);
    }
    return true;
}

int Application::run() {
    m_window->onInitDialog();
    // onInitDialog may already end the window, in which case the modal run is skipped.
    if (!m_window->hasEnded())
        m_window->exec();
    // exec can return while an automation object keeps the window merely hidden; the local loop
    // then lasts until ended is emitted.
    if (!m_window->hasEnded()) {
        QEventLoop hidden;
        QObject::connect(m_window.get(), &MainWindow::ended, &hidden, &QEventLoop::quit);
        hidden.exec();
    }
    return 0;
}

}  // namespace chromavo
