/*
 * Gets one colour from the screens by asking the desktop portal over a private session-bus
 * connection, falling back to full-screen overlays on X11. start() bumps a request counter, marks
 * the picker busy and calls askPortal. askPortal subscribes to the portal's Response signal before
 * it sends PickColor; the call's reply or the Response then leads to finish or to
 * pickWithoutPortal. The counter and m_busy together make replies, timers and overlay signals that
 * belong to a superseded or finished request do nothing. finish is where finished is emitted: it
 * clears busy and closes the overlays first.
 */
#include "ui/screen_picker.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "ui/picker_overlay.h"

namespace chromavo {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kConnectionName = QStringLiteral("chromavo-screen-picker");
// The portal's answers: 0 the user picked, 1 the user cancelled, 2 the request ended otherwise.
constexpr uint kPortalPicked = 0;
constexpr uint kPortalCancelled = 1;
constexpr int kMenuGoneMilliseconds = 200;

// The negated test sends NaN as well as negatives to 0. Otherwise it rounds half up: 0.5 gives
// 127.5 + 0.5, which floors to 128.
int channel(double value) {
    if (!(value >= 0))
        return 0;
    if (value >= 1)
        return 255;
    return static_cast<int>(std::floor(value * 255 + 0.5));
}

// The window the portal's dialog belongs to, as the portal names windows ("x11:<id>"; none elsewhere).
QString parentWindow(QWidget* window) {
    // The id is written in hexadecimal with no prefix. It is only given on X11 because the portal
    // names windows there by their X id.
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
    return QString();
}

}  // namespace

// This only reads the environment and checks that a file exists, so nothing is launched to find a
// bus.
QString runningSessionBusAddress() {
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString socket = runtime + QStringLiteral("/bus");
        if (QFileInfo(socket).exists())
            return QStringLiteral("unix:path=") + socket;
    }
    return QString();
}

QColor colourOfPortal(double red, double green, double blue) {
    return QColor(channel(red), channel(green), channel(blue));
}

ScreenPicker::ScreenPicker(QWidget* window) : QObject(window), m_window(window) {}

// The named connection is dropped from Qt's registry so that a later picker can open a fresh one
// under the same name.
ScreenPicker::~ScreenPicker() {
    stopListening();
    closeOverlays();
    if (m_bus.isConnected())
        QDBusConnection::disconnectFromBus(kConnectionName);
}

// The old request ends without emitting finished. Bumping the counter makes its pending reply and
// its timer ignore themselves.
void ScreenPicker::start() {
    stopListening();
    closeOverlays();
    ++m_requests;
    m_busy = true;
    askPortal();
}

void ScreenPicker::askPortal() {
    if (!m_bus.isConnected()) {
        const QString address = runningSessionBusAddress();
        if (address.isEmpty()) {
            pickWithoutPortal();
            return;
        }
        // connectToBus hands back an existing connection that has the same name, so a stale,
        // disconnected one is removed first.
        QDBusConnection::disconnectFromBus(kConnectionName);
        m_bus = QDBusConnection::connectToBus(address, kConnectionName);
        if (!m_bus.isConnected()) {
            pickWithoutPortal();
            return;
        }
    }
    // The request's object path is known before the call, so the answer cannot come before it is listened
    // for: /org/freedesktop/portal/desktop/request/<sender>/<token>.
    const QString token = QStringLiteral("chromavo%1").arg(m_requests);
    // The unique name, for example ":1.42", loses its colon and has its dots replaced, giving
    // "1_42"; with the third request the path ends ".../request/1_42/chromavo3".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenAt(kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << parentWindow(m_window) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The request number is captured so that a reply arriving after another start() or after
    // finish is dropped.
    const int request = m_requests;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (request != m_requests || !m_busy)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        onPortalCallDone(reply.isError() ? QString() : reply.value().path(),
                         reply.isError() ? reply.error().name() : QString());
    });
}

// A failed call means that no Response will come, so the subscription is dropped and the overlay
// fallback runs instead.
void ScreenPicker::onPortalCallDone(const QString& requestPath, const QString& error) {
    if (!error.isEmpty()) {
        stopListening();
        pickWithoutPortal();
        return;
    }
    // An older portal chooses the path itself.
    if (requestPath != m_listenedPath)
        listenAt(requestPath);
}

// Only one Response subscription exists at a time. m_listenedPath is set only when the connect
// succeeds, and stopListening relies on it being empty otherwise.
void ScreenPicker::listenAt(const QString& requestPath) {
    stopListening();
    if (m_bus.connect(kPortalService, requestPath, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(onPortalResponse(uint, QVariantMap))))
        m_listenedPath = requestPath;
}

void ScreenPicker::stopListening() {
    if (m_listenedPath.isEmpty())
        return;
    m_bus.disconnect(kPortalService, m_listenedPath, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(onPortalResponse(uint, QVariantMap)));
    m_listenedPath.clear();
}

// Once finish has run, a late Response is ignored.
void ScreenPicker::onPortalResponse(uint response, const QVariantMap& results) {
    if (!m_busy)
        return;
    stopListening();
    if (response == kPortalCancelled) {
        finish(Result::Cancelled);
        return;
    }
    const QVariant colour = results.value(QStringLiteral("color"));
    // The portal sends the colour as a structure of three doubles. A Picked answer without one is
    // treated like any other failure.
    if (response == kPortalPicked && colour.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = colour.value<QDBusArgument>();
        double red = 0, green = 0, blue = 0;
        argument.beginStructure();
        argument >> red >> green >> blue;
        argument.endStructure();
        finish(Result::Picked, colourOfPortal(red, green, blue));
        return;
    }
    // The portal could not pick (it has no picker, or the request failed): as if there were none.
    pickWithoutPortal();
}

void ScreenPicker::pickWithoutPortal() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        finish(Result::Unavailable);
        return;
    }
    // The screens are taken once the menu that asked has gone from them.
    QTimer::singleShot(kMenuGoneMilliseconds, this, [this, request = m_requests] {
        if (m_busy && request == m_requests)
            showOverlays();
    });
}

void ScreenPicker::showOverlays() {
    for (QScreen* screen : QGuiApplication::screens()) {
        // Window id 0 grabs the whole screen. Screens whose grab fails get no overlay, and if none
        // succeed the result is Unavailable.
        QPixmap grab = screen->grabWindow(0);
        if (grab.isNull())
            continue;
        auto* overlay = new PickerOverlay(grab.toImage(), screen->geometry(), m_window);
        connect(overlay, &PickerOverlay::picked, this, [this](QColor colour) { finish(Result::Picked, colour); });
        connect(overlay, &PickerOverlay::cancelled, this, [this] { finish(Result::Cancelled); });
        // QPointer turns null if an overlay is deleted elsewhere, which closeOverlays checks
        // before using it.
        m_overlays.emplace_back(overlay);
        overlay->show();
    }
    if (m_overlays.empty()) {
        finish(Result::Unavailable);
        return;
    }
    // The overlay under the pointer takes the keys, so that Esc reaches it.
    QWidget* under = m_overlays.front();
    // The last overlay containing the cursor wins; if none contains it, the first overlay keeps
    // the grabs.
    for (const QPointer<PickerOverlay>& overlay : m_overlays) {
        if (overlay->geometry().contains(QCursor::pos()))
            under = overlay;
    }
    under->activateWindow();
    under->grabKeyboard();
    under->grabMouse(Qt::CrossCursor);
}

void ScreenPicker::closeOverlays() {
    for (const QPointer<PickerOverlay>& overlay : m_overlays) {
        if (overlay) {
            overlay->releaseKeyboard();
            overlay->releaseMouse();
            overlay->close();
        }
    }
    m_overlays.clear();
}

// The busy guard means that only the first of several answers, such as an overlay pick racing a
// portal Response, is emitted. The overlays are closed before the signal.
void ScreenPicker::finish(Result result, QColor colour) {
    if (!m_busy)
        return;
    m_busy = false;
    closeOverlays();
    Q_EMIT finished(result, colour);
}

}  // namespace chromavo
