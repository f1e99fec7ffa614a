#include "scheme/page_field.h"

#include <climits>

namespace chromavo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

PageFieldValue readPageField(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return {};
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    PageFieldValue result;
    result.number = static_cast<int>(value);
    result.status = (value < 0 || value > 101) ? PageFieldStatus::OutOfRange : PageFieldStatus::Valid;
    return result;
}

int reachablePageNumber(int pageNumber, int pageCount) {
    if (pageNumber < 1)
        return 1;
    if (pageNumber > pageCount) {
        const int next = pageCount + 1;
        return next > 100 ? 100 : next;
    }
    return pageNumber;
}

}  // namespace chromavo
