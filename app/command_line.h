#pragma once

#include <string>

namespace chromavo {

enum class AutomationSwitch { None, Embedding, Automation };

// Looks in the command-line text for '-' or '/' followed directly by "Embedding" and, only when there is
// none, by "Automation" (case-sensitive, as the start of what follows). The first switch found is cut out of
// the text.
AutomationSwitch takeAutomationSwitch(std::string& commandLine);

}  // namespace chromavo
