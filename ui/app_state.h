#pragma once

#include <QString>
#include <optional>

#include "colour/conversions.h"
#include "colour/main_color.h"
#include "document/color_set.h"
#include "document/file_io.h"
#include "scheme/page_computation.h"

namespace chromavo {

// The records that live as long as the process. `main` makes one and hands it to the windows; tests make
// their own.
struct AppState {
    MainColor mainColor;
    ColorTriple whitePoint = kDefaultWhitePoint;
    ColorSet colorSet;
    // The scheme checker's colours of the page it shows.
    SchemeWork schemeWork;
    // A text field of the scheme checker was edited and its text may not be stored in the colour set yet.
    bool textsPending = false;

    // The application's title: the program file's name without folder and extension.
    QString title;
    // The folder of the program file, with a trailing "/".
    QString programFolder;
    // Where the settings file, the reports and the automatic pictures go: `programFolder` when it can be
    // written, else the user's data folder.
    QString outputFolder;
    QString settingsPath;
    // The current colour-set file; empty when there is none.
    QString colorSetPath;
    // How that file looked on disk when it was loaded or last saved, to tell whether another program (or a
    // second window) changed it since.
    std::optional<FileStamp> colorSetStamp;
    bool showWelcome = true;
};

// Fills the title and the folders from the running program's path.
void setProgramPaths(AppState& state, const QString& programFilePath);

// The folder of the current colour-set file, where the file dialogs start; empty when there is none.
QString currentFileFolder(const AppState& state);

// A file shipped with the program (the help document, the sample colour set): beside the program, else in the
// installed data folder; empty when neither has it.
QString findBesideProgram(const AppState& state, const QString& fileName);

}  // namespace chromavo
