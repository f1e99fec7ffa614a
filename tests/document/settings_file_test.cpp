/*
 * Tests the settings file. writeSettingsBytes turns AppSettings into three CRLF-ended lines: the
 * remembered colour set path, "Page : N" and a 1 or 0 welcome flag. readSettingsBytes reads such
 * bytes back leniently, so a line that is missing or malformed falls back to a default rather than
 * failing. fileNameOf and pathInProgramFolder take the last component of a remembered path and
 * place it in the program's folder.
 */
#include "document/settings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace chromavo {
namespace {

// One write case: the settings to write and the exact bytes expected.
struct WriteCase {
    const char* colorSetPath;
    int currentPage;
    bool showWelcome;
    const char* bytes;
};

TEST(SettingsFile, WritesThreeCrLfLines) {
    // A path containing CR or LF is written as an empty first line. The page and welcome lines are
    // still written as given.
    const WriteCase cases[] = {
        {"", 0, true, "\r\nPage : 0\r\n1\r\n"},
        {"", 0, false, "\r\nPage : 0\r\n0\r\n"},
        {"/home/u/\xE8\x89\xB2/spring.txt", 4, false, "/home/u/\xE8\x89\xB2/spring.txt\r\nPage : 4\r\n0\r\n"},
        {"/tmp/a b.txt", 99, true, "/tmp/a b.txt\r\nPage : 99\r\n1\r\n"},
        // A path that could not be read back is not remembered.
        {"/tmp/a\nb.txt", 3, true, "\r\nPage : 3\r\n1\r\n"},
        {"/tmp/a\rb.txt", 3, true, "\r\nPage : 3\r\n1\r\n"},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(writeSettingsBytes(AppSettings{c.colorSetPath, c.currentPage, c.showWelcome}), c.bytes);
    }
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string colorSetPath;
    int page;
    bool showWelcome;
};

TEST(SettingsFile, ReadsWhatStartUpNeeds) {
    const ReadCase cases[] = {
        {"empty file", "", "", 0, true},
        // A welcome switched off stays off while no colour set is remembered; the page means nothing then.
        {"first-start file, welcome off", "\r\nPage : 0\r\n0\r\n", "", 0, false},
        {"first-start file, welcome on", "\r\nPage : 0\r\n1\r\n", "", 0, true},
        {"empty line 1 ignores the page", "\r\nPage : 4\r\n0\r\n", "", 0, false},
        {"page 4, no welcome", "/c/spring.txt\r\nPage : 4\r\n0\r\n", "/c/spring.txt", 4, false},
        {"LF only", "/c/spring.txt\nPage : 4\n0\n", "/c/spring.txt", 4, false},
        {"no final line end", "/c/spring.txt\r\nPage : 4\r\n0", "/c/spring.txt", 4, false},
        {"page 99", "/c/a.txt\r\nPage : 99\r\n1\r\n", "/c/a.txt", 99, true},
        {"page 100", "/c/a.txt\r\nPage : 100\r\n0\r\n", "/c/a.txt", 0, false},
        {"page 250", "/c/a.txt\r\nPage : 250\r\n0\r\n", "/c/a.txt", 0, false},
        {"page -1", "/c/a.txt\r\nPage : -1\r\n0\r\n", "/c/a.txt", 0, false},
        {"page beyond int", "/c/a.txt\r\nPage : 99999999999999\r\n0\r\n", "/c/a.txt", 0, false},
        {"page not a number", "/c/a.txt\r\nPage : abc\r\n0\r\n", "/c/a.txt", 0, false},
        {"page with text after it", "/c/a.txt\r\nPage : 7 of 9\r\n0\r\n", "/c/a.txt", 7, false},
        {"page line without its prefix", "/c/a.txt\r\n7\r\n0\r\n", "/c/a.txt", 0, false},
        {"lines 2 and 3 missing", "/c/a.txt\r\n", "/c/a.txt", 0, true},
        {"line 3 missing", "/c/a.txt\r\nPage : 5\r\n", "/c/a.txt", 5, true},
        {"welcome not a number", "/c/a.txt\r\nPage : 5\r\nyes\r\n", "/c/a.txt", 5, true},
        {"welcome 2", "/c/a.txt\r\nPage : 5\r\n2\r\n", "/c/a.txt", 5, true},
        {"welcome -0", "/c/a.txt\r\nPage : 5\r\n -0\r\n", "/c/a.txt", 5, false},
        {"Windows path", "C:\\Colours\\spring.txt\r\nPage : 4\r\n0\r\n", "C:\\Colours\\spring.txt", 4, false},
        {"path cut at a NUL", std::string("/a.txt\0junk\r\nPage : 1\r\n0\r\n", 26), "/a.txt", 1, false},
        {"NUL at the start of line 1", std::string("\0/a.txt\r\nPage : 1\r\n0\r\n", 22), "", 0, false},
        {"path of 600 bytes", std::string(600, 'p') + "\r\nPage : 1\r\n0\r\n", std::string(600, 'p'), 1,
         false},
        // A file from Windows names its colour set in code page 932: C:\表\ソ.txt.
        {"code page 932 path", "C:\\\x95\x5C\\\x83\x5C.txt\r\nPage : 2\r\n1\r\n",
         "C:\\\xE8\xA1\xA8\\\xE3\x82\xBD.txt", 2, true},
    };
    // Each case is decoded on its own and checked field by field, with the case name attached to
    // any failure.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsReadResult read = readSettingsBytes(c.bytes);
        EXPECT_EQ(read.colorSetPath, c.colorSetPath);
        EXPECT_EQ(read.page, c.page);
        EXPECT_EQ(read.showWelcome, c.showWelcome);
    }
}

// Paths without line breaks and pages within 0 to 99 survive a write followed by a read unchanged.
TEST(SettingsFile, WrittenSettingsReadBack) {
    for (const AppSettings& s : {AppSettings{"/home/u/\xE8\x89\xB2.txt", 0, true},
                                 AppSettings{"/a/b c/d.txt", 42, false}, AppSettings{"rel.txt", 99, true}}) {
        const SettingsReadResult read = readSettingsBytes(writeSettingsBytes(s));
        EXPECT_EQ(read.colorSetPath, s.colorSetPath);
        EXPECT_EQ(read.page, s.currentPage);
        EXPECT_EQ(read.showWelcome, s.showWelcome);
    }
}

// The file name is whatever follows the last separator, either / or \, so mixed separators work. A
// trailing separator gives an empty name. The program folder is joined to the name as given, since
// it already ends in a slash.
TEST(SettingsFile, RememberedFileIsLookedForInTheProgramFolder) {
    const struct {
        const char* remembered;
        const char* name;
    } cases[] = {
        {"C:\\Colours\\spring.txt", "spring.txt"},
        {"C:\\elsewhere\\color-\xE3\x82\xB5\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAB.txt",
         "color-\xE3\x82\xB5\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAB.txt"},
        {"/home/u/colours/autumn.txt", "autumn.txt"},
        {"C:\\a/b\\c.txt", "c.txt"},
        {"/a\\b/c.txt", "c.txt"},
        {"plain.txt", "plain.txt"},
        {"/home/u/folder/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        EXPECT_EQ(fileNameOf(c.remembered), c.name);
        EXPECT_EQ(pathInProgramFolder("/opt/chromavo/", c.remembered),
                  std::string("/opt/chromavo/") + c.name);
    }
    // The code page 932 path above, once read, splits at its real separators and not inside 表 or ソ.
    EXPECT_EQ(fileNameOf(readSettingsBytes("C:\\\x95\x5C\\\x83\x5C.txt\r\n").colorSetPath),
              "\xE3\x82\xBD.txt");
}

}  // namespace
}  // namespace chromavo
