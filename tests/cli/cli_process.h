#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

namespace chromavo::testing {

// What a user sees of one run of chromavo-cli.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    std::string stdoutText() const { return out.toStdString(); }
    // The first line written to stderr, without its newline.
    std::string firstErrorLine() const;
};

CliRun RunCli(const QStringList& arguments);

// Runs a shell script in `folder` with $CLI naming chromavo-cli, for what a QString cannot carry (file names
// that are not UTF-8) and for limits set with ulimit. A run that did not end by itself has exit code -1.
CliRun RunShell(const QString& script, const QString& folder);

// The test data folder's file.
QString DataPath(const QString& name);
QByteArray DataBytes(const QString& name);

QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace chromavo::testing
