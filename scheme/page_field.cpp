/*
 * Reads the page field's text into a number and status, and maps a page number onto a page the
 * field can reach.
 */
#include "scheme/page_field.h"

#include "document/color_set.h"
#include "document/text_scan.h"

namespace chromavo {

PageFieldValue readPageField(std::string_view text) {
    const std::optional<int> number = leadingInt(text);
    if (!number)
        return {};
    PageFieldValue result;
    result.number = *number;
    result.status =
        (*number < 0 || *number > kPageFieldMaximum) ? PageFieldStatus::OutOfRange : PageFieldStatus::Valid;
    return result;
}

int reachablePageNumber(int pageNumber, int pageCount) {
    if (pageNumber < 1)
        return 1;
    // E.g. pageCount 2 and number 7 give 3; the page after the last is capped at kMaxPages.
    if (pageNumber > pageCount) {
        const int next = pageCount + 1;
        return next > kMaxPages ? kMaxPages : next;
    }
    return pageNumber;
}

}  // namespace chromavo
