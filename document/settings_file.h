#pragma once

#include <string>
#include <string_view>

namespace chromavo {

// What the settings file ZR.ini remembers.
struct AppSettings {
    // The current colour-set file as the file system's bytes (UTF-8); empty when there is none.
    std::string colorSetPath;
    int currentPage = 0;
    bool showWelcome = true;
};

// Three lines ending in CR LF: the path, "Page : <currentPage>", then 1 or 0 for showWelcome. A path holding
// a NUL, CR or LF could not be read back, so it is written as an empty line (no colour set remembered).
std::string writeSettingsBytes(const AppSettings& settings);

// What start-up takes from an existing settings file.
struct SettingsReadResult {
    // Line 1 up to a NUL byte; empty when that is empty or the line is missing. It is kept as it is when it
    // is UTF-8; a line in code page 932 (a settings file from Windows) is converted to UTF-8.
    std::string colorSetPath;
    // The number after the 7 bytes of "Page : " in line 2; 0 when the line is missing, holds no number, the
    // number lies outside 0..99 or colorSetPath is empty. It becomes currentPage only once the colour set has
    // loaded.
    int page = 0;
    // Line 3: false only for the number 0; true when the line is missing or holds no number. A user who
    // switched the welcome off keeps it off also while no colour set is remembered.
    bool showWelcome = true;
};

// Lines may end in CR LF or LF and are read whole. A missing file is the caller's first-start case.
SettingsReadResult readSettingsBytes(std::string_view bytes);

// The part of a path after its last '/' and after its last '\' (the whole path when it has neither).
std::string_view fileNameOf(std::string_view path);

// Where start-up looks for a remembered colour set that is not where the settings file says: the program
// folder (with its trailing '/') followed by the remembered file's name.
std::string pathInProgramFolder(std::string_view programFolder, std::string_view rememberedPath);

}  // namespace chromavo
