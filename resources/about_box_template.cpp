/*
 * Holds the about box as a constant template: an OK button with the shared end id, default and
 * starting a group, an icon and two text lines.
 */
#include "resources/dialog_template.h"

#include "resources/control_ids.h"

namespace chromavo {

using namespace ids;

namespace {

// The about box (Huestackのﾊﾞｰｼﾞｮﾝ情報).
constexpr ControlTemplate kAboutBoxControls[] = {
    {kEnd, ControlKind::PushButton, "OK", 178, 7, 50, 14, kDefault | kGroupStart},
    {kNoId, ControlKind::Icon, "", 11, 17, 20, 20, kStyleNone},
    {kNoId, ControlKind::Label, "Chromavo  Version 2.50", 40, 10, 119, 8, kNoPrefix},
    {kNoId, ControlKind::Label, "Copyright (C) 2026 Chromavo", 41, 31, 119, 8, kStyleNone},
};

constexpr DialogTemplate kAboutBox{100, "Huestackのﾊﾞｰｼﾞｮﾝ情報", 235, 55, kAboutBoxControls};

}  // namespace

// Returns the same static object on every call.
const DialogTemplate& aboutBoxTemplate() {
    return kAboutBox;
}

}  // namespace chromavo
