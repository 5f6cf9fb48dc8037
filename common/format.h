#pragma once

#include <cstdarg>
#include <string>

namespace common {

// printf-style formatting into a string; every printed figure goes through here.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* fmt, va_list args);

}  // namespace common
