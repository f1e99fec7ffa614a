#pragma once

#include <QString>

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
    virtual void RefreshView() = 0;
    // Runs the scheme checker modally; unseen and closing at once while the refresh flag is set.
    virtual void RunSchemeChecker() = 0;
};

// The commands that act on the colour set as a whole, with their questions, and the start-up sequence.
class ColorSetCommands {
public:
    ColorSetCommands(AppState& state, Prompts& prompts, ColorSetHost& host);

    // File operations. Each answers whether it succeeded; a failure leaves the file on disk, the colour set,
    // its path and its flags as they were.
    bool WriteColorSetFile(const QString& path);
    bool WriteComplementSetFile(const QString& path);
    bool ReadColorSetFile(const QString& path, bool report);
    void WriteSettings();

    enum class SaveOutcome { Written, Cancelled, Failed };

    // Buttons.
    SaveOutcome SaveColorSetAs();
    void SaveComplementSet();
    void LoadColorSet();
    void ResetMemory();
    void OpenSchemeChecker();
    // The questions of 終了 and of the close box, before the window ends. False when the user wanted to save
    // and the save failed: the window then stays open.
    bool AskBeforeExit();

    // Reads the settings file and greets the user; may load the remembered colour set and run the checker.
    void RunStartUp();

private:
    void AskKeepSchemeData(const QString& question);
    // Q2 or Q4 and the save they lead to (with N1 before a load). False when the user chose to save and the
    // save failed; the set then still counts as changed and the command goes no further.
    bool AskToSaveChanges(bool loading);

    AppState& m_state;
    Prompts& m_prompts;
    ColorSetHost& m_host;
};

// The program's messages about colour sets.
namespace messages {
extern const QString kKeepSchemeAfterChange;    // Q1
extern const QString kUpdateAfterSetChange;     // Q2
extern const QString kKeepScheme;               // Q3
extern const QString kUpdateAfterSchemeChange;  // Q4
extern const QString kLoadingNewSet;            // N1
extern const QString kWelcomeWithSet;           // W1
extern const QString kWelcome;                  // W2
extern const QString kSetLoaded;                // W3
extern const QString kSetNotFound;              // W4
extern const QString kCannotSave;
extern const QString kCannotOpen;
extern const QString kNotChromavoData;
extern const QString kColorSetFilter;
}  // namespace messages

}  // namespace chromavo
