#include "app/command_line.h"

#include <string_view>

namespace chromavo {

namespace {

bool cutSwitch(std::string& text, std::string_view name) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-' && text[i] != '/')
            continue;
        if (text.compare(i + 1, name.size(), name) == 0) {
            text.erase(i, 1 + name.size());
            return true;
        }
    }
    return false;
}

}  // namespace

AutomationSwitch takeAutomationSwitch(std::string& commandLine) {
    if (cutSwitch(commandLine, "Embedding"))
        return AutomationSwitch::Embedding;
    if (cutSwitch(commandLine, "Automation"))
        return AutomationSwitch::Automation;
    return AutomationSwitch::None;
}

}  // namespace chromavo
