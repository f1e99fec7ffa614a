#pragma once

#include <span>

namespace chromavo {

// A control of a dialog template; positions and sizes are in dialog units.
enum class ControlKind {
    PushButton,
    Label,   // static text
    Swatch,  // black frame that the window fills with a colour
    Slider,  // horizontal trackbar without ticks
    Edit,    // single-line edit
    GroupBox,
    Radio,
    CheckBox,
    ComboBox,  // drop-down list
    Icon,
};

// Style bits of a control, combined with |.
inline constexpr unsigned kStyleNone = 0;
inline constexpr unsigned kAlignCenter = 1u << 0;  // centred horizontally and vertically
inline constexpr unsigned kAlignRight = 1u << 1;
inline constexpr unsigned kBorder = 1u << 2;
inline constexpr unsigned kSunken = 1u << 3;
inline constexpr unsigned kGroupStart = 1u << 4;  // begins a radio group or a control group
inline constexpr unsigned kNoTabStop = 1u << 5;
inline constexpr unsigned kNoPrefix = 1u << 6;  // '&' is shown as it is
inline constexpr unsigned kDefault = 1u << 7;   // the default push button

inline constexpr int kNoId = -1;

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* caption;  // UTF-8
    int x, y, width, height;
    unsigned style;
};

struct DialogTemplate {
    int id;
    const char* caption;  // UTF-8
    int width, height;
    std::span<const ControlTemplate> controls;  // in tab order
};

const DialogTemplate& mainWindowTemplate();     // 102
const DialogTemplate& schemeCheckerTemplate();  // 103
const DialogTemplate& aboutBoxTemplate();       // 100

}  // namespace chromavo
