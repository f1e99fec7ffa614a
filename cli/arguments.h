#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of chromavo-cli: one table of commands with their options, and one parser for all.

namespace chromavo::cli {

enum class Command {
    Convert,
    Report,
    Render,
    PaletteExport,
    PaletteImport,
    Check,
    Compare,
    Simulate,
    Audit,
    Book,
};

// One option of a command: "--notation hsb" takes a value, "--raw" does not.
struct OptionSpec {
    std::string_view name;
    bool takesValue;
};

struct CommandSpec {
    Command command;
    // The command words: "convert", or "palette export".
    std::string_view words;
    std::string_view usage;
    std::span<const OptionSpec> options;
};

// Every command, in the order the help lists them.
std::span<const CommandSpec> commandSpecs();

// The usage lines of every command, as --help and a missing command print them.
std::string fullUsage();

// What the arguments after the program's name ask for.
struct ParsedCommand {
    enum class Kind { Run, Help, Version, UsageError };
    Kind kind = Kind::UsageError;
    const CommandSpec* entry = nullptr;
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;
    // With a usage error: why, and the usage to show.
    std::string error;
    std::string usage;

    bool has(std::string_view name) const { return values.contains(name) || flags.contains(name); }
    // The option's value, or nothing when it was not given.
    std::optional<std::string> value(std::string_view name) const;
};

// Finds the command and splits its arguments into operands, options with a value ("-o OUT",
// "--notation=rgb") and flags. "--" ends the options; a negative number is an operand. Checks only the
// shape of the line; each command checks its values.
ParsedCommand parseArguments(const std::vector<std::string>& args);

}  // namespace chromavo::cli
