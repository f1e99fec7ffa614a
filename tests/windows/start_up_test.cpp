#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/color_set_file.h"
#include "editor/color_set_commands.h"
#include "main_window_fixture.h"
#include "resources/control_ids.h"

namespace chromavo {
namespace {

using testing::FileBytes;

using namespace messages;

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray FivePageSet() {
    ColorSet set;
    set.setColors.fill({10, 20, 30});
    set.pageCount = 5;
    return QByteArray::fromStdString(writeColorSetBytes(set));
}

// One start: the settings file (or none), the colour-set files beside the program, the answers to script,
// and what must be asked and remembered.
struct StartCase {
    const char* name;
    QByteArray settings;  // "-" for no settings file; "%1" stands for the program folder
    bool setInFolder;     // whether set.txt lies in the program folder
    bool setElsewhere;    // whether set.txt lies in the folder "saved" below it, where the user saved it
    QStringList answers;
    QStringList asked;
    QByteArray settingsAfter;  // "%1" for the program folder
    int currentPage;
    int checkerRuns;
    bool setLoaded;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpTest : public testing::MainWindowTest, public ::testing::WithParamInterface<StartCase> {
protected:
    QByteArray withFolder(QByteArray text) const { return text.replace("%1", state.programFolder.toUtf8()); }
    void prepare() override {
        const StartCase& c = GetParam();
        if (c.settings != "-")
            WriteBytes(state.settingsPath, withFolder(c.settings));
        if (c.setInFolder)
            WriteBytes(path(QStringLiteral("set.txt")), FivePageSet());
        if (c.setElsewhere) {
            ASSERT_TRUE(QDir(state.programFolder).mkdir(QStringLiteral("saved")));
            WriteBytes(path(QStringLiteral("saved/set.txt")), FivePageSet());
        }
        for (const QString& a : c.answers)
            prompts.answer(a);
    }
};

QString Ask(const QString& t) {
    return QStringLiteral("ask: ") + t;
}

TEST_P(StartUpTest, GreetsLoadsAndRemembers) {
    const StartCase& c = GetParam();
    EXPECT_EQ(startUpAsked, c.asked);
    EXPECT_EQ(FileBytes(state.settingsPath), withFolder(c.settingsAfter));
    EXPECT_EQ(state.colorSet.currentPage, c.currentPage);
    EXPECT_EQ(checkerRuns, c.checkerRuns);
    if (c.checkerRuns) {
        EXPECT_EQ(checkerPages.value(0), c.currentPage);
    }
    EXPECT_EQ(state.colorSet.pageCount, c.setLoaded ? 5 : 0);
    EXPECT_EQ(pixel(ids::main::kSetSwatches[0]), c.setLoaded ? QColor(10, 20, 30) : QColor(Qt::white));
    // Loading a set at start leaves the main colour alone.
    EXPECT_EQ(label(ids::main::kRedLabel), QStringLiteral("142"));
}

const QString kWarn = QStringLiteral("warn: ");

INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpTest,
    ::testing::Values(
        // First start: the welcome; Yes switches it off for good, also while no set is remembered.
        StartCase{"FirstStartYes",
                  "-",
                  false,
                  false,
                  {"yes"},
                  {Ask(kWelcome)},
                  "\r\nPage : 0\r\n0\r\n",
                  0,
                  0,
                  false},
        StartCase{
            "FirstStartNo", "-", false, false, {"no"}, {Ask(kWelcome)}, "\r\nPage : 0\r\n1\r\n", 0, 0, false},
        StartCase{"WelcomeOffStaysOffWithoutASet",
                  "\r\nPage : 3\r\n0\r\n",
                  false,
                  false,
                  {},
                  {},
                  "\r\nPage : 3\r\n0\r\n",
                  0,
                  0,
                  false},
        StartCase{"WelcomeOnWithoutASet",
                  "\r\nPage : 3\r\n1\r\n",
                  false,
                  false,
                  {"no"},
                  {Ask(kWelcome)},
                  "\r\nPage : 0\r\n1\r\n",
                  0,
                  0,
                  false},
        // With the welcome on, a set saved outside the program folder is still found where it was saved,
        // also when a file of the same name lies beside the program.
        StartCase{"WelcomeFindsTheSetWhereItWasSaved",
                  "%1saved/set.txt\r\nPage : 1\r\n1\r\n",
                  true,
                  true,
                  {"no", "no"},
                  {Ask(kWelcomeWithSet), Ask(kSetLoaded)},
                  "%1saved/set.txt\r\nPage : 1\r\n1\r\n",
                  1,
                  0,
                  true},
        StartCase{"SetSavedElsewhereWithoutWelcome",
                  "%1saved/set.txt\r\nPage : 2\r\n0\r\n",
                  false,
                  true,
                  {"no"},
                  {Ask(kSetLoaded)},
                  "%1saved/set.txt\r\nPage : 2\r\n0\r\n",
                  2,
                  0,
                  true},
        // A remembered set with the welcome off: loaded, then the question whether to go to the checker; Yes
        // opens it on page 5.
        StartCase{"RememberedSetToChecker",
                  "%1set.txt\r\nPage : 4\r\n0\r\n",
                  true,
                  false,
                  {"yes"},
                  {Ask(kSetLoaded)},
                  "%1set.txt\r\nPage : 4\r\n0\r\n",
                  4,
                  1,
                  true},
        StartCase{"RememberedSetStayOnStart",
                  "%1set.txt\nPage : 2\n0\n",
                  true,
                  false,
                  {"no"},
                  {Ask(kSetLoaded)},
                  "%1set.txt\nPage : 2\n0\n",
                  2,
                  0,
                  true},
        // A set that is not where line 1 says is looked for by name in the program folder, a set that moved
        // with the program; the greeting follows, then the question about the checker, and the settings name
        // the program folder's file.
        StartCase{"WelcomeFindsAMovedSetByName",
                  "C:\\elsewhere\\set.txt\r\nPage : 1\r\n1\r\n",
                  true,
                  false,
                  {"yes", "no"},
                  {Ask(kWelcomeWithSet), Ask(kSetLoaded)},
                  "%1set.txt\r\nPage : 1\r\n0\r\n",
                  1,
                  0,
                  true},
        StartCase{"WelcomeFindsAMovedSetByNameFromUnixPath",
                  "/far/away/set.txt\r\nPage : 0\r\n1\r\n",
                  true,
                  false,
                  {"no", "no"},
                  {Ask(kWelcomeWithSet), Ask(kSetLoaded)},
                  "%1set.txt\r\nPage : 0\r\n1\r\n",
                  0,
                  0,
                  true},
        StartCase{"MovedSetWithoutWelcome",
                  "/far/away/set.txt\r\nPage : 0\r\n0\r\n",
                  true,
                  false,
                  {"no"},
                  {Ask(kSetLoaded)},
                  "/far/away/set.txt\r\nPage : 0\r\n0\r\n",
                  0,
                  0,
                  true},
        // A set that is gone: the warning and nothing more; the page falls back to the first.
        StartCase{"MissingSet",
                  "%1gone.txt\r\nPage : 3\r\n0\r\n",
                  false,
                  false,
                  {},
                  {kWarn + kSetNotFound},
                  "%1gone.txt\r\nPage : 3\r\n0\r\n",
                  0,
                  0,
                  false},
        StartCase{"MissingSetWithWelcome",
                  "%1gone.txt\r\nPage : 3\r\n1\r\n",
                  false,
                  false,
                  {"no"},
                  {kWarn + kSetNotFound, Ask(kWelcomeWithSet)},
                  "\r\nPage : 3\r\n1\r\n",
                  0,
                  0,
                  false},
        StartCase{"PageOutOfRange",
                  "%1set.txt\r\nPage : 250\r\n0\r\n",
                  true,
                  false,
                  {"no"},
                  {Ask(kSetLoaded)},
                  "%1set.txt\r\nPage : 250\r\n0\r\n",
                  0,
                  0,
                  true},
        StartCase{"PageNotANumber",
                  "%1set.txt\r\nPage : x\r\n0\r\n",
                  true,
                  false,
                  {"no"},
                  {Ask(kSetLoaded)},
                  "%1set.txt\r\nPage : x\r\n0\r\n",
                  0,
                  0,
                  true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chromavo
