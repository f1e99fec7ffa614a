#include "app/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

#include "app/about_box.h"
#include "app/app_state.h"
#include "app/automation.h"
#include "app/command_line.h"
#include "app/dialog_builder.h"
#include "app/prompts.h"
#include "editor/main_window.h"

namespace chromavo {

const QString kAutomationStartFailed =
    QStringLiteral("OLE の初期化に失敗しました。 OLE ﾗｲﾌﾞﾗﾘのﾊﾞｰｼﾞｮﾝが正しいことを確認してください。");

void SetUpApplication(QApplication& app) {
    // A file-size limit makes a save fail with its message instead of ending the program with unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QApplication::setFont(DialogFont());
    QApplication::setWindowIcon(ChromavoIcon());
}

CMyApp::CMyApp(AppState& state, Prompts& prompts) : m_state(state), m_prompts(prompts) {}

CMyApp::~CMyApp() {
    // The automation object links to the main window; it goes first.
    m_automation.reset();
    m_window.reset();
}

bool CMyApp::InitInstance(const QStringList& arguments, const QString& programFilePath,
                          const BusConnector& connectToBus) {
    std::string commandLine = arguments.mid(1).join(QLatin1Char(' ')).toStdString();
    const AutomationSwitch automationSwitch = TakeAutomationSwitch(commandLine);
    m_commandLine = QString::fromStdString(commandLine);

    QDBusConnection sessionBus{QString()};
    if (automationSwitch != AutomationSwitch::kNone) {
        sessionBus = connectToBus();
        if (!sessionBus.isConnected()) {
            m_prompts.tell(nullptr, kAutomationStartFailed);
            return false;
        }
    }
    m_window = std::make_unique<CMyDlg>(m_state, m_prompts);
    if (automationSwitch != AutomationSwitch::kNone) {
        m_automation = std::make_unique<AutomationServer>(sessionBus, *m_window);
        m_automation->registerRunning();
    } else {
        WriteActivationFile(programFilePath);
    }
    return true;
}

int CMyApp::Run() {
    m_window->OnInitDialog();
    if (!m_window->hasEnded())
        m_window->exec();
    if (!m_window->hasEnded()) {
        QEventLoop hidden;
        QObject::connect(m_window.get(), &CMyDlg::ended, &hidden, &QEventLoop::quit);
        hidden.exec();
    }
    return 0;
}

}  // namespace chromavo
