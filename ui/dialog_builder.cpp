/*
 * Builds Qt dialogs from dialog templates, placing each control at positions given in dialog units
 * and converting them to pixels with the dialog font's metrics. buildDialog walks the template's
 * controls in order and makes each widget through makeControl. It records every control that has
 * an id in a ControlIndex child object stored as a dialog property, then sets each control's
 * geometry and focus policy. controlWidget reads that index back, or searches the dialog's direct
 * children by decimal name for a dialog built otherwise; buttonGroupById finds a radio group by
 * the name it got when its first button was made.
 */
#include "ui/dialog_builder.h"

#include <QButtonGroup>
#include <QHash>
#include <QVariant>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/capture_slider.h"
#include "ui/swatch.h"

namespace chromavo {

namespace {

// Name of the dynamic property on the dialog that holds its ControlIndex; buildDialog sets it and
// controlWidget reads it.
constexpr char kIndexProperty[] = "chromavoControlIndex";

// The builder's index of a dialog's controls by id, so that a window finds its hundred controls without
// searching its children a hundred times.
class ControlIndex : public QObject {
public:
    // Parented to the dialog, so the index is destroyed with it and needs no separate owner.
    explicit ControlIndex(QObject* dialog) : QObject(dialog) {}
    // Each id maps to its widget; controls whose id is kNoId are never inserted.
    QHash<int, QWidget*> controls;
};

// Radio groups are named from the id of the radio that started them, so buildDialog and
// buttonGroupById agree on the name.
QString groupName(int firstId) {
    return QStringLiteral("group%1").arg(firstId);
}

// Windows' MulDiv: the product divided, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so that large values do not overflow before the division.
    // Example: 7 × 13 / 4 gives product 91, plus half 2 gives 93, divided by 4 gives 23 (22.75
    // rounded); for −7 the product −91 minus 2 gives −93, and truncating division gives −23.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

QString caption(const ControlTemplate& c) {
    return QString::fromUtf8(c.caption);
}

QWidget* makeLabel(QDialog* dialog, const ControlTemplate& c) {
    auto* label = new QLabel(dialog);
    // Plain text, so a caption holding markup characters is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption(c));
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    if (c.style & kAlignCenter)
        align = Qt::AlignCenter;
    // Tested after the centre flag, so a style with both flags is right-aligned.
    if (c.style & kAlignRight)
        align = Qt::AlignRight | Qt::AlignTop;
    label->setAlignment(align);
    // A sunken frame takes precedence over a plain border when both flags are set.
    if (c.style & kSunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (c.style & kBorder) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

QWidget* makeControl(QDialog* dialog, const ControlTemplate& c, QButtonGroup*& radioGroup) {
    // Any control other than a radio ends the current run of radios, so the next radio starts a
    // new button group.
    if (c.kind != ControlKind::Radio)
        radioGroup = nullptr;
    switch (c.kind) {
        case ControlKind::PushButton: {
            auto* button = new QPushButton(caption(c), dialog);
            // Auto-default is off so that focusing a button never makes it the default; only a
            // control with kDefault is.
            button->setAutoDefault(false);
            button->setDefault(c.style & kDefault);
            return button;
        }
        case ControlKind::Label:
            return makeLabel(dialog, c);
        case ControlKind::Swatch:
            return new Swatch(dialog);
        case ControlKind::Slider:
            return new CaptureSlider(dialog);
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(dialog);
            if (c.style & kAlignCenter)
                edit->setAlignment(Qt::AlignCenter);
            return edit;
        }
        case ControlKind::GroupBox: {
            auto* box = new QGroupBox(caption(c), dialog);
            // The caption sits on the frame line near its left end, as a dialog's group box does, so that a
            // caption as wide as the box is not cut.
            box->setStyleSheet(QStringLiteral(
                "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 2px; padding: 0 1px; }"));
            return box;
        }
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(caption(c), dialog);
            // A radio starts a new group when no run is open or when it carries kGroupStart;
            // otherwise it joins the group of the radio before it.
            if (!radioGroup || (c.style & kGroupStart)) {
                radioGroup = new QButtonGroup(dialog);
                radioGroup->setObjectName(groupName(c.id));
            }
            // The button's id in its group is its position in the run, counted from 0: the third
            // radio of a group gets id 2.
            radioGroup->addButton(radio, radioGroup->buttons().size());
            return radio;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(caption(c), dialog);
        case ControlKind::ComboBox:
            return new QComboBox(dialog);
        case ControlKind::Icon:
            return new QLabel(dialog);
    }
    return nullptr;
}

}  // namespace

QFont dialogFont() {
    // Families are tried in list order, so the first one installed is used; the size is fixed at 9
    // points.
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    font.setPointSize(9);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average width of the 52 letters, rounded to nearest: an advance of 312 pixels gives (312 +
    // 26) / 52 = 6.
    m_baseX = (metrics.horizontalAdvance(letters) + 26) / 52;
    m_baseY = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
    // Four horizontal dialog units per average character: with a base of 6, 10 units become 15
    // pixels.
    return mulDiv(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const {
    // Eight vertical units per font height: with a height of 16, 12 units become 24 pixels.
    return mulDiv(units, m_baseY, 8);
}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
    const int left = toPixelsX(x);
    const int top = toPixelsY(y);
    // Width and height are differences of converted edges rather than converted on their own, so
    // controls whose template edges meet also meet in pixels despite rounding. Example with base
    // 6: x = 1 and width 1 give left 2 and right edge mulDiv(2, 6, 4) = 3, so a width of 1.
    return QRect(left, top, toPixelsX(x + width) - left, toPixelsY(y + height) - top);
}

bool isEnterOrEscapeFor(const QWidget* window, QObject* watched, QEvent* event) {
    // Only key presses on widgets count; other events and non-widget objects are left to their
    // usual handling.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // The key must go to a widget inside `window` itself, so key presses in other windows are not
    // caught.
    if (static_cast<QWidget*>(watched)->window() != window)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

void buildDialog(QDialog* dialog, const DialogTemplate& t) {
    // A fixed-size dialog frame with title, system menu and close button, and no minimise or
    // maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    const QFont font = dialogFont();
    dialog->setFont(font);
    const DialogUnits units(font);
    dialog->setWindowTitle(QString::fromUtf8(t.caption));
    // The template's width and height are in dialog units, converted with the same font the
    // controls use.
    dialog->setFixedSize(units.toPixelsX(t.width), units.toPixelsY(t.height));

    QButtonGroup* radioGroup = nullptr;
    QList<QWidget*> groupBoxes;
    auto* index = new ControlIndex(dialog);
    // The index is stored as a QObject pointer so that controlWidget can recover it by dynamic
    // cast.
    dialog->setProperty(kIndexProperty, QVariant::fromValue<QObject*>(index));
    // Controls are created in template order, which Qt's default focus chain follows, so the
    // template order becomes the tab order.
    for (const ControlTemplate& c : t.controls) {
        QWidget* control = makeControl(dialog, c, radioGroup);
        if (c.id != kNoId) {
            control->setObjectName(QString::number(c.id));
            index->controls.insert(c.id, control);
        }
        // An icon without an id gets this fixed name so it can still be found by name.
        if (c.id == kNoId && c.kind == ControlKind::Icon)
            control->setObjectName(QStringLiteral("icon"));
        QRect rect = units.toPixels(c.x, c.y, c.width, c.height);
        // A combo box keeps its own preferred height; the template's height is not used for it.
        if (c.kind == ControlKind::ComboBox)
            rect.setHeight(control->sizeHint().height());
        control->setGeometry(rect);
        const bool focusable = c.kind == ControlKind::PushButton || c.kind == ControlKind::Slider ||
                               c.kind == ControlKind::Edit || c.kind == ControlKind::Radio ||
                               c.kind == ControlKind::CheckBox || c.kind == ControlKind::ComboBox;
        // Only input controls get a focus policy; kNoTabStop leaves them focusable by click but
        // skipped by Tab.
        if (focusable)
            control->setFocusPolicy((c.style & kNoTabStop) ? Qt::ClickFocus : Qt::StrongFocus);
        if (c.kind == ControlKind::GroupBox)
            groupBoxes.append(control);
    }
    // Group boxes only frame the controls drawn over them.
    for (QWidget* box : groupBoxes)
        box->lower();
}

QWidget* controlWidget(const QWidget* dialog, int id) {
    // Only a dialog built by buildDialog holds a ControlIndex; the cast yields null for anything
    // else in the property, and value() answers nullptr for an id not in the index.
    if (const auto* index = dynamic_cast<const ControlIndex*>(dialog->property(kIndexProperty).value<QObject*>()))
        return index->controls.value(id);
    // Other dialogs are searched by the decimal name, among direct children only.
    return dialog->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

QButtonGroup* buttonGroupById(const QWidget* dialog, int firstId) {
    // Found by the name groupName gave the group when its first radio was made.
    return dialog->findChild<QButtonGroup*>(groupName(firstId), Qt::FindDirectChildrenOnly);
}

}  // namespace chromavo
