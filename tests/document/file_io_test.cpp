/*
 * Checks the bounded reader, the atomic save, the link checks and the file stamp against real
 * files. Each test gets its own temporary folder from SetUp, which TearDown deletes with
 * everything in it. The helpers write and read bytes directly, so results do not depend on the
 * code under test. names() lets a test prove that a save left no stray files in the folder.
 */
#include "document/file_io.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace chromavo {
namespace {

// A fresh folder for each test, removed with what is in it.
class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the six X's in place, so the pattern must be a writable char array
        // rather than a string literal.
        char pattern[] = "/tmp/chromavo-file-io-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string& name) const { return folder + "/" + name; }
    static void write(const std::string& path, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the test goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Lists every entry except "." and "..", so a temporary file left behind by a save shows up in
    // the set comparisons.
    std::set<std::string> names() const {
        std::set<std::string> found;
        DIR* dir = ::opendir(folder.c_str());
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                found.insert(name);
        }
        ::closedir(dir);
        return found;
    }

    std::string folder;
};

// With a bound of 64, a 64-byte file is read and a 65-byte file is TooLarge, so the bound is
// inclusive. "cst\r\n" counts 5 bytes, so line endings are kept as they are.
TEST_F(FileIoTest, ReadsOnlyRegularFilesUpToTheBound) {
    write(path("small.txt"), "cst\r\n");
    write(path("limit.txt"), std::string(64, 'x'));
    write(path("over.txt"), std::string(65, 'x'));
    // A FIFO with no writer would make a plain blocking open wait, so getting NotRegular back also
    // shows the call returns without hanging.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        ReadError error;
        std::size_t size;
    } cases[] = {
        {"a small file", path("small.txt"), ReadError::None, 5},
        {"exactly the bound", path("limit.txt"), ReadError::None, 64},
        {"one byte over", path("over.txt"), ReadError::TooLarge, 0},
        {"missing", path("gone.txt"), ReadError::Missing, 0},
        {"below a file", path("small.txt/x"), ReadError::Missing, 0},
        {"a folder", folder, ReadError::NotRegular, 0},
        {"a pipe without a writer", path("pipe"), ReadError::NotRegular, 0},
        {"an endless device", "/dev/zero", ReadError::NotRegular, 0},
        {"empty path", "", ReadError::Missing, 0},
    };
    for (const auto& c : cases) {
        const FileRead read = readFileBounded(c.path, 64);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.bytes.size(), c.size) << c.name;
    }
    // Without a bound argument, the default is large enough for the small file to come back whole.
    EXPECT_EQ(readFileBounded(path("small.txt")).bytes, "cst\r\n");
}

TEST_F(FileIoTest, ASaveReplacesTheFileWholeAndLeavesNothingBeside) {
    const std::string file = path("set.txt");
    write(file, "old");
    // The unusual mode 0604 is set so the test can check that it carries over to the new file.
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    // A second name for the same file keeps the old bytes: the save puts a new file in place.
    ASSERT_EQ(::link(file.c_str(), path("other-name.txt").c_str()), 0);
    EXPECT_EQ(saveFileAtomically(file, "new bytes"), SaveError::None);
    EXPECT_EQ(read(file), "new bytes");
    EXPECT_EQ(read(path("other-name.txt")), "old");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The 07777 mask keeps the permission, set-id and sticky bits and drops the file type bits.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(names(), (std::set<std::string>{"set.txt", "other-name.txt"}));
}

TEST_F(FileIoTest, ANewFileGetsTheUsersUsualMode) {
    // With umask 022, a new file made with 0666 gets 0666 & ~022 = 0644. The caller's mask is
    // restored straight after the save.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(saveFileAtomically(path("new.txt"), "x"), SaveError::None);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(path("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(FileIoTest, WhatIsNotAFileIsNotReplaced) {
    ASSERT_EQ(::mkdir(path("folder.txt").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
    EXPECT_EQ(saveFileAtomically(path("folder.txt"), "x"), SaveError::NotReplaceable);
    EXPECT_EQ(saveFileAtomically(path("pipe.txt"), "x"), SaveError::NotReplaceable);
    EXPECT_EQ(saveFileAtomically("/dev/null", "x"), SaveError::NotReplaceable);
    EXPECT_EQ(saveFileAtomically(path("no/such/folder.txt"), "x"), SaveError::CannotCreate);
    // Four failed saves left only the two objects made here, so no temporary file is left behind
    // on refusal.
    EXPECT_EQ(names(), (std::set<std::string>{"folder.txt", "pipe.txt"}));
}

TEST_F(FileIoTest, TheUsersOwnLinkSavesThroughToItsTarget) {
    write(path("target.txt"), "old");
    ASSERT_EQ(::symlink("target.txt", path("link.txt").c_str()), 0);
    EXPECT_TRUE(linkMayBeFollowed(path("link.txt")));
    EXPECT_EQ(resolveLinks(path("link.txt")), path("target.txt"));
    EXPECT_EQ(saveFileAtomically(path("link.txt"), "new"), SaveError::None);
    EXPECT_EQ(read(path("target.txt")), "new");
    struct stat info {};
    // lstat shows link.txt is still a symlink, so the save wrote through to the target instead of
    // replacing the link.
    ASSERT_EQ(::lstat(path("link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FileIoTest, AnotherUsersLinkInAStickyFolderIsRefused) {
    // Changing the owner of a link to another user needs root, so the test skips otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link that belongs to another user needs root";
    // 01777 makes the folder world-writable and sticky.
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    write(path("victim"), "keep");
    ASSERT_EQ(::symlink(path("victim").c_str(), path("planted.txt").c_str()), 0);
    ASSERT_EQ(::lchown(path("planted.txt").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(linkMayBeFollowed(path("planted.txt")));
    EXPECT_EQ(saveFileAtomically(path("planted.txt"), "evil"), SaveError::UnsafeLink);
    EXPECT_EQ(read(path("victim")), "keep");
    // The same link in a folder that is not world-writable and sticky may be followed.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    // Only the folder mode changed, yet the same link owned by the same other user is now allowed.
    EXPECT_TRUE(linkMayBeFollowed(path("planted.txt")));
}

TEST_F(FileIoTest, AStampChangesWithTheFile) {
    write(path("a.txt"), "one");
    const std::optional<FileStamp> first = fileStamp(path("a.txt"));
    ASSERT_TRUE(first);
    EXPECT_EQ(fileStamp(path("a.txt")), first);
    write(path("a.txt"), "three");
    // The second write changes both size and content, so the stamp must differ. A missing file
    // gives no stamp at all.
    EXPECT_NE(fileStamp(path("a.txt")), first);
    EXPECT_EQ(fileStamp(path("gone.txt")), std::nullopt);
}

}  // namespace
}  // namespace chromavo
