#pragma once

#include <array>

// The controls of the program's dialog templates, by name. A window, the templates and the tests find a
// control by these ids (its objectName is the id in decimal); nobody writes the numbers themselves.

namespace chromavo::ids {

// The button that ends a dialog: 終了 in the main window, 起動画面 in the scheme checker, OK in the about
// box.
inline constexpr int kEnd = 1;

// The main window (template 102).
namespace main {

inline constexpr int kMainSwatch = 1000;
inline constexpr int kComplementSwatch = 1029;
inline constexpr int kComplementLabel = 1030;
inline constexpr int kDarkComplementSwatch = 1031;
inline constexpr int kDarkComplementLabel = 1032;
inline constexpr int kWebCode = 1136;
inline constexpr int kFileLabel = 1035;

// The twelve channels' sliders and value labels.
inline constexpr int kRedSlider = 1006;
inline constexpr int kGreenSlider = 1008;
inline constexpr int kBlueSlider = 1005;
inline constexpr int kHueSlider = 1010;
inline constexpr int kSaturationSlider = 1011;
inline constexpr int kBrightnessSlider = 1015;
inline constexpr int kYSlider = 1007;
inline constexpr int kUSlider = 1016;
inline constexpr int kVSlider = 1018;
inline constexpr int kLSlider = 1020;
inline constexpr int kASlider = 1022;
inline constexpr int kLabBSlider = 1024;
inline constexpr int kRedLabel = 1002;
inline constexpr int kGreenLabel = 1003;
inline constexpr int kBlueLabel = 1004;
inline constexpr int kHueLabel = 1012;
inline constexpr int kSaturationLabel = 1013;
inline constexpr int kBrightnessLabel = 1014;
inline constexpr int kYLabel = 1026;
inline constexpr int kULabel = 1027;
inline constexpr int kVLabel = 1028;
inline constexpr int kLLabel = 1021;
inline constexpr int kALabel = 1023;
inline constexpr int kLabBLabel = 1025;

inline constexpr int kSwitchButton = 1034;          // 主色切替
inline constexpr int kHelpButton = 1033;            // 説明
inline constexpr int kSaveButton = 1056;            // 色セットの保存
inline constexpr int kLoadButton = 1057;            // 色セットの読込
inline constexpr int kSaveComplementButton = 1068;  // 補色セットの保存
inline constexpr int kResetButton = 1069;           // 記憶の初期化
inline constexpr int kSchemeCheckerButton = 1070;   // 配色の確認
inline constexpr int kExitButton = kEnd;            // 終了

// Set colours 1..10: store (主色を記憶), recall (主色を呼出) and the swatch (記憶色).
inline constexpr std::array<int, 10> kStoreButtons{1036, 1038, 1040, 1042, 1044,
                                                   1046, 1048, 1050, 1051, 1052};
inline constexpr std::array<int, 10> kRecallButtons{1037, 1039, 1041, 1043, 1045,
                                                    1047, 1049, 1053, 1054, 1055};
inline constexpr std::array<int, 10> kSetSwatches{1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067};

}  // namespace main

// The scheme checker (template 103). Arrays of five follow the positions S2L, S2R, S3L, S3C, S3R.
namespace checker {

inline constexpr int kSetAuthor = 1100;
inline constexpr int kSetTitle = 1101;
inline constexpr int kPageAuthor = 1102;
inline constexpr int kPageTitle = 1103;

inline constexpr int kPageCaption = 1132;  // 表示中/全ページ
inline constexpr int kPageForward = 1097;  // ↑
inline constexpr int kPageBack = 1098;     // ↓
inline constexpr int kPageField = 1131;
inline constexpr int kPageCount = 1130;

inline constexpr std::array<int, 10> kSetSwatches{1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067};
inline constexpr std::array<int, 10> kHueLabels{1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1084};

inline constexpr std::array<int, 5> kPreviews{1070, 1088, 1072, 1074, 1073};
inline constexpr std::array<int, 5> kColourCombos{1071, 1089, 1090, 1092, 1091};
inline constexpr std::array<int, 5> kCoordinateLabels{1094, 1095, 1096, 1114, 1121};
// S2R - S2L, S3C - S3L, S3R - S3C.
inline constexpr std::array<int, 3> kHueDifferences{1085, 1086, 1087};

// 色座標: the notation of the coordinate labels and the report.
inline constexpr int kHsbRadio = 1123;
inline constexpr int kRgbRadio = 1122;
inline constexpr int kWebRadio = 1137;
inline constexpr int kNotationGroup = kHsbRadio;

// スライドショー
inline constexpr int kRunButton = 1124;    // 実行 / 停止
inline constexpr int kJpgBox = 1125;       // JPG出力
inline constexpr int kDataBox = 1126;      // データ
inline constexpr int kSavePicture = 1093;  // 画面保存

// 色の微調整: 非選択, then one radio a position.
inline constexpr int kNoAdjustRadio = 1104;
inline constexpr std::array<int, 5> kAdjustRadios{1105, 1106, 1107, 1108, 1109};
inline constexpr int kAdjustGroup = kNoAdjustRadio;
inline constexpr int kClearButton = 1110;
// ⊿H, S and B: sliders, value labels and captions.
inline constexpr std::array<int, 3> kAdjustSliders{1111, 1112, 1113};
inline constexpr std::array<int, 3> kAdjustLabels{1118, 1119, 1120};
inline constexpr std::array<int, 3> kAdjustCaptions{1115, 1116, 1117};

inline constexpr int kLeaveButton = kEnd;  // 起動画面

}  // namespace checker

}  // namespace chromavo::ids
