/*
 * Runs chromavo-cli as a child process and gathers its exit code, stdout and stderr into a CliRun.
 * RunCli passes an argument list directly, and RunShell goes through /bin/sh with $CLI naming the
 * same program. If a run fails to start or finish, both runners record a test failure and return a
 * default CliRun: exit code -1 and no output. The file helpers read and write whole files for test
 * inputs and outputs.
 */
#include "cli_process.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace chromavo::testing {

std::string CliRun::firstErrorLine() const {
    // With no newline, indexOf gives -1 and all of err is taken: "a\nb" gives "a", and an empty
    // err gives "".
    const qsizetype end = err.indexOf('\n');
    return err.left(end < 0 ? err.size() : end).toStdString();
}

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(CHROMAVO_CLI_PATH), arguments);
    CliRun run;
    // Waits with no time limit, and a crash counts as a run that did not end, so exitCode stays
    // -1.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1) ||
        process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "chromavo-cli did not run to its end: "
                      << arguments.join(QLatin1Char(' ')).toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

CliRun RunShell(const QString& script, const QString& folder) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CLI"), QStringLiteral(CHROMAVO_CLI_PATH));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    CliRun run;
    // At most 30 seconds here, so a hanging script is killed and reaped before returning.
    if (!process.waitForStarted(-1) || !process.waitForFinished(30000)) {
        ADD_FAILURE() << "the script did not end: " << script.toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A script ended by a signal reports -1, not Qt's exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString DataPath(const QString& name) {
    return QStringLiteral(CHROMAVO_CLI_TEST_DATA "/") + name;
}

QByteArray DataBytes(const QString& name) {
    return FileBytes(DataPath(name));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace chromavo::testing
