/*
 * Implements the compare, simulate and audit commands. Colour operands are parsed from #RRGGBB,
 * rgb() or lab() text into MeasuredColour values, measured in normal vision and three simulated
 * views at one severity, and printed. audit loads a colour-set file and runs auditColorSet over
 * its pages. It then renders each measured pair as text, CSV or JSON through an AuditContext and
 * writes the result to -o or stdout. Each command checks its options before doing any work and
 * answers a usage status for bad arguments, or kExitBadInput when the file cannot be loaded or
 * written.
 */
#include "cli/legibility_commands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "cli/io.h"
#include "colour/complements.h"
#include "document/cp932.h"
#include "scheme/page_legibility.h"

namespace chromavo::cli {

namespace {

// parseColourArgument starts with this as its reason, so a text that matches none of the three
// forms is refused with it.
constexpr std::string_view kColourForms = "use #RRGGBB, rgb(R G B) or lab(L a b)";
constexpr std::string_view kSeverityRule = "--severity is 0.0 to 1.0 in steps of 0.1";
// Index 0 is normal vision and 1 to 3 are the simulated views, in the order of pair.views. compare
// and the CSV header treat index 0 specially on the strength of this order.
constexpr std::array<std::string_view, kViewCount> kViewNames{"normal", "protan", "deutan", "tritan"};
// One name for each entry of kComparedPairs, in the same order, since both are indexed by the same
// i.
constexpr std::array<std::string_view, kComparedPairs.size()> kPairNames{"S2L-S2R", "S3L-S3C", "S3C-S3R",
                                                                          "S3L-S3R"};

// The parts one after another. (Appending, which GCC 12 does not mistake for an overlapping copy.)
std::string concat(std::initializer_list<std::string_view> parts) {
    // The sizes are summed first so that the text is allocated once.
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts)
        text.append(part);
    return text;
}

// A colour that cannot be read: one line, and the usage status.
int badColour(std::string_view text, std::string_view why) {
    // The line carries its own newline because it is written with fwrite; only the colour text is
    // made visible, and `why` is written as given.
    const std::string line = concat({"chromavo-cli: '", visible(text), "' is not a colour: ", why, "\n"});
    std::fwrite(line.data(), 1, line.size(), stderr);
    return kExitUsage;
}

bool isBlank(char c) {
    // Vertical tab is not counted as a blank.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char lower(char c) {
    // An ASCII-only lowering that does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lower(c);
    // Answers -1 for anything outside 0-9, a-f and A-F.
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The arguments between "name(" and ")": split at blanks, or at commas when `commas` allows them; every
// separator of one kind.
std::optional<std::vector<std::string_view>> functionArguments(std::string_view text, std::string_view name,
                                                               bool commas, bool& isThisFunction) {
    // Starts false so that every early return before the "name(" check reports that the text is
    // some other function.
    isThisFunction = false;
    // The text must be at least the name plus '(' and ')'; e.g. "rgb()" has size 5 = 3 + 2.
    if (text.size() < name.size() + 2 || text.back() != ')')
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only the text is lowered, so `name` must be lower case; "RGB(" and "Rgb(" both match
        // "rgb".
        if (lower(text[i]) != name[i])
            return std::nullopt;
    }
    if (text[name.size()] != '(')
        return std::nullopt;
    // From here on, a nullopt means the text is this function but its arguments are malformed,
    // which the caller turns into a specific message.
    isThisFunction = true;
    // This is the text between '(' and the final ')', trimmed; "rgb( 1 2 3 )" gives "1 2 3".
    std::string_view inside = trimmed(text.substr(name.size() + 1, text.size() - name.size() - 2));
    // Comma mode holds only when commas are allowed and at least one appears. lab passes false, so
    // any comma inside lab() fails the separator check.
    const bool byCommas = commas && inside.find(',') != std::string_view::npos;
    std::vector<std::string_view> parts;
    while (!inside.empty()) {
        std::size_t end = 0;
        while (end < inside.size() && !isBlank(inside[end]) && inside[end] != ',')
            ++end;
        parts.push_back(inside.substr(0, end));
        inside.remove_prefix(end);
        std::size_t skip = 0;
        int separatorCommas = 0;
        while (skip < inside.size() && (isBlank(inside[skip]) || inside[skip] == ',')) {
            separatorCommas += inside[skip] == ',';
            ++skip;
        }
        // Between two parts the separator run must hold exactly one comma in comma mode and none
        // in blank mode. "1,,2" has two commas and "1, 2 3" mixes both kinds, so both are refused.
        if (skip < inside.size() && separatorCommas != (byCommas ? 1 : 0))
            return std::nullopt;
        // Trailing blanks were trimmed away, so a run that reaches the end holds a comma, as in
        // "1,2,", and is refused.
        if (skip == inside.size() && separatorCommas > 0)
            return std::nullopt;
        inside.remove_prefix(skip);
    }
    return parts;
}

std::optional<double> plainNumber(std::string_view text) {
    double value = 0;
    // from_chars accepts no leading blanks or '+', and it reads "inf" and "nan", which the
    // isfinite check then refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<MeasuredColour> rgbFunction(const std::vector<std::string_view>& parts, std::string& why) {
    IntTriple rgb{};
    // The caller passes exactly three parts.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> v = plainNumber(parts[i]);
        if (!v) {
            why = concat({"'", parts[i], "' is not a number"});
            return std::nullopt;
        }
        if (*v < 0 || *v > 255) {
            // The channel's letter is taken from "RGB" by index; index 1 gives a message such as
            // "G 300 is outside 0..255".
            why = concat({std::string_view("RGB").substr(i, 1), " ", parts[i], " is outside 0..255"});
            return std::nullopt;
        }
        rgb[i] = RoundHalfAway(*v);
    }
    return measuredColour(rgb);
}

std::optional<MeasuredColour> labFunction(const std::vector<std::string_view>& parts, std::string& why) {
    double v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        std::string_view part = parts[i];
        // Lightness may be a percentage, where 100% is 100.
        if (i == 0 && !part.empty() && part.back() == '%')
            part.remove_suffix(1);
        const std::optional<double> number = plainNumber(part);
        if (!number) {
            // The message quotes the part as written, including any '%'.
            why = concat({"'", parts[i], "' is not a number"});
            return std::nullopt;
        }
        v[i] = *number;
    }
    // Only L is bounded; a and b take any finite number.
    if (v[0] < 0 || v[0] > 100) {
        why = concat({"L ", parts[0], " is outside 0..100"});
        return std::nullopt;
    }
    return measuredLabColour({v[0], v[1], v[2]});
}

std::string webCode(const IntTriple& rgb) {
    return FormatWebCode({static_cast<double>(rgb[0]), static_cast<double>(rgb[1]), static_cast<double>(rgb[2])});
}

// The colours of the operands, or the status after saying which one is wrong.
std::optional<std::vector<MeasuredColour>> colourOperands(const ParsedCommand& parsed, int& status) {
    std::vector<MeasuredColour> colours;
    // Parsing stops at the first bad operand, and only then is `status` set. With no operands the
    // answer is an empty list, so callers check the count themselves.
    for (const std::string& operand : parsed.operands) {
        std::string why;
        const std::optional<MeasuredColour> colour = parseColourArgument(operand, why);
        if (!colour) {
            status = badColour(operand, why);
            return std::nullopt;
        }
        colours.push_back(*colour);
    }
    return colours;
}

// ---- audit's three forms

struct AuditContext {
    // AuditContext holds references, so the set and the pages must outlive it; in audit all three
    // are locals of the same scope.
    const ColorSet& set;
    const std::vector<PageAudit>& pages;
    int severity;
};

std::string pageTitle(const ColorSet& set, std::size_t page) {
    // Titles are stored as CP932 and are converted to UTF-8 before any output.
    return cp932ToUtf8Lossy(set.pages[page].pageTitle);
}

std::string firstColour(const PageAudit& page, std::size_t pair) {
    // Called only for pairs whose measures exist; the colour slot is dereferenced without a check.
    return webCode(*page.colours[static_cast<std::size_t>(kComparedPairs[pair].first)]);
}

std::string secondColour(const PageAudit& page, std::size_t pair) {
    return webCode(*page.colours[static_cast<std::size_t>(kComparedPairs[pair].second)]);
}

// With both marks and a " " separator this gives "low-contrast hard-to-tell"; with neither it
// gives an empty text.
std::string marks(const PairMeasures& pair, std::string_view separator) {
    std::string text;
    if (pair.lowContrast)
        text += "low-contrast";
    if (pair.hardToTell)
        text.append(text.empty() ? "" : separator).append("hard-to-tell");
    return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    // A text already at or past the width is returned as it is, not cut; "4.5:1" padded to 7 gets
    // two leading spaces.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string auditText(const std::string& file, const AuditContext& audit) {
    std::string out = concat({"colour set: ", visible(file), "\nseverity: ", formatSeverity(audit.severity), "\n"});
    out += "marks: low-contrast = contrast below 3:1 in normal vision; hard-to-tell = deltaE00 below 10 as "
           "simulated\n";
    out += concat({"pages: ", std::to_string(audit.pages.size()), "\n"});
    int pairs = 0;
    int lowContrast = 0;
    int hardToTell = 0;
    for (std::size_t p = 0; p < audit.pages.size(); ++p) {
        out += concat({"\npage ", std::to_string(p + 1), ": ", visible(pageTitle(audit.set, p)), "\n"});
        const PageAudit& page = audit.pages[p];
        bool any = false;
        for (std::size_t i = 0; i < kComparedPairs.size(); ++i) {
            if (!page.pairs[i])
                continue;
            any = true;
            const PairMeasures& pair = *page.pairs[i];
            // Pairs without measures were skipped above, so the summary counts only measured
            // pairs.
            out += concat({"  ", kPairNames[i], "  ", firstColour(page, i), " ", secondColour(page, i)});
            for (std::size_t v = 0; v < kViewCount; ++v) {
                out += concat({"  ", kViewNames[v], " ", rightAligned(formatContrast(pair.views[v].contrast), 7),
                               " ", rightAligned(formatDeltaE(pair.views[v].deltaE), 8)});
            }
            const std::string marked = marks(pair, " ");
            // The two spaces are added only before marks, so an unmarked line has no trailing
            // blank.
            out += concat({marked.empty() ? "" : "  ", marked, "\n"});
            ++pairs;
            lowContrast += pair.lowContrast;
            hardToTell += pair.hardToTell;
        }
        // A page with no measured pair still gets its heading, followed by this line.
        if (!any)
            out += "  no pair with two colours\n";
    }
    out += concat({"\nsummary: ", std::to_string(pairs), " pairs, ", std::to_string(lowContrast),
                   " low-contrast, ", std::to_string(hardToTell), " hard-to-tell\n"});
    return out;
}

std::string csvField(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) {
        // Every field is quoted and each inner quote doubled; a"b becomes "a""b".
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

std::string contrastNumber(double ratio) {
    std::string text = formatContrast(ratio);
    // This relies on formatContrast ending in ":1"; "4.5:1" becomes "4.5".
    text.resize(text.size() - 2);  // without ":1"
    return text;
}

std::string auditCsv(const AuditContext& audit) {
    std::string out = "page,title,pair,first,second";
    for (std::size_t v = 0; v < kViewCount; ++v) {
        // The normal-vision columns have no prefix ("contrast,deltaE00"), while the others read as
        // "protan_contrast", "protan_deltaE00" and so on.
        const std::string_view name = v == 0 ? "" : kViewNames[v];
        const std::string_view underscore = v == 0 ? "" : "_";
        out += concat({",", name, underscore, "contrast,", name, underscore, "deltaE00"});
    }
    out += ",low_contrast,hard_to_tell\n";
    for (std::size_t p = 0; p < audit.pages.size(); ++p) {
        const PageAudit& page = audit.pages[p];
        for (std::size_t i = 0; i < kComparedPairs.size(); ++i) {
            if (!page.pairs[i])
                continue;
            const PairMeasures& pair = *page.pairs[i];
            // The title is made visible before quoting, so control characters appear as \xNN
            // inside the CSV field.
            out += concat({std::to_string(p + 1), ",", csvField(visible(pageTitle(audit.set, p))), ",",
                           kPairNames[i], ",", firstColour(page, i), ",", secondColour(page, i)});
            // The views come out in the same order as the header columns.
            for (const ViewMeasures& view : pair.views)
                out += concat({",", contrastNumber(view.contrast), ",", formatDeltaE(view.deltaE)});
            out += concat({pair.lowContrast ? ",true" : ",false", pair.hardToTell ? ",true" : ",false", "\n"});
        }
    }
    return out;
}

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string auditJson(const AuditContext& audit) {
    std::string out = concat({"{\n  \"severity\": ", formatSeverity(audit.severity), ",\n"});
    // These thresholds are the same 3:1 and 10 that the text form states in its marks line.
    out += "  \"lowContrastBelow\": 3,\n  \"hardToTellBelow\": 10,\n  \"pages\": [";
    for (std::size_t p = 0; p < audit.pages.size(); ++p) {
        const PageAudit& page = audit.pages[p];
        // The comma goes before each page after the first, so no trailing comma appears.
        out += p == 0 ? "\n" : ",\n";
        out += concat({"    {\"page\": ", std::to_string(p + 1), ", \"title\": ", jsonString(pageTitle(audit.set, p)),
                       ", \"pairs\": ["});
        bool first = true;
        for (std::size_t i = 0; i < kComparedPairs.size(); ++i) {
            if (!page.pairs[i])
                continue;
            const PairMeasures& pair = *page.pairs[i];
            out += first ? "\n" : ",\n";
            first = false;
            out += concat({"      {\"pair\": \"", kPairNames[i], "\", \"first\": \"", firstColour(page, i),
                           "\", \"second\": \"", secondColour(page, i), "\""});
            for (std::size_t v = 0; v < kViewCount; ++v) {
                out += concat({", \"", kViewNames[v], "\": {\"contrast\": ", contrastNumber(pair.views[v].contrast),
                               ", \"deltaE00\": ", formatDeltaE(pair.views[v].deltaE), "}"});
            }
            out += concat({", \"lowContrast\": ", pair.lowContrast ? "true" : "false",
                           ", \"hardToTell\": ", pair.hardToTell ? "true" : "false", "}"});
        }
        // A page with no measured pair closes on the same line, as "pairs": []}.
        out += first ? "]}" : "\n    ]}";
    }
    // With no pages at all the result reads "pages": [] followed by the closing brace.
    out += audit.pages.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace

std::optional<MeasuredColour> parseColourArgument(std::string_view text, std::string& why) {
    const std::string_view colour = trimmed(text);
    // The later branches replace this reason only with rgb- or lab-specific ones.
    why = std::string(kColourForms);
    if (!colour.empty() && colour.front() == '#') {
        // Exactly '#' and six hex digits; the three-digit short form is refused.
        if (colour.size() != 7)
            return std::nullopt;
        IntTriple rgb{};
        for (std::size_t i = 0; i < 3; ++i) {
            const int high = hexDigit(colour[1 + 2 * i]);
            const int low = hexDigit(colour[2 + 2 * i]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // For "#8EAEEC", 8 * 16 + 14 gives a red of 142.
            rgb[i] = high * 16 + low;
        }
        return measuredColour(rgb);
    }
    const std::string_view head = colour.substr(0, 4);
    // Catches a colour the shell split at its blanks, such as "rgb(142", which has no closing ')'.
    // Only these four spellings are caught; mixed case such as "Rgb(" gets the general reason.
    if ((head == "rgb(" || head == "lab(" || head == "RGB(" || head == "LAB(") && colour.back() != ')') {
        why = "a colour with blanks is one argument in quotes, as in 'rgb(142 174 236)'";
        return std::nullopt;
    }
    bool isRgb = false;
    // The parse must succeed with exactly three parts; any other count falls through to the rgb()
    // message below.
    if (const auto parts = functionArguments(colour, "rgb", true, isRgb); parts && parts->size() == 3)
        return rgbFunction(*parts, why);
    // isRgb is true when the text has the form "rgb(...)" but its arguments failed the separator
    // rules or were not three.
    if (isRgb) {
        why = "rgb() takes three numbers 0..255, all separated by blanks or all by commas";
        return std::nullopt;
    }
    bool isLab = false;
    if (const auto parts = functionArguments(colour, "lab", false, isLab); parts && parts->size() == 3)
        return labFunction(*parts, why);
    // Any text that is neither function keeps the kColourForms reason.
    if (isLab)
        why = "lab() takes three numbers separated by blanks";
    return std::nullopt;
}

std::optional<VisionDeficiency> parseDeficiency(std::string_view name) {
    // The names are matched in lower case only.
    if (name == "protan")
        return VisionDeficiency::Protan;
    if (name == "deutan")
        return VisionDeficiency::Deutan;
    if (name == "tritan")
        return VisionDeficiency::Tritan;
    return std::nullopt;
}

std::optional<int> severityOf(const ParsedCommand& parsed) {
    // A --severity that is present but invalid gives nothing, which callers report with
    // kSeverityRule; without the option the severity is 10.
    if (const std::optional<std::string> severity = parsed.value("--severity"))
        return parseSeverity(*severity);
    return 10;
}

int compare(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    const std::optional<int> severity = severityOf(parsed);
    // Severity is checked before the colours, so it is reported first when both are wrong.
    if (!severity)
        return usageError(kSeverityRule, usage);
    int status = kExitOk;
    const std::optional<std::vector<MeasuredColour>> colours = colourOperands(parsed, status);
    if (!colours)
        return status;
    // The count is checked after parsing, so a bad colour is reported before a wrong number of
    // colours.
    if (colours->size() != 2)
        return usageError("compare needs two colours", usage);
    const PairMeasures pair = measurePair((*colours)[0], (*colours)[1], *severity);
    // Normal vision takes two lines. Each simulated view takes one line with its name padded to 10
    // characters, e.g. "protan" plus four spaces, so the columns line up.
    std::string out = concat({"contrast  ", formatContrast(pair.views[0].contrast), "\ndeltaE00  ",
                              formatDeltaE(pair.views[0].deltaE), "\n"});
    for (std::size_t v = 1; v < kViewCount; ++v) {
        std::string name(kViewNames[v]);
        name.resize(10, ' ');
        out += concat({name, "contrast ", formatContrast(pair.views[v].contrast), "  deltaE00 ",
                       formatDeltaE(pair.views[v].deltaE), "\n"});
    }
    print(out);
    return kExitOk;
}

int simulate(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    const std::optional<std::string> typeName = parsed.value("--type");
    if (!typeName)
        return usageError("simulate needs --type", usage);
    const std::optional<VisionDeficiency> type = parseDeficiency(*typeName);
    if (!type)
        return usageError("--type is protan, deutan or tritan", usage);
    const std::optional<int> severity = severityOf(parsed);
    if (!severity)
        return usageError(kSeverityRule, usage);
    // colourOperands accepts no operands, so their absence is caught here.
    if (parsed.operands.empty())
        return usageError("simulate needs at least one colour", usage);
    int status = kExitOk;
    const std::optional<std::vector<MeasuredColour>> colours = colourOperands(parsed, status);
    if (!colours)
        return status;
    std::string out;
    for (const MeasuredColour& colour : *colours)
        out += webCode(simulateVision(colour.srgb8, *type, *severity)) + "\n";
    print(out);
    return kExitOk;
}

int audit(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    if (parsed.operands.size() != 1)
        return usageError("one colour-set FILE is needed", usage);
    const std::optional<int> severity = severityOf(parsed);
    if (!severity)
        return usageError(kSeverityRule, usage);
    const std::string format = parsed.value("--format").value_or("text");
    if (format != "text" && format != "csv" && format != "json")
        return usageError("--format is text, csv or json", usage);
    const std::string& file = parsed.operands[0];
    const std::optional<ColorSetReadResult> read = loadColorSet(file);
    // loadColorSet has already said why on stderr.
    if (!read)
        return kExitBadInput;
    const std::vector<PageAudit> pages = auditColorSet(read->colorSet, *severity);
    const AuditContext context{read->colorSet, pages, *severity};
    // Only the text form names the file.
    const std::string out = format == "csv"    ? auditCsv(context)
                            : format == "json" ? auditJson(context)
                                               : auditText(file, context);
    // -o defaults to "-", which is stdout; writeOutput prints its own message when writing fails.
    return writeOutput(parsed.value("-o").value_or("-"), out) ? kExitOk : kExitBadInput;
}

}  // namespace chromavo::cli
