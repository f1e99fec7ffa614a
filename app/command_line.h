#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chromavo {

enum class AutomationSwitch { None, Embedding, Automation };

// Looks in the command-line text for '-' or '/' followed directly by "Embedding" and, only when there is
// none, by "Automation" (case-sensitive, as the start of what follows). The first switch found is cut out of
// the text.
AutomationSwitch takeAutomationSwitch(std::string& commandLine);

// `chromavo --version` and `chromavo --help`: the text to print before any window exists, or nothing when the
// arguments ask for neither. The help is in Japanese when `language` (the value of LC_ALL, LC_MESSAGES or
// LANG, the first one set) starts with "ja", in English otherwise.
std::optional<std::string> informationRequested(const std::vector<std::string_view>& arguments,
                                                std::string_view language, std::string_view version);

}  // namespace chromavo
