/*
 * Checks the guarded math functions and the saturating conversions with fixed arguments. Each
 * failing call writes to a stream of its own, so its return value and its exact message are
 * compared together, while the valid calls share one stream that must stay empty.
 */
#include "common/checked_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

#include "common/saturate.h"

namespace common {
namespace {

TEST(CheckedMath, DomainErrorsPrintTheirMessageAndGiveTheSubstitute) {
    struct Case {
        double result;
        double expected;
        const char* message;
    };
    // One stream per row of the table below; a new row needs a larger array.
    std::ostringstream e[8];
    // The calls run while the table is being built, so the loop afterwards just compares results.
    const Case cases[] = {
        {checked_sqrt(-4.0, e[0]), 0.0, "sqrt: DOMAIN error\n"},
        {checked_log(0.0, e[1]), -DBL_MAX, "log: SING error\n"},
        {checked_log(-1.0, e[2]), -DBL_MAX, "log: DOMAIN error\n"},
        {checked_log10(0.0, e[3]), -DBL_MAX, "log10: SING error\n"},
        {checked_pow(-8.0, 0.333, e[4]), 0.0, "pow: DOMAIN error\n"},
        {checked_pow(0.0, -1.0, e[5]), 0.0, "pow: DOMAIN error\n"},
        {checked_asin(1.5, e[6]), 0.0, "asin: DOMAIN error\n"},
        {checked_acos(-2.0, e[7]), 0.0, "acos: DOMAIN error\n"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, cases[i].expected) << i;
        EXPECT_EQ(e[i].str(), cases[i].message) << i;
    }
}

TEST(CheckedMath, OrdinaryArgumentsAreSilent) {
    std::ostringstream err;
    EXPECT_DOUBLE_EQ(checked_sqrt(16.0, err), 4.0);
    // These two sit next to the refused cases: a negative base with a whole exponent, and zero
    // with a positive one.
    EXPECT_DOUBLE_EQ(checked_pow(-2.0, 3.0, err), -8.0);
    EXPECT_DOUBLE_EQ(checked_pow(0.0, 0.5, err), 0.0);
    EXPECT_DOUBLE_EQ(checked_log10(1000.0, err), 3.0);
    EXPECT_EQ(err.str(), "");
}

TEST(Saturate, TruncatesTowardZeroAndSaturates) {
    // Rounding down would give -3 here.
    EXPECT_EQ(to_int16(-2.9), -2);
    EXPECT_EQ(to_int16(40000.0), INT16_MAX);
    EXPECT_EQ(to_int16(-1e300), INT16_MIN);
    // Truncation brings this one to exactly INT32_MAX, while the next value is the first that is
    // truly out of range.
    EXPECT_EQ(to_int32(2147483647.9), INT32_MAX);
    EXPECT_EQ(to_int32(2147483648.0), INT32_MAX);
    EXPECT_EQ(to_int32(-2147483648.5), INT32_MIN);
    // NaN is neither above nor below the range, so it gets 0 instead of a limit.
    EXPECT_EQ(to_int32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(to_int32(std::numeric_limits<double>::infinity()), INT32_MAX);
    EXPECT_EQ(to_float(1e300), FLT_MAX);
    EXPECT_EQ(to_float(-1e300), -FLT_MAX);
    EXPECT_EQ(to_float(0.5), 0.5f);
}

}  // namespace
}  // namespace common
