#include "app/automation.h"

#include <QApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "editor/main_window.h"
#include "ui/app_state.h"
#include "ui/file_access.h"

namespace chromavo {

namespace {

// The automation object's dispatch interface: empty.
class DispatchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "My.Application.Dispatch")
public:
    explicit DispatchAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}
};

// Quotes a path for the Exec line of an activation file.
QString quoteForExec(const QString& path) {
    QString quoted = path;
    for (const char c : {'\\', '"', '$', '`'}) {
        quoted.replace(QLatin1Char(c), QStringLiteral("\\") + QLatin1Char(c));
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

AutomationObject::AutomationObject(MainWindow* dialog, QObject* parent)
    : QObject(parent), mainDialog(dialog) {
    new DispatchAdaptor(this);
    if (mainDialog)
        mainDialog->setAutoProxy(this);
}

AutomationObject::~AutomationObject() {
    if (mainDialog)
        mainDialog->setAutoProxy(nullptr);
}

AutomationServer::AutomationServer(QDBusConnection bus, MainWindow& mainWindow, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_mainWindow(mainWindow) {}

AutomationServer::~AutomationServer() {
    delete m_proxy;
    m_bus.unregisterObject(kFactoryPath);
}

bool AutomationServer::registerRunning() {
    if (!m_bus.isConnected())
        return false;
    if (!m_bus.registerObject(kFactoryPath, this, QDBusConnection::ExportAllSlots))
        return false;
    return m_bus.registerService(kAutomationService);
}

QDBusObjectPath AutomationServer::CreateObject() {
    if (m_proxy) {
        sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("This copy serves one automation object."));
        return {};
    }
    m_proxy = new AutomationObject(&m_mainWindow, this);
    ++m_lockCount;
    m_bus.registerObject(kObjectPath, m_proxy, QDBusConnection::ExportAdaptors);
    // Single use: the next request starts a further copy.
    m_bus.unregisterService(kAutomationService);

    m_controller = message().service();
    m_controllerWatcher =
        new QDBusServiceWatcher(m_controller, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_controllerWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { finalRelease(); });
    return QDBusObjectPath(kObjectPath);
}

void AutomationServer::Release() {
    if (calledFromDBus() && message().service() != m_controller) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the controller releases the object."));
        return;
    }
    finalRelease();
}

void AutomationServer::finalRelease() {
    if (!m_proxy)
        return;
    m_bus.unregisterObject(kObjectPath);
    delete m_proxy;
    m_proxy = nullptr;
    delete m_controllerWatcher;
    m_controllerWatcher = nullptr;
    if (--m_lockCount > 0 || m_userInControl)
        return;
    m_userInControl = true;
    // With a message box, the about box or the scheme checker open over it, the main window is not enabled
    // and the program goes on under the user's control.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &m_mainWindow)
        return;
    // Changes the user made in the window do not leave with the controller: the window comes back and the
    // user ends the program, with the usual questions.
    const ColorSet& set = m_mainWindow.state().colorSet;
    if (set.colorSetDirty || set.schemeDataDirty) {
        m_mainWindow.show();
        return;
    }
    m_mainWindow.endByAutomation();
}

void writeActivationFile(const QString& programFilePath) {
    // A line break or another control character in the path would change what the file says.
    for (QChar c : programFilePath) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            std::fputs(
                "chromavo: the program's path holds a control character; the D-Bus activation file is "
                "left as it was\n",
                stderr);
            return;
        }
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/dbus-1/services");
    if (!QDir().mkpath(folder))
        return;
    const QString text = QStringLiteral("[D-BUS Service]\nName=") + kAutomationService +
                         QStringLiteral("\nExec=") + quoteForExec(programFilePath) +
                         QStringLiteral(" -Automation\n");
    const QString path = folder + QLatin1Char('/') + kAutomationService + QStringLiteral(".service");
    // A file that already says the same is left as it is, which spares a write to disk at every start.
    const std::string bytes = text.toStdString();
    if (loadFile(path).bytes == bytes)
        return;
    saveFile(path, bytes);
}

}  // namespace chromavo

#include "automation.moc"
