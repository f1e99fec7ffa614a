#include "document/settings_file.h"

#include <charconv>
#include <climits>
#include <iterator>
#include <optional>

#include "document/cp932.h"

namespace chromavo {

namespace {

constexpr std::string_view kNewline = "\r\n";
constexpr std::string_view kPagePrefix = "Page : ";
constexpr int kPageLimit = 100;

class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    // The next whole line without its LF and a CR before it; nothing at the end of the bytes.
    std::optional<std::string_view> next() {
        if (m_pos >= m_bytes.size())
            return std::nullopt;
        const std::size_t newline = m_bytes.find('\n', m_pos);
        const std::size_t end = newline == std::string_view::npos ? m_bytes.size() : newline;
        std::string_view line = m_bytes.substr(m_pos, end - m_pos);
        m_pos = newline == std::string_view::npos ? end : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading decimal number as sscanf's "%d" takes it (white space, sign, digits), saturated at int's
// limits.
std::optional<int> LeadingInt(std::string_view text) {
    std::size_t p = 0;
    while (p < text.size() && IsSpace(text[p]))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    if (p >= text.size() || text[p] < '0' || text[p] > '9')
        return std::nullopt;
    long long value = 0;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
        if (value <= INT_MAX)
            value = value * 10 + (text[p] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void AppendInt(std::string& out, int value) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value);
    if (error == std::errc{})
        out.append(buffer, end);
}

}  // namespace

std::string writeSettingsBytes(const AppSettings& settings) {
    std::string out;
    if (settings.colorSetPath.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos) {
        out += settings.colorSetPath;
    }
    out += kNewline;
    out += kPagePrefix;
    AppendInt(out, settings.currentPage);
    out += kNewline;
    out += settings.showWelcome ? "1" : "0";
    out += kNewline;
    return out;
}

SettingsReadResult readSettingsBytes(std::string_view bytes) {
    SettingsReadResult result;
    LineReader lines(bytes);
    std::optional<std::string_view> path = lines.next();
    // A path ends at a NUL byte, as it would in a C string.
    if (path)
        path = path->substr(0, path->find('\0'));
    if (!path)
        return result;
    if (isValidUtf8(*path)) {
        result.colorSetPath = std::string(*path);
    } else {
        result.colorSetPath = cp932ToUtf8(*path).value_or(std::string(*path));
    }

    const std::optional<std::string_view> pageLine = lines.next();
    if (pageLine && !result.colorSetPath.empty()) {
        const std::optional<int> page = pageLine->size() > kPagePrefix.size()
                                            ? LeadingInt(pageLine->substr(kPagePrefix.size()))
                                            : std::nullopt;
        if (page && *page >= 0 && *page < kPageLimit)
            result.page = *page;
    }
    if (const std::optional<std::string_view> welcomeLine = lines.next()) {
        const std::optional<int> welcome = LeadingInt(*welcomeLine);
        if (welcome)
            result.showWelcome = *welcome != 0;
    }
    return result;
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string pathInProgramFolder(std::string_view programFolder, std::string_view rememberedPath) {
    std::string path(programFolder);
    path += fileNameOf(rememberedPath);
    return path;
}

}  // namespace chromavo
