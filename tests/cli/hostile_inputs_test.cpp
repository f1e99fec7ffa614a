// What chromavo-cli does with what a hostile user or file hands it: devices, pipes, huge files, names in
// no encoding, texts that would drive the terminal, file-size limits, planted links, and a kill half way.

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <set>
#include <string>

#include "cli_process.h"

namespace chromavo {
namespace {

using testing::CliRun;
using testing::DataBytes;
using testing::DataPath;
using testing::FileBytes;
using testing::RunCli;
using testing::RunShell;
using testing::WriteBytes;

std::set<std::string> NamesIn(const QString& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(dir);
    }
    return names;
}

struct RefusedCase {
    const char* name;
    // Makes the input in the folder and answers its path.
    QString (*make)(const QString& folder);
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

// Refused at once with a one-line reason and exit status 1, whatever the command that reads it.
TEST_P(RefusedInput, EndsAtOnceWithAReason) {
    QTemporaryDir folder;
    const QString input = GetParam().make(folder.path());
    ASSERT_FALSE(input.isEmpty());
    for (const QStringList& command :
         {QStringList{"check", input}, QStringList{"report", input},
          QStringList{"palette", "import", input, "-o", folder.filePath("out.txt")}}) {
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.exitCode, 1) << command.join(' ').toStdString();
        EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: " + input.toStdString() + ": " + GetParam().reason);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("out.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedInput,
    ::testing::Values(RefusedCase{"DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); },
                                  "not a regular file"},
                      RefusedCase{"FifoWithoutWriter",
                                  [](const QString& folder) {
                                      const QString fifo = folder + QStringLiteral("/pipe.txt");
                                      return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0
                                                 ? fifo
                                                 : QString();
                                  },
                                  "not a regular file"},
                      RefusedCase{"FiveMebibytes",
                                  [](const QString& folder) {
                                      const QString big = folder + QStringLiteral("/big.txt");
                                      WriteBytes(big, DataBytes("two_pages.txt") + QByteArray(5 << 20, ' '));
                                      return big;
                                  },
                                  "larger than 4 MiB, so not a colour set or palette"},
                      RefusedCase{"Folder", [](const QString& folder) { return folder; },
                                  "not a regular file"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A file name is bytes: one that is not UTF-8 is read, and written, under exactly its own name.
TEST(HostileInput, NamesThatAreNotUtf8AreTakenAsTheyAre) {
    QTemporaryDir folder;
    const QByteArray set = DataBytes("two_pages.txt");
    const std::string in = "\xFF\xFE.txt";
    const std::string out =
        "\xFE"
        "out.gpl";
    {
        FILE* raw = std::fopen((folder.path().toStdString() + "/" + in).c_str(), "wb");
        ASSERT_NE(raw, nullptr);
        std::fwrite(set.constData(), 1, static_cast<std::size_t>(set.size()), raw);
        std::fclose(raw);
    }
    const CliRun run =
        RunShell(QStringLiteral("\"$CLI\" palette export \"$(printf '\\377\\376.txt')\" --format gpl "
                                "-o \"$(printf '\\376out.gpl')\""),
                 folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{in, out}));

    const CliRun check =
        RunShell(QStringLiteral("\"$CLI\" check \"$(printf '\\377\\376.txt')\""), folder.path());
    EXPECT_EQ(check.exitCode, 0);
    // The name's bytes are printed as they are; none of them is a control character.
    EXPECT_TRUE(check.out.startsWith("colour set: \xFF\xFE.txt\n")) << check.stdoutText();
}

// A title may hold ESC, BEL or BS, which would move or retitle the terminal: check shows them as escapes, and
// bytes that are not code page 932 are noted.
TEST(HostileInput, CheckShowsControlCharactersAndNotesUndecodableBytes) {
    QTemporaryDir folder;
    QByteArray bytes = DataBytes("two_pages.txt");
    const qsizetype title = bytes.indexOf("For  : ");
    ASSERT_GE(title, 0);
    bytes.insert(title + 7, "\x1B]0;owned\x07\x08\x80");
    const QString file = folder.filePath("title.txt");
    WriteBytes(file, bytes);
    const CliRun run = RunCli({"check", file});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.out.contains('\x1B'));
    EXPECT_FALSE(run.out.contains('\x07'));
    EXPECT_FALSE(run.out.contains('\x08'));
    EXPECT_TRUE(run.out.contains("set title: \\x1B]0;owned\\x07\\x08\xEF\xBF\xBD")) << run.stdoutText();
    EXPECT_TRUE(run.out.contains("note: set title: bytes that are not code page 932 are shown as U+FFFD\n"));
    EXPECT_FALSE(run.out.contains("notes: none"));
}

// "-o -" is standard output wherever -o is taken; no file named "-" appears.
TEST(HostileInput, DashIsStandardOutput) {
    QTemporaryDir folder;
    const CliRun report =
        RunShell(QStringLiteral("\"$CLI\" report \"%1\" -o -").arg(DataPath("two_pages.txt")), folder.path());
    EXPECT_EQ(report.exitCode, 0);
    EXPECT_EQ(report.out, DataBytes("report_hsb.txt"));
    const CliRun palette = RunShell(
        QStringLiteral("\"$CLI\" palette export \"%1\" --format hex -o -").arg(DataPath("two_pages.txt")),
        folder.path());
    EXPECT_EQ(palette.exitCode, 0);
    EXPECT_TRUE(palette.out.startsWith("#FF0000\n"));
    EXPECT_TRUE(NamesIn(folder.path()).empty());
}

// Under a file-size limit a write fails with its message; the process is not killed and the old file stays.
TEST(HostileInput, AFileSizeLimitIsAFailedWriteNotAKill) {
    QTemporaryDir folder;
    WriteBytes(folder.filePath("out.css"), "old\n");
    const CliRun run =
        RunShell(QStringLiteral("ulimit -f 1; exec \"$CLI\" palette export \"%1\" --format css -o out.css")
                     .arg(DataPath("two_pages.txt")),
                 folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.firstErrorLine(), "chromavo-cli: out.css: cannot be written");
    EXPECT_EQ(FileBytes(folder.filePath("out.css")), QByteArray("old\n"));
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"out.css"});
}

// Another user's link in a world-writable sticky folder is not followed: what it points to stays.
TEST(HostileInput, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link that belongs to another user needs root";
    QTemporaryDir folder;
    const QString shared = folder.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    WriteBytes(folder.filePath("victim"), "keep\n");
    const QString link = shared + QStringLiteral("/x.gpl");
    ASSERT_EQ(::symlink(QFile::encodeName(folder.filePath("victim")).constData(),
                        QFile::encodeName(link).constData()),
              0);
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    const CliRun run =
        RunCli({"palette", "export", DataPath("two_pages.txt"), "--format", "gpl", "-o", link});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.firstErrorLine(),
              "chromavo-cli: " + link.toStdString() +
                  ": a link in a shared folder that belongs to someone else; not followed");
    EXPECT_EQ(FileBytes(folder.filePath("victim")), QByteArray("keep\n"));
}

// Killed half way through a run of pictures, the tool leaves no temporary file or folder anywhere: not in the
// temporary folder, not beside the pictures.
TEST(HostileInput, AKilledRunLeavesNothingBehind) {
    QTemporaryDir folder;
    QTemporaryDir temporary;
    const QString pictures = folder.filePath("pictures");
    QProcess render;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    render.setProcessEnvironment(env);
    render.start(QStringLiteral(CHROMAVO_CLI_PATH),
                 {"render", DataPath("two_pages.txt"), "--pages", "all", "-o", pictures});
    ASSERT_TRUE(render.waitForStarted());
    // Until the first picture is there, then at once.
    QElapsedTimer clock;
    clock.start();
    while (NamesIn(pictures).empty() && clock.elapsed() < 20000 && render.state() == QProcess::Running)
        ::usleep(1000);
    ::kill(static_cast<pid_t>(render.processId()), SIGKILL);
    render.waitForFinished();
    // Qt makes its per-user runtime folder there when the session has none (once, not per run); it stays
    // empty. Nothing else may be there.
    for (const std::string& name : NamesIn(temporary.path())) {
        EXPECT_EQ(name.rfind("runtime-", 0), 0u) << name;
        EXPECT_TRUE(NamesIn(temporary.filePath(QString::fromStdString(name))).empty()) << name;
    }
    for (const std::string& name : NamesIn(pictures))
        EXPECT_EQ(name.rfind("配色_", 0), 0u) << name;
}

}  // namespace
}  // namespace chromavo
