/*
 * Checks the climate formulas one at a time against values worked out by hand, without running a
 * case. Tables of rows go through the continentality pair, the heat response, the polar albedo
 * floor and the limit check, with the edges of their ranges included. A string stream takes the
 * error output, so a test can also tell whether a root failed on the way.
 */
#include "hourly_temperature/climate_formulas.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/format.h"

namespace hourly_temperature {
namespace {

// Tests the two continentality formulas as a pair: the second takes the fourth root of what the
// first raised to the fourth power.
TEST(PlanetaryContinentality, FollowsTheLandFraction) {
    struct Case {
        float ocean_percent;
        const char* shown;
        float factor;
    };
    // 100 x (0.93 x land)^4 / 0.748, shown with "%2.1f"; the factor comes back to 0.93 x land.
    const Case cases[] = {
        {0.0f, "100.0", 0.93f}, {29.0f, "25.4", 0.6603f}, {50.0f, "6.3", 0.465f},
        {70.0f, "0.8", 0.279f}, {100.0f, "0.0", 0.0f},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        float continentality = compute_planetary_continentality(c.ocean_percent, err);
        EXPECT_EQ(common::format("%2.1f", static_cast<double>(continentality)), c.shown);
        // A small tolerance, because both steps round to single precision. An ocean of 100 percent
        // leaves no land, and 0 must come back as 0.
        EXPECT_NEAR(compute_continentality_factor(continentality, err), c.factor, 1e-6)
            << c.ocean_percent;
        EXPECT_EQ(err.str(), "");
    }
}

// The failure is reported once and the result is exactly 0, which later steps can use as a
// maritime factor.
TEST(ContinentalityFactor, NegativeContinentalityHasNoFourthRoot) {
    std::ostringstream err;
    EXPECT_EQ(compute_continentality_factor(-10.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

// A quarter of the day length raises the response by the fourth root of 4: 1.17 x 1.41421 =
// 1.65463. Twice the length divides it by 1.18921, giving 0.98385.
TEST(HeatResponse, ShorterDaysRespondFaster) {
    struct Case {
        std::int16_t day_length_hours;
        float heat_response;
    };
    // 1.17 / (hours / 24)^0.25
    const Case cases[] = {{24, 1.17f},     {6, 1.6546298f}, {48, 0.9838488f},
                          {1, 2.5896356f}, {0, 0.0f},       {-5, 0.0f}};
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_heat_response(c.day_length_hours, err), c.heat_response)
            << c.day_length_hours;
        // Stays empty for the lengths 0 and -5 as well, since those return before any root is
        // taken.
        EXPECT_EQ(err.str(), "");
    }
}

// The rows share temperatures between the scales on purpose: 265 K still lies in the land band of
// the Fahrenheit scale, with a floor of 0.60 x 0.30 = 0.18, but is past the freezing point of the
// Celsius one.
TEST(PolarAlbedoFloor, BandsOfEachScale) {
    struct Case {
        const TemperatureScale* scale;
        float albedo;
        float zone_temperature_k;
        float ocean_percent;
        const char* shown;
    };
    const Case cases[] = {
        // Below the ice point: the ice albedo, unless the typed one is higher.
        {&fahrenheit, 0.30f, 250.0f, 70.0f, "0.60"},
        {&fahrenheit, 0.70f, 250.0f, 70.0f, "0.70"},
        // Between ice point and freezing point: the ice albedo on the land fraction.
        {&fahrenheit, 0.10f, 265.0f, 70.0f, "0.18"},
        {&fahrenheit, 0.10f, 260.0f, 70.0f, "0.18"},
        {&fahrenheit, 0.25f, 265.0f, 70.0f, "0.25"},
        // At the freezing point and above: no floor.
        {&fahrenheit, 0.10f, 273.0f, 70.0f, "0.10"},
        {&fahrenheit, 0.10f, 300.0f, 0.0f, "0.10"},
        {&celsius, 0.30f, 250.0f, 70.0f, "0.80"},
        {&celsius, 0.10f, 258.0f, 70.0f, "0.24"},
        {&celsius, 0.10f, 253.0f, 70.0f, "0.24"},
        {&celsius, 0.10f, 263.0f, 70.0f, "0.10"},
        {&celsius, 0.10f, 265.0f, 70.0f, "0.10"},
    };
    for (const Case& c : cases) {
        float albedo =
            apply_polar_albedo_floor(*c.scale, c.albedo, c.zone_temperature_k, c.ocean_percent);
        // Compared as shown with two decimals, the form in which the report prints the albedo, so
        // rounding in the last bits does not matter.
        EXPECT_EQ(common::format("%3.2f", static_cast<double>(albedo)), c.shown)
            << c.scale->unit_letter << " " << c.zone_temperature_k;
    }
}

// Rows with an empty caution mark the values still accepted, among them an ocean of 0 and of 100
// percent, an albedo of exactly 1 and a negative albedo. The refused rows break one limit each, so
// the order of the tests does not decide the result.
TEST(DayModelLimits, CautionForEachBrokenLimit) {
    const char* const day = "     CAUTION: Day of less than 1 hour; no days run \n";
    const char* const luminosity = "     CAUTION: Luminosity of 0 or less; no days run \n";
    const char* const distance = "     CAUTION: Orbital distance of 0 or less; no days run \n";
    const char* const ocean =
        "     CAUTION: Ocean surface must lie between 0 and 100 pct; no days run \n";
    const char* const albedo = "     CAUTION: Albedo above 100 pct; no days run \n";
    const char* const factor = "     CAUTION: Continentality factor of 1 or more; no days run \n";
    const char* const unstable =
        "     CAUTION: Hour step unstable at this insolation and continentality; no days run \n";
    // Latitude 40 at a declination of 23.5 under a Sun-like star at 1 AU: the noon hour of a
    // 24-hour day takes sin(73.5 / 57.3) = 0.95880 of the vertical sun, 0.68075 absorbed at an
    // albedo of 0.29. The step stays stable while 1.17 / (1 - factor) x 4 x 0.68075^0.75 / 395.6
    // is at most 2, up to a continentality factor of 0.995567 (131.3 percent). A thousand Suns
    // at the maritime factor give 1.57, two thousand 2.66.
    struct Case {
        float luminosity;
        float distance_au;
        float ocean_percent;
        std::int16_t latitude_deg;
        float albedo;
        float factor;
        std::int16_t day_length_hours;
        float heat_response;
        const char* caution;
    };
    // The factors 0.9955 and 0.9957 lie on either side of the stable limit. A distance of 1e-19
    // passes the test for 0 or less and is caught only by the hour step.
    const Case cases[] = {
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 0.93f, 24, 1.17f, ""},
        {1.0f, 1.0f, 0.0f, 40, 1.0f, 0.0f, 24, 1.17f, ""},
        {1.0f, 1.0f, 100.0f, 40, -0.5f, 0.0f, 24, 1.17f, ""},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 0.9955f, 24, 1.17f, ""},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 0.9957f, 24, 1.17f, unstable},
        {1000.0f, 1.0f, 71.0f, 40, 0.29f, 0.0f, 24, 1.17f, ""},
        {2000.0f, 1.0f, 71.0f, 40, 0.29f, 0.0f, 24, 1.17f, unstable},
        {1.0f, 1e-19f, 71.0f, 40, 0.29f, 0.0f, 24, 1.17f, unstable},
        // At latitude -80 the sun never rises, and a one-hour day sees only midnight.
        {1e30f, 1.0f, 71.0f, -80, 0.29f, 0.9999f, 24, 1.17f, ""},
        {1e30f, 1.0f, 71.0f, 40, 0.29f, 0.9999f, 1, 2.59f, ""},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 0.5f, 0, 0.0f, day},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 0.5f, -3, 0.0f, day},
        {0.0f, 1.0f, 71.0f, 40, 0.29f, 0.5f, 24, 1.17f, luminosity},
        {-1.0f, 1.0f, 71.0f, 40, 0.29f, 0.5f, 24, 1.17f, luminosity},
        {1.0f, 0.0f, 71.0f, 40, 0.29f, 0.5f, 24, 1.17f, distance},
        {1.0f, -2.0f, 71.0f, 40, 0.29f, 0.5f, 24, 1.17f, distance},
        {1.0f, 1.0f, -0.5f, 40, 0.29f, 0.5f, 24, 1.17f, ocean},
        {1.0f, 1.0f, 100.5f, 40, 0.29f, 0.5f, 24, 1.17f, ocean},
        {1.0f, 1.0f, 71.0f, 40, 1.01f, 0.5f, 24, 1.17f, albedo},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 1.0f, 24, 1.17f, factor},
        {1.0f, 1.0f, 71.0f, 40, 0.29f, 1.5f, 24, 1.17f, factor},
    };
    for (const Case& c : cases) {
        GlobalClimateValues globals{};
        globals.orbit.star_luminosity = c.luminosity;
        globals.orbit.orbital_distance_au = c.distance_au;
        globals.orbit.solar_declination_deg = 23.5f;
        globals.ocean_percent = c.ocean_percent;
        globals.latitude_deg = c.latitude_deg;
        ClimateCase climate{};
        climate.zone_albedo = c.albedo;
        // The factor and the heat response are set directly instead of being derived, so a row can
        // sit closer to a limit than a typed percentage would easily put it.
        climate.continentality_factor = c.factor;
        climate.day_length_hours = c.day_length_hours;
        climate.heat_response = c.heat_response;
        std::ostringstream err;
        EXPECT_EQ(day_model_limit_caution(globals, climate, err), c.caution)
            << c.luminosity << " " << c.distance_au << " " << c.ocean_percent << " "
            << c.latitude_deg << " " << c.albedo << " " << c.factor << " " << c.day_length_hours;
        // Holds for the refused rows too: a luminosity of -1 must be turned down before anything
        // takes its root.
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace hourly_temperature
