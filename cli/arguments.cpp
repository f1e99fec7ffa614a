/*
 * Turns the arguments after the program's name into a ParsedCommand, driven by one table of
 * commands. Each CommandSpec in kCommands carries its command words, its usage text and a span
 * over one of the option arrays above it. parseArguments looks for a help request first, then for
 * --version, then lets findCommand match the leading one or two words. It then sorts every later
 * argument into operands, flags or option values, checking each option against that entry's span.
 * Values stay strings for each command to read.
 */
#include "cli/arguments.h"

#include <array>

namespace chromavo::cli {

namespace {

// The bool marks an option that takes a value. The arrays have static storage, so the spans
// kCommands keeps over them stay valid for the whole run.
constexpr OptionSpec kRawOption[] = {{"--raw", false}};
constexpr OptionSpec kReportOptions[] = {{"--notation", true}, {"--from-page", true}, {"-o", true}};
constexpr OptionSpec kRenderOptions[] = {{"--notation", true}, {"--page", true},     {"--pages", true},
                                         {"--simulate", true}, {"--severity", true}, {"-o", true}};
constexpr OptionSpec kCompareOptions[] = {{"--severity", true}};
constexpr OptionSpec kSimulateOptions[] = {{"--type", true}, {"--severity", true}};
constexpr OptionSpec kAuditOptions[] = {{"--severity", true}, {"--format", true}, {"-o", true}};
constexpr OptionSpec kBookOptions[] = {
    {"--notation", true}, {"--simulate", true}, {"--severity", true}, {"-o", true}};
constexpr OptionSpec kExportOptions[] = {{"--format", true}, {"-o", true}};
constexpr OptionSpec kImportOptions[] = {{"--format", true}, {"-o", true}};

// fullUsage lists the commands in this order. check has an empty option span, so any option given
// to it is reported as unknown.
constexpr std::array<CommandSpec, 10> kCommands{{
    {Command::Convert, "convert", "chromavo-cli convert rgb|hsb|yuv|lab X Y Z [--raw]", kRawOption},
    {Command::Report, "report", "chromavo-cli report FILE [--notation hsb|rgb|web] [--from-page N] [-o OUT]",
     kReportOptions},
    {Command::Render, "render",
     "chromavo-cli render FILE [--page N] [--notation hsb|rgb|web] [--simulate protan|deutan|tritan]\n"
     "                    [--severity S] -o OUT.jpg|OUT.png\n"
     "       chromavo-cli render FILE --pages all|A-B [--notation hsb|rgb|web]\n"
     "                    [--simulate protan|deutan|tritan] [--severity S] -o FOLDER",
     kRenderOptions},
    {Command::PaletteExport, "palette export",
     "chromavo-cli palette export FILE --format gpl|css|hex|ase [-o OUT]", kExportOptions},
    {Command::PaletteImport, "palette import", "chromavo-cli palette import PALETTE -o SET.txt",
     kImportOptions},
    {Command::Check, "check", "chromavo-cli check FILE", {}},
    {Command::Compare, "compare", "chromavo-cli compare COLOUR COLOUR [--severity S]", kCompareOptions},
    {Command::Simulate, "simulate",
     "chromavo-cli simulate --type protan|deutan|tritan [--severity S] COLOUR...", kSimulateOptions},
    {Command::Audit, "audit", "chromavo-cli audit FILE [--severity S] [--format text|csv|json] [-o OUT]",
     kAuditOptions},
    {Command::Book, "book",
     "chromavo-cli book FILE -o OUT.pdf [--notation hsb|rgb|web] [--simulate protan|deutan|tritan]\n"
     "                  [--severity S]",
     kBookOptions},
}};

// A negative number is an operand (a Lab channel), not an option.
bool isOption(std::string_view arg) {
    // "-o" and "--raw" are options, while "-20" and "-.5" are operands, as is a lone "-". "--"
    // passes as an option here, and parseArguments then treats it as the end of the options.
    if (arg.size() < 2 || arg.front() != '-')
        return false;
    const char next = arg[1];
    return !((next >= '0' && next <= '9') || next == '.');
}

const OptionSpec* findOption(const CommandSpec& entry, std::string_view name) {
    for (const OptionSpec& option : entry.options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

ParsedCommand usageError(std::string error, std::string usage) {
    ParsedCommand parsed;
    parsed.kind = ParsedCommand::Kind::UsageError;
    parsed.error = std::move(error);
    parsed.usage = std::move(usage);
    return parsed;
}

// The command whose words begin the arguments; how many words it took.
const CommandSpec* findCommand(const std::vector<std::string>& args, std::size_t& words) {
    // The first entry whose words match wins. A one-word entry compares args[0]; a two-word entry
    // such as "palette export" needs both args[0] and args[1], so "palette" alone matches nothing.
    for (const CommandSpec& entry : kCommands) {
        const std::size_t space = entry.words.find(' ');
        if (space == std::string_view::npos) {
            if (!args.empty() && args[0] == entry.words) {
                words = 1;
                return &entry;
            }
        } else if (args.size() >= 2 && args[0] == entry.words.substr(0, space) &&
                   args[1] == entry.words.substr(space + 1)) {
            words = 2;
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const CommandSpec> commandSpecs() {
    return kCommands;
}

// Entries are separated by a newline and seven spaces, and the --help | --version line comes last.
std::string fullUsage() {
    std::string usage;
    for (const CommandSpec& entry : kCommands) {
        if (!usage.empty())
            usage += "\n       ";
        usage += entry.usage;
    }
    usage += "\n       chromavo-cli --help | --version";
    return usage;
}

// The std::less<> comparator on values lets a string_view be looked up without building a
// std::string; the found value is returned as a copy.
std::optional<std::string> ParsedCommand::value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

ParsedCommand parseArguments(const std::vector<std::string>& args) {
    // --help or -h anywhere before a "--" wins over everything else, even after a command or a bad
    // option. In "report -- -h" the scan stops at "--", and -h later becomes an operand.
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            ParsedCommand help;
            help.kind = ParsedCommand::Kind::Help;
            return help;
        }
    }
    if (args.empty())
        return usageError("no command", fullUsage());
    // --version counts only as the first argument and only alone; after a command it fails as an
    // unknown option.
    if (args[0] == "--version") {
        if (args.size() > 1)
            return usageError("--version takes nothing more", fullUsage());
        ParsedCommand version;
        version.kind = ParsedCommand::Kind::Version;
        return version;
    }
    std::size_t words = 0;
    const CommandSpec* entry = findCommand(args, words);
    // "palette" with a missing or wrong second word gets its own message and only the two palette
    // usage lines.
    if (!entry) {
        if (args[0] == "palette") {
            return usageError(args.size() < 2 ? "palette needs export or import"
                                              : "unknown palette command '" + args[1] + "'",
                              "chromavo-cli palette export FILE --format gpl|css|hex|ase [-o OUT]\n"
                              "       chromavo-cli palette import PALETTE -o SET.txt");
        }
        return usageError("unknown command '" + args[0] + "'", fullUsage());
    }

    ParsedCommand parsed;
    parsed.kind = ParsedCommand::Kind::Run;
    parsed.entry = entry;
    const std::string usage(entry->usage);
    bool operandsOnly = false;
    // Starts after the one or two command words that findCommand counted.
    for (std::size_t i = words; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (operandsOnly || !isOption(arg)) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only long options split at '=': "--notation=rgb" gives the name --notation and the value
        // rgb, while "-o=x" stays whole and fails as unknown.
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        const OptionSpec* option = findOption(*entry, name);
        // A flag written with a value, such as "--raw=1", is refused as unknown.
        if (!option || (!option->takesValue && value))
            return usageError("unknown option " + name, usage);
        // has looks in both values and flags, so a repeat is caught whichever form it came in.
        if (parsed.has(name))
            return usageError(name + " is given twice", usage);
        if (!option->takesValue) {
            parsed.flags.insert(name);
            continue;
        }
        // Without '=' the next argument is the value whatever it looks like, so "-o -x" sets -o to
        // "-x"; when the option ends the line, its value is missing.
        if (!value) {
            if (i + 1 >= args.size())
                return usageError(name + " needs a value", usage);
            value = args[++i];
        }
        parsed.values.emplace(name, *value);
    }
    return parsed;
}

}  // namespace chromavo::cli
