#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace chromavo::fuzz {

// Each check feeds one input to a core function and answers the first invariant it finds broken, or an empty
// text when all hold. A crash or a sanitizer report is the other kind of finding.
std::string CheckColorSetReader(std::string_view bytes);
std::string CheckSettingsReader(std::string_view bytes);
std::string CheckWebCode(std::string_view bytes);
std::string CheckPageField(std::string_view bytes);
// The bytes as a text in either encoding, cut at a few limits.
std::string CheckCp932(std::string_view bytes);
// The bytes under each of a few file names, so that every reader sees every input.
std::string CheckPaletteImport(std::string_view bytes);
// The bytes as a colour-set file; every page is recomputed with every position chosen in turn.
std::string CheckPageComputation(std::string_view bytes);
// An Adobe swatch exchange file, under its extension and without one.
std::string CheckAseImport(std::string_view bytes);
// The arguments of chromavo-cli, separated by NUL bytes.
std::string CheckCliArguments(std::string_view bytes);
// The first line of a settings file: the remembered colour set's path.
std::string CheckSettingsPath(std::string_view bytes);
// Slider releases of the main window, each settled to its web code as the window does.
std::string CheckSliderReleases(std::string_view bytes);

using Check = std::string (*)(std::string_view);

struct Harness {
    const char* name;  // fuzz_<name>, corpus/<name>, regressions/<name>
    Check check;
};

inline constexpr std::array<Harness, 11> kHarnesses = {{
    {"color_set_reader", CheckColorSetReader},
    {"settings_reader", CheckSettingsReader},
    {"web_code", CheckWebCode},
    {"page_field", CheckPageField},
    {"cp932", CheckCp932},
    {"palette_import", CheckPaletteImport},
    {"page_computation", CheckPageComputation},
    {"ase_import", CheckAseImport},
    {"cli_arguments", CheckCliArguments},
    {"settings_path", CheckSettingsPath},
    {"slider_releases", CheckSliderReleases},
}};

// LLVMFuzzerTestOneInput's body: a broken invariant is printed and aborts, so that libFuzzer keeps the input.
int RunOrAbort(Check check, const unsigned char* data, std::size_t size);

}  // namespace chromavo::fuzz
