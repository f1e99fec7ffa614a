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

// The test data folder's file.
QString DataPath(const QString& name);
QByteArray DataBytes(const QString& name);

QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace chromavo::testing
