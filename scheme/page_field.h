#pragma once

#include <string_view>

namespace chromavo {

// The largest number the page field takes: one beyond the last page, which turns to the page after it.
inline constexpr int kPageFieldMaximum = 101;

// The page field as the checker reads it: a decimal integer after optional blanks and a sign, whatever
// follows the digits, within 0..101.
enum class PageFieldStatus { Valid, NotInteger, OutOfRange };

struct PageFieldValue {
    PageFieldStatus status = PageFieldStatus::NotInteger;
    // The number read (Valid and OutOfRange), saturated to the int range.
    int number = 0;
};

PageFieldValue readPageField(std::string_view text);

// The page a page number leads to, as the page field's rule brings it into the reachable range: below 1 gives
// page 1, beyond the pages in use the page after the last (at most 100). Answers the 1-based page number.
int reachablePageNumber(int pageNumber, int pageCount);

}  // namespace chromavo
