#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <vector>

class QWidget;

namespace chromavo {

class PickerOverlay;

// 画面から色を取得: a colour from anywhere on the screens. The desktop portal's picker first (D-Bus
// org.freedesktop.portal.Screenshot.PickColor), which works on Wayland and on X11 desktops that run the
// portal; without a portal, on X11, an overlay of the program's own over a picture of each screen. The bus is
// reached only here, only when asked, and never started for the purpose. One request at a time; the answer
// comes through `finished`.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    enum class Result { Picked, Cancelled, Unavailable };

    explicit ScreenPicker(QWidget* window);
    ~ScreenPicker() override;

    // Starts a request; a request still open is given up first.
    void start();
    bool busy() const { return m_busy; }

Q_SIGNALS:
    // `colour` is the picked one with Picked, invalid otherwise.
    void finished(chromavo::ScreenPicker::Result result, QColor colour);

private Q_SLOTS:
    void onPortalResponse(uint response, const QVariantMap& results);

private:
    void askPortal();
    void onPortalCallDone(const QString& requestPath, const QString& error);
    void listenAt(const QString& requestPath);
    void stopListening();
    // The portal cannot help: on X11 the overlay, otherwise Unavailable.
    void pickWithoutPortal();
    void showOverlays();
    void closeOverlays();
    void finish(Result result, QColor colour = QColor());

    QWidget* m_window;
    bool m_busy = false;
    int m_requests = 0;
    QDBusConnection m_bus{QString()};
    QString m_listenedPath;
    std::vector<QPointer<PickerOverlay>> m_overlays;
};

// The session bus's address when one is running for this user: $DBUS_SESSION_BUS_ADDRESS, else the socket
// $XDG_RUNTIME_DIR/bus; empty otherwise (no bus is started to find out).
QString runningSessionBusAddress();

// A colour of the portal's answer, three doubles 0..1, as 8-bit channels rounded half away from zero.
QColor colourOfPortal(double red, double green, double blue);

}  // namespace chromavo
