#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/color_set_file.h"

// What chromavo-cli says and where it reads and writes. File names are the file system's own bytes, whatever
// their encoding.

namespace chromavo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// The text with every control character (and DEL) shown as \xNN, so that a file name or a text from a file
// cannot move the terminal's cursor, retitle it or clear it.
std::string visible(std::string_view text);

// "chromavo-cli: <what>: <reason>" on stderr, `what` made visible; answers kExitBadInput.
int fail(std::string_view what, std::string_view reason);

// "chromavo-cli: <reason>" and "usage: <usage>" on stderr; answers kExitUsage.
int usageError(std::string_view reason, std::string_view usage);

void print(std::string_view text);

// The whole input file (at most 4 MiB, a regular file), or nothing after saying why on stderr.
std::optional<std::string> readInput(const std::string& path);

// What the reader makes of a colour-set file, or nothing after saying why on stderr (also when it is not a
// colour set).
std::optional<ColorSetReadResult> loadColorSet(const std::string& path);

// The bytes to `path`, written whole or not at all; to stdout when `path` is "-". False after saying why.
bool writeOutput(const std::string& path, std::string_view bytes);

}  // namespace chromavo::cli
