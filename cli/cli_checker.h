#pragma once

#include <string>

#include "document/color_set.h"

namespace chromavo::cli {

// What the scheme checker is opened with.
struct CheckerRequest {
    ColorSet colorSet;
    int coordMode = 0;   // 0 HSB, 1 RGB, 2 Web
    int pageNumber = 1;  // 1-based; the checker brings it into the pages it can reach
    std::string output;  // empty: stdout (reports only)
};

// Runs the real scheme checker unseen on the offscreen platform, ticks データ and clicks 実行 from the page;
// writes the report it leaves. `file` names the colour set in messages.
int RunReport(CheckerRequest request, const std::string& file, const char* programPath);

// Opens the real scheme checker on the page and saves its picture: a JPEG as 画面保存 writes it, or a PNG.
int RunRender(CheckerRequest request, const std::string& file, const char* programPath);

}  // namespace chromavo::cli
