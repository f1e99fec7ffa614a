/*
 * Turns AppSettings into the three CR LF lines of the settings file and back, and finds where a
 * remembered colour set may lie in the program folder. readSettingsBytes reads the lines in order
 * through one Scanner: path, page, then the welcome flag.
 */
#include "document/settings_file.h"

#include <climits>
#include <optional>

#include "document/color_set.h"
#include "document/cp932.h"
#include "document/text_scan.h"

namespace chromavo {

namespace {

constexpr std::string_view kNewline = "\r\n";
constexpr std::string_view kPagePrefix = "Page : ";

}  // namespace

std::string writeSettingsBytes(const AppSettings& settings) {
    std::string out;
    // A NUL, CR or LF would cut or split the line when read back, so such a path becomes an empty
    // line.
    if (settings.colorSetPath.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos) {
        out += settings.colorSetPath;
    }
    out += kNewline;
    out += kPagePrefix;
    out += std::to_string(settings.currentPage);
    out += kNewline;
    out += settings.showWelcome ? "1" : "0";
    out += kNewline;
    return out;
}

SettingsReadResult readSettingsBytes(std::string_view bytes) {
    SettingsReadResult result;
    Scanner lines(bytes);
    std::optional<std::string_view> path = lines.line();
    // A path ends at a NUL byte, as it would in a C string.
    if (path)
        path = path->substr(0, path->find('\0'));
    if (!path)
        return result;
    if (isValidUtf8(*path)) {
        result.colorSetPath = std::string(*path);
    } else {
        // When code page 932 conversion fails, the raw bytes are kept as they are.
        result.colorSetPath = cp932ToUtf8(*path).value_or(std::string(*path));
    }

    const std::optional<std::string_view> pageLine = lines.line();
    if (pageLine && !result.colorSetPath.empty()) {
        // The seven prefix bytes are skipped, not compared, so "xxxxxxx7" also gives 7.
        const std::optional<int> page = pageLine->size() > kPagePrefix.size()
                                            ? leadingInt(pageLine->substr(kPagePrefix.size()))
                                            : std::nullopt;
        // Out of range, e.g. -1 or kMaxPages, leaves page at 0.
        if (page && *page >= 0 && *page < kMaxPages)
            result.page = *page;
    }
    if (const std::optional<std::string_view> welcomeLine = lines.line()) {
        const std::optional<int> welcome = leadingInt(*welcomeLine);
        if (welcome)
            result.showWelcome = *welcome != 0;
    }
    return result;
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    // "C:\sets/a.zr" gives "a.zr": whichever separator comes last wins.
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string pathInProgramFolder(std::string_view programFolder, std::string_view rememberedPath) {
    std::string path(programFolder);
    // Nothing is inserted between the two parts, so programFolder must already end in its
    // separator.
    path += fileNameOf(rememberedPath);
    return path;
}

}  // namespace chromavo
