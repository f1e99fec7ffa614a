#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>

class QDBusServiceWatcher;

namespace chromavo {

class MainWindow;

// The well-known name under which the program serves its automation object.
inline const QString kAutomationService = QStringLiteral("My.Application");
inline const QString kFactoryPath = QStringLiteral("/");
inline const QString kFactoryInterface = QStringLiteral("My.Application.Factory");
inline const QString kObjectPath = QStringLiteral("/Application");

// The automation object: no methods of its own; while it lives, ending the main window only hides it.
class AutomationObject : public QObject {
    Q_OBJECT
public:
    AutomationObject(MainWindow* mainDialog, QObject* parent);
    ~AutomationObject() override;

    QPointer<MainWindow> mainDialog;
};

// Serves one creation of the automation object on the session bus, then gives up the name so that a next
// request starts a further copy of the program. The object lives until its controller releases it or leaves
// the bus; then, unless the user took over meanwhile, the main window ends if nothing modal is open over it
// and the colour set has no unsaved changes (with changes, the window is shown and the user ends it).
class AutomationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "My.Application.Factory")
public:
    AutomationServer(QDBusConnection bus, MainWindow& mainWindow, QObject* parent = nullptr);
    ~AutomationServer() override;

    // Claims the name and offers the factory; false when that fails.
    bool registerRunning();

    int lockCount() const { return m_lockCount; }
    bool userInControl() const { return m_userInControl; }

public Q_SLOTS:
    QDBusObjectPath CreateObject();
    void Release();

private:
    void finalRelease();

    QDBusConnection m_bus;
    MainWindow& m_mainWindow;
    AutomationObject* m_proxy = nullptr;
    QDBusServiceWatcher* m_controllerWatcher = nullptr;
    QString m_controller;
    int m_lockCount = 0;
    bool m_userInControl = false;
};

// Writes the session bus's activation file for the program (My.Application.service in the user's
// dbus-1/services folder), so that a controller can start it with the switch -Automation. Failures are
// ignored; a path holding a control character is not written (stderr says so), the file stays as it was.
void writeActivationFile(const QString& programFilePath);

}  // namespace chromavo
