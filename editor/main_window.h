#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "document/color_set_commands.h"
#include "editor/main_color.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace chromavo {

struct AppState;
class CaptureSlider;
class Prompts;
class Swatch;

// Store and recall buttons and swatch of each set colour 1..10.
struct SetColorControls {
    int storeId;
    int recallId;
    int swatchId;
};
inline constexpr std::array<SetColorControls, 10> kSetColorControls{{{1036, 1037, 1058},
                                                                     {1038, 1039, 1059},
                                                                     {1040, 1041, 1060},
                                                                     {1042, 1043, 1061},
                                                                     {1044, 1045, 1062},
                                                                     {1046, 1047, 1063},
                                                                     {1048, 1049, 1064},
                                                                     {1050, 1053, 1065},
                                                                     {1051, 1054, 1066},
                                                                     {1052, 1055, 1067}}};

// The main window: the main colour in four models, its complements, and the ten set colours.
class CMyDlg : public QDialog, public ColorSetHost {
    Q_OBJECT
public:
    // Runs the scheme checker modally over the main window.
    using SchemeCheckerRunner = std::function<void(CMyDlg&)>;

    CMyDlg(AppState& state, Prompts& prompts, QWidget* parent = nullptr);
    ~CMyDlg() override;

    // Everything that happens before the window is first shown.
    void OnInitDialog();

    // Derives every model from the main colour's RGB and writes labels, sliders and swatches; with
    // `rewriteWebCode` it also writes the web-code field, whose change rule rounds RGB to whole numbers.
    void UpdateMainColor(bool rewriteWebCode) override;

    void StoreSetColor(int k);
    void RecallSetColor(int k);
    void SwitchToComplement();

    // Brings the swatches and the file-name label up to date and repaints the window.
    void RefreshView() override;

    QWidget* hostWidget() override { return this; }
    void RunSchemeChecker() override;
    void setSchemeCheckerRunner(SchemeCheckerRunner runner) { m_schemeChecker = std::move(runner); }

    ColorSetCommands& commands() { return m_commands; }
    AppState& state() { return m_state; }
    Prompts& prompts() { return m_prompts; }

    // Whether the window may end now; with an automation object alive it only hides.
    bool ExitAllowed();
    // The automation object that keeps the program alive, or nullptr.
    void setAutoProxy(QObject* proxy) { m_autoProxy = proxy; }
    QObject* autoProxy() const { return m_autoProxy; }
    // Ends the window for good when the automation object's last holder let go.
    void EndByAutomation();
    bool hasEnded() const { return m_ended; }

    // 説明: opens the operating instructions with the desktop's viewer; nothing happens when they are
    // missing.
    void OpenHelp();
    void ShowAboutBox();
    // The set colours to and from palette files of other programs (GIMP, Inkscape, Krita; CSS; web codes).
    void ExportPalette();
    void ImportPalette();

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
    void OnSliderReleased(int index);
    void OnWebCodeChanged();
    void OnOK();
    // The questions of 終了 and then the end; false when the window stays.
    bool AskAndEnd(int result);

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
    // Changes of the web-code field caused by binding it at start are not acted on.
    bool m_binding = true;
    QObject* m_autoProxy = nullptr;
    bool m_ended = false;
};

}  // namespace chromavo
