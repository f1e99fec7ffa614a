// Numbers read as the C library's strtod reads them, wherever they stand in the bytes: the reader takes
// eight digits at a time where it can, so the cases sit on either side of every width it handles at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "document/text_scan.h"

namespace chromavo {
namespace {

const char* const kNumbers[] = {
    "0",          "7",           "7.",          "-0.5",        "+2.25",          "255.0000000",
    "0.1234567",  "0.12345678",  "0.123456789", "12.3456789",  "254.99999995",   "1234567.12345678",
    "3.141592653589793",         "1.2345678901234567",         "0.000000000000001",
    "99999999.9999999",          "123456789012345.6",          "1e3",            "2.5E-2"};

double Strtod(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

TEST(ScannerNumber, ReadsAsStrtodAtTheEndOfTheBytesAndBeforeASeparator) {
    for (const char* number : kNumbers) {
        const std::string text = number;
        for (const std::string& bytes : {text, "  " + text + ", 1", text + ")\r\n"}) {
            Scanner in(bytes);
            const std::optional<double> value = in.number();
            ASSERT_TRUE(value.has_value()) << bytes;
            EXPECT_EQ(*value, Strtod(text)) << bytes;
            EXPECT_EQ(bytes.substr(in.position(), 1), bytes.substr(bytes.find(text) + text.size(), 1)) << bytes;
        }
    }
}

// A number cut by the end of the bytes in the middle of eight digits: what is there, and nothing beyond.
TEST(ScannerNumber, StopsAtTheEndOfTheBytesInsideALongFraction) {
    const std::string whole = "1.23456789012";
    for (std::size_t size = 2; size <= whole.size(); ++size) {
        const std::string bytes = whole.substr(0, size);
        // A buffer of exactly these bytes, so that a read beyond them shows under the address sanitizer.
        const std::unique_ptr<char[]> exact(new char[size]);
        std::memcpy(exact.get(), bytes.data(), size);
        Scanner in(std::string_view(exact.get(), size));
        EXPECT_EQ(in.number(), Strtod(bytes)) << bytes;
        EXPECT_TRUE(in.atEnd()) << bytes;
    }
}

}  // namespace
}  // namespace chromavo
