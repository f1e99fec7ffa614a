/*
 * The main window: a slider and value label per colour channel, the set swatches, the web-code
 * field and the complement labels, with buttons wired to ColorSetCommands or to the window's own
 * edits. Every edit of the main colour or set colours runs inside recordStep, which compares
 * snapshots before and after and pushes an undo step only when something changed. Undo and redo
 * come back through showSnapshot and the reset callbacks. UpdateMainColor re-derives the colour
 * and rewrites the labels, sliders and web code, then refreshView paints the swatches and the file
 * label. The window also serves as the commands' ColorSetHost, and an application-wide event
 * filter routes undo keys typed in the web-code field to the history.
 */
#include "editor/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QUrl>
#include <utility>

#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/device_color.h"
#include "document/palette.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "ui/file_access.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/screen_picker.h"
#include "ui/swatch.h"
#include "ui/undo_history.h"

namespace chromavo {

namespace {

namespace main = ids::main;

const QString kAboutItem = QStringLiteral("Huestack のﾊﾞｰｼﾞｮﾝ情報(&A)...");
const QString kExportPaletteItem = QStringLiteral("パレットを書き出す(&E)...");
const QString kImportPaletteItem = QStringLiteral("パレットを読み込む(&I)...");
const QString kPickFromScreenItem = QStringLiteral("画面から色を取得(&P)...");
const QString kCannotPickFromScreen = QStringLiteral("この環境では画面から色を取得できません。");
const QString kPaletteFilter = QStringLiteral(
    "GIMPパレット(*.gpl);;CSSファイル(*.css);;カラーコード一覧(*.hex *.txt);;Adobe "
    "スウォッチ交換ファイル(*.ase)");
const QString kFirstTenColours = QStringLiteral("%1 色のうち最初の 10 色を使いました。");
const QString kApproximateColours =
    QStringLiteral("CMYK の色はカラープロファイルなしで変換したため、近似の色です。");
const QString kNotAPalette = QStringLiteral("パレットのデータではありません。");

QString complementText(const IntTriple& rgb) {
    // Each value is padded to three places, so the labels keep their width.
    return QString::asprintf("(R=%3d, G=%3d, B=%3d)", rgb[0], rgb[1], rgb[2]);
}

// The web-code field's text as the bytes code page 932 gives it: characters outside ASCII take one byte when
// they are half-width katakana and two bytes otherwise, so a text with any other character is not 7 bytes
// long or has a non-digit among the six code bytes.
std::string webCodeBytes(const QString& text) {
    // For example, "#８ABCDE" with a full-width 8 gives 8 bytes, not 7.
    std::string bytes;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u >= 0xFF61 && u <= 0xFF9F) {
            bytes += '\xA1';
        } else {
            bytes += "\x81\x40";
        }
    }
    return bytes;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_commands(state, prompts, *this) {
    // The controls exist only once the template is built, so the lookups below must come after it.
    buildDialog(this, mainWindowTemplate());

    for (std::size_t i = 0; i < kMainChannels.size(); ++i) {
        m_sliders[i] = controlById<CaptureSlider>(this, kChannelControls[i].sliderId);
        m_valueLabels[i] = controlById<QLabel>(this, kChannelControls[i].labelId);
    }
    for (std::size_t i = 0; i < ids::main::kSetSwatches.size(); ++i) {
        m_setSwatches[i] = controlById<Swatch>(this, ids::main::kSetSwatches[i]);
    }
    m_complementLabel = controlById<QLabel>(this, main::kComplementLabel);
    m_darkComplementLabel = controlById<QLabel>(this, main::kDarkComplementLabel);
    m_fileLabel = controlById<QLabel>(this, main::kFileLabel);
    m_webCode = controlById<QLineEdit>(this, main::kWebCode);
    m_mainSwatch = controlById<Swatch>(this, main::kMainSwatch);
    m_complementSwatch = controlById<Swatch>(this, main::kComplementSwatch);
    m_darkComplementSwatch = controlById<Swatch>(this, main::kDarkComplementSwatch);

    // A web code is 7 characters: '#' and six hex digits.
    m_webCode->setMaxLength(7);

    m_history = new QUndoStack(this);
    const HistoryActions actions = addHistoryActions(this, *m_history);
    m_undoAction = actions.undo;
    m_redoAction = actions.redo;
    connect(m_undoAction, &QAction::triggered, m_history, &QUndoStack::undo);
    connect(m_redoAction, &QAction::triggered, m_history, &QUndoStack::redo);

    // Installed application-wide because key events go to the focused field rather than the
    // dialog; the destructor removes it.
    qApp->installEventFilter(this);
    connectHandlers();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::connectHandlers() {
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        // A step is recorded on release, not on each move, so one drag is one undo step.
        connect(m_sliders[i], &CaptureSlider::captureReleased, this,
                [this, i] { onSliderReleased(static_cast<int>(i)); });
    }
    connect(controlById<QPushButton>(this, main::kHelpButton), &QPushButton::clicked, this,
            [this] { openHelp(); });
    connect(controlById<QPushButton>(this, main::kSwitchButton), &QPushButton::clicked, this,
            [this] { recordStep<MainColourStep>(steps::kSwitch, [this] { switchToComplement(); }); });
    for (std::size_t i = 0; i < ids::main::kStoreButtons.size(); ++i) {
        // Set colours are numbered from 1 in steps and in storeSetColor and recallSetColor.
        const int k = static_cast<int>(i) + 1;
        connect(controlById<QPushButton>(this, ids::main::kStoreButtons[i]), &QPushButton::clicked, this,
                [this, k] { recordStep<SetColourStep>(steps::storeSetColour(k), [this, k] { storeSetColor(k); }); });
        connect(controlById<QPushButton>(this, ids::main::kRecallButtons[i]), &QPushButton::clicked, this, [this, k] {
            recordStep<MainColourStep>(steps::recallSetColour(k), [this, k] { recallSetColor(k); });
        });
    }
    connect(controlById<QPushButton>(this, main::kSaveButton), &QPushButton::clicked, this,
            [this] { m_commands.saveColorSetAs(); });
    connect(controlById<QPushButton>(this, main::kLoadButton), &QPushButton::clicked, this,
            [this] { m_commands.loadColorSet(); });
    connect(controlById<QPushButton>(this, main::kSaveComplementButton), &QPushButton::clicked, this,
            [this] { m_commands.saveComplementSet(); });
    connect(controlById<QPushButton>(this, main::kResetButton), &QPushButton::clicked, this,
            [this] { m_commands.resetMemory(); });
    connect(controlById<QPushButton>(this, main::kSchemeCheckerButton), &QPushButton::clicked, this,
            [this] { m_commands.openSchemeChecker(); });
    connect(controlById<QPushButton>(this, main::kExitButton), &QPushButton::clicked, this,
            [this] { onOK(); });
    connect(m_webCode, &QLineEdit::textChanged, this, [this] { onWebCodeChanged(); });
}

void MainWindow::onInitDialog() {
    m_webCode->clear();
    // With the flag cleared, the web-code change rule is active from the first write of the field.
    m_binding = false;

    m_state.colorSet.reset();
    m_state.colorSetPath.clear();
    m_state.whitePoint = kDefaultWhitePoint;
    // Both RGB forms are set, so they agree before the first derive.
    m_state.mainColor.rgb = {142, 174, 236};
    m_state.mainColor.rgbInt = {142, 174, 236};
    UpdateMainColor(true);

    for (std::size_t i = 0; i < kMainChannels.size(); ++i) {
        CaptureSlider* slider = m_sliders[i];
        slider->setRange(kMainChannels[i].minimum, kMainChannels[i].maximum);
        slider->setPageStep(1);
        // Each slider gets its range and then its position.
        slider->setValue(channelSliderPosition(m_state.mainColor, kMainChannels[i].channel));
    }
    // Last, so a remembered set and its page replace these defaults.
    m_commands.runStartUp();
}

void MainWindow::UpdateMainColor(bool rewriteWebCode) {
    MainColor& color = m_state.mainColor;
    // Everything below reads the freshly derived models.
    color.derive(m_state.whitePoint);
    for (std::size_t i = 0; i < kMainChannels.size(); ++i) {
        const MainChannel channel = kMainChannels[i].channel;
        m_valueLabels[i]->setText(QString::asprintf("%3d", channelLabelValue(color, channel)));
        m_sliders[i]->setValue(channelSliderPosition(color, channel));
    }
    m_complementLabel->setText(complementText(color.complementInt));
    m_darkComplementLabel->setText(complementText(color.darkComplementInt));

    // False when the field itself was typed, so the user's text is not rewritten.
    if (rewriteWebCode) {
        const QString code = QString::fromStdString(FormatWebCode(color.rgb));
        // Writing the field runs its change rule; an unchanged text raises no change, so run the rule here.
        if (m_webCode->text() == code) {
            onWebCodeChanged();
        } else {
            // The change rule may set the main colour to the code's 8-bit values and re-derive.
            // Inside a step, m_inStep keeps that from adding a second step.
            m_webCode->setText(code);
        }
    }
    refreshView();
}

void MainWindow::refreshView() {
    const MainColor& color = m_state.mainColor;
    m_mainSwatch->setColor(packDeviceColor(color.rgbInt));
    m_complementSwatch->setColor(packDeviceColor(color.complementInt));
    m_darkComplementSwatch->setColor(packDeviceColor(color.darkComplementInt));
    for (std::size_t i = 0; i < m_setSwatches.size(); ++i) {
        // Set colours are truncated from their double RGB, while the main swatches use the rounded
        // integers from derive.
        m_setSwatches[i]->setColor(truncatedDeviceColor(m_state.colorSet.setColors[i]));
    }
    // A long path loses its middle, so that the file's own name stays in sight; the tooltip has it whole.
    const QFontMetrics metrics(m_fileLabel->font());
    m_fileLabel->setText(
        metrics.elidedText(m_state.colorSetPath, Qt::ElideMiddle, m_fileLabel->contentsRect().width()));
    m_fileLabel->setToolTip(m_state.colorSetPath);
    update();
}

void MainWindow::onSliderReleased(int index) {
    recordStep<MainColourStep>(steps::slider(index), [this, index] {
        const MainChannel channel = kMainChannels[static_cast<std::size_t>(index)].channel;
        // The slider's value is read at release.
        applySliderPosition(m_state.mainColor, channel, m_sliders[static_cast<std::size_t>(index)]->value(),
                            m_state.whitePoint);
        UpdateMainColor(true);
    });
}

void MainWindow::onWebCodeChanged() {
    if (m_binding)
        return;
    // Text that is not a full valid code changes nothing, so partial typing leaves the colour
    // alone.
    const std::optional<IntTriple> rgb = acceptWebCode(webCodeBytes(m_webCode->text()));
    if (!rgb)
        return;
    // `rgb` is captured by reference; that is sound because recordStep runs the edit before
    // returning.
    recordStep<MainColourStep>(steps::kWebCode, [this, &rgb] {
        m_state.mainColor.rgb = {static_cast<double>((*rgb)[0]), static_cast<double>((*rgb)[1]),
                                 static_cast<double>((*rgb)[2])};
        UpdateMainColor(false);
    });
}

MainSnapshot MainWindow::snapshot() const {
    return {m_state.colorSet.setColors, m_state.colorSet.setColorHue, m_state.mainColor.rgb};
}

template <class Step, class Edit>
void MainWindow::recordStep(const QString& name, Edit&& edit) {
    // A nested edit, such as the web-code rule run by UpdateMainColor during a slider step, runs
    // without a step of its own. One action therefore gives at most one step.
    if (m_inStep) {
        edit();
        return;
    }
    const MainSnapshot before = snapshot();
    m_inStep = true;
    edit();
    m_inStep = false;
    const MainSnapshot after = snapshot();
    // An edit that changes nothing, such as recalling a set colour equal to the main colour,
    // leaves no step. A pushed step is owned by the QUndoStack.
    if (after != before)
        m_history->push(new Step(*this, name, before, after));
}

void MainWindow::showSnapshot(const MainSnapshot& shown, bool setColoursChanged) {
    // Marks itself inside a step, so the web-code rule run by UpdateMainColor pushes nothing
    // during undo or redo; the previous value is restored at the end.
    const bool inStep = std::exchange(m_inStep, true);
    ColorSet& set = m_state.colorSet;
    set.setColors = shown.setColors;
    set.setColorHue = shown.setColorHue;
    m_state.mainColor.rgb = shown.mainRgb;
    if (setColoursChanged)
        set.colorSetDirty = true;
    UpdateMainColor(true);
    m_inStep = inStep;
}

void MainWindow::showRestoredSet(const ColorSet& restored, const QString& path,
                                 const std::optional<FileStamp>& stamp) {
    ColorSet& set = m_state.colorSet;
    // A copy, because the step must keep its own set for later redos and undos.
    ColorSet copy = restored;
    set.replaceContent(std::move(copy));
    set.colorSetDirty = true;
    m_state.colorSetPath = path;
    m_state.colorSetStamp = stamp;
    refreshView();
}

void MainWindow::showResetSet() {
    // The same emptying as resetMemory, without its questions or a new step.
    m_state.colorSet.reset();
    m_state.colorSetPath.clear();
    m_state.colorSetStamp.reset();
    refreshView();
}

void MainWindow::colorSetLoaded() {
    m_history->clear();
}

// Nothing before the reset can be undone; the reset itself can.
void MainWindow::colorSetReset(ColorSet before, QString path, std::optional<FileStamp> stamp) {
    m_history->clear();
    m_history->push(new ResetSetStep(*this, std::move(before), std::move(path), stamp));
}

void MainWindow::storeSetColor(int k) {
    ColorSet& set = m_state.colorSet;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    set.setColors[i] = m_state.mainColor.rgb;
    // The hue is needed before UpdateMainColor re-derives, so it is computed here from the RGB
    // just stored.
    m_state.mainColor.hsb = RgbToHsb(m_state.mainColor.rgb, &m_state.mainColor.hsbInt);
    set.setColorHue[i] = m_state.mainColor.hsb.x;
    UpdateMainColor(true);
    // Marked after the repaint; recordStep then records the change as a set-colour step.
    set.colorSetDirty = true;
}

void MainWindow::recallSetColor(int k) {
    m_state.mainColor.rgb = m_state.colorSet.setColors[static_cast<std::size_t>(k - 1)];
    UpdateMainColor(true);
}

void MainWindow::switchToComplement() {
    // This complement is the one from the last derive.
    m_state.mainColor.rgb = m_state.mainColor.complement;
    UpdateMainColor(true);
}

void MainWindow::runSchemeChecker() {
    // With no checker set, nothing runs, and openSchemeChecker still checks the flags and writes
    // the settings.
    if (m_schemeChecker)
        m_schemeChecker(*this);
}

bool MainWindow::exitAllowed() {
    if (!m_autoProxy)
        return true;
    // With the proxy set, the window only hides. askAndEnd then answers false, so a close event is
    // ignored and the window lives on.
    hide();
    return false;
}

bool MainWindow::askAndEnd(int result) {
    // The save questions come first; a cancelled save keeps the window open before the proxy is
    // looked at.
    if (!m_commands.askBeforeExit())
        return false;
    if (!exitAllowed())
        return false;
    m_ended = true;
    done(result);
    Q_EMIT ended();
    return true;
}

void MainWindow::endByAutomation() {
    // Ends without any question, so unsaved changes are not offered for saving here.
    m_ended = true;
    done(QDialog::Rejected);
    Q_EMIT ended();
}

void MainWindow::openHelp() {
    const QString path = findBesideProgram(m_state, QStringLiteral("Chromavo.pdf"));
    // Nothing happens when the manual is not found beside the program.
    if (path.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::showAboutBox() {
    if (m_aboutBox)
        m_aboutBox(this);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Built afresh each time; the undo and redo actions are the window's own, so their enabled
    // state carries over.
    QMenu menu(this);
    menu.addAction(m_undoAction);
    menu.addAction(m_redoAction);
    menu.addSeparator();
    connect(menu.addAction(kAboutItem), &QAction::triggered, this, [this] { showAboutBox(); });
    menu.addSeparator();
    connect(menu.addAction(kExportPaletteItem), &QAction::triggered, this, [this] { exportPalette(); });
    connect(menu.addAction(kImportPaletteItem), &QAction::triggered, this, [this] { importPalette(); });
    connect(menu.addAction(kPickFromScreenItem), &QAction::triggered, this, [this] { pickFromScreen(); });
    menu.exec(event->globalPos());
}

void MainWindow::pickFromScreen() {
    if (!m_screenPicker) {
        // Created and connected once; later picks reuse it, so the handler is never connected
        // twice.
        m_screenPicker = new ScreenPicker(this);
        connect(m_screenPicker, &ScreenPicker::finished, this, [this](ScreenPicker::Result result, QColor colour) {
            if (result == ScreenPicker::Result::Picked) {
                applyPickedColour({colour.red(), colour.green(), colour.blue()});
            } else if (result == ScreenPicker::Result::Unavailable) {
                m_prompts.tell(this, kCannotPickFromScreen);
            }
        });
    }
    m_screenPicker->start();
}

// As a typed web code: the 8-bit colour becomes the main colour, and the web code is written anew.
void MainWindow::applyPickedColour(const IntTriple& rgb) {
    recordStep<MainColourStep>(steps::kPicked, [this, &rgb] {
        m_state.mainColor.rgb = {static_cast<double>(rgb[0]), static_cast<double>(rgb[1]),
                                 static_cast<double>(rgb[2])};
        UpdateMainColor(true);
    });
}

void MainWindow::exportPalette() {
    const QString path =
        m_prompts.saveFileName(this, kPaletteFilter, QStringLiteral("gpl"), currentFileFolder(m_state));
    if (path.isEmpty())
        return;
    // The format follows the suffix, whatever its case; any other suffix, or none, writes GIMP's
    // format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    PaletteFormat format = PaletteFormat::Gpl;
    if (suffix == QLatin1String("css")) {
        format = PaletteFormat::Css;
    } else if (suffix == QLatin1String("hex") || suffix == QLatin1String("txt")) {
        format = PaletteFormat::Hex;
    } else if (suffix == QLatin1String("ase")) {
        format = PaletteFormat::Ase;
    }
    if (!saveFile(path, chromavo::exportPalette(m_state.colorSet, format))) {
        m_prompts.tell(this, messages::kCannotSave);
    }
}

void MainWindow::importPalette() {
    const QString path = m_prompts.openFileName(this, kPaletteFilter, currentFileFolder(m_state));
    if (path.isEmpty())
        return;
    const FileRead file = loadFile(path);
    // As with colour sets, a TooLarge file is not parsed and is told as no palette.
    if (!file.ok() && file.error != ReadError::TooLarge) {
        m_prompts.tell(this, messages::kCannotOpen);
        return;
    }
    const PaletteImport palette =
        file.ok() ? chromavo::importPalette(file.bytes, QFileInfo(path).fileName().toStdString())
                  : PaletteImport{};
    if (!file.ok() || !palette.ok()) {
        m_prompts.tell(this, kNotAPalette);
        return;
    }
    // Only the set colours change; the texts and the pages stay.
    const ColorSet colours = makePaletteColorSet(palette);
    // A set-colour step, so undo brings back the previous set colours and marks the set changed.
    recordStep<SetColourStep>(steps::kPaletteImport, [this, &colours] {
        m_state.colorSet.setColors = colours.setColors;
        m_state.colorSet.setColorHue = colours.setColorHue;
        m_state.colorSet.colorSetDirty = true;
        refreshView();
    });
    QStringList notes;
    // For example, a palette of 24 colours uses the first 10 and says so. The notes are told after
    // the step is recorded.
    if (palette.totalColors > static_cast<std::size_t>(kSetColorCount))
        notes << kFirstTenColours.arg(palette.totalColors);
    if (palette.approximate)
        notes << kApproximateColours;
    if (!notes.isEmpty())
        m_prompts.tell(this, notes.join(QLatin1Char('\n')));
}

void MainWindow::onOK() {
    // The result is not needed: when the user cancels, the window just stays.
    askAndEnd(QDialog::Accepted);
}

// Escape never cancels the window, and a close request comes through closeEvent.
void MainWindow::reject() {}

// The close box asks the same questions as 終了, so closing never drops unsaved work unasked.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Accepting lets the window close. Ignoring keeps it open after a cancelled save, or while a
    // proxy only hides it.
    if (askAndEnd(QDialog::Rejected)) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterOrEscapeFor(this, watched, event))
        return true;
    // The web-code field's own undo would take back single characters; the keys undo the colour instead.
    if (watched == m_webCode) {
        if (const HistoryKey key = historyKey(*event); key != HistoryKey::None) {
            // Accepting the shortcut override keeps the field's own undo shortcut from taking the
            // key. The key press that follows then runs the window's history.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
            } else if (key == HistoryKey::Undo) {
                m_history->undo();
            } else {
                m_history->redo();
            }
            // Both the override and the key press are consumed, so the field never sees them.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace chromavo
