/*
 * Turns doubles into the calculator's aligned text: plain figures, time spans, TNT equivalents and
 * the closing lines for an impact. formatted_number first splits off zero and values too small for
 * the requested decimals, then adds half of the last shown unit and scales the sum below 1 while
 * counting its integer digits. That count selects fixed notation, up to 8 digits, or scientific
 * notation. The text functions only build strings, and the print functions hand those to a
 * console. No state is kept between calls.
 */
#include "space_warfare/number_printing.h"

#include <cmath>

#include "common/format.h"
#include "common/saturate.h"

namespace space_warfare {

namespace {

constexpr int max_fixed_digits = 8;
// Raising this needs a further initialiser in half_units; otherwise the new entry would be 0.0 and
// its rounding would vanish.
constexpr int max_decimals = 3;
// Halving a power of ten is exact, so these equal 10^-decimals / 2.
constexpr double half_units[max_decimals + 1] = {0.5, 0.05, 0.005, 0.0005};

// A zero or negative count gives an empty string, so callers may subtract freely. Without the
// check the cast to size_t would ask for an enormous string.
std::string blanks(int count) {
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

// With decimals the field comes to width + 1 + decimals characters: width 5 and 2 decimals give 4
// blanks and 0.00, 8 in all.
std::string format_zero(int width, int decimals) {
    std::string text;
    if (width > 0) {
        text += blanks(width - 1);
    }
    if (decimals > 0) {
        text += "0.";
        text += std::string(static_cast<std::size_t>(decimals), '0');
    } else {
        text += "0";
        if (width > 0) {
            text += " ";
        }
    }
    return text;
}

std::string format_small_scientific(double magnitude, bool negative, int width, int decimals) {
    int k = 0;
    // Multiplies by ten until the value exceeds 1, with k counting the steps that fell short:
    // 0.004 passes 0.04 and 0.4 to reach 4, so k is 2 and the exponent 3. The cap on k ends the
    // loop for extremely small input, which is why 1e-200 prints as 0.00 x 10^-101.
    for (;;) {
        magnitude *= 10.0;
        if (magnitude <= 1.0 && k < 100) {
            ++k;
            continue;
        }
        break;
    }
    // From 9.995 up, two decimals would print 10.00. 0.0009996 arrives here as 9.996, goes back to
    // 0.9996 with k at 2, and prints as 1.00 x 10^-3.
    if (magnitude >= 9.995) {
        magnitude /= 10.0;
        --k;
    }
    const int exponent = k + 1;
    // The text with a one-digit exponent is 12 characters long; a second exponent digit and a
    // minus sign each cost one blank. Decimals add back the columns of a point and its digits, so
    // 0.004 at width 14 with 2 decimals gets 14 - 12 + 3 = 5 blanks.
    int count = width - 12;
    if (exponent >= 10) {
        --count;
    }
    if (negative) {
        --count;
    }
    if (decimals > 0) {
        count += decimals + 1;
    }
    return blanks(count) +
           common::format("%4.2f x 10^-%1i", negative ? -magnitude : magnitude, exponent);
}

// magnitude is the rounded value already divided down to 0.1 .. 1.
std::string format_large_scientific(double magnitude, int digit_count, bool negative, int width,
                                    int decimals) {
    // Ten times 0.9995 would print as 10.00, so the power moves up instead: 999600000 arrives as
    // about 0.9996 with 9 digits and leaves as 1.00 x 10^9.
    if (magnitude >= 0.9995) {
        magnitude /= 10.0;
        ++digit_count;
    }
    const int exponent = digit_count - 1;
    int count = width - 11;
    if (exponent >= 10) {
        --count;
    }
    if (negative) {
        --count;
    }
    if (decimals > 0) {
        count += decimals + 1;
    }
    const double mantissa = magnitude * 10.0;
    return blanks(count) +
           common::format("%4.2f x 10^%1i", negative ? -mantissa : mantissa, exponent);
}

struct Digits {
    int integer[max_fixed_digits] = {};
    int fraction[max_decimals] = {};
};

bool is_digit_value(int digit) {
    return digit >= 0 && digit <= 9;
}

// The digit step with its small allowance; returns false when it yields a digit outside 0 to 9
// among the digits that are printed (a value just below a multiple of a power of ten).
bool take_digits(double magnitude, int count, int decimals, bool fraction_shown, Digits& digits) {
    bool sound = true;
    // From 7 digits on, format_fixed prints the last three as zeros, so a bad digit among them
    // does no harm.
    const int shown = count >= 7 ? count - 3 : count;
    for (int i = 0; i < count; ++i) {
        const double shifted = magnitude * 10.0;
        // The allowance lifts a digit that binary division left just short of its value. It can
        // also overshoot: 199991 arrives as 0.199991, 1.99991 is taken as 2, and the negative
        // remainder grows into a last digit below 0, which marks the result as unsound.
        const int digit = common::to_int16(shifted + 0.0001);
        digits.integer[i] = digit;
        magnitude = shifted - digit;
        if (i < shown && !is_digit_value(digit)) {
            sound = false;
        }
    }
    if (fraction_shown) {
        for (int j = 0; j < decimals; ++j) {
            const double shifted = magnitude * 10.0;
            const int digit = common::to_int16(shifted);
            digits.fraction[j] = digit;
            magnitude = shifted - digit;
            if (!is_digit_value(digit)) {
                sound = false;
            }
        }
    }
    return sound;
}

// The digits read exactly off the rounded value, used when the digit step fails.
void take_exact_digits(double rounded, int count, int decimals, bool fraction_shown,
                       Digits& digits) {
    const int fraction_count = fraction_shown ? decimals : 0;
    long long limit = 1;
    for (int i = 0; i < count + fraction_count; ++i) {
        limit *= 10;
    }
    // 99.9991 with 3 decimals arrives rounded as 99.9996, becomes 99999 and is peeled off from the
    // right. The cap below keeps a product that reaches the next power of ten within the available
    // digits.
    long long scaled = common::to_int64(rounded * std::pow(10.0, fraction_count));
    if (scaled >= limit) {
        scaled = limit - 1;
    }
    if (scaled < 0) {
        scaled = 0;
    }
    for (int j = fraction_count - 1; j >= 0; --j) {
        digits.fraction[j] = static_cast<int>(scaled % 10);
        scaled /= 10;
    }
    for (int i = count - 1; i >= 0; --i) {
        digits.integer[i] = static_cast<int>(scaled % 10);
        scaled /= 10;
    }
}

std::string format_fixed(double magnitude, double rounded, int count, bool negative, int width,
                         int decimals) {
    // A count of 0 comes only with decimals above 0: without decimals, formatted_number sends
    // values below 0.5 to the small form and lifts the others to at least 1.
    const bool fraction_shown = count == 0 || (count <= 3 && decimals > 0);
    Digits digits;
    if (!take_digits(magnitude, count, decimals, fraction_shown, digits)) {
        digits = Digits{};
        take_exact_digits(rounded, count, decimals, fraction_shown, digits);
    }

    // Commas and the minus sign are paid for out of the filling blanks. 12345.6 at width 5 leaves
    // 4 - 5 = -1, so no blanks are written and the figure simply runs wider.
    int field = width;
    if (count >= 5) {
        --field;
    }
    if (count >= 7) {
        --field;
    }
    if (negative) {
        --field;
    }
    std::string text = blanks(count == 0 ? field - 1 : field - count);
    if (negative) {
        text += "-";
    }
    for (int i = 0; i < count; ++i) {
        // Seven digits get commas before indexes 1 and 4, as in 1,235,000. The test on i prevents
        // a leading comma at six digits, where count - 6 is 0.
        if (count >= 5 && i > 0 && (i == count - 6 || i == count - 3)) {
            text += ",";
        }
        // From a million on the figure shows to the thousand.
        const int digit = (count >= 7 && i >= count - 3) ? 0 : digits.integer[i];
        text += common::format("%1i", digit);
    }
    if (count == 0) {
        text += "0.";
    } else if (count >= 4) {
        if (width > 0) {
            // Blanks take the place of the point and decimals, so 1234.5 at width 5 with 2
            // decimals fills 1 + 4 + 3 = 8 columns, as 3.14 does.
            text += blanks(decimals + 1);
        }
        return text;
    } else if (decimals > 0) {
        text += ".";
    } else {
        if (width > 0) {
            text += " ";
        }
        return text;
    }
    for (int j = 0; j < decimals; ++j) {
        text += common::format("%1i", digits.fraction[j]);
    }
    return text;
}

}  // namespace

std::string formatted_number(double value, std::int16_t integer_width, std::int16_t decimals) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    const int width = integer_width;
    const int places = decimals < 0 ? 0 : (decimals > max_decimals ? max_decimals : decimals);
    const bool negative = value < 0.0;
    const double magnitude = negative ? -value : value;
    // Negative zero also ends here, without a sign. The small form could never scale a zero above
    // 1.
    if (magnitude == 0.0) {
        return format_zero(width, places);
    }
    const double half_unit = half_units[places];
    if (magnitude < half_unit) {
        return format_small_scientific(magnitude, negative, width, places);
    }
    // Adding the half unit now lets the digit steps simply cut off. It must precede the digit
    // count: 999.7 without decimals becomes 1000.2 and counts 4 digits, while 99999700 becomes
    // 100000200, counts 9 and turns scientific.
    double rounded = magnitude;
    if (magnitude > 1000000.0) {
        rounded += 500.0;
    } else if (magnitude > 1000.0) {
        rounded += 0.5;
    } else {
        rounded += half_unit;
    }
    // A finite double has at most 309 integer digits; the bound only guards the loop.
    double scaled = rounded;
    int count = 0;
    while (scaled >= 1.0 && count < 400) {
        scaled /= 10.0;
        ++count;
    }
    if (count > max_fixed_digits) {
        return format_large_scientific(scaled, count, negative, width, places);
    }
    return format_fixed(scaled, rounded, count, negative, width, places);
}

void print_formatted_number(common::Console& con, double value, std::int16_t integer_width,
                            std::int16_t decimals) {
    con.print(formatted_number(value, integer_width, decimals));
}

std::string duration_text(double seconds) {
    if (seconds >= 86400.0) {
        return common::format("%3.1f days ", seconds / 86400.0);
    }
    if (seconds >= 3600.0) {
        return common::format("%3.1f hours ", seconds / 3600.0);
    }
    if (seconds >= 60.0) {
        return common::format("%3.1f minutes ", seconds / 60.0);
    }
    return common::format("%1.0f seconds ", seconds);
}

void print_duration(common::Console& con, double seconds) {
    con.print(duration_text(seconds));
}

// Tries kilotons, then pounds at 2.1e6 J each, and below 0.06 pounds, zero and negative energies
// included, returns a fixed line. 5e7 J is far below 0.05 kilotons and prints as 23.81 pounds.
std::string tnt_equivalent_line(double energy_j) {
    const std::string lead = "                               = ";
    const float kilotons = common::to_float(energy_j / static_cast<double>(4.2e12f));
    if (kilotons >= 0.05) {
        return lead + formatted_number(kilotons, 5, 2) + " kilotons \n";
    }
    const float pounds = common::to_float(energy_j / 2.1e6);
    if (pounds >= 0.06) {
        return lead + formatted_number(pounds, 5, 2) + " lbs TNT \n";
    }
    return "               = less than one oz (~30 g) TNT \n";
}

void print_tnt_equivalent(common::Console& con, double energy_j) {
    con.print(tnt_equivalent_line(energy_j));
}

void print_impact_heat_and_energy(common::Console& con, const char* temperature_label,
                                  float impact_temperature_k, float kinetic_energy_j) {
    con.print(temperature_label);
    // Exactly 1,000,000 K still prints in full; 2,500,000 K prints as 2.50 million.
    if (impact_temperature_k > 1000000.0f) {
        print_formatted_number(con, static_cast<double>(impact_temperature_k) / 1000000.0, 0, 2);
        con.print(" million deg K \n\n");
    } else {
        print_formatted_number(con, impact_temperature_k, 0, 0);
        con.print(" deg K \n\n");
    }
    con.print("     Projectile kinetic energy = ");
    print_formatted_number(con, static_cast<double>(kinetic_energy_j) / 1000000.0, 5, 2);
    con.print(" megajoules \n");
    print_tnt_equivalent(con, kinetic_energy_j);
    con.print("\n\n");
}

}  // namespace space_warfare
