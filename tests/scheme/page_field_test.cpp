#include "scheme/page_field.h"

#include <gtest/gtest.h>

#include <climits>

namespace chromavo {
namespace {

// The page field reads a decimal integer as sscanf's "%d" does: blanks, a sign, digits, whatever follows;
// 0..101 is valid, anything else out of range, and no digit at all is no integer.
TEST(PageField, ReadsAnIntegerAsTheFieldDoes) {
    const struct {
        const char* name;
        const char* text;
        PageFieldStatus status;
        int number;
    } cases[] = {
        {"a page", "12", PageFieldStatus::Valid, 12},
        {"blanks and a plus sign", "  +7", PageFieldStatus::Valid, 7},
        {"text after the digits", "5ページ", PageFieldStatus::Valid, 5},
        {"zero", "0", PageFieldStatus::Valid, 0},
        {"one beyond the last page", "101", PageFieldStatus::Valid, 101},
        {"one more", "102", PageFieldStatus::OutOfRange, 102},
        {"negative", "-3", PageFieldStatus::OutOfRange, -3},
        {"beyond int", "99999999999", PageFieldStatus::OutOfRange, INT_MAX},
        {"below int", "-99999999999", PageFieldStatus::OutOfRange, INT_MIN},
        {"empty", "", PageFieldStatus::NotInteger, 0},
        {"a word", "abc", PageFieldStatus::NotInteger, 0},
        {"a sign alone", "-", PageFieldStatus::NotInteger, 0},
        {"two signs", "+-1", PageFieldStatus::NotInteger, 0},
        {"a blank between sign and digits", "- 1", PageFieldStatus::NotInteger, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageFieldValue value = readPageField(c.text);
        EXPECT_EQ(value.status, c.status);
        EXPECT_EQ(value.number, c.number);
    }
}

// Below 1 the first page; beyond the pages in use the one after the last, never beyond page 100.
TEST(PageField, BringsTheNumberToAReachablePage) {
    const struct {
        int number;
        int pageCount;
        int page;
    } cases[] = {
        {1, 5, 1}, {5, 5, 5}, {6, 5, 6},       {50, 5, 6},      {0, 5, 1},      {-7, 5, 1},
        {1, 0, 1}, {2, 0, 1}, {100, 100, 100}, {101, 100, 100}, {100, 99, 100}, {101, 99, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reachablePageNumber(c.number, c.pageCount), c.page) << c.number << " of " << c.pageCount;
}

}  // namespace
}  // namespace chromavo
