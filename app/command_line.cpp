/*
 * Parses the start-up command line. takeAutomationSwitch removes one automation switch from the
 * joined argument text, and informationRequested builds the version or help text printed before
 * any window exists.
 */
#include "app/command_line.h"

#include <string_view>

namespace chromavo {

namespace {

// Tries each '-' or '/' in order and compares the name right after it. The first match erases the
// marker and the name, so "-Automationfoo" leaves "foo". Returns false when no marker is followed
// by the name.
bool cutSwitch(std::string& text, std::string_view name) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-' && text[i] != '/')
            continue;
        // i + 1 never exceeds the size, so comparing at the very end yields a mismatch rather than
        // throwing.
        if (text.compare(i + 1, name.size(), name) == 0) {
            text.erase(i, 1 + name.size());
            return true;
        }
    }
    return false;
}

}  // namespace

AutomationSwitch takeAutomationSwitch(std::string& commandLine) {
    // Embedding is tried first, so "-Automation -Embedding" leaves "-Automation " and returns
    // Embedding.
    if (cutSwitch(commandLine, "Embedding"))
        return AutomationSwitch::Embedding;
    if (cutSwitch(commandLine, "Automation"))
        return AutomationSwitch::Automation;
    return AutomationSwitch::None;
}

std::optional<std::string> informationRequested(const std::vector<std::string_view>& arguments,
                                                std::string_view language, std::string_view version) {
    bool help = false;
    bool versionAsked = false;
    // Every argument is checked, so the switches may appear anywhere and in any order, and other
    // arguments are ignored.
    for (std::string_view argument : arguments) {
        help = help || argument == "--help" || argument == "-h";
        versionAsked = versionAsked || argument == "--version";
    }
    if (!help && !versionAsked)
        return std::nullopt;
    std::string text = "chromavo ";
    text += version;
    text += '\n';
    // Version alone gives only the first line; help always includes it, so "--help --version"
    // prints the help.
    if (!help)
        return text;
    // A value such as "ja_JP.UTF-8" picks Japanese; an empty value picks English.
    if (language.starts_with("ja")) {
        text +=
            "\n使い方: chromavo [--help | --version]\n"
            "\n"
            "主色を RGB・HSB・YUV・Lab で同時に編集し、補色を確かめ、２色・３色の配色を組み立てて確認します。\n"
            "設定（ZR.ini）、JPG出力と配色データは、プログラムのフォルダに書き込めないときは\n"
            "~/.local/share/chromavo/ に書き込みます。\n"
            "\n"
            "  --help       この説明を表示して終わります\n"
            "  --version    バージョンを表示して終わります\n"
            "  -Automation  D-Bus のオートメーションから起動されたときに使います\n"
            "\n"
            "説明書はプログラムのフォルダの Chromavo.pdf（メイン画面の「ヘルプ」）、\n"
            "コマンドラインツールは chromavo-cli --help または man chromavo-cli をご覧ください。\n";
    } else {
        text +=
            "\nUsage: chromavo [--help | --version]\n"
            "\n"
            "Edits one main colour in RGB, HSB, YUV and Lab at once, shows its complements, and composes and\n"
            "checks two- and three-colour schemes (a Japanese interface). Settings (ZR.ini), pictures and reports\n"
            "go to the program's folder, or to ~/.local/share/chromavo/ when that folder cannot be written.\n"
            "\n"
            "  --help       print this help and exit\n"
            "  --version    print the version and exit\n"
            "  -Automation  used when an automation controller starts the program over D-Bus\n"
            "\n"
            "The manual is Chromavo.pdf in the program's folder (ヘルプ in the main window); for the command-line\n"
            "tool see chromavo-cli --help or man chromavo-cli.\n";
    }
    return text;
}

}  // namespace chromavo
