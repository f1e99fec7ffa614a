/*
 * Fills AppState's title and folders from the program file's path, then answers two lookups from
 * those fields: the folder of the current colour-set file, and where a file shipped with the
 * program lies.
 */
#include "ui/app_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace chromavo {

namespace {

bool folderWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

}  // namespace

// The title is the file name without its last suffix (completeBaseName), so "/opt/x/tool.bin"
// gives "tool". Both folders end in "/" so names can be appended directly.
void setProgramPaths(AppState& state, const QString& programFilePath) {
    const QFileInfo program(programFilePath);
    state.title = program.completeBaseName();
    state.programFolder = program.absolutePath();
    if (!state.programFolder.endsWith(QLatin1Char('/')))
        state.programFolder += QLatin1Char('/');

    state.outputFolder = state.programFolder;
    // When the program's own folder is not a writable directory, output moves to the per-user
    // application data folder; mkpath creates it if absent, so later writes there do not fail for
    // a missing folder.
    if (!folderWritable(state.programFolder)) {
        QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        if (!data.endsWith(QLatin1Char('/')))
            data += QLatin1Char('/');
        state.outputFolder = data;
    }
    // The settings file always sits in the output folder, and the colour-set path is cleared, so a
    // fresh state starts with no current file.
    state.settingsPath = state.outputFolder + QStringLiteral("ZR.ini");
    state.colorSetPath.clear();
}

QString currentFileFolder(const AppState& state) {
    if (state.colorSetPath.isEmpty())
        return QString();
    return QFileInfo(state.colorSetPath).absolutePath();
}

QString findBesideProgram(const AppState& state, const QString& fileName) {
    const QString beside = state.programFolder + fileName;
    if (QFileInfo(beside).isFile())
        return beside;
    // Falls back to the standard data locations; locate answers an empty string when no such file
    // exists there.
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName);
}

}  // namespace chromavo
