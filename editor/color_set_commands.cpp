/*
 * Carries out the commands that act on the colour set as a whole: save, save-as, complement
 * export, load, reset, the scheme checker's follow-up and the start-up sequence. The buttons
 * mostly run askToSaveChanges or askKeepSchemeData, then saveWithDialog, then writeColorSetFile,
 * which checks the disk stamp (confirmOverwrite), writes (saveOrTell) and only then changes
 * memory. All state lives in the shared AppState: the set, its path and disk stamp, and the flags
 * colorSetDirty, schemeDataDirty and schemeEdited. Flags are cleared only after a write or load
 * that succeeded. Most commands end by rewriting the settings file, so it keeps the current path
 * and page.
 */
#include "editor/color_set_commands.h"

#include <QFileInfo>

#include "document/color_set_file.h"
#include "document/settings_file.h"
#include "ui/app_state.h"
#include "ui/file_access.h"
#include "ui/messages.h"
#include "ui/prompts.h"

namespace chromavo {

namespace messages {
const QString kKeepSchemeAfterChange =
    QStringLiteral("「色セット」変更? \n\n現在の「配色データ」をそのまま使いますか？");
const QString kUpdateAfterSetChange = QStringLiteral("「色セット」変更? \n\nファイルを更新しますか？");
const QString kKeepScheme = QStringLiteral("現在の「配色データ」をそのまま使いますか？");
const QString kUpdateAfterSchemeChange = QStringLiteral("「配色データ」変更? \n\nファイルを更新しますか？");
const QString kLoadingNewSet = QStringLiteral("新しい「色セット」を読み込みます。");
const QString kWelcomeWithSet = QStringLiteral(
    "ダウンロードしていただきまして有難う御座います。\n\n操作説明を読むには起動画面で「説明」ボタンを押してく"
    "ださい。"
    "\n\n今後、このメッセージが不要なら「はい」を押して下さい。");
const QString kWelcome = QStringLiteral(
    "ダウンロードしていただきまして有難う御座います。\n\n操作説明を読むには「説明」ボタンを押してください。\n"
    "\n"
    "今後、このメッセージが不要なら「はい」を押して下さい。");
const QString kSetLoaded = QStringLiteral(
    "「色セット」を読み込みました。\n\n「配色の確認」にジャンプするなら「はい」、「起動画面」なら「いいえ」を"
    "押して下さい。"
    "\n\n操作説明を読むには起動画面で「説明」ボタンを押してください。");
const QString kSetNotFound = QStringLiteral(
    "「色セット」が見つかりません。\n\n「色セットの読込」を押して、インストールしたフォルダの「color-"
    "サンプル.txt」を選択して"
    "ください。");
const QString kColorSetFilter = QStringLiteral("主色セットファイル(*.txt)");
const QString kChangedOnDisk =
    QStringLiteral("ファイル「%1」は他のプログラムによって変更されています。上書きしますか？");
}  // namespace messages

using namespace messages;

// Only references are kept, so the state, the prompts and the host must outlive these commands.
ColorSetCommands::ColorSetCommands(AppState& state, Prompts& prompts, ColorSetHost& host)
    : m_state(state), m_prompts(prompts), m_host(host) {}

namespace {

// The file's bytes as `write` makes them of the set, without its pages when the user chose to drop them.
std::string bytesOf(const ColorSet& set, bool withoutSchemeData, std::string (*write)(const ColorSet&)) {
    if (!withoutSchemeData)
        return write(set);
    // The pages are emptied in a copy, so the set in memory keeps them if the write fails;
    // writeColorSetFile empties the real pages only after success.
    ColorSet emptied = set;
    emptied.clearSchemeData();
    return write(emptied);
}

}  // namespace

bool ColorSetCommands::saveOrTell(const QString& path, const std::string& bytes) {
    if (saveFile(path, bytes))
        return true;
    m_prompts.tell(m_host.hostWidget(), kCannotSave);
    m_host.refreshView();
    return false;
}

bool ColorSetCommands::confirmOverwrite(QString& path) {
    // The check runs only when `path` is the set's own remembered file and a stamp was taken of
    // it. A new name, or a set never loaded or saved, skips it. After No, the dialog's name goes
    // round the loop again: choosing the same file asks again, while another name ends the loop.
    while (!m_state.colorSetPath.isEmpty() && path == m_state.colorSetPath && m_state.colorSetStamp) {
        const std::optional<FileStamp> now = stampOf(path);
        // When no stamp can be taken now, or it matches the one kept, nothing else touched the
        // file and the write goes ahead.
        if (!now || *now == *m_state.colorSetStamp)
            return true;
        if (m_prompts.ask(m_host.hostWidget(), kChangedOnDisk.arg(QFileInfo(path).fileName())))
            return true;
        path = m_prompts.saveFileName(m_host.hostWidget(), kColorSetFilter, QStringLiteral("txt"),
                                      currentFileFolder(m_state));
        if (path.isEmpty())
            return false;
    }
    return true;
}

void ColorSetCommands::rememberFile(const QString& path) {
    m_state.colorSetPath = path;
    // The stamp is taken after the write or load, so the next confirmOverwrite compares against
    // the file as this program left it.
    m_state.colorSetStamp = stampOf(path);
}

bool ColorSetCommands::writeColorSetFile(const QString& requestedPath, bool withoutSchemeData) {
    ColorSet& set = m_state.colorSet;
    // A copy, because confirmOverwrite may replace it with a name from the save dialog; the file
    // remembered is the one actually written.
    QString path = requestedPath;
    if (!confirmOverwrite(path))
        return false;
    if (!saveOrTell(path, bytesOf(set, withoutSchemeData, writeColorSetBytes)))
        return false;
    if (withoutSchemeData)
        set.clearSchemeData();
    rememberFile(path);
    // Cleared only here, after the write, so a failed or cancelled save leaves the set still
    // marked as changed.
    set.schemeDataDirty = set.schemeEdited = set.colorSetDirty = false;
    // The settings then remember the new path as the set to reload at start.
    writeSettings();
    m_host.refreshView();
    return true;
}

bool ColorSetCommands::writeComplementSetFile(const QString& path, bool withoutSchemeData) {
    // No stamp check and no rememberFile: the export neither changes which file the set belongs to
    // nor clears any flag.
    if (!saveOrTell(path, bytesOf(m_state.colorSet, withoutSchemeData, writeComplementSetBytes)))
        return false;
    writeSettings();
    m_host.UpdateMainColor(true);
    return true;
}

bool ColorSetCommands::readColorSetFile(const QString& path, bool report) {
    // With `report` false (start-up), both failures stay silent and only the return value tells.
    const FileRead file = loadFile(path);
    // A file far larger than any colour set is no colour set.
    if (!file.ok() && file.error != ReadError::TooLarge) {
        if (report)
            m_prompts.tell(m_host.hostWidget(), kCannotOpen);
        m_host.refreshView();
        return false;
    }
    ColorSetReadResult read;
    // A TooLarge file is never parsed. `read` stays default-built and is judged by the isColorSet
    // check below, so it is told as foreign data rather than as a file that cannot be opened.
    if (file.ok())
        read = readColorSetBytes(file.bytes);
    if (!read.isColorSet()) {
        if (report)
            m_prompts.tell(m_host.hostWidget(), kNotChromavoData);
        return false;
    }
    // Only the content is replaced; the path, stamp and flags are left to the caller. loadColorSet
    // clears the flags and remembers the file, and runStartUp remembers it.
    m_state.colorSet.replaceContent(std::move(read.colorSet));
    m_host.UpdateMainColor(true);
    // For the main window this clears the undo history, so no step can reach back into the
    // previous set.
    m_host.colorSetLoaded();
    return true;
}

void ColorSetCommands::writeSettings() {
    // Built fresh from the state each time, so every field in the file reflects the moment of the
    // call.
    AppSettings settings;
    settings.colorSetPath = m_state.colorSetPath.toStdString();
    settings.currentPage = m_state.colorSet.currentPage;
    settings.showWelcome = m_state.showWelcome;
    // A settings file that cannot be written is not worth a message.
    saveFile(m_state.settingsPath, writeSettingsBytes(settings));
}

ColorSetCommands::SchemeChoice ColorSetCommands::askKeepSchemeData(const QString& question) {
    if (!m_prompts.ask(m_host.hostWidget(), question))
        return SchemeChoice::Clear;
    // With the refresh flag set, the host runs the checker unseen, and openSchemeChecker skips its
    // own save question, since the caller's save follows. That inner run also rewrites the
    // settings.
    m_state.colorSet.schemeRefreshRun = true;
    openSchemeChecker();
    m_state.colorSet.schemeRefreshRun = false;
    return SchemeChoice::Keep;
}

ColorSetCommands::SaveOutcome ColorSetCommands::saveWithDialog(SchemeChoice choice) {
    const QString path = m_prompts.saveFileName(m_host.hostWidget(), kColorSetFilter, QStringLiteral("txt"),
                                                currentFileFolder(m_state));
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    // Clear means the file is written without pages, and the pages in memory are emptied after
    // that write.
    return writeColorSetFile(path, choice == SchemeChoice::Clear) ? SaveOutcome::Written
                                                                  : SaveOutcome::Failed;
}

ColorSetCommands::SaveOutcome ColorSetCommands::saveColorSetAs() {
    SchemeChoice choice = SchemeChoice::Keep;
    // The scheme-data question is asked only when the set colours changed; otherwise the pages are
    // written as they are.
    if (m_state.colorSet.colorSetDirty)
        choice = askKeepSchemeData(kKeepSchemeAfterChange);
    return saveWithDialog(choice);
}

void ColorSetCommands::saveComplementSet() {
    SchemeChoice choice = SchemeChoice::Keep;
    // The question comes before the dialog, so a Yes refreshes the pages even when the dialog is
    // then cancelled.
    if (m_state.colorSet.colorSetDirty)
        choice = askKeepSchemeData(kKeepSchemeAfterChange);
    const QString path = m_prompts.saveFileName(m_host.hostWidget(), kColorSetFilter, QStringLiteral("txt"),
                                                currentFileFolder(m_state));
    if (path.isEmpty())
        return;
    // The result is not needed here: saveOrTell has already told of a failure.
    writeComplementSetFile(path, choice == SchemeChoice::Clear);
}

bool ColorSetCommands::askToSaveChanges(bool loading) {
    const ColorSet& set = m_state.colorSet;
    SchemeChoice choice = SchemeChoice::Keep;
    // Changed set colours take precedence. Then the user is asked about the file and then about
    // the pages. Changed scheme data alone asks only about the file.
    if (set.colorSetDirty) {
        if (!m_prompts.ask(m_host.hostWidget(), kUpdateAfterSetChange))
            return true;
        choice = askKeepSchemeData(kKeepScheme);
    } else if (set.schemeDataDirty) {
        if (!m_prompts.ask(m_host.hostWidget(), kUpdateAfterSchemeChange))
            return true;
    } else {
        // Nothing changed: the command goes on without any question.
        return true;
    }
    // For example, the set colours changed, the user says Yes and Keep, then cancels the dialog:
    // this answers false and a load or exit stops there.
    if (saveWithDialog(choice) != SaveOutcome::Written)
        return false;
    if (loading)
        m_prompts.tell(m_host.hostWidget(), kLoadingNewSet);
    return true;
}

void ColorSetCommands::loadColorSet() {
    if (!askToSaveChanges(/*loading=*/true))
        return;
    const QString path =
        m_prompts.openFileName(m_host.hostWidget(), kColorSetFilter, currentFileFolder(m_state));
    if (path.isEmpty())
        return;
    // Changes the user chose not to save count as dropped only once another set has taken their place; a
    // cancelled or failed load keeps them, and their flags, for the next question.
    if (readColorSetFile(path, true)) {
        ColorSet& set = m_state.colorSet;
        set.schemeDataDirty = set.schemeEdited = set.colorSetDirty = false;
        rememberFile(path);
    }
    // These run even when the load failed, so the view and settings match whatever set is now in
    // memory.
    writeSettings();
    m_host.refreshView();
}

void ColorSetCommands::resetMemory() {
    if (!askToSaveChanges(/*loading=*/false))
        return;
    // The set, path and stamp are copied before the reset, so the host can record the reset as a
    // step that undo reverses.
    ColorSet before = m_state.colorSet;
    const QString path = m_state.colorSetPath;
    const std::optional<FileStamp> stamp = m_state.colorSetStamp;
    m_state.colorSet.reset();
    // With no path left, a later save from the checker goes through the save-as dialog.
    m_state.colorSetPath.clear();
    m_state.colorSetStamp.reset();
    m_host.refreshView();
    // Handed over after the repaint; the main window then clears its history and pushes the reset
    // step.
    m_host.colorSetReset(std::move(before), path, stamp);
}

void ColorSetCommands::openSchemeChecker() {
    // Taken before the checker runs, so the choice between the set's own file and save-as follows
    // the path as it was when the checker opened.
    const bool hadPath = !m_state.colorSetPath.isEmpty();
    m_host.runSchemeChecker();
    ColorSet& set = m_state.colorSet;
    // An edit made inside the checker also counts as unsaved scheme data from here on.
    set.schemeDataDirty = set.schemeDataDirty || set.schemeEdited;
    // Inside askKeepSchemeData the refresh flag is set, and no question is asked here: the
    // caller's save follows.
    if (set.schemeDataDirty && !set.schemeRefreshRun) {
        if (m_prompts.ask(m_host.hostWidget(), kUpdateAfterSchemeChange)) {
            // Both saves clear the flags only when the file was really written.
            if (hadPath) {
                writeColorSetFile(m_state.colorSetPath);
            } else {
                saveColorSetAs();
            }
        }
    }
    writeSettings();
}

bool ColorSetCommands::askBeforeExit() {
    return askToSaveChanges(/*loading=*/false);
}

void ColorSetCommands::runStartUp() {
    ColorSet& set = m_state.colorSet;
    // Defaults first: page 0 and the greeting shown. A missing or unreadable settings file keeps
    // them.
    set.currentPage = 0;
    m_state.showWelcome = true;

    const FileRead settingsFile = loadFile(m_state.settingsPath);
    if (!settingsFile.ok()) {
        if (m_prompts.ask(m_host.hostWidget(), kWelcome))
            m_state.showWelcome = false;
        // A settings file is written at once, so the next start finds one and the greeting choice
        // holds.
        writeSettings();
        return;
    }
    const SettingsReadResult settings = readSettingsBytes(settingsFile.bytes);
    m_state.colorSetPath = QString::fromStdString(settings.colorSetPath);
    m_state.showWelcome = settings.showWelcome;

    if (m_state.colorSetPath.isEmpty()) {
        // Without a remembered set, the settings are rewritten only when the greeting was shown
        // and possibly turned off.
        if (m_state.showWelcome) {
            if (m_prompts.ask(m_host.hostWidget(), kWelcome))
                m_state.showWelcome = false;
            writeSettings();
        }
        return;
    }

    // The remembered set is looked for where it was saved; a set that moved with the program (a settings
    // file from another machine) is found by its name in the program's folder.
    bool loaded = readColorSetFile(m_state.colorSetPath, false);
    if (!loaded) {
        const QString moved = QString::fromStdString(
            pathInProgramFolder(m_state.programFolder.toStdString(), settings.colorSetPath));
        // The comparison keeps the same file from being read twice when the program folder already
        // holds it.
        if (moved != m_state.colorSetPath && readColorSetFile(moved, false)) {
            loaded = true;
            m_state.colorSetPath = moved;
        }
    }
    if (loaded) {
        rememberFile(m_state.colorSetPath);
    } else {
        // The path is cleared, so the set counts as having no file, and the settings written later
        // no longer name it.
        m_prompts.tell(m_host.hostWidget(), kSetNotFound, Prompts::Icon::Warning);
        m_state.colorSetPath.clear();
    }
    // The page is set before the greeting, so the settings written there still carry the
    // remembered page, even when the load failed.
    set.currentPage = settings.page;
    if (m_state.showWelcome) {
        if (m_prompts.ask(m_host.hostWidget(), kWelcomeWithSet))
            m_state.showWelcome = false;
        writeSettings();
    }
    if (!loaded) {
        // Without a set, the view starts on page 0 and the checker is not offered.
        set.currentPage = 0;
        return;
    }
    // Offered only after a successful load; Yes runs the checker and its save question.
    if (m_prompts.ask(m_host.hostWidget(), kSetLoaded))
        openSchemeChecker();
}

}  // namespace chromavo
