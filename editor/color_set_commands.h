#pragma once

#include <QString>
#include <optional>
#include <string>

#include "document/color_set.h"
#include "document/file_io.h"

class QWidget;

namespace chromavo {

struct AppState;
class Prompts;

// What the colour-set commands need of the main window.
class ColorSetHost {
public:
    virtual ~ColorSetHost() = default;
    virtual QWidget* hostWidget() = 0;
    virtual void UpdateMainColor(bool rewriteWebCode) = 0;
    // Repaints the main window, the file-name label included.
    virtual void refreshView() = 0;
    // Runs the scheme checker modally; unseen and closing at once while the refresh flag is set.
    virtual void runSchemeChecker() = 0;
    // Another set took the place of the colour set (a load): its history starts again.
    virtual void colorSetLoaded() {}
    // 記憶の初期化 emptied the set; `before`, `path` and `stamp` are what it was.
    virtual void colorSetReset(ColorSet /*before*/, QString /*path*/, std::optional<FileStamp> /*stamp*/) {}
};

// The commands that act on the colour set as a whole, with their questions, and the start-up sequence.
class ColorSetCommands {
public:
    ColorSetCommands(AppState& state, Prompts& prompts, ColorSetHost& host);

    // File operations. Each answers whether it succeeded; a failure leaves the file on disk, the colour set,
    // its path and its flags as they were. With `withoutSchemeData` the file is written with no pages, and
    // the pages in memory are emptied only once it was written.
    bool writeColorSetFile(const QString& path, bool withoutSchemeData = false);
    // The complement set is an export: the colour set, its path and its flags stay as they are.
    bool writeComplementSetFile(const QString& path, bool withoutSchemeData = false);
    bool readColorSetFile(const QString& path, bool report);
    void writeSettings();

    enum class SaveOutcome { Written, Cancelled, Failed };

    // Buttons.
    SaveOutcome saveColorSetAs();
    void saveComplementSet();
    void loadColorSet();
    void resetMemory();
    void openSchemeChecker();
    // The questions of 終了 and of the close box, before the window ends. False when the user wanted to save
    // and then cancelled the save dialog or the save failed: the window then stays open.
    bool askBeforeExit();

    // Reads the settings file and greets the user; may load the remembered colour set and run the checker.
    void runStartUp();

private:
    // What the user chose for the scheme data after the set colours changed.
    enum class SchemeChoice { Keep, Clear };

    // Asks whether to keep the scheme data as it is. Yes refreshes the pages against the present set colours
    // at once; No answers Clear, and the save that follows empties the pages once it has succeeded.
    SchemeChoice askKeepSchemeData(const QString& question);
    // The save dialog and the write.
    SaveOutcome saveWithDialog(SchemeChoice choice);
    // Before the set's own file is replaced: when another program changed it since it was loaded or saved,
    // asks whether to overwrite it; No opens the save dialog for another name. False when the user cancelled.
    bool confirmOverwrite(QString& path);
    // Writes the file whole or not at all; a failure is told and the window repainted.
    bool saveOrTell(const QString& path, const std::string& bytes);
    // Remembers `path` as the set's file, as it is on disk now.
    void rememberFile(const QString& path);
    // Asks whether to update the file after a change of the set colours or of the scheme data, and saves when
    // the user wants it (telling before a load that a new set comes). Answers whether the command goes on:
    // false when the user chose to save and then cancelled the dialog or the save failed; nothing has changed
    // then.
    bool askToSaveChanges(bool loading);

    AppState& m_state;
    Prompts& m_prompts;
    ColorSetHost& m_host;
};

// The program's messages about colour sets.
namespace messages {
// The set colours changed: keep the scheme data as it is? (before a save)
extern const QString kKeepSchemeAfterChange;
// The set colours changed: update the file?
extern const QString kUpdateAfterSetChange;
// Keep the scheme data as it is? (after the user chose to update the file)
extern const QString kKeepScheme;
// The scheme data changed: update the file?
extern const QString kUpdateAfterSchemeChange;
// A new colour set will now be loaded.
extern const QString kLoadingNewSet;
// The greetings at start, with and without a remembered colour set.
extern const QString kWelcomeWithSet;
extern const QString kWelcome;
// The remembered set was loaded: go to the scheme checker?
extern const QString kSetLoaded;
// The remembered set was not found.
extern const QString kSetNotFound;
extern const QString kColorSetFilter;
// The set's file was changed by another program: overwrite it? ("%1" is the file's name)
extern const QString kChangedOnDisk;
}  // namespace messages

}  // namespace chromavo
