// What the window does with files it is handed that are not what they seem: devices, pipes, huge files,
// links planted by another user, files owned by someone else, files changed behind its back.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/color_set_file.h"
#include "main_window_fixture.h"
#include "resources/control_ids.h"

namespace chromavo {
namespace {

using testing::FileBytes;

const QString kOpenDialog = QStringLiteral("open: 主色セットファイル(*.txt)");
const QString kSaveDialog = QStringLiteral("save: 主色セットファイル(*.txt) .txt");
const QString kCannotOpen = QStringLiteral("tell: ファイルが開けません。");
const QString kNotOurs = QStringLiteral("tell: Chromavoのデータではありません。");
const QString kCannotSave = QStringLiteral("tell: ファイルが保存できません。");

// A user other than the one running the tests, for files and links that are not ours.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

QByteArray SetBytes(int pages, ColorTriple colour) {
    ColorSet set;
    set.setColors.fill(colour);
    set.pageCount = pages;
    return QByteArray::fromStdString(writeColorSetBytes(set));
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class HostileFilesTest : public testing::MainWindowTest {
protected:
    // A colour set of two pages loaded from good.txt, so that every row can show that it is kept.
    void loadGoodSet() {
        good = path(QStringLiteral("good.txt"));
        Write(good, SetBytes(2, {10, 20, 30}));
        prompts.answer(good);
        click(ids::main::kLoadButton);
        prompts.clear();
    }
    QString good;
};

struct LoadCase {
    const char* name;
    QString (*make)(const QString& folder);  // makes the file and answers its path
    QString message;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileLoadTest : public HostileFilesTest, public ::testing::WithParamInterface<LoadCase> {};

// Each is refused at once with the usual message; the set in memory and its file stay.
TEST_P(HostileLoadTest, RefusedAtOnceKeepingTheSet) {
    loadGoodSet();
    const QString hostile = GetParam().make(folder.path());
    ASSERT_FALSE(hostile.isEmpty());
    prompts.answer(hostile);
    click(ids::main::kLoadButton);
    EXPECT_EQ(prompts.asked(), (QStringList{kOpenDialog, GetParam().message}));
    EXPECT_EQ(state.colorSetPath, good);
    EXPECT_EQ(state.colorSet.pageCount, 2);
    EXPECT_EQ(pixel(ids::main::kSetSwatches[0]), QColor(10, 20, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileLoadTest,
    ::testing::Values(
        // A device that never ends: nothing is read from it.
        LoadCase{"DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); }, kCannotOpen},
        // A pipe without a writer would wait for ever.
        LoadCase{"Fifo",
                 [](const QString& folder) {
                     const QString fifo = folder + QStringLiteral("/pipe.txt");
                     return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
                 },
                 kCannotOpen},
        // Far more than any colour set holds, although it starts as one.
        LoadCase{"FiveMebibytes",
                 [](const QString& folder) {
                     const QString big = folder + QStringLiteral("/big.txt");
                     QByteArray bytes = SetBytes(100, {1, 2, 3});
                     bytes.append(QByteArray(5 << 20, ' '));
                     Write(big, bytes);
                     return big;
                 },
                 kNotOurs},
        LoadCase{"Folder", [](const QString& folder) { return folder; }, kCannotOpen}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Another user's link in a world-writable sticky folder (as /tmp is) would make the save write wherever
// that user points it; the kernel would refuse to follow it for an open, and so does the save.
TEST_F(HostileFilesTest, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link that belongs to another user needs root";
    const QString sticky = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    const QString victim = path(QStringLiteral("victim.conf"));
    Write(victim, "root's own\n");
    const QString link = sticky + QStringLiteral("/set.txt");
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kOtherUser, kOtherGroup), 0);

    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(link);
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked().last(), kCannotSave);
    EXPECT_EQ(FileBytes(victim), QByteArray("root's own\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(state.colorSet.colorSetDirty);

    // The user's own link in the same folder saves through to its target, as it always did.
    const QString mine = sticky + QStringLiteral("/mine.txt");
    const QString target = path(QStringLiteral("target.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(mine).constData()), 0);
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(mine);
    click(ids::main::kSaveButton);
    EXPECT_EQ(prompts.asked().size(), 2);
    EXPECT_TRUE(QFileInfo(mine).isSymLink());
    EXPECT_EQ(FileBytes(target), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
}

// Saving over a file that belongs to someone else (as root) leaves it theirs, with its mode.
TEST_F(HostileFilesTest, ASavedFileKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString file = path(QStringLiteral("theirs.txt"));
    Write(file, SetBytes(1, {1, 2, 3}));
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    prompts.answer(file);
    click(ids::main::kLoadButton);
    click(ids::main::kStoreButtons[0]);
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(file);
    click(ids::main::kSaveButton);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(FileBytes(file), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
}

// Another program (or a second window) changed the set's file since it was loaded: before it is replaced,
// even by the save without a dialog after the checker, the user is asked.
TEST_F(HostileFilesTest, AFileChangedOnDiskIsNotOverwrittenUnasked) {
    loadGoodSet();
    const QByteArray theirs = SetBytes(3, {200, 0, 0});
    Write(good, theirs);
    const QString question =
        QStringLiteral("ask: ファイル「good.txt」は他のプログラムによって変更されています。上書きしますか？");

    // No: the save dialog offers another name; cancelling it leaves both the file and the work.
    editInChecker = true;
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(QStringLiteral("no"));
    prompts.answer(QString());
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(prompts.asked(),
              (QStringList{QStringLiteral("ask: 「配色データ」変更? \n\nファイルを更新しますか？"), question,
                           kSaveDialog}));
    EXPECT_EQ(FileBytes(good), theirs);
    EXPECT_TRUE(state.colorSet.schemeDataDirty);

    // No, then another name: the work goes there and that file becomes the set's.
    const QString other = path(QStringLiteral("copy.txt"));
    editInChecker = false;
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(QStringLiteral("no"));
    prompts.answer(other);
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(FileBytes(good), theirs);
    EXPECT_EQ(FileBytes(other), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
    EXPECT_EQ(state.colorSetPath, other);

    // Yes replaces the changed file; a file this window wrote itself is replaced without asking.
    Write(other, theirs);
    editInChecker = true;
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    prompts.answer(QStringLiteral("yes"));
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(FileBytes(other), QByteArray::fromStdString(writeColorSetBytes(state.colorSet)));
    prompts.clear();
    prompts.answer(QStringLiteral("yes"));
    click(ids::main::kSchemeCheckerButton);
    EXPECT_EQ(prompts.asked(),
              QStringList{QStringLiteral("ask: 「配色データ」変更? \n\nファイルを更新しますか？")});
}

}  // namespace
}  // namespace chromavo
