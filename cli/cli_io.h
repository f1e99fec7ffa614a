#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/color_set_file.h"

namespace chromavo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// "chromavo-cli: <what>: <reason>" on stderr; answers kExitBadInput.
int Fail(std::string_view what, std::string_view reason);

// "chromavo-cli: <reason>" and "usage: <usage>" on stderr; answers kExitUsage.
int UsageError(std::string_view reason, std::string_view usage);

// The whole file, or nothing after saying why on stderr.
std::optional<std::string> ReadInputFile(const std::string& path);

// What the reader makes of a colour-set file, or nothing after saying why on stderr (also when it is not a
// colour set).
std::optional<ColorSetReadResult> LoadColorSetFile(const std::string& path);

// The bytes unchanged to `path`, written whole or not at all, or to stdout when `path` is empty. False after
// saying why on stderr.
bool WriteOutput(const std::string& path, std::string_view bytes);

// A double as printf's "%.17g" gives it, with a full stop whatever the locale.
std::string FormatDouble17(double value);

}  // namespace chromavo::cli
