/*
 * Runs scan_real and scan_integer over text held in memory and checks both the value and what is
 * left unread. In the table tests one TextSource serves the scan and then rest_of, and the two
 * share its read position, so the scan has to come first. The leftover text shows whether the
 * scanner pushed back an exponent, prefix or sign that led to no number. Values are compared
 * exactly, including those that saturate at the range limits.
 */
#include "common/number_scanner.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace common {
namespace {

struct RealCase {
    const char* text;
    bool found;
    float value;
    const char* rest;  // what the next read sees
};

// Drains the source to its end, so it gives a useful answer once per source, after the scan.
std::string rest_of(TextSource& source) {
    std::string rest;
    for (int c = source.get(); c != CharSource::end; c = source.get()) {
        rest += static_cast<char>(c);
    }
    return rest;
}

TEST(ScanReal, FollowsTheNumberRules) {
    // For "1e+x" the scanner must read past e and + to learn that no exponent digit follows, so
    // e+x has to come back whole. Leading zeros in an exponent carry no weight: "1e0000005" is
    // 1e5, or 100000.
    const RealCase cases[] = {
        {"12abc", true, 12.0f, "abc"},
        {"  \r\n\n 3.5\n", true, 3.5f, "\n"},
        {"-.25 x", true, -0.25f, " x"},
        {"+7.", true, 7.0f, ""},
        {"1e3,", true, 1000.0f, ","},
        {"2.5E-1", true, 0.25f, ""},
        {"1e", true, 1.0f, "e"},
        {"1e+x", true, 1.0f, "e+x"},
        {"4E-", true, 4.0f, "E-"},
        {"1e39", true, FLT_MAX, ""},
        {"-1e39", true, -FLT_MAX, ""},
        {"1e-60", true, 0.0f, ""},
        {"abc", false, 0.0f, "abc"},
        {".", false, 0.0f, "."},
        {"-", false, 0.0f, "-"},
        {"-.e5", false, 0.0f, "-.e5"},
        {"inf", false, 0.0f, "inf"},
        {"nan", false, 0.0f, "nan"},
        {"0x1A", true, 0.0f, "x1A"},
        {"3,5", true, 3.0f, ",5"},
        {"1e0000005", true, 100000.0f, ""},
        {"1e-0000050", true, 0.0f, ""},
        {"1e00000000050", true, FLT_MAX, ""},
        {"2E000", true, 2.0f, ""},
    };
    for (const auto& c : cases) {
        TextSource source(c.text);
        auto value = scan_real(source);
        EXPECT_EQ(value.has_value(), c.found) << c.text;
        // Where no number is expected there is nothing to dereference, and the value column is not
        // looked at.
        if (value) {
            EXPECT_EQ(*value, c.value) << c.text;
        }
        EXPECT_EQ(rest_of(source), c.rest) << c.text;
    }
}

TEST(ScanReal, RoundsDecimalTextOnceToSinglePrecision) {
    TextSource source("0.1 16.4");
    // The literals are rounded from decimal straight to float, so exact equality fails if the
    // scanned value is off by even one unit in the last place.
    EXPECT_EQ(*scan_real(source), 0.1f);
    EXPECT_EQ(*scan_real(source), 16.4f);
}

TEST(ScanReal, TextBeyondEvenADoubleSaturatesOnTheRightSide) {
    // Four hundred zeros push the digits outside a double's range. In the text ending in 1e500 the
    // digits alone are 1e-401, yet with the exponent the number is 1e99, above FLT_MAX, so digits
    // and exponent must be weighed together.
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        float value;
    };
    const Case cases[] = {
        {"0." + zeros + "1", 0.0f},        {"-0." + zeros + "1", -0.0f},
        {"1" + zeros + "e-10", FLT_MAX},   {"-1" + zeros, -FLT_MAX},
        {"0." + zeros + "1e500", FLT_MAX}, {"1e-400", 0.0f},
    };
    for (const Case& c : cases) {
        TextSource source(c.text);
        auto value = scan_real(source);
        // ASSERT leaves the test here, because the next line dereferences the value.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_TRUE(source.at_end()) << c.text;
    }
}

TEST(ScanReal, EndOfTextIsNoNumber) {
    TextSource source("   ");
    EXPECT_FALSE(scan_real(source).has_value());
}

struct IntegerCase {
    const char* text;
    bool found;
    long long value;
    const char* rest;
};

TEST(ScanInteger, ReadsDecimalOctalAndHexadecimal) {
    // A leading 0 selects octal, so 010 is 8, while 09 stops after the 0 because 9 is no octal
    // digit. The x counts as a prefix only when a hexadecimal digit follows: 0xg gives 0 and
    // leaves xg.
    const IntegerCase cases[] = {
        {"010", true, 8, ""},       {"0x1A", true, 26, ""}, {"0X1f;", true, 31, ";"},
        {"0x", true, 0, "x"},       {"0xg", true, 0, "xg"}, {"09", true, 0, "9"},
        {"-12.7", true, -12, ".7"}, {"+5", true, 5, ""},    {"-", false, 0, "-"},
        {"+a", false, 0, "+a"},     {"z1", false, 0, "z1"}, {" \n 1900\n", true, 1900, "\n"},
        {"0", true, 0, ""},
    };
    for (const auto& c : cases) {
        TextSource source(c.text);
        auto value = scan_integer(source);
        EXPECT_EQ(value.has_value(), c.found) << c.text;
        if (value) {
            EXPECT_EQ(*value, c.value) << c.text;
        }
        EXPECT_EQ(rest_of(source), c.rest) << c.text;
    }
}

TEST(ScanInteger, HugeValuesSaturateInsteadOfWrapping) {
    TextSource source("99999999999999999999999 -0xFFFFFFFFFFFFFFFFFFFF");
    // Both numbers need more than 64 bits. The second scan carries on from where the first
    // stopped, so the order of these two checks matters.
    EXPECT_EQ(*scan_integer(source), 1LL << 62);
    EXPECT_EQ(*scan_integer(source), -(1LL << 62));
}

}  // namespace
}  // namespace common
