/*
 * Checks the text functions against tables of inputs and exact strings, so blanks, commas and
 * trailing spaces count as much as the digits. The figure table runs as a parameterised test with
 * one test for each row, while the duration and TNT tables are looped over inside a single test
 * each. Separate tests cover non-finite input and the route through the print functions to a
 * scripted console.
 */
#include "space_warfare/number_printing.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/scripted_console.h"

namespace space_warfare {
namespace {

// One call of formatted_number with the exact text it must return. The rows fill the fields by
// position, so reordering the fields would silently swap width and decimals.
struct NumberCase {
    double value;
    std::int16_t width;
    std::int16_t decimals;
    const char* printed;
};

// The worked examples of the format, then the edges around each of its thresholds.
const NumberCase number_cases[] = {
    {0, 5, 2, "    0.00"},
    {0, 5, 0, "    0 "},
    {0, 0, 0, "0"},
    {3.14159, 5, 2, "    3.14"},
    {-3.14159, 5, 2, "   -3.14"},
    {0.5, 0, 2, "0.50"},
    {0.0999, 0, 2, "0.10"},
    {7, 0, 3, "7.000"},
    {0.004, 5, 2, "4.00 x 10^-3"},
    {0.3, 0, 0, "3.00 x 10^-1"},
    {0.5, 0, 0, "1"},
    {999.7, 0, 0, "1000"},
    {1234.5, 5, 2, " 1235   "},
    {12345.6, 5, 2, "12,346   "},
    {1234567, 0, 2, "1,235,000"},
    {99999700, 0, 2, "1.00 x 10^8"},
    {123456789, 0, 2, "1.23 x 10^8"},
    {0.000000000001, 0, 1, "1.00 x 10^-12"},
    // Edges of the small form and of the rounding.
    {0.006, 0, 2, "0.01"},
    {0.49, 0, 0, "4.90 x 10^-1"},
    {0.0009996, 2, 2, "1.00 x 10^-3"},
    {-0.004, 0, 2, "-4.00 x 10^-3"},
    {0.004, 14, 2, "     4.00 x 10^-3"},
    {1e-11, 14, 2, "    1.00 x 10^-11"},
    {1e-200, 0, 0, "0.00 x 10^-101"},
    // Separators and the thousand rounding.
    {10000, 6, 0, "10,000 "},
    {123456, 6, 2, "123,456   "},
    {-123456, 8, 1, "-123,456  "},
    {-123456, 9, 1, " -123,456  "},
    {12345678, 0, 0, "12,346,000"},
    {-2410000, 0, 2, "-2,410,000"},
    {999600000, 0, 2, "1.00 x 10^9"},
    {-5e12, 12, 2, "  -5.00 x 10^12"},
    {1e300, 0, 2, "1.00 x 10^300"},
    {static_cast<double>(FLT_MAX), 0, 2, "3.40 x 10^38"},
    {-0.5, 5, 2, "   -0.50"},
    {42.125, 6, 1, "    42.1"},
    {42, 6, 0, "    42 "},
    // The digit step's allowance would give a digit beyond 9 or below 0 here.
    {199990.5, 0, 0, "199,991"},
    {9999.4, 0, 0, "9999"},
    {299990.7, 6, 2, "299,991   "},
    {99.9991, 0, 3, "99.999"},
    {-99.9991, 6, 3, "   -99.999"},
};

class FormattedNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The streamed inputs identify the row on failure, since several rows share the same expected
// text.
TEST_P(FormattedNumberTest, PrintsTheCalculatorsFormat) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(formatted_number(c.value, c.width, c.decimals), c.printed)
        << c.value << " width " << c.width << " decimals " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Table, FormattedNumberTest, ::testing::ValuesIn(number_cases));

// Both infinities and NaN give no text at all, not even the filling blanks of width 5.
TEST(FormattedNumber, RefusesNonFiniteValues) {
    EXPECT_EQ(formatted_number(std::numeric_limits<double>::infinity(), 5, 2), "");
    EXPECT_EQ(formatted_number(-std::numeric_limits<double>::infinity(), 0, 0), "");
    EXPECT_EQ(formatted_number(std::numeric_limits<double>::quiet_NaN(), 0, 2), "");
}

// The three calls share one line: the figure ends in 3 blanks for its missing point and decimals,
// the duration ends in a space, and only the TNT text brings a line end.
TEST(FormattedNumber, PrintsThroughTheConsole) {
    common::ScriptedConsole sc("");
    print_formatted_number(sc.con, 12345.6, 5, 2);
    print_duration(sc.con, 60);
    print_tnt_equivalent(sc.con, 0);
    EXPECT_EQ(sc.output(), "12,346   1.0 minutes                = less than one oz (~30 g) TNT \n");
}

struct DurationCase {
    double seconds;
    const char* printed;
};

// The rows just below a limit pin the order of steps: 59.6 prints as 60 but stays in seconds, and
// 86399 / 3600 = 23.9997 reads 24.0 hours rather than 1.0 days.
const DurationCase duration_cases[] = {
    {60, "1.0 minutes "},   {59.6, "60 seconds "}, {3599.9, "60.0 minutes "},
    {86399, "24.0 hours "}, {86400, "1.0 days "},  {10, "10 seconds "},
    {3600, "1.0 hours "},   {1e6, "11.6 days "},   {0.2, "0 seconds "},
};

TEST(Duration, ChoosesTheUnitBeforeRounding) {
    // EXPECT_EQ does not stop the test, so one run reports each failing row by its seconds.
    for (const DurationCase& c : duration_cases) {
        EXPECT_EQ(duration_text(c.seconds), c.printed) << c.seconds;
    }
}

struct TntCase {
    double energy_j;
    const char* printed;
};

// 125000 J is 0.0595 pounds, just under the limit of 0.06, so it falls through to the ounce line.
// 4.2e15 J is 1000 kilotons, which takes the whole-number form with blanks for its decimals.
const TntCase tnt_cases[] = {
    {4.2e11, "                               =     0.10 kilotons \n"},
    // The single-precision kiloton lies slightly above 4.2e12 joules.
    {2.1e11, "                               = 100,000    lbs TNT \n"},
    {210000, "                               =     0.10 lbs TNT \n"},
    {125000, "               = less than one oz (~30 g) TNT \n"},
    {0, "               = less than one oz (~30 g) TNT \n"},
    {-4.2e15, "               = less than one oz (~30 g) TNT \n"},
    {5e7, "                               =    23.81 lbs TNT \n"},
    {4.2e15, "                               =  1000    kilotons \n"},
    {4.2e16, "                               = 10,000    kilotons \n"},
};

// Comparing the whole line also fixes the lead, the unit and the line end of each branch.
TEST(TntEquivalent, PicksKilotonsPoundsOrOunce) {
    for (const TntCase& c : tnt_cases) {
        EXPECT_EQ(tnt_equivalent_line(c.energy_j), c.printed) << c.energy_j;
    }
}

}  // namespace
}  // namespace space_warfare
