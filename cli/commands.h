#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "scheme/page_computation.h"

namespace chromavo::cli {

// Runs chromavo-cli with the program's arguments; answers the exit status.
int runCli(int argc, char** argv);

// The render command's checks of its arguments, shared by chromavo-cli and chromavo-render: the usage error's
// exit status, or nothing when they are right.
std::optional<int> checkRenderArguments(const ParsedCommand& parsed, const std::string& usage);
// The same for book.
std::optional<int> checkBookArguments(const ParsedCommand& parsed, const std::string& usage);
// --simulate and --severity, as render and book take them.
std::optional<int> checkSimulation(const ParsedCommand& parsed, const std::string& usage);

// Pages A to B, 1-based; "all" is 1 to 100.
struct PageRange {
    int first = 1;
    int last = 1;
};
std::optional<PageRange> parsePageRange(std::string_view text);

// The --notation given, HSB when none; nothing for a wrong one.
std::optional<CoordMode> notationOf(const ParsedCommand& parsed);

}  // namespace chromavo::cli
