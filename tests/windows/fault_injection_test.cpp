/*
 * Runs the fault_child program, whose path the FAULT_CHILD macro supplies, in its own process for
 * each kind of write, under a file size limit set in the child only. The tests check that an
 * interrupted write leaves either the previous or the new file whole, leaves no extra file, and
 * reports the failure while keeping the state. SetUp first runs the child without a limit in the
 * test folder with shade 40, writing the previous file. It then runs it with shade 90 in a scratch
 * folder to learn the new bytes. Each test reruns shade 90 into the test folder, and HOME points
 * at a temporary folder for every run.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "qt_printers.h"
#include "window_helpers.h"

namespace chromavo {
namespace {

using testing::FileBytes;

// What one kind of write leaves: its file, and what the user is told when it fails.
struct WriteKind {
    // Passed to the child as its first argument.
    const char* mode;
    const char* file;
    const char* message;  // empty: a failure is not reported
    // A line the child must print after a failed write, such as "dirty 1".
    const char* stateAfterFailure;
};

// Names each parameter by its mode in gtest's output.
void PrintTo(const WriteKind& k, std::ostream* os) {
    *os << k.mode;
}

struct ChildResult {
    QProcess::ExitStatus exit = QProcess::CrashExit;
    QStringList lines;
};

class FaultInjectionTest : public ::testing::TestWithParam<WriteKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(folder.isValid());
        // A first run without limits warms the caches that Qt and fontconfig keep, and writes the previous
        // file.
        ASSERT_EQ(run(40, 0, true).exit, QProcess::NormalExit);
        target = folder.path() + QLatin1Char('/') + QString::fromUtf8(GetParam().file);
        previous = FileBytes(target);
        // The target must not read as the "<missing>" value, so the first run must have written
        // it.
        ASSERT_NE(previous, QByteArray("<missing>"));
        // The new content, from a run in a folder of its own.
        QTemporaryDir scratch;
        ASSERT_EQ(run(90, 0, true, scratch.path()).exit, QProcess::NormalExit);
        next = FileBytes(scratch.path() + QLatin1Char('/') + QString::fromUtf8(GetParam().file));
        // Shade 40 and shade 90 must give different bytes, so a test can tell which file is on
        // disk.
        ASSERT_NE(next, previous);
        // The folder listing to compare against, so a leftover temporary file shows up.
        filesBefore = files();
    }

    // Runs the write with the colour shade given; `limit` bytes of file size (0: none); SIGXFSZ ignored or
    // not.
    ChildResult run(int shade, rlim_t limit, bool ignoreSignal, QString in = QString()) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("FAULT_SHADE"), QString::number(shade));
        if (ignoreSignal)
            env.insert(QStringLiteral("FAULT_IGNORE_XFSZ"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        if (limit > 0) {
            // The modifier runs in the child before the program starts, so only the child gets the
            // limit; the hard limit is lowered too.
            child.setChildProcessModifier([limit] {
                rlimit tight{limit, limit};
                setrlimit(RLIMIT_FSIZE, &tight);
            });
        }
        // `in` replaces the test folder as the child's folder when it is not empty.
        child.start(QStringLiteral(FAULT_CHILD),
                    {QString::fromUtf8(GetParam().mode), in.isEmpty() ? folder.path() : in});
        EXPECT_TRUE(child.waitForFinished(60000));
        ChildResult result;
        result.exit = child.exitStatus();
        result.lines =
            QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return result;
    }
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir home;
    QTemporaryDir folder;
    QString target;
    QByteArray previous;
    QByteArray next;
    QStringList filesBefore;
};

TEST_P(FaultInjectionTest, AFullDiskAtEveryKibKeepsThePreviousFileAndTheState) {
    const WriteKind& kind = GetParam();
    for (rlim_t limit = 1; limit < static_cast<rlim_t>(next.size()); limit += 1024) {
        // The limit counts from one byte, so that a limit of "nothing" is also tried.
        const rlim_t bytes = limit == 1 ? 1 : limit - 1;
        const ChildResult result = run(90, bytes, true);
        // With SIGXFSZ ignored, the limit only makes writes fail, so the child must still exit
        // normally.
        ASSERT_EQ(result.exit, QProcess::NormalExit) << bytes;
        EXPECT_EQ(FileBytes(target), previous) << "limit " << bytes;
        EXPECT_EQ(files(), filesBefore) << "limit " << bytes;
        EXPECT_TRUE(result.lines.contains(QString::fromUtf8(kind.stateAfterFailure)))
            << "limit " << bytes << ": " << result.lines.join(QLatin1Char('|')).toStdString();
        if (*kind.message) {
            EXPECT_TRUE(result.lines.contains(QStringLiteral("tell: ") + QString::fromUtf8(kind.message)))
                << "limit " << bytes << ": " << result.lines.join(QLatin1Char('|')).toStdString();
        }
    }
    // Room enough: the new file, whole, and no failure named.
    const ChildResult result = run(90, static_cast<rlim_t>(next.size()) + 4096, true);
    EXPECT_EQ(FileBytes(target), next);
    if (*kind.message) {
        EXPECT_FALSE(result.lines.contains(QStringLiteral("tell: ") + QString::fromUtf8(kind.message)));
    }
}

TEST_P(FaultInjectionTest, ASaveKilledHalfWayLeavesAWholeFileAndNoTemporaryFile) {
    for (rlim_t limit = 1; limit < static_cast<rlim_t>(next.size()); limit += 4096) {
        // Without FAULT_IGNORE_XFSZ, the child restores the default SIGXFSZ action, so the first
        // write over the limit ends it; limits step 1, 4097, 8193 ….
        const ChildResult result = run(90, limit, false);
        EXPECT_EQ(result.exit, QProcess::CrashExit) << limit;
        const QByteArray after = FileBytes(target);
        // Whichever point the process died at, the target is either wholly the previous file or
        // wholly the new one.
        EXPECT_TRUE(after == previous || after == next)
            << "limit " << limit << ": " << after.size() << " bytes";
        EXPECT_EQ(files(), filesBefore) << "limit " << limit;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FaultInjectionTest,
    ::testing::Values(WriteKind{"colorset", "set.txt", "ファイルが保存できません。", "dirty 1"},
                      WriteKind{"complement", "complement.txt", "ファイルが保存できません。", "dirty 1"},
                      WriteKind{"settings", "ZR.ini", "", "dirty 1"},
                      WriteKind{"report", "配色データ_HSB.txt",
                                "出力できなかったファイルがあります（1 件）。", "edited 0"},
                      WriteKind{"jpeg", "page.jpg", "Error storing JPEG file", "edited 0"}),
    [](const ::testing::TestParamInfo<WriteKind>& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace chromavo
