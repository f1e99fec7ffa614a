#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "colour/main_color.h"
#include "editor/color_set_commands.h"
#include "editor/main_history.h"
#include "resources/control_ids.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace chromavo {

struct AppState;
class CaptureSlider;
class Prompts;
class ScreenPicker;
class Swatch;

// The slider and the value label of each channel, in the order of kMainChannels.
struct ChannelControls {
    int sliderId;
    int labelId;
};
inline constexpr std::array<ChannelControls, 12> kChannelControls{{
    {ids::main::kRedSlider, ids::main::kRedLabel},
    {ids::main::kGreenSlider, ids::main::kGreenLabel},
    {ids::main::kBlueSlider, ids::main::kBlueLabel},
    {ids::main::kHueSlider, ids::main::kHueLabel},
    {ids::main::kSaturationSlider, ids::main::kSaturationLabel},
    {ids::main::kBrightnessSlider, ids::main::kBrightnessLabel},
    {ids::main::kYSlider, ids::main::kYLabel},
    {ids::main::kUSlider, ids::main::kULabel},
    {ids::main::kVSlider, ids::main::kVLabel},
    {ids::main::kLSlider, ids::main::kLLabel},
    {ids::main::kASlider, ids::main::kALabel},
    {ids::main::kLabBSlider, ids::main::kLabBLabel},
}};

// The main window: the main colour in four models, its complements, and the ten set colours.
class MainWindow : public QDialog, public ColorSetHost {
    Q_OBJECT
public:
    // Runs the scheme checker modally over the main window; the application provides it.
    using SchemeCheckerRunner = std::function<void(MainWindow&)>;
    // Shows the about box over the main window; the application provides it.
    using AboutBoxRunner = std::function<void(QWidget*)>;

    MainWindow(AppState& state, Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Everything that happens before the window is first shown.
    void onInitDialog();

    // Derives every model from the main colour's RGB and writes labels, sliders and swatches; with
    // `rewriteWebCode` it also writes the web-code field, whose change rule rounds RGB to whole numbers.
    void UpdateMainColor(bool rewriteWebCode) override;

    void storeSetColor(int k);
    void recallSetColor(int k);
    void switchToComplement();

    // Brings the swatches and the file-name label up to date and repaints the window.
    void refreshView() override;

    QWidget* hostWidget() override { return this; }
    void runSchemeChecker() override;
    void setSchemeCheckerRunner(SchemeCheckerRunner runner) { m_schemeChecker = std::move(runner); }
    void setAboutBoxRunner(AboutBoxRunner runner) { m_aboutBox = std::move(runner); }

    ColorSetCommands& commands() { return m_commands; }
    AppState& state() { return m_state; }
    Prompts& prompts() { return m_prompts; }

    // Whether the window may end now; with an automation object alive it only hides.
    bool exitAllowed();
    // The automation object that keeps the program alive, or nullptr.
    void setAutoProxy(QObject* proxy) { m_autoProxy = proxy; }
    QObject* autoProxy() const { return m_autoProxy; }
    // Ends the window for good when the automation object's last holder let go.
    void endByAutomation();
    bool hasEnded() const { return m_ended; }

    // 説明: opens the operating instructions with the desktop's viewer; nothing happens when they are
    // missing.
    void openHelp();
    void showAboutBox();
    // The set colours to and from palette files of other programs (GIMP, Inkscape, Krita; CSS; web codes).
    void exportPalette();
    void importPalette();
    // 画面から色を取得: a colour from the screen becomes the main colour; nothing changes when it is
    // cancelled, and a message says when the desktop offers no way to pick.
    void pickFromScreen();
    void applyPickedColour(const IntTriple& rgb);

    // The history of the set colours and the main colour: 元に戻す (Ctrl+Z) and やり直し (Ctrl+Y,
    // Ctrl+Shift+Z), also in the context menu with the step's name.
    QUndoStack& history() { return *m_history; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // What a step brings back: the set colours and the main colour as in `snapshot`; with
    // `setColoursChanged` the set counts as changed.
    void showSnapshot(const MainSnapshot& snapshot, bool setColoursChanged);
    // Undoing and redoing 記憶の初期化.
    void showRestoredSet(const ColorSet& set, const QString& path, const std::optional<FileStamp>& stamp);
    void showResetSet();
    void colorSetLoaded() override;
    void colorSetReset(ColorSet before, QString path, std::optional<FileStamp> stamp) override;

Q_SIGNALS:
    // The window has ended for good (not only hidden).
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void connectHandlers();
    void onSliderReleased(int index);
    void onWebCodeChanged();
    void onOK();
    // The questions of 終了 and then the end; false when the window stays.
    bool askAndEnd(int result);
    MainSnapshot snapshot() const;
    // Runs `edit` and, when it changed the set colours or the main colour, keeps it as a step. Edits made
    // while a step is recorded, undone or redone (the web-code field rewritten) are part of that step.
    template <class Step, class Edit>
    void recordStep(const QString& name, Edit&& edit);

    AppState& m_state;
    Prompts& m_prompts;
    std::array<CaptureSlider*, 12> m_sliders{};
    std::array<QLabel*, 12> m_valueLabels{};
    std::array<Swatch*, 10> m_setSwatches{};
    QLabel* m_complementLabel = nullptr;
    QLabel* m_darkComplementLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLineEdit* m_webCode = nullptr;
    Swatch* m_mainSwatch = nullptr;
    Swatch* m_complementSwatch = nullptr;
    Swatch* m_darkComplementSwatch = nullptr;
    ColorSetCommands m_commands;
    SchemeCheckerRunner m_schemeChecker;
    AboutBoxRunner m_aboutBox;
    // Changes of the web-code field caused by binding it at start are not acted on.
    bool m_binding = true;
    QObject* m_autoProxy = nullptr;
    ScreenPicker* m_screenPicker = nullptr;
    bool m_ended = false;
    QUndoStack* m_history = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    bool m_inStep = false;
};

}  // namespace chromavo
