/*
 * Checks both scales' conversions against known temperatures and pins the constants that differ
 * between them. The conversion tests separate values that are exact from those that carry the
 * rounding of the single-precision Fahrenheit factors.
 */
#include "hourly_temperature/temperature_scale.h"

#include <gtest/gtest.h>

#include "common/saturate.h"

namespace hourly_temperature {
namespace {

// The scale is held by pointer so that one table can mix both.
struct ConversionCase {
    const TemperatureScale* scale;
    double typed;
    float kelvin;
};

TEST(TemperatureScale, TypedDegreesBecomeKelvin) {
    const ConversionCase cases[] = {
        {&fahrenheit, 68.0, 293.0f},  {&celsius, 20.0, 293.0f},     {&fahrenheit, 32.0, 273.0f},
        {&celsius, -10.0, 263.0f},    {&fahrenheit, -40.0, 233.0f}, {&celsius, 0.0, 273.0f},
        {&fahrenheit, 212.0, 373.0f},
    };
    for (const ConversionCase& c : cases) {
        // Narrowing to float absorbs the rounding of 0.5555556: 68 F gives slightly more than 293
        // in double.
        EXPECT_FLOAT_EQ(common::to_float(to_kelvin(*c.scale, c.typed)), c.kelvin)
            << c.scale->unit_letter << " " << c.typed;
    }
}

TEST(TemperatureScale, KelvinShownInTheScaleDegrees) {
    // 1.8 is held in single precision, so 293 K comes back a hair under 68 F.
    EXPECT_NEAR(to_shown_degrees(fahrenheit, 293.0), 68.0, 2e-6);
    // Pins the shortfall itself, so replacing the factor with an exact 1.8 would fail here.
    EXPECT_LT(to_shown_degrees(fahrenheit, 293.0), 68.0);
    // At 273 K the factor is multiplied by zero, so its rounding disappears.
    EXPECT_DOUBLE_EQ(to_shown_degrees(fahrenheit, 273.0), 32.0);
    EXPECT_DOUBLE_EQ(to_shown_degrees(celsius, 293.0), 20.0);
    EXPECT_DOUBLE_EQ(to_shown_degrees(celsius, 253.5), -19.5);
}

TEST(TemperatureScale, EachBuildKeepsItsOwnIceConstants) {
    EXPECT_EQ(fahrenheit.unit_letter, 'F');
    EXPECT_EQ(fahrenheit.freezing_point_k, 273.0);
    EXPECT_EQ(fahrenheit.ice_point_k, 260.0);
    EXPECT_EQ(fahrenheit.ice_albedo, 0.6);
    EXPECT_FALSE(fahrenheit.final_run_in_planetary_case);
    EXPECT_EQ(celsius.unit_letter, 'C');
    EXPECT_EQ(celsius.freezing_point_k, 263.0);
    EXPECT_EQ(celsius.ice_point_k, 253.0);
    EXPECT_EQ(celsius.ice_albedo, 0.8);
    EXPECT_TRUE(celsius.final_run_in_planetary_case);
}

}  // namespace
}  // namespace hourly_temperature
