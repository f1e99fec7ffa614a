/*
 * Exercises the program's start-up and its main-window shell through googletest and Qt Test. The
 * tests check how an automation switch is found and cut from a command line, and how an automation
 * start serves a factory on a private D-Bus and passes control between a remote controller and the
 * user. They also check that a plain start writes the activation file without touching the session
 * bus, and how the context menu, help button, icon and path choice behave. The fixtures build an
 * AppState in a temporary folder and an Application with scripted prompts. initInstance must run
 * before mainWindow or automation are used, and onInitDialog before show.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/about_box.h"
#include "app/application.h"
#include "app/automation.h"
#include "app/command_line.h"
#include "editor/main_window.h"
#include "qt_printers.h"
#include "resources/control_ids.h"
#include "scripted_prompts.h"
#include "ui/app_state.h"
#include "private_bus.h"
#include "ui/dialog_builder.h"
#include "window_helpers.h"

namespace chromavo {
namespace {

using testing::CentrePixel;
using testing::PrivateBus;
using testing::ScriptedPrompts;

// One row of the switch table: the command line given, the switch expected back, and the text
// expected to remain once the switch has been cut out.
struct SwitchCase {
    const char* commandLine;
    AutomationSwitch found;
    const char* left;
};

// googletest calls this to name a failing parameter, so a failure shows the command line in quotes
// instead of the struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << '"' << c.commandLine << '"';
}

class SwitchTest : public ::testing::TestWithParam<SwitchCase> {};

// takeAutomationSwitch edits its argument in place, so both the returned switch and the remaining
// text are checked.
TEST_P(SwitchTest, FindsAndCutsTheAutomationSwitch) {
    std::string text = GetParam().commandLine;
    EXPECT_EQ(takeAutomationSwitch(text), GetParam().found);
    EXPECT_EQ(text, GetParam().left);
}

// "--Automation" shows that the second '-' is taken as the introducer, which leaves the first '-'
// behind. "a -" shows that a trailing introducer with no name after it finds nothing and leaves
// the text untouched.
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(SwitchCase{"", AutomationSwitch::None, ""},
                      SwitchCase{"-Automation", AutomationSwitch::Automation, ""},
                      SwitchCase{"/Automation", AutomationSwitch::Automation, ""},
                      SwitchCase{"-Embedding", AutomationSwitch::Embedding, ""},
                      SwitchCase{"/Embedding x", AutomationSwitch::Embedding, " x"},
                      // Embedding is looked for first, wherever it stands.
                      SwitchCase{"-Automation -Embedding", AutomationSwitch::Embedding, "-Automation "},
                      // Only the first switch is cut.
                      SwitchCase{"-Automation /Automation", AutomationSwitch::Automation, " /Automation"},
                      // Case-sensitive; the name is the start of what follows the '-' or '/'.
                      SwitchCase{"-automation", AutomationSwitch::None, "-automation"},
                      SwitchCase{"-EMBEDDING", AutomationSwitch::None, "-EMBEDDING"},
                      SwitchCase{"-Automationxyz", AutomationSwitch::Automation, "xyz"},
                      SwitchCase{"-Automatio", AutomationSwitch::None, "-Automatio"},
                      SwitchCase{"Automation", AutomationSwitch::None, "Automation"},
                      SwitchCase{"--Automation", AutomationSwitch::Automation, "-"},
                      SwitchCase{"a -", AutomationSwitch::None, "a -"}));

// Processes events for up to 10 s until the pending call finishes, and returns false on timeout.
// The Application answering the call lives in this same process, so it can only reply while events
// are being processed.
template <class Pending>
bool WaitFor(const Pending& pending) {
    return QTest::qWaitFor([&] { return pending.isFinished(); }, 10000);
}

class AutomationTest : public ::testing::Test {
protected:
    // Program and output folders both point into the temporary folder and end in '/', and ZR.ini
    // sits there. The two connections to the private bus get distinct names and therefore distinct
    // unique bus names: "server" is handed to the Application, and "controller" plays the remote
    // caller.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(bus.start(QProcessEnvironment::systemEnvironment()));
        state.title = QStringLiteral("chromavo");
        state.programFolder = state.outputFolder = folder.path() + QLatin1Char('/');
        state.settingsPath = state.programFolder + QStringLiteral("ZR.ini");
        server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("server"));
        controller = QDBusConnection::connectToBus(bus.address(), QStringLiteral("controller"));
        ASSERT_TRUE(server.isConnected());
        ASSERT_TRUE(controller.isConnected());
    }
    // The Application is destroyed first, so it has stopped using the "server" connection by the
    // time that connection is closed by name.
    void TearDown() override {
        app.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("controller"));
    }
    // Starts as `chromavo -Automation` on the private bus, up to the shown main window.
    void startServer() {
        // The third argument is the callable initInstance uses to get its bus connection.
        // Returning the private-bus connection keeps every registration off the real session bus.
        app = std::make_unique<Application>(state, prompts);
        ASSERT_TRUE(app->initInstance({QStringLiteral("chromavo"), QStringLiteral("-Automation")},
                                      folder.path() + QStringLiteral("/chromavo"),
                                      [this] { return server; }));
        app->mainWindow()->onInitDialog();
        app->mainWindow()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->mainWindow()));
    }
    // Asks the bus daemon which unique name holds a well-known name; the result is empty when no
    // one holds it.
    QString owner(const QString& name) { return controller.interface()->serviceOwner(name).value(); }
    // Calls CreateObject on the factory with a 20 s call timeout and returns whatever came back,
    // which may be an error message, so callers check its type.
    QDBusMessage create(const QString& service) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, kFactoryPath, kFactoryInterface,
                                                           QStringLiteral("CreateObject"));
        QDBusPendingCall pending = controller.asyncCall(call, 20000);
        EXPECT_TRUE(WaitFor(pending));
        return pending.reply();
    }
    // Sends Release to the given service. The tests pass the server's unique name, because by then
    // the well-known name has already been given up.
    void release(const QString& service) {
        QDBusPendingCall pending = controller.asyncCall(QDBusMessage::createMethodCall(
            service, kFactoryPath, kFactoryInterface, QStringLiteral("Release")));
        EXPECT_TRUE(WaitFor(pending));
    }

    QTemporaryDir folder;
    PrivateBus bus;
    // QDBusConnection needs a name to be constructed. An empty one gives an unconnected
    // placeholder until SetUp assigns the real connection.
    QDBusConnection server{QString()};
    QDBusConnection controller{QString()};
    AppState state;
    ScriptedPrompts prompts;
    std::unique_ptr<Application> app;
};

TEST_F(AutomationTest, CreateHideOnExitReleaseEnds) {
    startServer();
    EXPECT_EQ(owner(kAutomationService), server.baseService());
    const QDBusMessage reply = create(kAutomationService);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0).value<QDBusObjectPath>().path(), kObjectPath);
    // Each CreateObject adds one lock: 1 here, back to 0 after the release below.
    EXPECT_EQ(app->automation()->lockCount(), 1);
    // Single use: the name is given up once the object exists.
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner(kAutomationService).isEmpty(); }, 5000));
    // The server stays on the bus under its unique name, which is what lets the release below
    // still reach it.
    EXPECT_TRUE(controller.interface()->isServiceRegistered(server.baseService()));

    // 終了 only hides the window while the object lives.
    QTest::mouseClick(controlById<QPushButton>(app->mainWindow(), ids::main::kExitButton), Qt::LeftButton);
    // While a lock is held, pressing exit only hides the window; the program has not ended.
    EXPECT_FALSE(app->mainWindow()->isVisible());
    EXPECT_FALSE(app->mainWindow()->hasEnded());

    // Dropping the last lock ends the program, because the user had already asked to exit.
    release(server.baseService());
    EXPECT_TRUE(app->mainWindow()->hasEnded());
    EXPECT_EQ(app->automation()->lockCount(), 0);
}

TEST_F(AutomationTest, ControllerLeavingTheBusEndsTheProgram) {
    startServer();
    ASSERT_EQ(create(kAutomationService).type(), QDBusMessage::ReplyMessage);
    // The connection closes with its last holder.
    controller = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(QStringLiteral("controller"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->mainWindow()->hasEnded(); }, 5000));
}

TEST_F(AutomationTest, ReleaseWhileAModalWindowIsOpenLeavesTheUserInControl) {
    startServer();
    ASSERT_EQ(create(kAutomationService).type(), QDBusMessage::ReplyMessage);
    // An open modal dialog at release time means ending now would pull the program out from under
    // a window the user is working in.
    QDialog modal(app->mainWindow());
    modal.setModal(true);
    modal.show();
    release(server.baseService());
    EXPECT_FALSE(app->mainWindow()->hasEnded());
    // Instead of ending, the program hands control to the user.
    EXPECT_TRUE(app->automation()->userInControl());
    modal.hide();
    // 終了 now ends the program as usual.
    QTest::mouseClick(controlById<QPushButton>(app->mainWindow(), ids::main::kExitButton), Qt::LeftButton);
    EXPECT_TRUE(app->mainWindow()->hasEnded());
}

// Changes the user made in the window do not leave with the controller: the hidden window comes back, and
// the program ends only when the user ends it, with the usual questions.
TEST_F(AutomationTest, AReleaseWithUnsavedChangesHandsTheWindowToTheUser) {
    startServer();
    ASSERT_EQ(create(kAutomationService).type(), QDBusMessage::ReplyMessage);
    // Storing a colour leaves an unsaved change, which is what makes the later exit ask its
    // question.
    QTest::mouseClick(controlById<QPushButton>(app->mainWindow(), ids::main::kStoreButtons[0]),
                      Qt::LeftButton);  // store colour 1
    // An answer is queued in case exit asks now. The window still only hides, since the controller
    // holds a lock.
    prompts.answer(QStringLiteral("no"));
    QTest::mouseClick(controlById<QPushButton>(app->mainWindow(), ids::main::kExitButton), Qt::LeftButton);
    EXPECT_FALSE(app->mainWindow()->isVisible());

    // Release with unsaved changes neither ends the program nor leaves it hidden: the window is
    // shown again.
    release(server.baseService());
    EXPECT_FALSE(app->mainWindow()->hasEnded());
    EXPECT_TRUE(app->mainWindow()->isVisible());

    // Cleared so that asked() holds only the question raised by this exit; "no" declines the
    // update and the program then ends.
    prompts.clear();
    prompts.answer(QStringLiteral("no"));
    QTest::mouseClick(controlById<QPushButton>(app->mainWindow(), ids::main::kExitButton), Qt::LeftButton);
    // The recorded prompt carries its kind as a prefix ("ask: "), followed by the question text.
    EXPECT_EQ(prompts.asked(),
              QStringList{QStringLiteral("ask: 「色セット」変更? \n\nファイルを更新しますか？")});
    EXPECT_TRUE(app->mainWindow()->hasEnded());
}

TEST_F(AutomationTest, ASecondCreationStartsAFurtherCopy) {
    // The bus starts the program itself for a request it has no owner for; it runs from a folder of its own.
    QTemporaryDir home;
    // The copy is placed in a subfolder of its own, so its settings and output do not share a
    // folder with the in-process server.
    const QString copy = folder.path() + QStringLiteral("/copy/chromavo");
    QDir().mkpath(folder.path() + QStringLiteral("/copy"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHROMAVO_PROGRAM), copy));
    QFile service(bus.serviceFolder() + QStringLiteral("/My.Application.service"));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    // The service file tells the private bus to start the copy with -Automation whenever the
    // factory name is requested and has no owner.
    service.write(("[D-BUS Service]\nName=My.Application\nExec=" + copy.toUtf8() + " -Automation\n"));
    service.close();

    startServer();
    ASSERT_EQ(create(kAutomationService).type(), QDBusMessage::ReplyMessage);
    // Waiting until the name is released makes the next CreateObject go through bus activation
    // instead of reaching this process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner(kAutomationService).isEmpty(); }, 5000));

    const QDBusMessage second = create(kAutomationService);
    ASSERT_EQ(second.type(), QDBusMessage::ReplyMessage) << second.errorMessage().toStdString();
    // The reply's sender is the unique name of whichever process answered, here the started copy.
    const QString copyName = second.service();
    // The daemon reports that connection's process id; 0 means the lookup failed.
    const uint pid = controller.interface()->servicePid(copyName).value();
    EXPECT_NE(copyName, server.baseService());
    EXPECT_NE(pid, 0u);
    EXPECT_NE(pid, static_cast<uint>(getpid()));
    // Only a real pid that is not this test's own is signalled, so a failed lookup can neither hit
    // pid 0, which would mean the whole process group, nor this process.
    if (pid != 0 && pid != static_cast<uint>(getpid()))
        kill(static_cast<pid_t>(pid), SIGTERM);
}

TEST(StartUpTest, AnAutomationSwitchWithoutASessionBusEndsAtOnce) {
    QTemporaryDir folder;
    AppState state;
    state.programFolder = folder.path() + QLatin1Char('/');
    state.settingsPath = state.programFolder + QStringLiteral("ZR.ini");
    ScriptedPrompts prompts;
    Application app(state, prompts);
    // The socket path does not exist, so this connection never becomes connected.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    // A /Embedding start with no bus fails at once: one message to the user, no main window, and
    // no settings file written.
    EXPECT_FALSE(app.initInstance({QStringLiteral("chromavo"), QStringLiteral("/Embedding")},
                                  folder.path() + QStringLiteral("/chromavo"), [&] { return none; }));
    // Scripted prompts record each message prefixed with its kind, here "tell: ".
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral("tell: ") + kAutomationStartFailed});
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(QFile::exists(state.settingsPath));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

TEST(StartUpTest, WithoutASwitchTheActivationFileIsWrittenAndNoBusIsUsed) {
    QTemporaryDir folder;
    AppState state;
    state.programFolder = folder.path() + QLatin1Char('/');
    ScriptedPrompts prompts;
    Application app(state, prompts);
    // A path with a space and double quotes shows the Exec quoting: the whole path goes in double
    // quotes, each inner quote is escaped with a backslash, and " -Automation" follows.
    const QString program = folder.path() + QStringLiteral("/my \"programs\"/chromavo");
    // A plain start never connects to the session bus.
    int connections = 0;
    // The callable counts its calls. A plain start must never ask for a connection, which the
    // count of 0 below proves.
    ASSERT_TRUE(app.initInstance({QStringLiteral("chromavo")}, program, [&] {
        ++connections;
        return QDBusConnection(QString());
    }));
    EXPECT_EQ(connections, 0);
    EXPECT_NE(app.mainWindow(), nullptr);
    EXPECT_EQ(app.automation(), nullptr);
    // The activation file goes to dbus-1/services under the user's generic data location.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/dbus-1/services/My.Application.service"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[D-BUS Service]\nName=My.Application\nExec=\"") + folder.path() +
                  QStringLiteral("/my \\\"programs\\\"/chromavo\" -Automation\n"));

    // A path with a line break would add a line of its own to the file: the file stays as it was.
    const QByteArray before = testing::FileBytes(file.fileName());
    // The rejected path would have injected its own Exec line; the file is compared byte for byte
    // with its earlier contents.
    writeActivationFile(folder.path() + QStringLiteral("/x\nExec=/bin/evil"));
    EXPECT_EQ(testing::FileBytes(file.fileName()), before);
}

// The real program, started without a switch, never connects to the session bus: with no bus running,
// connecting would start one that outlives the program. The bus address here is a socket of the test's own.
TEST(StartUpTest, APlainStartOfTheProgramLeavesTheSessionBusAlone) {
    QTemporaryDir folder;
    QLocalServer bus;
    // A local socket in the temporary folder poses as the session bus, so any attempt to connect
    // shows up as a pending connection.
    ASSERT_TRUE(bus.listen(folder.filePath(QStringLiteral("bus"))));
    const QString program = folder.filePath(QStringLiteral("chromavo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHROMAVO_PROGRAM), program));
    // No remembered set and no greeting: the window shows at once.
    QFile settings(folder.filePath(QStringLiteral("ZR.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("\r\nPage : 0\r\n0\r\n");
    settings.close();

    QProcess chromavo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window open without a display. HOME is moved so the
    // activation file lands under the temporary folder's .local/share.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + bus.fullServerName());
    chromavo.setProcessEnvironment(env);
    chromavo.start(program, {});
    ASSERT_TRUE(chromavo.waitForStarted(5000));
    // Long enough for the start-up to pass the point where it would connect.
    const QString activation =
        folder.filePath(QStringLiteral(".local/share/dbus-1/services/My.Application.service"));
    // The activation file appearing marks how far the start-up has got; the extra 100 ms gives a
    // late connection attempt time to arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(activation); }, 10000));
    QTest::qWait(100);
    EXPECT_FALSE(bus.hasPendingConnections());
    // Still running shows the program neither failed nor quit on its own before it is killed.
    EXPECT_EQ(chromavo.state(), QProcess::Running);
    chromavo.kill();
    chromavo.waitForFinished(5000);
}

// Runs the program's plain start-up against a temporary folder and shows the main window, with the
// prompts emptied so each test sees only the questions its own actions raise.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.title = QStringLiteral("chromavo");
        state.programFolder = state.outputFolder = folder.path() + QLatin1Char('/');
        state.settingsPath = state.programFolder + QStringLiteral("ZR.ini");
        // The program's own start-up, without a switch, as `main` runs it.
        app = std::make_unique<Application>(state, prompts);
        ASSERT_TRUE(app->initInstance({QStringLiteral("chromavo")},
                                      folder.filePath(QStringLiteral("chromavo")),
                                      [] { return QDBusConnection(QString()); }));
        window = app->mainWindow();
        window->onInitDialog();
        // Cleared after onInitDialog, so any start-up messages do not count against a test.
        prompts.clear();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    QTemporaryDir folder;
    AppState state;
    ScriptedPrompts prompts;
    std::unique_ptr<Application> app;
    MainWindow* window = nullptr;
};

TEST_F(ShellTest, AboutBoxOpensFromTheContextMenuAndEnterClosesIt) {
    QStringList menuItems;
    QString caption;
    QStringList texts;
    bool iconShown = false;
    // The helper is handed widgets as they appear; it answers false for anything other than the
    // about box. For the box it records the caption, the non-empty label texts and whether the
    // "icon" label has a pixmap, then presses Return to close it.
    testing::ModalHelper aboutBox([&](QWidget* w) {
        auto* about = qobject_cast<AboutBox*>(w);
        if (!about)
            return false;
        caption = about->windowTitle();
        for (QLabel* l : about->findChildren<QLabel*>()) {
            if (!l->text().isEmpty())
                texts << l->text();
        }
        iconShown = !about->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull();
        QTest::keyClick(about, Qt::Key_Return);
        return true;
    });
    // The zero timer fires only once the menu's own event loop is running. It reads the items,
    // writing separators as "-", then presses the A mnemonic.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            menuItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QTest::keyClick(menu, Qt::Key_A);
    });
    // sendEvent is synchronous: the menu opens, the about box opens and closes, and only then does
    // the call return to the checks below.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window, &event);
    EXPECT_EQ(menuItems, (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直し(&R)"),
                                      QStringLiteral("-"), QStringLiteral("Huestack のﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                                      QStringLiteral("-"), QStringLiteral("パレットを書き出す(&E)..."),
                                      QStringLiteral("パレットを読み込む(&I)..."),
                                      QStringLiteral("画面から色を取得(&P)...")}));
    EXPECT_EQ(caption, QStringLiteral("Huestackのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Chromavo  Version 2.50")));
    EXPECT_TRUE(iconShown);
    // No modal window is left open once Return has closed the box.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Opens the main window's context menu and chooses the item with the given mnemonic.
void ChooseFromContextMenu(QWidget* window, Qt::Key mnemonic) {
    // Fires inside the menu's event loop; if no popup is open, no key is pressed.
    QTimer::singleShot(0, [mnemonic] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, mnemonic);
    });
    // Returns only after the menu has closed and the chosen action has finished, so its effects
    // can be checked right after.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window, &event);
}

TEST_F(ShellTest, PaletteExportAndImportThroughTheContextMenu) {
    state.colorSet.setColors[0] = {255, 128, 0};
    const QString gpl = folder.path() + QStringLiteral("/set.gpl");
    // The queued answer is taken as the file name for the export dialog.
    prompts.answer(gpl);
    ChooseFromContextMenu(window, Qt::Key_E);
    QFile written(gpl);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith("GIMP Palette\n")) << text.toStdString();
    // Each exported line carries the three channels right-aligned to width 3, a tab, then the name
    // and hex code: 255,128,0 becomes "255 128   0", then "色1 #FF8000".
    EXPECT_TRUE(text.contains("255 128   0\t色1 #FF8000\n")) << text.toStdString();

    // A palette as GIMP writes it, with fewer than ten colours: the rest become white.
    const QString mine = folder.path() + QStringLiteral("/mine.gpl");
    QFile palette(mine);
    ASSERT_TRUE(palette.open(QIODevice::WriteOnly));
    palette.write(
        "GIMP Palette\nName: Autumn leaves\nColumns: 3\n#\n 12  34  56\tDeep blue\n200 100   0\tUntitled\n");
    palette.close();
    // Set so the test can show that an import leaves the page count alone.
    state.colorSet.pageCount = 2;
    prompts.clear();
    prompts.answer(mine);
    ChooseFromContextMenu(window, Qt::Key_I);
    EXPECT_EQ(prompts.asked(), QStringList{QStringLiteral(
                                   "open: GIMPパレット(*.gpl);;CSSファイル(*.css);;カラーコード一覧(*.hex "
                                   "*.txt);;Adobe スウォッチ交換ファイル(*.ase)")});
    EXPECT_EQ(state.colorSet.setColors[0], (ColorTriple{12, 34, 56}));
    EXPECT_EQ(state.colorSet.setColors[1], (ColorTriple{200, 100, 0}));
    EXPECT_EQ(state.colorSet.setColors[2], (ColorTriple{255, 255, 255}));
    // The hue of 200,100,0 is worked out from max 200, min 0 and green 100: 60·(100−0)/(200−0) =
    // 30 degrees.
    EXPECT_NEAR(state.colorSet.setColorHue[1], 30, 1e-9);
    EXPECT_TRUE(state.colorSet.colorSetDirty);
    EXPECT_EQ(state.colorSet.pageCount, 2);
    // The first set swatch is repainted with the imported colour.
    EXPECT_EQ(CentrePixel(window, controlById<QWidget>(window, ids::main::kSetSwatches[0])),
              QColor(12, 34, 56));

    // Something that is no palette changes nothing.
    QFile junk(folder.path() + QStringLiteral("/junk.gpl"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a palette\n");
    junk.close();
    prompts.clear();
    prompts.answer(junk.fileName());
    ChooseFromContextMenu(window, Qt::Key_I);
    // The second recorded prompt is the message that follows the open dialog's entry; the set
    // keeps its earlier colours.
    EXPECT_EQ(prompts.asked().value(1), QStringLiteral("tell: パレットのデータではありません。"));
    EXPECT_EQ(state.colorSet.setColors[0], (ColorTriple{12, 34, 56}));
}

// Registered as the handler for file URLs, so QDesktopServices hands the URL to the open slot
// instead of launching a viewer. Q_OBJECT is why the generated moc file is included below.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(ShellTest, HelpOpensTheDocumentBesideTheProgramAndNothingWhenItIsMissing) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const ColorSet before = state.colorSet;
    // With no document beside the program, help opens nothing, asks nothing and leaves the main
    // colour as it was.
    QTest::mouseClick(controlById<QPushButton>(window, ids::main::kHelpButton), Qt::LeftButton);
    EXPECT_TRUE(recorder.opened.isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(state.mainColor.rgb, (ColorTriple{142, 174, 236}));

    QFile pdf(state.programFolder + QStringLiteral("Chromavo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    QTest::mouseClick(controlById<QPushButton>(window, ids::main::kHelpButton), Qt::LeftButton);
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(pdf.fileName())});
    // Unset so that no later test calls into this recorder after it has gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The icon comes once the window has painted itself, so that the start-up does not wait for its pictures.
TEST_F(ShellTest, WindowCarriesTheProgramsIcon) {
    // Waits up to 5 s, since the icon is set only after the first paint.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }, 5000));
    EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
}

}  // namespace
}  // namespace chromavo

#include "application_test.moc"

namespace chromavo {
namespace {

TEST(ProgramPathsTest, AProgramFolderThatCannotBeWrittenSendsOutputToTheUsersDataFolder) {
    QTemporaryDir folder;
    AppState beside;
    // The title comes from the program file's name with its suffix dropped, so chromavo.bin gives
    // chromavo. A writable program folder is also used as the output folder.
    setProgramPaths(beside, folder.path() + QStringLiteral("/chromavo.bin"));
    EXPECT_EQ(beside.title, QStringLiteral("chromavo"));
    EXPECT_EQ(beside.programFolder, folder.path() + QLatin1Char('/'));
    EXPECT_EQ(beside.outputFolder, beside.programFolder);
    EXPECT_EQ(beside.settingsPath, beside.programFolder + QStringLiteral("ZR.ini"));

    // A folder that is not there (as an installed copy's folder is not writable for its user).
    AppState installed;
    setProgramPaths(installed, QStringLiteral("/nonexistent/lib/chromavo/chromavo"));
    EXPECT_EQ(installed.programFolder, QStringLiteral("/nonexistent/lib/chromavo/"));
    // When the program's folder cannot be written, output and settings move to the app data
    // location, and setProgramPaths creates that folder, as the isDir check shows.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    EXPECT_EQ(installed.outputFolder, data);
    EXPECT_EQ(installed.settingsPath, data + QStringLiteral("ZR.ini"));
    EXPECT_TRUE(QFileInfo(data).isDir());
}

}  // namespace
}  // namespace chromavo
