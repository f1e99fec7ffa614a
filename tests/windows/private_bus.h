/*
 * Starts a dbus-daemon of the test's own. start writes a session-bus config into a temporary
 * folder; the bus listens on a socket there and allows every send, name ownership and
 * eavesdropping. It then launches the daemon with the given environment plus
 * DBUS_SESSION_BUS_ADDRESS and waits for it to print its address. address() and serviceFolder()
 * give clients and service files what they need, and the destructor stops the daemon.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace chromavo::testing {

// A session bus of the test's own: dbus-daemon with its own socket and service folder.
class PrivateBus {
public:
    // Returns false if the temporary folder or config cannot be made, if the daemon neither starts
    // nor prints within 5 s, or if the first line is not a unix address. m_address is set even
    // when it fails.
    bool start(const QProcessEnvironment& childEnvironment) {
        if (!m_dir.isValid())
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("services"));
        m_address = QStringLiteral("unix:path=") + m_dir.path() + QStringLiteral("/bus");
        QFile config(m_dir.path() + QStringLiteral("/bus.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral(
                         "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                         "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig>"
                         "<type>session</type><listen>%1</listen><servicedir>%2/services</servicedir>"
                         "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                         .arg(m_address, m_dir.path())
                         .toUtf8());
        config.close();
        QProcessEnvironment env = childEnvironment;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_daemon.setProcessEnvironment(env);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        // --print-address=1 writes the address to standard output once the bus listens, so waiting
        // for that line means clients can connect.
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        return m_daemon.readLine().trimmed().startsWith("unix:");
    }
    // Waits up to 3 s for the daemon to exit. The members are destroyed after this body, m_dir
    // last, so the socket folder outlives the process.
    ~PrivateBus() {
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
    QString address() const { return m_address; }
    QString serviceFolder() const { return m_dir.path() + QStringLiteral("/services"); }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

}  // namespace chromavo::testing
