/*
 * Checks MakeComplements, the web-code formatters and the two web-code parsers, each against a
 * table of rows. Every row carries its own expected values. Each loop names the row with
 * SCOPED_TRACE, so a failure points to the case that broke. ExpectTriple lets a row choose between
 * exact doubles and a per-channel tolerance.
 */
#include "colour/complements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace chromavo {
namespace {

using namespace std::string_view_literals;

// A tolerance of 0 demands bit-equal doubles. Any other value lets each channel differ by up to
// that amount, which the near-grey row needs at 5e-7.
void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, double tolerance) {
    if (tolerance == 0) {
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    } else {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
}

TEST(MakeComplements, Table) {
    // The dark triple is half the complement. Red's complement (0, 255, 255) halves to (0, 127.5,
    // 127.5), and its integer form (0, 128, 128) shows halves rounding up.
    const struct {
        const char* name;
        ColorTriple in;
        ColorTriple complement;
        IntTriple complementInt;
        ColorTriple dark;
        IntTriple darkInt;
        double tolerance;
    } cases[] = {
        // Turning the hue half a circle keeps max and min, so each channel c becomes max + min - c.
        {"start colour",
         {142, 174, 236},
         {236, 204, 142},
         {236, 204, 142},
         {118, 102, 71},
         {118, 102, 71},
         0},
        {"red", {255, 0, 0}, {0, 255, 255}, {0, 255, 255}, {0, 127.5, 127.5}, {0, 128, 128}, 0},
        {"grey", {128, 128, 128}, {128, 128, 128}, {128, 128, 128}, {64, 64, 64}, {64, 64, 64}, 0},
        {"white",
         {255, 255, 255},
         {255, 255, 255},
         {255, 255, 255},
         {127.5, 127.5, 127.5},
         {128, 128, 128},
         0},
        {"black", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
        // Hue 0 from a delta below 0.005: the turned hue has almost no saturation, so the rounded grey stays.
        {"near grey",
         {100, 100, 100.004},
         {100, 100.004, 100.004},
         {100, 100, 100},
         {50, 50.002, 50.002},
         {50, 50, 50},
         5e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One call fills all four fields, so the doubles and the integers of both triples come
        // from the same input.
        const Complements result = MakeComplements(c.in);
        ExpectTriple(result.complement, c.complement, c.tolerance);
        EXPECT_EQ(result.complementInt, c.complementInt);
        ExpectTriple(result.darkComplement, c.dark, c.tolerance);
        EXPECT_EQ(result.darkComplementInt, c.darkInt);
    }
}

// Each channel becomes two uppercase hex digits after rounding. 127.5 gives 128 (80), 10.5 gives
// 11 (0B), and 0.49999999999999994 gives 0, not 1.
TEST(FormatWebCode, Table) {
    const struct {
        ColorTriple in;
        const char* code;
    } cases[] = {
        {{142, 174, 236}, "#8EAEEC"},
        {{127.5, 127.5, 127.5}, "#808080"},
        {{0, 0, 0}, "#000000"},
        {{255, 255, 255}, "#FFFFFF"},
        {{10.5, 0.49999999999999994, 254.5}, "#0B00FF"},
        // Outside 0..255 the digit rule runs on: 256 is high 16 ('g'), -1 is low -1 ('/').
        {{256, -1, 0}, "#G00/00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FormatWebCode(c.in), c.code);
    }
}

// The label wraps the same code that FormatWebCode gives in "Web( ", " )".
TEST(FormatWebLabel, Table) {
    const struct {
        ColorTriple in;
        const char* label;
    } cases[] = {
        {{142, 174, 236}, "Web( #8EAEEC )"},
        {{0, 0, 0}, "Web( #000000 )"},
        {{127.5, 127.5, 127.5}, "Web( #808080 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FormatWebLabel(c.in), c.label);
    }
}

// The first byte is skipped rather than checked: "x8eaeec" reads like "#8eaeec". The remaining
// bytes pair up into channels, so "#0a0b0c" gives 10, 11, 12.
TEST(ParseWebCode, Table) {
    const struct {
        std::string_view code;
        IntTriple rgb;
    } cases[] = {
        {"#8eaeec", {142, 174, 236}},
        {"x8eaeec", {142, 174, 236}},
        {"#000000", {0, 0, 0}},
        {"#ffffff", {255, 255, 255}},
        {"#0a0b0c", {10, 11, 12}},
        // Bytes that are not digits run through c - 87: 'g' is 16, '#' is -52.
        {"#g00000", {256, 0, 0}},
        {"##00000", {-832, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ParseWebCode(c.code), c.rgb);
    }
}

// A triple is expected only for exactly seven bytes whose last six are hex digits of either case.
// "#aBcDeF" gives 171, 205, 239. Six or eight bytes, an empty string, a second '#' or any non-hex
// byte give nullopt.
TEST(acceptWebCode, Table) {
    constexpr IntTriple kStart{142, 174, 236};
    const struct {
        const char* name;
        std::string_view text;
        std::optional<IntTriple> rgb;
    } cases[] = {
        {"upper case", "#8EAEEC", kStart},
        {"lower case", "#8eaeec", kStart},
        {"mixed case", "#aBcDeF", IntTriple{171, 205, 239}},
        {"first byte not examined", "x8EAEEC", kStart},
        {"first byte of a double-byte character", "\2028EAEEC", kStart},
        {"six characters", "#8EAEE", std::nullopt},
        {"eight characters", "#8EAEECC", std::nullopt},
        {"empty", "", std::nullopt},
        {"letter beyond f", "#8EAEEG", std::nullopt},
        {"space", "#8EAE E", std::nullopt},
        {"minus sign", "#-12345", std::nullopt},
        {"second hash", "##8EAEE", std::nullopt},
        {"double-byte character", "#8E\202\240EE", std::nullopt},
        {"nul byte", "#8EAEE\0"sv, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing optionals checks both whether a value came back and, when one did, which
        // value.
        EXPECT_EQ(acceptWebCode(c.text), c.rgb);
    }
}

}  // namespace
}  // namespace chromavo
