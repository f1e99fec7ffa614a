/*
 * Describes the main window as a constant table of controls in tab order, which mainWindowTemplate
 * hands out by reference. Each entry with an id takes it from control_ids, so the window and the
 * tests find controls by name; static captions carry kNoId and are never looked up. The twelve
 * sliders come first, then the value labels, swatches and buttons, so tab moves through the
 * channels before reaching any button. The Web code edit is marked kNoTabStop and is skipped by
 * tab, and kGroupStart on the first store button and the first recall button begins a new control
 * group for each row.
 */
#include "resources/dialog_template.h"

#include "resources/control_ids.h"

namespace chromavo {

using namespace ids;

namespace {

// The main window (主色と補色の確認), in tab order: the twelve sliders, then the buttons; statics between
// them.
constexpr ControlTemplate kMainWindowControls[] = {
    {main::kRedSlider, ControlKind::Slider, "", 98, 9, 40, 13, kBorder},
    {main::kGreenSlider, ControlKind::Slider, "", 186, 9, 40, 13, kBorder},
    {main::kBlueSlider, ControlKind::Slider, "", 273, 9, 40, 13, kBorder},
    {main::kHueSlider, ControlKind::Slider, "", 98, 165, 40, 13, kBorder},
    {main::kSaturationSlider, ControlKind::Slider, "", 186, 165, 40, 13, kBorder},
    {main::kBrightnessSlider, ControlKind::Slider, "", 274, 165, 40, 13, kBorder},
    {main::kYSlider, ControlKind::Slider, "", 9, 43, 40, 13, kBorder},
    {main::kUSlider, ControlKind::Slider, "", 9, 86, 40, 13, kBorder},
    {main::kVSlider, ControlKind::Slider, "", 9, 127, 40, 13, kBorder},
    {main::kLSlider, ControlKind::Slider, "", 322, 42, 40, 13, kBorder},
    {main::kASlider, ControlKind::Slider, "", 322, 85, 40, 13, kBorder},
    {main::kLabBSlider, ControlKind::Slider, "", 322, 126, 40, 13, kBorder},
    {kNoId, ControlKind::Label, "RGB調整用", 8, 11, 41, 11, kStyleNone},
    {kNoId, ControlKind::Label, "YUV調整用", 8, 31, 41, 11, kStyleNone},
    {kNoId, ControlKind::Label, "HSB調整用", 7, 169, 38, 11, kStyleNone},
    {kNoId, ControlKind::Label, "Lab調整用", 321, 27, 40, 11, kStyleNone},
    {kNoId, ControlKind::Label, "R :", 54, 7, 12, 17, kAlignCenter},
    {main::kRedLabel, ControlKind::Label, "", 65, 9, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "G :", 138, 7, 12, 17, kAlignCenter},
    {main::kGreenLabel, ControlKind::Label, "", 151, 9, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "B :", 226, 7, 12, 17, kAlignCenter},
    {main::kBlueLabel, ControlKind::Label, "", 239, 9, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "H :", 55, 163, 12, 17, kAlignCenter},
    {main::kHueLabel, ControlKind::Label, "", 66, 165, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "S :", 141, 163, 12, 17, kAlignCenter},
    {main::kSaturationLabel, ControlKind::Label, "", 153, 165, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "B :", 229, 163, 12, 17, kAlignCenter},
    {main::kBrightnessLabel, ControlKind::Label, "", 241, 165, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "Y :", 6, 58, 12, 17, kAlignCenter},
    {main::kYLabel, ControlKind::Label, "", 18, 61, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "U :", 6, 101, 12, 17, kAlignCenter},
    {main::kULabel, ControlKind::Label, "", 18, 104, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "V :", 6, 142, 12, 17, kAlignCenter},
    {main::kVLabel, ControlKind::Label, "", 18, 145, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "L :", 320, 58, 12, 17, kAlignCenter},
    {main::kLLabel, ControlKind::Label, "", 332, 60, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "a :", 320, 101, 12, 17, kAlignCenter},
    {main::kALabel, ControlKind::Label, "", 332, 103, 31, 13, kAlignCenter},
    {kNoId, ControlKind::Label, "b :", 320, 142, 12, 17, kAlignCenter},
    {main::kLabBLabel, ControlKind::Label, "", 333, 145, 31, 13, kAlignCenter},
    {main::kMainSwatch, ControlKind::Swatch, "", 53, 29, 265, 130, kStyleNone},
    {kNoId, ControlKind::Label, "補色", 6, 183, 33, 20, kAlignCenter},
    {main::kComplementLabel, ControlKind::Label, "", 46, 183, 76, 20, kAlignCenter},
    {main::kComplementSwatch, ControlKind::Swatch, "", 126, 183, 95, 41, kStyleNone},
    {kNoId, ControlKind::Label, "補色 暗", 6, 205, 33, 20, kAlignCenter},
    {main::kDarkComplementLabel, ControlKind::Label, "", 46, 205, 76, 20, kAlignCenter},
    {main::kDarkComplementSwatch, ControlKind::Swatch, "", 222, 183, 95, 41, kStyleNone},
    {main::kSwitchButton, ControlKind::PushButton, "主色切替", 322, 163, 40, 18, kStyleNone},
    {main::kHelpButton, ControlKind::PushButton, "説明", 322, 185, 40, 18, kStyleNone},
    {main::kSaveButton, ControlKind::PushButton, "色セットの保存", 299, 238, 63, 19, kStyleNone},
    {main::kLoadButton, ControlKind::PushButton, "色セットの読込", 299, 281, 63, 19, kStyleNone},
    {kNoId, ControlKind::Label, "主色を記憶", 26, 264, 35, 8, kAlignCenter},
    {main::kStoreButtons[0], ControlKind::PushButton, "1", 65, 262, 19, 12, kGroupStart},
    {main::kStoreButtons[1], ControlKind::PushButton, "2", 86, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[2], ControlKind::PushButton, "3", 106, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[3], ControlKind::PushButton, "4", 127, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[4], ControlKind::PushButton, "5", 149, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[5], ControlKind::PushButton, "6", 170, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[6], ControlKind::PushButton, "7", 191, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[7], ControlKind::PushButton, "8", 213, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[8], ControlKind::PushButton, "9", 234, 262, 19, 12, kStyleNone},
    {main::kStoreButtons[9], ControlKind::PushButton, "10", 254, 262, 19, 12, kStyleNone},
    {kNoId, ControlKind::Label, "主色を呼出", 26, 277, 35, 8, kAlignCenter},
    {main::kRecallButtons[0], ControlKind::PushButton, "1", 65, 275, 19, 12, kGroupStart},
    {main::kRecallButtons[1], ControlKind::PushButton, "2", 86, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[2], ControlKind::PushButton, "3", 106, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[3], ControlKind::PushButton, "4", 127, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[4], ControlKind::PushButton, "5", 149, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[5], ControlKind::PushButton, "6", 170, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[6], ControlKind::PushButton, "7", 191, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[7], ControlKind::PushButton, "8", 213, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[8], ControlKind::PushButton, "9", 234, 275, 19, 12, kStyleNone},
    {main::kRecallButtons[9], ControlKind::PushButton, "10", 254, 275, 19, 12, kStyleNone},
    {main::kExitButton, ControlKind::PushButton, "終了", 322, 207, 40, 18, kStyleNone},
    {main::kSaveComplementButton, ControlKind::PushButton, "補色セットの保存", 299, 260, 63, 19, kStyleNone},
    {main::kResetButton, ControlKind::PushButton, "記\n憶\nの\n初\n期\n化", 7, 239, 18, 62, kStyleNone},
    {main::kSchemeCheckerButton, ControlKind::PushButton, "配\n色\nの\n確\n認", 277, 239, 18, 62, kStyleNone},
    {kNoId, ControlKind::Label, "Webコード入力", 299, 1, 69, 8, kAlignRight},
    {main::kWebCode, ControlKind::Edit, "", 323, 10, 40, 14, kBorder | kNoTabStop},
    {kNoId, ControlKind::GroupBox, "主色の記憶と色セット保存", 4, 230, 363, 75, kStyleNone},
    {kNoId, ControlKind::Label, "ファイル名", 26, 249, 35, 8, kAlignCenter},
    {main::kFileLabel, ControlKind::Label, "", 65, 246, 208, 15, kBorder | kAlignCenter},
    {kNoId, ControlKind::Label, "記憶色", 26, 291, 35, 8, kAlignCenter},
    {main::kSetSwatches[0], ControlKind::Swatch, "", 65, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[1], ControlKind::Swatch, "", 86, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[2], ControlKind::Swatch, "", 106, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[3], ControlKind::Swatch, "", 127, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[4], ControlKind::Swatch, "", 149, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[5], ControlKind::Swatch, "", 170, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[6], ControlKind::Swatch, "", 191, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[7], ControlKind::Swatch, "", 213, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[8], ControlKind::Swatch, "", 234, 289, 19, 12, kStyleNone},
    {main::kSetSwatches[9], ControlKind::Swatch, "", 254, 289, 19, 12, kStyleNone},
};

// Width 371 and height 307 dialog units hold the furthest control edges: x 368 of the Web code
// caption and y 305 of the group box. The main swatch, at x 53..318 and y 29..159, is framed by
// the slider groups, with RGB above at y 9, HSB below at y 165, YUV at x 9 and Lab at x 322. The
// group box, 4..367 by 230..305, encloses the file label, the store, recall and swatch rows, the
// save and load buttons and the two upright buttons.
constexpr DialogTemplate kMainWindow{102, "Chromavo　（主色と補色の確認）", 371, 307, kMainWindowControls};

}  // namespace

// Returns the one constexpr object, which lasts for the whole program, so a caller may keep the
// reference. The controls span takes the array's length, so a row added to the table needs no
// count changed. Upright captions put a newline after each character to stack the text in an 18 by
// 62 button.
const DialogTemplate& mainWindowTemplate() {
    return kMainWindow;
}

}  // namespace chromavo
