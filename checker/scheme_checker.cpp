/*
 * Drives a modal window for checking a colour scheme set page by page. On each page the user picks
 * a set colour number for each slot, fine-tunes one chosen slot's hue, saturation and brightness,
 * and edits the set's and the page's author and title. Control values are read into members by
 * readControls and written back by writeControls. Page data lives in the shared AppState's
 * ColorSet, and recomputePage, applyView and updateControls turn it into what the controls show.
 * Each edit is recorded on a QUndoStack as before and after snapshots of the current page, and
 * typing in a text field forms its own step between focus in and focus out. The flags
 * m_exchanging, m_paintDeferred, m_invalidated and textsPending keep programmatic changes from
 * counting as edits and limit repaints. A run over the pages can save a JPEG picture of each page
 * and a data report.
 */
#include "checker/scheme_checker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>
#include <QToolTip>
#include <QValidator>
#include <utility>

#include "checker/legibility_panel.h"
#include "colour/device_color.h"
#include "document/cp932.h"
#include "output/report_writer.h"
#include "scheme/page_field.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "ui/file_access.h"
#include "ui/legibility_texts.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/scheme_book.h"
#include "ui/swatch.h"
#include "ui/undo_history.h"
#include "ui/window_picture.h"

namespace chromavo {

namespace {

namespace checker = ids::checker;

// The set's author and title, then the page's author and title.
constexpr std::array<int, 4> kTextIds{checker::kSetAuthor, checker::kSetTitle, checker::kPageAuthor,
                                      checker::kPageTitle};

// The controls that only work while a position is chosen for fine adjustment.
constexpr std::array<int, 10> kAdjustControlIds{checker::kClearButton,       checker::kAdjustSliders[0],
                                                checker::kAdjustSliders[1],  checker::kAdjustSliders[2],
                                                checker::kAdjustCaptions[0], checker::kAdjustCaptions[1],
                                                checker::kAdjustCaptions[2], checker::kAdjustLabels[0],
                                                checker::kAdjustLabels[1],   checker::kAdjustLabels[2]};

const QString kNotAnInteger = QStringLiteral("整数を入力してください。");
const QString kPageOutOfRange = QStringLiteral("0 から 101 までの整数を入力してください。");
const QString kNoSchemeData = QStringLiteral("配色データがありません。");
const QString kJpgDone = QStringLiteral("JPGファイルの出力が完了しました。");
const QString kJpgAndDataDone = QStringLiteral("JPGファイルと「配色データ」の出力が完了しました。");
const QString kDataDone = QStringLiteral("「配色データ」の出力が完了しました。");
const QString kJpegError = QStringLiteral("Error storing JPEG file");
const QString kPictureFilter = QStringLiteral("画像ファイル(*.jpg)");
const QString kSomeNotWritten = QStringLiteral("出力できなかったファイルがあります（%1 件）。");
const QString kJpgSubject = QStringLiteral("JPGファイルの出力");
const QString kJpgAndDataSubject = QStringLiteral("JPGファイルと「配色データ」の出力");
const QString kDataSubject = QStringLiteral("「配色データ」の出力");
const QString kCharactersLeftOut = QStringLiteral("保存できない文字を省きました。");
const QString kTextCut = QStringLiteral("254 バイトに入らない部分を省きました。");
const QString kRunCaption = QStringLiteral("実行");
// The wait after each page of a run: long enough to look at a page, short when files are written.
constexpr int kPlainWait = 3000;
constexpr int kOutputWait = 100;
const QString kStopCaption = QStringLiteral("停止");
const QString kSimulationMenu = QStringLiteral("色覚シミュレーション(&S)");
const QString kNormalVisionItem = QStringLiteral("通常(&N)");
const QString kSeverityMenu = QStringLiteral("強さ(&I)");
const QString kLegibilityItem = QStringLiteral("見やすさ(&V)...");
const QString kSchemeBookItem = QStringLiteral("配色ブックをPDFで保存(&B)...");
const QString kPdfFilter = QStringLiteral("PDFファイル(*.pdf)");
const QString kSimulationCaption = QStringLiteral("%1 — %2のシミュレーション（強さ %3）");

// The order of the simulation items that follow the normal-vision item in the context menu.
constexpr std::array<VisionDeficiency, 3> kSimulations{VisionDeficiency::Protan, VisionDeficiency::Deutan,
                                                       VisionDeficiency::Tritan};

}  // namespace

// Right of the window when the screen has room there, else left of it, else against the screen's right edge;
// never beyond the screen.
QPoint placeBeside(const QSize& panel, const QRect& window, const QRect& screen) {
    constexpr int kGap = 8;
    // Example: with the window's right edge at 799, x is 808; a 300-wide panel ends at 1108, so it
    // stays there on a screen whose right edge is 1919.
    int x = window.right() + 1 + kGap;
    if (x + panel.width() > screen.right() + 1) {
        // Example: with the window's right edge at 1700, x would be 1709 and the panel would end
        // past 1920, so it goes left; with the window's left edge at 200 that gives -108, off the
        // screen, so it goes against the right edge at 1620.
        x = window.left() - kGap - panel.width();
        if (x < screen.left())
            x = screen.right() + 1 - panel.width();
    }
    // A panel wider than the screen still starts at the screen's left edge.
    x = std::max(x, screen.left());
    // The lowest top that keeps the panel on screen; a panel taller than the screen gets the
    // screen's top, so its top bar stays reachable.
    const int lowest = std::max(screen.top(), screen.bottom() + 1 - panel.height());
    const int y = std::clamp(window.top(), screen.top(), lowest);
    return {x, y};
}

namespace {

// The simulation's name in the menu, with its first letter as the access key: &P型（1型）.
QString simulationItem(VisionDeficiency type) {
    return u'&' + legibility::visionName(type);
}

// Accepts only what code page 932 holds as itself, at most 254 bytes of it, so that what is shown is saved.
// Input methods often type look-alikes that Windows maps on its own; they become the characters the file can
// hold, visibly. Typed or pasted text that does not fit keeps what fits, cut between characters, and leaves
// out what code page 932 cannot hold; the field's tooltip says so for a few seconds.
class Cp932Validator : public QValidator {
public:
    // The validator is parented to its edit, so it lives as long as the edit, and m_edit is used
    // only for the tooltip note.
    explicit Cp932Validator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        // Each pair maps the first code unit to the second before encoding, so the text kept and
        // shown is the one that was saved.
        static const std::pair<char16_t, char16_t> kLookAlikes[] = {
            {0x301C, 0xFF5E}, {0x2212, 0xFF0D}, {0x2014, 0x2015}, {0x2016, 0x2225},
            {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}};
        for (const auto& [from, to] : kLookAlikes)
            input.replace(QChar(from), QChar(to));
        // An empty optional means some character has no code page 932 form.
        const std::optional<std::string> bytes = utf8ToCp932(input.toStdString());
        if (bytes && bytes->size() <= kMaxTextBytes) {
            // m_accepted is what the next call compares against to find what was inserted.
            m_accepted = input;
            return Acceptable;
        }
        // The edit has already changed its text when it asks, so the text before is the last one accepted.
        // What lies between the common start and end of the two is what was typed or pasted.
        const qsizetype shorter = std::min(input.size(), m_accepted.size());
        // Example: accepted "abc" and input "abXYc" give prefix 2, then suffix 1 (the matching
        // 'c'), so the inserted part is "XY".
        qsizetype prefix = 0;
        while (prefix < shorter && input[prefix] == m_accepted[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The bound shorter - prefix keeps prefix and suffix from overlapping when characters
        // repeat, as in "aa" becoming "aaa".
        while (suffix < shorter - prefix &&
               input[input.size() - 1 - suffix] == m_accepted[m_accepted.size() - 1 - suffix])
            ++suffix;
        // Never split a surrogate pair at either end of the inserted part.
        if (prefix > 0 && input[prefix - 1].isHighSurrogate())
            --prefix;
        if (suffix > 0 && input[input.size() - suffix].isLowSurrogate())
            --suffix;
        const QString head = input.left(prefix);
        const QString tail = input.right(suffix);
        // If the untouched text around the insertion cannot be stored either, the whole change is
        // refused.
        const std::optional<std::string> kept = utf8ToCp932(QString(head + tail).toStdString());
        if (!kept || kept->size() > kMaxTextBytes)
            return Invalid;

        std::size_t room = kMaxTextBytes - kept->size();
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        QString fitted;
        bool unsupported = false;
        bool tooLong = false;
        // Characters are tried one at a time: one with no encoding is skipped and the loop goes
        // on, while the first one that does not fit ends the loop. Example: with 3 bytes of room,
        // "ab" followed by a two-byte character keeps only "ab".
        for (qsizetype i = 0; i < inserted.size() && !tooLong; ++i) {
            QString character(inserted[i]);
            // A high surrogate is joined with the next unit so a pair is encoded as one character;
            // a lone one at the end is tried by itself.
            if (inserted[i].isHighSurrogate() && i + 1 < inserted.size())
                character += inserted[++i];
            const std::optional<std::string> encoded = utf8ToCp932(character.toStdString());
            if (!encoded) {
                unsupported = true;
            } else if (encoded->size() > room) {
                tooLong = true;
            } else {
                room -= encoded->size();
                fitted += character;
            }
        }
        input = head + fitted + tail;
        // The cursor lands just after the kept part of the insertion.
        pos = static_cast<int>(head.size() + fitted.size());
        m_accepted = input;
        // Reached only when something was changed, so the note explains why the field differs from
        // what was typed.
        tellWhatWasLeftOut(unsupported, tooLong);
        return Acceptable;
    }

private:
    void tellWhatWasLeftOut(bool unsupported, bool tooLong) const {
        QStringList notes;
        if (unsupported)
            notes << kCharactersLeftOut;
        if (tooLong)
            notes << kTextCut;
        const QString note = notes.join(QLatin1Char('\n'));
        // The note stays as the tooltip, so hovering shows it again until the timer clears it.
        m_edit->setToolTip(note);
        QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), note, m_edit, QRect(),
                           kNoteMilliseconds);
        // The timer uses the edit as its context, so it is dropped if the edit is destroyed; a
        // newer note set meanwhile is left in place.
        QTimer::singleShot(kNoteMilliseconds, m_edit, [edit = m_edit, note] {
            if (edit->toolTip() == note)
                edit->setToolTip(QString());
        });
    }

    static constexpr int kNoteMilliseconds = 4000;
    QLineEdit* m_edit;
    // Mutable because QValidator::validate is const yet must remember the last accepted text.
    mutable QString m_accepted;
};

// A text of the colour set as the edit shows it; bytes that are not code page 932 show as '?'.
QString showBytes(const std::string& bytes) {
    QString text = QString::fromStdString(cp932ToUtf8Lossy(bytes));
    // The lossy conversion marks undecodable bytes with U+FFFD; the edit shows '?' in their place.
    text.replace(QChar(0xFFFD), QLatin1Char('?'));
    return text;
}

// A Japanese input method often types full-width digits (０–９); the page field reads them as digits.
QString halfWidthDigits(QString text) {
    for (QChar& c : text) {
        // Example: U+FF11 is 0xFF10 + 1, so it becomes '1'; all other characters pass through
        // unchanged.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    }
    return text;
}

std::size_t index(int i) {
    // Turns int slot, page and field numbers into array indices; there is no range check.
    return static_cast<std::size_t>(i);
}

}  // namespace

SchemeChecker::SchemeChecker(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_work(state.schemeWork) {
    // The controls come into being here, so every controlById lookup below has to follow this
    // call.
    buildDialog(this, schemeCheckerTemplate());

    for (std::size_t p = 0; p < kSlotCount; ++p) {
        m_combos[p] = controlById<QComboBox>(this, checker::kColourCombos[p]);
        m_previews[p] = controlById<Swatch>(this, checker::kPreviews[p]);
        m_coordLabels[p] = controlById<QLabel>(this, checker::kCoordinateLabels[p]);
    }
    for (std::size_t i = 0; i < m_adjustSliders.size(); ++i) {
        m_hueDifferenceLabels[i] = controlById<QLabel>(this, checker::kHueDifferences[i]);
        m_adjustSliders[i] = controlById<CaptureSlider>(this, checker::kAdjustSliders[i]);
        m_adjustLabels[i] = controlById<QLabel>(this, checker::kAdjustLabels[i]);
    }
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        m_setSwatches[i] = controlById<Swatch>(this, checker::kSetSwatches[i]);
        m_hueLabels[i] = controlById<QLabel>(this, checker::kHueLabels[i]);
    }
    // Fields 0 to 3 follow kTextIds; storeTexts and showTexts rely on this order.
    for (std::size_t i = 0; i < 4; ++i) {
        m_texts[i].edit = controlById<QLineEdit>(this, kTextIds[i]);
        m_texts[i].edit->setValidator(new Cp932Validator(m_texts[i].edit));
    }
    m_pageField = controlById<QLineEdit>(this, checker::kPageField);
    m_pageCountLabel = controlById<QLabel>(this, checker::kPageCount);
    m_adjustGroup = buttonGroupById(this, checker::kAdjustGroup);
    m_coordGroup = buttonGroupById(this, checker::kNotationGroup);
    m_jpgBox = controlById<QCheckBox>(this, checker::kJpgBox);
    m_dataBox = controlById<QCheckBox>(this, checker::kDataBox);
    m_runButton = controlById<QPushButton>(this, checker::kRunButton);
    // The plain caption, kept so showSimulation can rebuild the title without stacking suffixes.
    m_caption = windowTitle();

    m_history = new QUndoStack(this);
    const HistoryActions actions = addHistoryActions(this, *m_history);
    m_undoAction = actions.undo;
    m_redoAction = actions.redo;
    // The actions go through undoStep and redoStep rather than straight to the stack, so a text
    // still being typed becomes a step first.
    connect(m_undoAction, &QAction::triggered, this, [this] { undoStep(); });
    connect(m_redoAction, &QAction::triggered, this, [this] { redoStep(); });

    // An application-wide filter sees events aimed at child widgets and other windows before they
    // arrive; the destructor removes it.
    qApp->installEventFilter(this);
    connectHandlers();
}

SchemeChecker::~SchemeChecker() {
    qApp->removeEventFilter(this);
}

void SchemeChecker::connectHandlers() {
    for (std::size_t p = 0; p < kSlotCount; ++p) {
        // QComboBox::activated is emitted only for the user's choice, so updateControls setting
        // the index does not record a step.
        connect(m_combos[p], &QComboBox::activated, this, [this, p] { onColorChosen(static_cast<int>(p)); });
    }
    for (TextField& field : m_texts) {
        connect(field.edit, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
    }
    connect(m_coordGroup, &QButtonGroup::idClicked, this, [this] { onCoordModeChosen(); });
    connect(m_adjustGroup, &QButtonGroup::idClicked, this, [this] { onAdjustSlotChosen(); });
    for (std::size_t i = 0; i < m_adjustSliders.size(); ++i) {
        // The fine adjustment is applied and recorded on captureReleased, not on each value
        // change.
        connect(m_adjustSliders[i], &CaptureSlider::captureReleased, this,
                [this, i] { onAdjustSliderReleased(static_cast<int>(i)); });
    }
    connect(controlById<QPushButton>(this, checker::kClearButton), &QPushButton::clicked, this,
            [this] { onClearAdjustment(); });
    connect(controlById<QPushButton>(this, checker::kPageForward), &QPushButton::clicked, this,
            [this] { onPageForward(); });
    connect(controlById<QPushButton>(this, checker::kPageBack), &QPushButton::clicked, this,
            [this] { onPageBack(); });
    connect(m_pageField, &QLineEdit::textChanged, this, [this] { onPageFieldChanged(); });
    connect(controlById<QPushButton>(this, checker::kLeaveButton), &QPushButton::clicked, this,
            [this] { onOK(); });
    connect(controlById<QPushButton>(this, checker::kSavePicture), &QPushButton::clicked, this,
            [this] { saveWindowPicture(); });
    connect(m_runButton, &QPushButton::clicked, this, [this] { onRunClicked(); });
    // The check boxes only update m_jpgOutput and m_dataOutput, which are read when a run starts.
    connect(m_jpgBox, &QCheckBox::clicked, this, [this] { readControls(); });
    connect(m_dataBox, &QCheckBox::clicked, this, [this] { readControls(); });
}

void SchemeChecker::run() {
    // In a refresh run onInitDialog normalises the pages and leaves through onOK, so the window is
    // never shown modally.
    onInitDialog();
    if (!m_state.colorSet.schemeRefreshRun)
        exec();
}

void SchemeChecker::onInitDialog() {
    ColorSet& set = m_state.colorSet;
    // Pushes the member values into the controls while m_exchanging is set, so their change
    // handlers ignore the updates.
    writeControls();

    m_work.shownColors.fill(0);
    m_state.textsPending = false;

    for (QComboBox* combo : m_combos) {
        combo->clear();
        // Item n has index n, so a combo's index is the colour number; 0 means no colour.
        for (int n = 0; n <= kSetColorCount; ++n)
            combo->addItem(QString::number(n));
        combo->setCurrentIndex(0);
    }
    // The hue slider holds the stored hue shift; the other two hold twice the adjusted saturation
    // and brightness, so 0 to 200 covers 0 to 100.
    m_adjustSliders[0]->setRange(-50, 50);
    m_adjustSliders[1]->setRange(0, 200);
    m_adjustSliders[2]->setRange(0, 200);
    for (CaptureSlider* slider : m_adjustSliders) {
        slider->setPageStep(1);
        slider->setValue(0);
    }
    // Button 0 of the position group means no position chosen.
    m_adjustGroup->button(0)->setChecked(true);
    m_coordGroup->button(0)->setChecked(true);
    m_jpgBox->setChecked(false);
    m_dataBox->setChecked(false);
    m_runInProgress = false;
    enableAdjustControls(false);
    m_work.clear();

    showTexts(true, true);
    controlById<QLabel>(this, checker::kPageCaption)->setText(QStringLiteral("表示中/全ページ"));

    // Re-derive every page's adjustments against the present set colours.
    set.schemeEdited = false;
    normalisePages(set, m_work);
    // normalisePages sets schemeEdited when it changes something; the later steps would also set
    // it, so its value is restored at the end.
    const bool edited = set.schemeEdited;
    m_pageNumber = set.currentPage + 1;

    if (set.schemeRefreshRun)
        onOK();

    // writePageField runs the page field's handler even when the text is unchanged, which shows
    // that page's texts.
    writePageField(set.currentPage + 1);
    applyView(recomputePage(set, m_work, m_adjustedSlot, m_coordMode));
    set.schemeEdited = edited;
}

bool SchemeChecker::readControls() {
    // The group's buttons are 非選択, then one a position.
    const int adjusted = m_adjustGroup->checkedId();
    // Example: id 0 gives kNoSlot and id 3 gives slot 2.
    m_adjustedSlot = adjusted >= 1 ? adjusted - 1 : kNoSlot;
    readTextFields();
    const int notation = m_coordGroup->checkedId();
    // With no button checked, the notation falls back to HSB.
    m_coordMode = notation >= 0 ? static_cast<CoordMode>(notation) : CoordMode::Hsb;
    m_jpgOutput = m_jpgBox->isChecked();
    m_dataOutput = m_dataBox->isChecked();

    const PageFieldValue page = readPageField(halfWidthDigits(m_pageField->text()).toStdString());
    // A non-integer leaves m_pageNumber as it was; an out-of-range number is stored but still
    // warned about. Only a valid number returns true, and otherwise the field gets the focus with
    // its text selected.
    if (page.status == PageFieldStatus::NotInteger) {
        m_prompts.tell(this, kNotAnInteger);
    } else {
        m_pageNumber = page.number;
        if (page.status == PageFieldStatus::Valid)
            return true;
        m_prompts.tell(this, kPageOutOfRange, Prompts::Icon::Warning);
    }
    m_pageField->setFocus();
    m_pageField->selectAll();
    return false;
}

void SchemeChecker::readTextFields() {
    for (TextField& field : m_texts) {
        const QString text = field.edit->text();
        // Only a text that differs from the one last shown is encoded again, and text that cannot
        // be encoded leaves bytes and shown unchanged.
        if (text != field.shown) {
            const std::optional<std::string> bytes = utf8ToCp932(text.toStdString());
            if (bytes) {
                field.bytes = cutText(*bytes);
                field.shown = text;
            }
        }
    }
}

void SchemeChecker::writeControls() {
    m_exchanging = true;
    // QButtonGroup::button returns null for an id with no button, and then nothing is checked.
    if (QAbstractButton* b = m_adjustGroup->button(m_adjustedSlot + 1))
        b->setChecked(true);
    for (TextField& field : m_texts) {
        if (field.edit->text() != field.shown)
            field.edit->setText(field.shown);
    }
    if (QAbstractButton* b = m_coordGroup->button(static_cast<int>(m_coordMode)))
        b->setChecked(true);
    m_jpgBox->setChecked(m_jpgOutput);
    m_dataBox->setChecked(m_dataOutput);
    m_pageField->setText(QString::number(m_pageNumber));
    m_exchanging = false;
}

void SchemeChecker::onColorChosen(int slot) {
    ColorSet& set = m_state.colorSet;
    const int v = m_combos[index(slot)]->currentIndex();
    // The page one past the last has no colours yet; choosing one there adds the page, and the
    // step is named for that.
    const QString name =
        set.currentPage == set.pageCount ? steps::pageAdded(set.currentPage + 1) : steps::colourChoice(slot, v);
    recordStep<ColourChoiceStep>(name, [&] {
        m_work.shownColors[index(slot)] = v;
        set.pages[index(set.currentPage)].slotColor[index(slot)] = v;
        // The count grows only on the first choice made on the new page, since the page then lies
        // inside the set.
        if (set.currentPage == set.pageCount)
            ++set.pageCount;
    });
    set.schemeEdited = true;
    paintChecker();
}

// Text typed so far is a step of its own, ahead of what `act` does; typing in the same field goes on after it.
template <class Act>
void SchemeChecker::afterTextStep(Act&& act) {
    // Read before endTextStep resets m_textField to -1.
    const int field = m_textField;
    endTextStep();
    act();
    // The same field starts a new step with a new before-snapshot, so later typing is not merged
    // with act's change.
    if (field >= 0)
        beginTextStep(field);
}

template <class Step, class Edit>
void SchemeChecker::recordStep(const QString& name, Edit&& edit) {
    afterTextStep([&] {
        const ColorSet& set = m_state.colorSet;
        // Takes the snapshot inside afterTextStep, after typing has been stored, so the step holds
        // only what edit changes.
        PageSnapshot before = takePageSnapshot(set, set.currentPage);
        edit();
        // The after-snapshot uses before.page, so both sides describe the same page.
        PageSnapshot after = takePageSnapshot(set, before.page);
        // An edit that changes nothing adds no step; QUndoStack::push also calls the new step's
        // redo at once.
        if (after != before)
            m_history->push(new Step(*this, name, std::move(before), std::move(after)));
    });
}

void SchemeChecker::beginTextStep(int field) {
    // Pending typing is stored first, so the before-snapshot already holds it.
    storePendingTexts();
    m_textField = field;
    m_textBefore = takePageSnapshot(m_state.colorSet, m_state.colorSet.currentPage);
}

void SchemeChecker::endTextStep() {
    if (m_textField < 0)
        return;
    // Resetting the field first makes any nested call return early.
    const int field = std::exchange(m_textField, -1);
    // The edits are read and stored into the set before the after-snapshot, so the step holds the
    // typed text.
    readTextFields();
    storePendingTexts();
    PageSnapshot after = takePageSnapshot(m_state.colorSet, m_textBefore.page);
    if (after != m_textBefore)
        m_history->push(new TextStep(*this, steps::text(field), std::move(m_textBefore), std::move(after)));
}

// A text being typed becomes a step of its own first, so that the keys take back the latest change.
void SchemeChecker::undoStep() {
    afterTextStep([this] { m_history->undo(); });
}

void SchemeChecker::redoStep() {
    afterTextStep([this] { m_history->redo(); });
}

void SchemeChecker::showSnapshot(const PageSnapshot& shown) {
    ColorSet& set = m_state.colorSet;
    // A snapshot holds one page, the page count and the set's two texts, and only these are
    // restored.
    set.pages[index(shown.page)] = shown.content;
    set.pageCount = shown.pageCount;
    set.setAuthor = shown.setAuthor;
    set.setTitle = shown.setTitle;
    set.currentPage = shown.page;
    set.schemeEdited = true;
    // The fields take the restored texts before the page is turned, which stores what they show.
    showTexts(true, true);
    // The fields now match the set, so there is nothing left to store.
    m_state.textsPending = false;
    showPage(shown.page);
}

void SchemeChecker::onTextChanged() {
    // Calls from writeControls are ignored; those from setFieldText are not, so restored texts
    // also mark the set edited.
    if (m_exchanging)
        return;
    readControls();
    m_state.colorSet.schemeEdited = true;
    // Typed text reaches the set only when it is stored: on a page turn, OK, close, run start or
    // book save.
    m_state.textsPending = true;
}

void SchemeChecker::onCoordModeChosen() {
    readControls();
    // invalidate folds several changes into one repaint.
    invalidate();
}

void SchemeChecker::onAdjustSlotChosen() {
    readControls();
    if (m_adjustedSlot == kNoSlot) {
        enableAdjustControls(false);
    } else {
        enableAdjustControls(true);
        const std::size_t p = index(m_adjustedSlot);
        const ColorSet& set = m_state.colorSet;
        // Example: a hue shift of 12.5 becomes 13 and -12.5 becomes -13; a saturation of 37.3 sets
        // the slider to 75.
        m_adjustSliders[0]->setValue(RoundHalfAway(set.pages[index(set.currentPage)].fineAdjust[p].x));
        m_adjustSliders[1]->setValue(RoundHalfAway(2 * m_work.adjustedHsb[p].y));
        m_adjustSliders[2]->setValue(RoundHalfAway(2 * m_work.adjustedHsb[p].z));
    }
    paintChecker();
}

void SchemeChecker::onAdjustSliderReleased(int which) {
    if (m_adjustedSlot == kNoSlot)
        return;
    ColorSet& set = m_state.colorSet;
    const int slot = m_adjustedSlot;
    // Slider 0 is hue, 1 is saturation and 2 is brightness.
    const int v = m_adjustSliders[index(which)]->value();
    recordStep<FineAdjustStep>(steps::fineAdjust(slot, which), [&] {
        if (which == 0)
            applyHueShift(set, slot, v);
        if (which == 1)
            applySaturation(set, m_work, slot, v);
        if (which == 2)
            applyBrightness(set, m_work, slot, v);
    });
    set.schemeEdited = true;
    invalidate();
}

void SchemeChecker::onClearAdjustment() {
    if (m_adjustedSlot == kNoSlot)
        return;
    ColorSet& set = m_state.colorSet;
    recordStep<ClearAdjustStep>(steps::clearAdjust(m_adjustedSlot), [&] {
        // The default FineAdjust replaces the chosen slot's adjustment on the current page.
        set.pages[index(set.currentPage)].fineAdjust[index(m_adjustedSlot)] = FineAdjust{};
    });
    set.schemeEdited = true;
    invalidate();
}

void SchemeChecker::onPageForward() {
    const ColorSet& set = m_state.colorSet;
    int n = set.currentPage + 1;
    // Example: on page index 3 of 4 pages, n becomes 4, the page one past the last, where a new
    // page can be started; from there n stays at 4.
    if (n >= kMaxPages)
        n = set.currentPage;
    if (n >= set.pageCount)
        n = set.pageCount;
    showPage(n);
}

void SchemeChecker::onPageBack() {
    int n = m_state.colorSet.currentPage - 1;
    // Going back from the first page stays on it.
    if (n < 0)
        n = 0;
    showPage(n);
}

// The page-forward and page-back steps with the page given; the run over the pages uses it too.
void SchemeChecker::showPage(int page) {
    turnToPage(page);
    // repaint paints at once, so during a run each page is on screen before its picture is taken.
    repaint();
}

void SchemeChecker::turnToPage(int page) {
    // Writing the page field and the texts updates the controls more than once; the page is painted once, by
    // the caller.
    const bool deferred = m_paintDeferred;
    // The paintChecker calls made while the fields are written only update the controls.
    m_paintDeferred = true;
    ColorSet& set = m_state.colorSet;
    // Writing the fields runs onTextChanged, which marks the set edited; a page turn is not an
    // edit, so the flag is restored.
    const bool edited = set.schemeEdited;
    // Typing on the page being left is stored before currentPage changes.
    storePendingTexts();
    set.currentPage = page;
    writePageField(page + 1);
    // The set's texts are the same on every page, so only the page texts are rewritten.
    showTexts(false, true);
    updateControls();
    set.schemeEdited = edited;
    // The field writes above set textsPending through onTextChanged, although the fields now match
    // the set.
    m_state.textsPending = false;
    // The earlier value is restored, so a nested turn does not end an outer deferral.
    m_paintDeferred = deferred;
}

void SchemeChecker::onPageFieldChanged() {
    if (m_exchanging)
        return;
    ColorSet& set = m_state.colorSet;
    const bool edited = set.schemeEdited;
    readControls();
    // Text typed on the page being left is kept with it.
    storePendingTexts();
    // A number past the reachable pages is replaced with the reachable one and written back under
    // m_exchanging.
    const int reachable = reachablePageNumber(m_pageNumber, set.pageCount);
    if (reachable != m_pageNumber) {
        m_pageNumber = reachable;
        writeControls();
    }
    // The field counts pages from 1, while currentPage counts from 0.
    set.currentPage = m_pageNumber - 1;
    showTexts(true, true);
    paintChecker();
    // Showing the texts runs onTextChanged; turning pages alone does not count as an edit.
    set.schemeEdited = edited;
}

void SchemeChecker::onOK() {
    if (m_state.textsPending)
        storeTexts();
    // An invalid page number keeps the window open.
    if (!readControls())
        return;
    done(QDialog::Accepted);
}

// The close box keeps typed text as 起動画面 does.
void SchemeChecker::closeEvent(QCloseEvent* event) {
    // Closing during a run is refused, so the run's loop and waits are not cut off.
    if (m_runInProgress) {
        event->ignore();
        return;
    }
    if (m_state.textsPending)
        storeTexts();
    done(QDialog::Rejected);
    event->accept();
}

// Escape never closes the window.
void SchemeChecker::reject() {}

bool SchemeChecker::eventFilter(QObject* watched, QEvent* event) {
    // During a run most input to this window is swallowed before anything else sees it.
    if (blocksInputDuringRun(watched, event))
        return true;
    if (isEnterOrEscapeFor(this, watched, event))
        return true;
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        QLineEdit* edit = m_texts[i].edit;
        if (watched != edit)
            continue;
        // Focus entering a text field starts its text step, and focus leaving ends it.
        if (event->type() == QEvent::FocusIn) {
            beginTextStep(static_cast<int>(i));
        } else if (event->type() == QEvent::FocusOut) {
            endTextStep();
        } else if (const HistoryKey key = historyKey(*event); key != HistoryKey::None) {
            // The field takes back its own typing first; once it has nothing left, the keys go to the
            // window's history. The keys reach the field as key presses, not as the window's shortcuts.
            if (event->type() == QEvent::ShortcutOverride) {
                // Accepting ShortcutOverride makes Qt deliver the key to the field as a key press,
                // so the filter sees it below.
                event->accept();
                return true;
            }
            const bool undo = key == HistoryKey::Undo;
            // While the field can still undo or redo its own typing, break lets the key go on to
            // the field.
            if (undo ? edit->isUndoAvailable() : edit->isRedoAvailable())
                break;
            if (undo) {
                undoStep();
            } else {
                redoStep();
            }
            return true;
        }
    }
    // Shift+F10 opens the context menu as the menu key does, where the focus is.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            auto* widget = static_cast<QWidget*>(watched);
            // The menu opens at the centre of the focused widget, since a keyboard menu has no
            // mouse position.
            const QPoint inside = widget->rect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, inside, widget->mapToGlobal(inside));
            QApplication::sendEvent(widget, &menuEvent);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SchemeChecker::contextMenuEvent(QContextMenuEvent* event) {
    // No menu during a run, so nothing can change the page being captured.
    if (m_runInProgress)
        return;
    QMenu menu(this);
    menu.addAction(m_undoAction);
    menu.addAction(m_redoAction);
    menu.addSeparator();
    QMenu* simulation = menu.addMenu(kSimulationMenu);
    // The group is parented to the menu and is exclusive by default, so one item stays checked and
    // the group goes away with the menu.
    auto* simulationGroup = new QActionGroup(&menu);
    auto addSimulation = [&](const QString& item, std::optional<VisionDeficiency> type) {
        QAction* action = simulation->addAction(item);
        action->setCheckable(true);
        // A nullopt type matches no simulation, so the normal item is checked when none is active.
        action->setChecked(m_simulation == type);
        simulationGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, type] { setVisionSimulation(type); });
    };
    addSimulation(kNormalVisionItem, std::nullopt);
    for (const VisionDeficiency type : kSimulations)
        addSimulation(simulationItem(type), type);

    QMenu* severity = menu.addMenu(kSeverityMenu);
    auto* severityGroup = new QActionGroup(&menu);
    for (int tenths = 1; tenths <= 10; ++tenths) {
        // The tenth's digit is the access key: 7 for 0.7, 0 for 1.0.
        QString item = QString::fromStdString(formatSeverity(tenths));
        // The ampersand goes before the last character, making the tenth's digit the access key.
        item.insert(item.size() - 1, u'&');
        QAction* action = severity->addAction(item);
        action->setCheckable(true);
        action->setChecked(tenths == m_severityTenths);
        severityGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, tenths] { setSimulationSeverity(tenths); });
    }
    menu.addSeparator();
    connect(menu.addAction(kLegibilityItem), &QAction::triggered, this, [this] { showLegibilityPanel(); });
    menu.addSeparator();
    connect(menu.addAction(kSchemeBookItem), &QAction::triggered, this, [this] { saveSchemeBook(); });
    // exec blocks until an item is chosen; the actions and their connections end with the menu.
    menu.exec(event->globalPos());
}

void SchemeChecker::setVisionSimulation(std::optional<VisionDeficiency> simulation) {
    m_simulation = simulation;
    showSimulation();
}

void SchemeChecker::setSimulationSeverity(int tenths) {
    // Out-of-range values are clamped to 0–10.
    m_severityTenths = std::clamp(tenths, 0, 10);
    showSimulation();
}

void SchemeChecker::showSimulation() {
    // The title is always rebuilt from the saved plain caption, so switching simulations does not
    // add suffixes.
    setWindowTitle(m_simulation ? kSimulationCaption.arg(m_caption, legibility::visionName(*m_simulation),
                                                         QString::fromStdString(formatSeverity(m_severityTenths)))
                                : m_caption);
    paintChecker();
}

DeviceColor SchemeChecker::seen(DeviceColor color) const {
    // Applied to every set swatch and slot preview; with no simulation the colour is unchanged.
    if (!m_simulation)
        return color;
    return packDeviceColor(
        simulateVision({deviceRed(color), deviceGreen(color), deviceBlue(color)}, *m_simulation, m_severityTenths));
}

LegibilityPanel* SchemeChecker::showLegibilityPanel() {
    // The panel is created once and kept; it is placed only when first created, so a later move by
    // the user stays.
    const bool opening = !m_legibilityPanel;
    if (opening)
        m_legibilityPanel = new LegibilityPanel(this);
    updateLegibilityPanel();
    if (opening) {
        m_legibilityPanel->adjustSize();
        const QScreen* display = screen();
        m_legibilityPanel->move(
            placeBeside(m_legibilityPanel->frameGeometry().size(), frameGeometry(),
                        display ? display->availableGeometry() : QRect(QPoint(0, 0), frameGeometry().size())));
    }
    m_legibilityPanel->show();
    m_legibilityPanel->raise();
    return m_legibilityPanel;
}

void SchemeChecker::updateLegibilityPanel() {
    // Called on every updateControls; it does nothing until the panel has been opened.
    if (!m_legibilityPanel)
        return;
    const ColorSet& set = m_state.colorSet;
    m_legibilityPanel->showPage(set.currentPage + 1, shownColours(m_work), m_severityTenths, m_simulation);
}

bool SchemeChecker::saveSchemeBook() {
    // Text typed on the page shown belongs in the book.
    storePendingTexts();
    const QString path = m_prompts.saveFileName(this, kPdfFilter, QStringLiteral("pdf"), currentFileFolder(m_state));
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty())
        return false;
    BookOptions options;
    options.notation = m_coordMode;
    options.simulation = m_simulation;
    options.severityTenths = m_severityTenths;
    // The wait cursor is restored before any message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QByteArray> pdf = makeSchemeBook(m_state.colorSet, options);
    const bool written =
        pdf && saveFile(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
    QApplication::restoreOverrideCursor();
    if (!written)
        m_prompts.tell(this, messages::kCannotSave);
    return written;
}

// Leaving the window closes its panel; the simulation is not kept.
void SchemeChecker::done(int result) {
    // Closing the panel here covers OK, the close box and a refresh run alike.
    if (m_legibilityPanel)
        m_legibilityPanel->close();
    QDialog::done(result);
}

void SchemeChecker::paintChecker() {
    updateControls();
    // While painting is deferred, only the controls are updated, and the caller paints once.
    if (!m_paintDeferred)
        repaint();
}

void SchemeChecker::updateControls() {
    ColorSet& set = m_state.colorSet;
    // recomputePage refreshes m_work from the set, and the previews below read m_work.adjustedRgb.
    applyView(recomputePage(set, m_work, m_adjustedSlot, m_coordMode));
    m_pageCountLabel->setText(QString::fromStdString(formatPageCount(set.pageCount)));
    // When the set is edited, the texts are stored and then shown again from the set's stored
    // bytes.
    if (set.schemeEdited) {
        storeTexts();
        showTexts(true, true);
    }
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        m_setSwatches[i]->setColor(seen(truncatedDeviceColor(set.setColors[i])));
        m_hueLabels[i]->setText(QString::fromStdString(formatHueLabel(set.setColorHue[i])));
    }
    // With no pages, the page index goes back to 0 and every slot shows colour 0.
    if (set.pageCount == 0) {
        m_work.shownColors.fill(0);
        set.currentPage = 0;
    } else {
        const SchemePage& page = set.pages[index(set.currentPage)];
        for (std::size_t p = 0; p < kSlotCount; ++p)
            m_work.shownColors[p] = usableColorNumber(page.slotColor[p]);
    }
    for (std::size_t p = 0; p < kSlotCount; ++p) {
        const int number = m_work.shownColors[p];
        m_combos[p]->setCurrentIndex(number);
        // A slot whose colour number is 0 shows DeviceColor{0}.
        m_previews[p]->setColor(seen(number >= 1 ? truncatedDeviceColor(m_work.adjustedRgb[p]) : DeviceColor{0}));
    }
    updateLegibilityPanel();
}

void SchemeChecker::applyView(const PageView& view) {
    for (std::size_t p = 0; p < kSlotCount; ++p)
        m_coordLabels[p]->setText(QString::fromStdString(view.coordinateLabels[p]));
    for (std::size_t i = 0; i < m_adjustSliders.size(); ++i) {
        m_hueDifferenceLabels[i]->setText(
            QString::fromStdString(formatHueDifference(view.hueDifferences[i])));
    }
    // The sliders and value labels are updated only when a position is chosen.
    if (!view.hasSelection)
        return;
    m_adjustSliders[0]->setValue(view.hueSlider);
    m_adjustSliders[1]->setValue(view.saturationSlider);
    m_adjustSliders[2]->setValue(view.brightnessSlider);
    for (std::size_t i = 0; i < m_adjustSliders.size(); ++i) {
        m_adjustLabels[i]->setText(QString::fromStdString(formatAdjustValue(view.adjustLabels[i])));
    }
}

void SchemeChecker::storePendingTexts() {
    if (!m_state.textsPending)
        return;
    storeTexts();
    m_state.textsPending = false;
}

void SchemeChecker::storeTexts() {
    ColorSet& set = m_state.colorSet;
    SchemePage& page = set.pages[index(set.currentPage)];
    // The set's texts go to the set, and the page texts go to the current page only.
    set.setAuthor = cutText(m_texts[0].bytes);
    set.setTitle = cutText(m_texts[1].bytes);
    page.pageAuthor = cutText(m_texts[2].bytes);
    page.pageTitle = cutText(m_texts[3].bytes);
}

void SchemeChecker::showTexts(bool setTexts, bool pageTexts) {
    const ColorSet& set = m_state.colorSet;
    const SchemePage& page = set.pages[index(set.currentPage)];
    if (setTexts) {
        setFieldText(m_texts[0], set.setAuthor);
        setFieldText(m_texts[1], set.setTitle);
    }
    if (pageTexts) {
        setFieldText(m_texts[2], page.pageAuthor);
        setFieldText(m_texts[3], page.pageTitle);
    }
}

void SchemeChecker::setFieldText(TextField& field, const std::string& bytes) {
    const QString text = showBytes(bytes);
    // shown is set before setText, so the change handler's readTextFields finds nothing new and
    // keeps these bytes; bytes shown as '?' therefore survive until the user edits that field.
    field.bytes = bytes;
    field.shown = text;
    // The edit's change handler runs as for typing.
    if (field.edit->text() != text)
        field.edit->setText(text);
}

// Writing the page field runs its rule, also when the text stays the same.
void SchemeChecker::writePageField(int number) {
    const QString text = QString::number(number);
    // QLineEdit::setText emits textChanged only when the text changes, so an unchanged text calls
    // the handler directly.
    if (m_pageField->text() == text) {
        onPageFieldChanged();
    } else {
        m_pageField->setText(text);
    }
}

void SchemeChecker::invalidate() {
    // Several calls before the event loop runs give a single paint, made after the current event
    // is handled.
    if (m_invalidated)
        return;
    m_invalidated = true;
    QTimer::singleShot(0, this, [this] {
        m_invalidated = false;
        paintChecker();
    });
}

// While a run goes on, only its button takes input; the other controls keep their look for the pictures.
bool SchemeChecker::blocksInputDuringRun(QObject* watched, QEvent* event) const {
    if (!m_runInProgress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The run button still takes input, so Stop keeps working.
    if (widget->window() != this || widget == m_runButton)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

bool SchemeChecker::saveWindowPicture() {
    // A picture taken during a run shows the button as it reads outside a run.
    const QString caption = m_runButton->text();
    // The caption is switched back right after the capture, so the window the user sees is
    // unchanged.
    m_runButton->setText(kRunCaption);
    const QImage picture = captureWindow(this);
    m_runButton->setText(caption);
    const bool written = writeJpeg(picture);
    // The picture goes to the clipboard even when no file is written or the save is cancelled.
    QApplication::clipboard()->setImage(picture);
    return written;
}

bool SchemeChecker::writeJpeg(const QImage& picture) {
    QString path;
    // During a run the path comes from the output folder and page number with no prompt; outside a
    // run the user picks it.
    if (m_runInProgress && m_jpgOutput) {
        path = runPicturePath(m_state.outputFolder, m_state.colorSet.currentPage + 1);
    } else if (!m_runInProgress) {
        path =
            m_prompts.saveFileName(this, kPictureFilter, QStringLiteral("jpg"), currentFileFolder(m_state));
        if (path.isEmpty())
            return false;
    } else {
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writeJpegFile(path, picture);
    QApplication::restoreOverrideCursor();
    if (written)
        return true;
    m_prompts.tell(this, kJpegError);
    return false;
}

void SchemeChecker::onRunClicked() {
    if (m_runInProgress) {
        m_stopRequested = true;
        // Quitting the local loop ends the current wait at once, and the loop stops before the
        // next page.
        if (m_runWait)
            m_runWait->quit();
        return;
    }
    runSlideshow();
}

void SchemeChecker::runSlideshow() {
    ColorSet& set = m_state.colorSet;
    int delay = kPlainWait;
    // A run only shows pages; the edited flag is restored at the end, since page turns and stored
    // texts would otherwise set it.
    const bool edited = set.schemeEdited;
    if (set.pageCount == 0) {
        m_prompts.tell(this, kNoSchemeData);
        return;
    }
    // The run starts on the page shown, not page 1, and returns to it afterwards.
    const int start = set.currentPage;
    if (m_jpgOutput || m_dataOutput)
        delay = kOutputWait;

    std::optional<ReportWriter> report;
    QString reportPath;
    if (m_dataOutput) {
        reportPath = m_state.outputFolder + QString::fromStdString(ReportWriter::fileName(m_coordMode));
        // The report path is checked before anything runs, so an unwritable folder stops the run
        // before it starts.
        if (!canWriteFile(reportPath)) {
            m_prompts.tell(this, messages::kCannotSave);
            return;
        }
        report.emplace(m_coordMode);
    }
    m_runInProgress = true;
    m_stopRequested = false;
    m_runButton->setText(kStopCaption);
    // Typed texts are stored before the header, so the report holds them.
    storePendingTexts();
    if (report)
        report->writeHeader(set);

    int notWritten = 0;
    // The loop ends after the last page or on Stop, checked before each page.
    for (int i = start; i < set.pageCount && !m_stopRequested; ++i) {
        showPage(i);
        if (m_jpgOutput && !saveWindowPicture())
            ++notWritten;
        if (report)
            report->writePage(set, i, m_work);
        waitDuringRun(delay);
    }
    const bool stopped = m_stopRequested;
    // A stopped run still saves the report with the pages done so far.
    if (report && !saveFile(reportPath, report->bytes()))
        ++notWritten;

    m_runInProgress = false;
    m_stopRequested = false;
    m_runButton->setText(kRunCaption);
    showPage(start);
    // A run stopped with all files written shows no message; tellRunEnded also stays silent when
    // no output was chosen.
    if (notWritten > 0 || !stopped)
        tellRunEnded(notWritten);
    set.schemeEdited = edited;
}

// The end of a run that wrote files: done, or how many files could not be written. A folder other than the
// program's (an installed copy writes into the user's data folder) is named, so the user finds the files.
void SchemeChecker::tellRunEnded(int notWritten) {
    QString done;
    QString subject;
    if (m_jpgOutput && m_dataOutput) {
        done = kJpgAndDataDone;
        subject = kJpgAndDataSubject;
    } else if (m_jpgOutput) {
        done = kJpgDone;
        subject = kJpgSubject;
    } else if (m_dataOutput) {
        done = kDataDone;
        subject = kDataSubject;
    } else {
        return;
    }
    // Example: 2 failed pictures give the count line, then the subject, then the folder.
    const QString& folder = m_state.outputFolder;
    if (notWritten > 0) {
        m_prompts.tell(
            this, kSomeNotWritten.arg(notWritten) + QLatin1Char('\n') + subject + QLatin1Char('\n') + folder);
    } else if (folder != m_state.programFolder) {
        m_prompts.tell(this, done + QLatin1Char('\n') + folder);
    } else {
        m_prompts.tell(this, done);
    }
}

// The window stays painted while it waits, and the stop button ends the wait at once.
void SchemeChecker::waitDuringRun(int milliseconds) {
    if (m_stopRequested)
        return;
    // With an observer set, it is told the wait and the wait shrinks to 0, but the loop below
    // still runs once.
    if (m_waitObserver) {
        m_waitObserver(milliseconds);
        milliseconds = 0;
    }
    // The local loop keeps painting and lets the Stop click through, while the filter blocks all
    // other input to the window.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // m_runWait lets onRunClicked quit this loop; it is cleared when the loop returns.
    m_runWait = &loop;
    loop.exec();
    m_runWait = nullptr;
}

void SchemeChecker::enableAdjustControls(bool enable) {
    for (int id : kAdjustControlIds) {
        // An id with no control is skipped.
        if (QWidget* w = controlById<QWidget>(this, id))
            w->setEnabled(enable);
    }
}

}  // namespace chromavo
