// 画面から色を取得 as a user reaches it, the main window's context menu, against a desktop portal of the
// test's own: a small D-Bus service on a private session bus that answers PickColor as the real portal does
// (the Response signal on the request object, with the colour as three doubles). And the overlay that picks
// where no portal runs, on a picture whose colours are known.
#include <gtest/gtest.h>

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "main_window_fixture.h"
#include "private_bus.h"
#include "ui/picker_overlay.h"
#include "ui/screen_picker.h"

namespace chromavo {
namespace {

using testing::MainWindowTest;
using testing::ModalHelper;
using testing::PrivateBus;

const QString kCannotPick = QStringLiteral("この環境では画面から色を取得できません。");

// org.freedesktop.portal.Screenshot's PickColor: answers every request with `response` and, when it is 0,
// the colour `colour`, after the call has returned, as the portal does once the user has picked.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    FakePortal(QDBusConnection bus, uint response, std::array<double, 3> colour)
        : m_bus(bus), m_response(response), m_colour(colour) {}

    QStringList parents;
    QStringList requests;

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options) {
        parents << parentWindow;
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
        requests << path;
        QTimer::singleShot(0, this, [this, path] {
            QDBusMessage signal =
                QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                           QStringLiteral("Response"));
            QVariantMap results;
            if (m_response == 0) {
                QDBusArgument colour;
                colour.beginStructure();
                colour << m_colour[0] << m_colour[1] << m_colour[2];
                colour.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
            }
            signal << m_response << results;
            m_bus.send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
    uint m_response;
    std::array<double, 3> m_colour;
};

// The main window with a session bus of its own, on which a portal answers when `portalResponse` is set.
class ScreenPickerTest : public MainWindowTest {
protected:
    void prepare() override {
        ASSERT_TRUE(bus.start(QProcessEnvironment::systemEnvironment()));
        savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    }
    void TearDown() override {
        window.reset();
        portal.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    }

    void runPortal(uint response, std::array<double, 3> colour = {}) {
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal"));
        ASSERT_TRUE(connection.isConnected());
        portal = std::make_unique<FakePortal>(connection, response, colour);
        ASSERT_TRUE(connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    // Right click on the window, then P for 画面から色を取得; waits until the picker has its answer.
    void pickFromScreen(QStringList* items = nullptr) {
        ModalHelper menus(
            [items](QWidget* popup) {
                auto* menu = qobject_cast<QMenu*>(popup);
                if (!menu)
                    return false;
                if (items) {
                    for (QAction* action : menu->actions()) {
                        if (!action->isSeparator())
                            *items << action->text();
                    }
                }
                QTest::keyClick(menu, Qt::Key_P);
                return true;
            },
            1, &QApplication::activePopupWidget);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
        auto* picker = window->findChild<ScreenPicker*>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->busy(); }, 10000));
    }

    PrivateBus bus;
    QByteArray savedAddress;
    std::unique_ptr<FakePortal> portal;
};

TEST_F(ScreenPickerTest, ThePortalsColourBecomesTheMainColourAsATypedCodeDoes) {
    // 0.5 and 0.25 of 255 lie halfway and a quarter between whole numbers: 127.5 rounds up to 128.
    runPortal(0, {0.5, 0.25, 1.0});
    QStringList items;
    pickFromScreen(&items);
    EXPECT_EQ(items.mid(items.size() - 3), (QStringList{"パレットを書き出す(&E)...", "パレットを読み込む(&I)...",
                                                        "画面から色を取得(&P)..."}));
    EXPECT_EQ(webCode()->text(), "#8040FF");
    const QStringList picked = channelLabels();
    EXPECT_EQ(picked.mid(0, 3), (QStringList{"128", " 64", "255"}));
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.asked().join('\n').toStdString();
    // The request went where the answer was listened for, with the window's place left to the portal.
    ASSERT_EQ(portal->requests.size(), 1);
    EXPECT_TRUE(portal->requests[0].startsWith("/org/freedesktop/portal/desktop/request/"));
    EXPECT_EQ(portal->parents, QStringList{QString()});

    // Typing the same code from another colour gives the same window.
    typeCode("#000000");
    typeCode("#8040FF");
    EXPECT_EQ(channelLabels(), picked);
}

TEST_F(ScreenPickerTest, CancellingChangesNothing) {
    runPortal(1);
    const QStringList labels = channelLabels();
    const QString code = webCode()->text();
    pickFromScreen();
    EXPECT_EQ(channelLabels(), labels);
    EXPECT_EQ(webCode()->text(), code);
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(state.colorSet.colorSetDirty);
}

// Without a portal, and on a platform other than X11, there is no way to pick: the user is told so.
TEST_F(ScreenPickerTest, NoPortalAndNoX11SaysSo) {
    const QStringList labels = channelLabels();
    pickFromScreen();
    EXPECT_EQ(prompts.asked(), QStringList{"tell: " + kCannotPick});
    EXPECT_EQ(channelLabels(), labels);
}

TEST_F(ScreenPickerTest, APortalThatFailsCountsAsNone) {
    runPortal(2);
    pickFromScreen();
    EXPECT_EQ(prompts.asked(), QStringList{"tell: " + kCannotPick});
}

// No session bus running: none is started to find a portal.
TEST_F(ScreenPickerTest, NoSessionBusSaysSo) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    pickFromScreen();
    qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(prompts.asked(), QStringList{"tell: " + kCannotPick});
    EXPECT_EQ(runningSessionBusAddress(), QString());
}

// A picture 40 x 30 pixels whose every pixel has its own colour: red from x, green from y.
QImage KnownPicture() {
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 6, y * 8, 77));
    }
    return picture;
}

TEST(PickerOverlay, LooksUpThePixelUnderThePointer) {
    PickerOverlay overlay(KnownPicture(), QRect(0, 0, 40, 30));
    EXPECT_EQ(overlay.colourAt({0, 0}), QColor(0, 0, 77));
    EXPECT_EQ(overlay.colourAt({13, 7}), QColor(78, 56, 77));
    EXPECT_EQ(overlay.colourAt({39, 29}), QColor(234, 232, 77));
    // Beyond the picture: its edge.
    EXPECT_EQ(overlay.colourAt({45, -3}), QColor(234, 0, 77));

    // A picture of a screen with two pixels a point: the point (6, 5) holds the pixel (12, 10).
    QImage sharp = KnownPicture();
    sharp.setDevicePixelRatio(2);
    PickerOverlay halfSize(sharp, QRect(0, 0, 20, 15));
    EXPECT_EQ(halfSize.colourAt({6, 5}), QColor(72, 80, 77));
}

TEST(PickerOverlay, AClickPicksAndEscapeCancels) {
    auto* overlay = new PickerOverlay(KnownPicture(), QRect(0, 0, 40, 30));
    QList<QColor> picked;
    int cancelled = 0;
    QObject::connect(overlay, &PickerOverlay::picked, [&](QColor c) { picked << c; });
    QObject::connect(overlay, &PickerOverlay::cancelled, [&] { ++cancelled; });
    overlay->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    QTest::mouseMove(overlay, {10, 20});
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, {10, 20});
    // The arrow keys move a pixel at a time; Enter picks there.
    QTest::keyClick(overlay, Qt::Key_Right);
    QTest::keyClick(overlay, Qt::Key_Up);
    QTest::keyClick(overlay, Qt::Key_Return);
    EXPECT_EQ(picked, (QList<QColor>{QColor(60, 160, 77), QColor(66, 152, 77)}));
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTest::mouseClick(overlay, Qt::RightButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(picked.size(), 2);
    overlay->close();
}

}  // namespace
}  // namespace chromavo

#include "screen_picker_test.moc"
