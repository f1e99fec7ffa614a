#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "checker/page_history.h"
#include "colour/accessibility.h"
#include "colour/device_color.h"
#include "output/jpeg_writer.h"
#include "scheme/page_computation.h"

class QAction;
class QButtonGroup;
class QImage;
class QEventLoop;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace chromavo {

struct AppState;
class CaptureSlider;
class LegibilityPanel;
class Prompts;
class Swatch;

// Where a panel of `panel`'s size goes beside `window` on `screen` (all in screen co-ordinates): right of the
// window when there is room, else left of it, else against the screen's right edge, never beyond the screen.
QPoint placeBeside(const QSize& panel, const QRect& window, const QRect& screen);

// The scheme checker (配色の確認): one page of the colour set's schemes at a time.
class SchemeChecker : public QDialog {
    Q_OBJECT
public:
    SchemeChecker(AppState& state, Prompts& prompts, QWidget* parent = nullptr);
    ~SchemeChecker() override;

    // Opens the window on the current page and runs it until it is left; during a refresh run it only
    // normalises the pages and is never shown.
    void run();

    // Everything that happens before the window is shown.
    void onInitDialog();

    // Recomputes the page and brings every control up to date at once.
    void paintChecker();
    // The same without the paint, for a picture that is itself the one paint.
    void updateControls();

    // Shows page `page` (0-based) as turning to it does, painted at once; the run over the pages goes through
    // it.
    void showPage(int page);
    // The same without the paint: for a picture that is itself the page's one paint.
    void turnToPage(int page);

    // 画面保存: the window's picture as a JPEG file and on the clipboard. False when no file was written.
    bool saveWindowPicture();
    // 実行: shows every page from the one on display to the last, writing pictures and the report as ticked;
    // while it runs, the button stops it after the current page.
    void runSlideshow();
    bool runInProgress() const { return m_runInProgress; }
    // Sees every wait between the pages of a run (three seconds a page, a tenth of a second when the run
    // writes pictures or the report); while it is set, the run does not sleep through the waits.
    void setRunWaitObserver(std::function<void(int milliseconds)> observer) {
        m_waitObserver = std::move(observer);
    }

    // 色覚シミュレーション: every swatch and preview painted as seen with the deficiency, the caption naming
    // it; nothing for normal vision. Labels, pictures' names and the report keep the real values.
    void setVisionSimulation(std::optional<VisionDeficiency> simulation);
    std::optional<VisionDeficiency> visionSimulation() const { return m_simulation; }
    // 強さ, in tenths (the menu offers 1 to 10; 0 is normal vision); the simulation and the 見やすさ panel use it.
    void setSimulationSeverity(int tenths);
    int simulationSeverity() const { return m_severityTenths; }
    // 配色ブックをPDFで保存: the book of every page, in the notation and simulation on screen, where the save
    // dialog says. False when no file was written.
    bool saveSchemeBook();
    // 見やすさ: opens the panel beside the window, or raises it.
    LegibilityPanel* showLegibilityPanel();

    // The history of the pages: 元に戻す (Ctrl+Z) and やり直し (Ctrl+Y, Ctrl+Shift+Z), also in the context
    // menu with the step's name. It lives as long as the window.
    QUndoStack& history() { return *m_history; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // What a step brings back, shown on its page.
    void showSnapshot(const PageSnapshot& snapshot);

    CoordMode coordMode() const { return m_coordMode; }
    // The position chosen for fine adjustment, or kNoSlot.
    int adjustedSlot() const { return m_adjustedSlot; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    // One of the four text fields and the colour-set bytes it last showed.
    struct TextField {
        QLineEdit* edit = nullptr;
        QString shown;
        std::string bytes;
    };

    void connectHandlers();
    // Data exchange: controls to fields (with the page field's check; false when it fails) and back.
    bool readControls();
    // The four text fields' texts into their bytes (what cannot be written in code page 932 is not taken).
    void readTextFields();
    void writeControls();

    // Handlers, in the order of the window's event table.
    void onColorChosen(int slot);
    void onTextChanged();
    void onCoordModeChosen();
    void onAdjustSlotChosen();
    void onAdjustSliderReleased(int which);
    void onClearAdjustment();
    void onPageForward();
    void onPageBack();
    void onPageFieldChanged();
    void onOK();
    void onRunClicked();

    // Writes the picture as a JPEG file: during a run with JPG出力 under its page's name, otherwise where the
    // save dialog says. Answers whether a file was written.
    bool writeJpeg(const QImage& picture);
    void waitDuringRun(int milliseconds);
    void tellRunEnded(int notWritten);
    bool blocksInputDuringRun(QObject* watched, QEvent* event) const;

    template <class Act>
    void afterTextStep(Act&& act);
    // Runs `edit` on the page shown and keeps it as a step when the page changed.
    template <class Step, class Edit>
    void recordStep(const QString& name, Edit&& edit);
    // A text field took or lost the focus: the text typed in between is one step.
    void beginTextStep(int field);
    void endTextStep();
    void undoStep();
    void redoStep();

    void storePendingTexts();
    void storeTexts();
    void showTexts(bool setTexts, bool pageTexts);
    void setFieldText(TextField& field, const std::string& bytes);
    void writePageField(int number);
    void invalidate();
    void enableAdjustControls(bool enable);
    void applyView(const PageView& view);
    // A colour as the window paints it: as seen with the chosen simulation.
    DeviceColor seen(DeviceColor color) const;
    void showSimulation();
    void updateLegibilityPanel();

    AppState& m_state;
    Prompts& m_prompts;
    SchemeWork& m_work;

    // Window fields.
    int m_adjustedSlot = kNoSlot;
    CoordMode m_coordMode = CoordMode::Hsb;
    bool m_jpgOutput = false;
    bool m_dataOutput = false;
    int m_pageNumber = 1;
    bool m_runInProgress = false;
    std::array<TextField, 4> m_texts;  // set author, set title, page author, page title

    std::array<QComboBox*, 5> m_combos{};
    std::array<Swatch*, 5> m_previews{};
    std::array<QLabel*, 5> m_coordLabels{};
    std::array<QLabel*, 3> m_hueDifferenceLabels{};
    std::array<Swatch*, 10> m_setSwatches{};
    std::array<QLabel*, 10> m_hueLabels{};
    std::array<CaptureSlider*, 3> m_adjustSliders{};
    std::array<QLabel*, 3> m_adjustLabels{};
    QLineEdit* m_pageField = nullptr;
    QLabel* m_pageCountLabel = nullptr;
    QButtonGroup* m_adjustGroup = nullptr;
    QButtonGroup* m_coordGroup = nullptr;
    QCheckBox* m_jpgBox = nullptr;
    QCheckBox* m_dataBox = nullptr;
    QPushButton* m_runButton = nullptr;

    std::optional<VisionDeficiency> m_simulation;
    int m_severityTenths = 10;
    LegibilityPanel* m_legibilityPanel = nullptr;
    QString m_caption;

    std::function<void(int)> m_waitObserver;
    bool m_stopRequested = false;
    QEventLoop* m_runWait = nullptr;

    // While the window writes its controls through data exchange, their change handlers do nothing.
    bool m_exchanging = false;
    bool m_invalidated = false;
    // While a page is turned, updates of the controls wait for the one paint at the end.
    bool m_paintDeferred = false;

    QUndoStack* m_history = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    // The text field being edited and its page before the edit.
    int m_textField = -1;
    PageSnapshot m_textBefore;
};

}  // namespace chromavo
