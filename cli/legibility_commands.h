#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "colour/legibility.h"

// The legibility commands of chromavo-cli: compare, simulate and audit, and the colour arguments they take.

namespace chromavo::cli {

// A colour on the command line: #RRGGBB, rgb(R G B) or rgb(R, G, B) with numbers 0..255 (fractions rounded
// to whole numbers), or lab(L a b) as CSS defines it (L 0..100 or a percentage). Nothing, with `why` set,
// for anything else.
std::optional<MeasuredColour> parseColourArgument(std::string_view text, std::string& why);

std::optional<VisionDeficiency> parseDeficiency(std::string_view name);

// The --severity given, in tenths; 10 when none; nothing for a wrong one.
std::optional<int> severityOf(const ParsedCommand& parsed);

int compare(const ParsedCommand& parsed);
int simulate(const ParsedCommand& parsed);
int audit(const ParsedCommand& parsed);

}  // namespace chromavo::cli
