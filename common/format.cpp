/*
 * Turns printf-style arguments into a string, trying a stack buffer first and allocating an exact
 * one when the text is longer.
 */
#include "common/format.h"

#include <cstdio>
#include <vector>

namespace common {

std::string vformat(const char* fmt, va_list args) {
    char small[256];
    va_list copy;
    // The first pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second.
    va_copy(copy, args);
    int needed = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (needed < 0) {
        return std::string();
    }
    // The count leaves out the terminator: 255 characters fit, 256 do not.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(needed));
    }
    std::vector<char> big(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<std::size_t>(needed));
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    return text;
}

}  // namespace common
