/*
 * Reads numbers from a character source that can step back, so the text after a number is left for
 * the next reader. Both scanners skip blanks, hold one character of look-ahead and put it back
 * when the number ends. With no number they return nothing and restore what they took after the
 * blanks. Values beyond the range are held at a limit instead of failing.
 */
#include "common/number_scanner.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace common {

int TextSource::get() {
    if (pos_ >= text_.size()) {
        last_was_end_ = true;
        return end;
    }
    last_was_end_ = false;
    return static_cast<unsigned char>(text_[pos_++]);
}

void TextSource::unget() {
    // Reading the end did not move the position, so undoing it just clears the flag. After "12"
    // and the end, stepping back here as well would hand out the 2 again.
    if (last_was_end_) {
        last_was_end_ = false;
        return;
    }
    if (pos_ > 0) {
        --pos_;
    }
}

// Line ends count as blanks, which lets a scan run on over empty lines, and so does the carriage
// return of a CRLF line.
bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

namespace {

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

int skip_blanks(CharSource& src) {
    int c = src.get();
    while (is_blank(c)) {
        c = src.get();
    }
    return c;
}

// Roughly the power of ten of a number's text, enough to tell a value far beyond 1 from one far
// below it when even a double cannot hold it; the digits alone or the exponent alone can decide.
long decimal_magnitude(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Counts whole digits from the first nonzero one, or else goes down one per decimal place:
    // "123" gives 3 and "0.001" gives -3.
    long magnitude = 0;
    bool significant = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        significant = significant || text[i] != '0';
        if (significant) {
            ++magnitude;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            if (significant) {
                continue;
            }
            significant = text[i] != '0';
            --magnitude;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent shifts the count: "1e999" gives 1 + 999 = 1000 and "1e-999" gives -998.
        magnitude += std::strtol(text.c_str() + i + 1, nullptr, 10);
    }
    return magnitude;
}

}  // namespace

std::optional<float> scan_real(CharSource& src) {
    std::string text;
    int c = skip_blanks(src);
    bool has_sign = false;
    if (c == '+' || c == '-') {
        has_sign = true;
        text += static_cast<char>(c);
        c = src.get();
    }
    // Counts digits on both sides of the point, so "5." and ".5" are numbers but "." alone is not.
    int digits = 0;
    while (is_digit(c)) {
        text += static_cast<char>(c);
        ++digits;
        c = src.get();
    }
    bool has_point = false;
    if (c == '.') {
        has_point = true;
        text += '.';
        c = src.get();
        while (is_digit(c)) {
            text += static_cast<char>(c);
            ++digits;
            c = src.get();
        }
    }
    if (digits == 0) {
        // Put back what was taken: the character, the point and the sign.
        src.unget();
        if (has_point) {
            src.unget();
        }
        if (has_sign) {
            src.unget();
        }
        return std::nullopt;
    }
    if (c == 'e' || c == 'E') {
        std::string exponent(1, 'e');
        // Counts the characters read from the 'e' on, so they can all be put back if no exponent
        // digit follows; "1e+x" makes it 3.
        int taken = 1;
        int e = src.get();
        ++taken;
        if (e == '+' || e == '-') {
            exponent += static_cast<char>(e);
            e = src.get();
            ++taken;
        }
        if (is_digit(e)) {
            // Leading zeros change nothing, and six more digits overflow or underflow any float:
            // the rest are left out.
            int significant_digits = 0;
            while (is_digit(e)) {
                // "1e0005" keeps just the 5, and "1e12345678" is shortened to e123456.
                if (e != '0' || significant_digits > 0) {
                    if (significant_digits < 6) {
                        exponent += static_cast<char>(e);
                    }
                    ++significant_digits;
                }
                e = src.get();
            }
            // An exponent of zeros alone, as in "1e000", still needs one digit to be complete.
            if (significant_digits == 0) {
                exponent += '0';
            }
            text += exponent;
            c = e;
        } else {
            // "1e" or "1e+": the number ends before the 'e'.
            for (int i = 0; i < taken; ++i) {
                src.unget();
            }
            // Takes the 'e' again so that the shared unget below has a look-ahead character to
            // return.
            c = src.get();
        }
    }
    src.unget();

    const char* first = text.data();
    // from_chars accepts a leading minus but not a plus.
    if (*first == '+') {
        ++first;
    }
    float value = 0.0f;
    auto result = std::from_chars(first, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a float: tell the two apart by the double reading.
        double wide = 0.0;
        auto wide_result = std::from_chars(first, text.data() + text.size(), wide);
        // 1e300 and 1e-60 fit a double, so comparing with 1 tells large from small. 1e999 fits
        // neither type, and its magnitude of 1000 decides instead.
        bool large = wide_result.ec == std::errc::result_out_of_range ? decimal_magnitude(text) > 0
                                                                      : std::fabs(wide) > 1.0;
        bool negative = text[0] == '-';
        if (large) {
            value = negative ? -FLT_MAX : FLT_MAX;
        } else {
            value = negative ? -0.0f : 0.0f;
        }
    }
    return value;
}

std::optional<long long> scan_integer(CharSource& src) {
    // Well inside the long long range, so negating the result or subtracting a digit from the
    // limit cannot overflow.
    constexpr long long limit = 1LL << 62;
    int c = skip_blanks(src);
    bool negative = false;
    bool has_sign = false;
    if (c == '+' || c == '-') {
        has_sign = true;
        negative = c == '-';
        c = src.get();
    }
    if (!is_digit(c)) {
        src.unget();
        if (has_sign) {
            src.unget();
        }
        return std::nullopt;
    }
    long long value = 0;
    auto accumulate = [&](int digit, int base) {
        // Tested by division before multiplying, because the product itself could overflow. Once
        // the limit is reached, further digits leave it there.
        if (value > (limit - digit) / base) {
            value = limit;
        } else {
            value = value * base + digit;
        }
    };
    if (c == '0') {
        // A leading 0 selects the base by the next character. A lone "0" falls through to the
        // octal loop, which takes no digit and leaves 0.
        c = src.get();
        if (c == 'x' || c == 'X') {
            int h = src.get();
            auto hex_value = [](int ch) {
                if (ch >= '0' && ch <= '9')
                    return ch - '0';
                if (ch >= 'a' && ch <= 'f')
                    return ch - 'a' + 10;
                if (ch >= 'A' && ch <= 'F')
                    return ch - 'A' + 10;
                return -1;
            };
            if (hex_value(h) < 0) {
                // "0x" with no hex digit: the 0 is the number and the 'x' stays.
                src.unget();
                src.unget();
                return 0;
            }
            while (hex_value(h) >= 0) {
                accumulate(hex_value(h), 16);
                h = src.get();
            }
            src.unget();
        } else {
            // Stops at the first digit that is not octal: "089" gives 0 and leaves "89" for the
            // next read.
            while (c >= '0' && c <= '7') {
                accumulate(c - '0', 8);
                c = src.get();
            }
            src.unget();
        }
    } else {
        while (is_digit(c)) {
            accumulate(c - '0', 10);
            c = src.get();
        }
        src.unget();
    }
    // The sign applies in each base, so "-010" gives -8.
    return negative ? -value : value;
}

}  // namespace common
