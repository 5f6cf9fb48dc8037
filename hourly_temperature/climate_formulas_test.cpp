/*
 * Checks the climate formulas against tables of worked values, and that valid input to the
 * power-based ones leaves the error stream empty. Continentality is tested as a round trip through
 * both of its functions. The albedo rows cover two temperature scales, and the caution rows sit on
 * either side of the limits. Some results are compared as formatted text, so differences beyond
 * the printed digits do not fail a row.
 */
#include "hourly_temperature/climate_formulas.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/format.h"

namespace hourly_temperature {
namespace {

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
    // An ocean of 29 percent leaves land 0.71, factor 0.6603 and a fourth power of 0.1901, hence
    // 25.4 percent. All land gives 100.007 before rounding, since 0.93^4 is 0.74805 and not
    // exactly 0.748.
    for (const Case& c : cases) {
        std::ostringstream err;
        float continentality = compute_planetary_continentality(c.ocean_percent, err);
        EXPECT_EQ(common::format("%2.1f", static_cast<double>(continentality)), c.shown);
        EXPECT_NEAR(compute_continentality_factor(continentality, err), c.factor, 1e-6)
            << c.ocean_percent;
        EXPECT_EQ(err.str(), "");
    }
}

// The -10 percent becomes -0.00748 under the root. checked_pow then yields 0 and writes one line
// to the stream it was given, so the call still returns a number.
TEST(ContinentalityFactor, NegativeContinentalityHasNoFourthRoot) {
    std::ostringstream err;
    EXPECT_EQ(compute_continentality_factor(-10.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

TEST(HeatResponse, ShorterDaysRespondFaster) {
    struct Case {
        std::int16_t day_length_hours;
        float heat_response;
    };
    // 1.17 / (hours / 24)^0.25
    const Case cases[] = {{24, 1.17f},     {6, 1.6546298f}, {48, 0.9838488f},
                          {1, 2.5896356f}, {0, 0.0f},       {-5, 0.0f}};
    // For 6 hours, 0.25^0.25 is 0.7071 and 1.17 / 0.7071 gives 1.6546. Hours 0 and -5 return
    // before the power is taken, so they leave the stream empty too.
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_heat_response(c.day_length_hours, err), c.heat_response)
            << c.day_length_hours;
        EXPECT_EQ(err.str(), "");
    }
}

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
    // The same 265 K gets a floor on the Fahrenheit scale and none on the Celsius one, so the band
    // limits must come from the scale passed in. A floor can only raise the albedo: 0.25 stays,
    // being above 0.18.
    for (const Case& c : cases) {
        float albedo =
            apply_polar_albedo_floor(*c.scale, c.albedo, c.zone_temperature_k, c.ocean_percent);
        EXPECT_EQ(common::format("%3.2f", static_cast<double>(albedo)), c.shown)
            << c.scale->unit_letter << " " << c.zone_temperature_k;
    }
}

TEST(DayModelLimits, CautionForEachBrokenLimit) {
    struct Case {
        std::int16_t day_length_hours;
        float orbital_distance_au;
        float continentality_factor;
        const char* caution;
    };
    const Case cases[] = {
        {24, 1.0f, 0.93f, ""},
        {1, -2.0f, 0.0f, ""},
        {24, 1.0f, 0.9999f, ""},
        {0, 1.0f, 0.5f, "     CAUTION: Day of less than 1 hour; no days run \n"},
        {-3, 1.0f, 0.5f, "     CAUTION: Day of less than 1 hour; no days run \n"},
        {24, 0.0f, 0.5f, "     CAUTION: Zero orbital distance; no days run \n"},
        {24, 1.0f, 1.0f, "     CAUTION: Continentality factor of 1 or more; no days run \n"},
        {24, 1.0f, 1.5f, "     CAUTION: Continentality factor of 1 or more; no days run \n"},
    };
    // Both structs start zeroed, and zero is itself a broken limit for day length and distance, so
    // a row has to set both to reach the later checks.
    for (const Case& c : cases) {
        GlobalClimateValues globals{};
        globals.orbit.orbital_distance_au = c.orbital_distance_au;
        ClimateCase climate{};
        climate.day_length_hours = c.day_length_hours;
        climate.continentality_factor = c.continentality_factor;
        EXPECT_EQ(day_model_limit_caution(globals, climate), c.caution);
    }
}

}  // namespace
}  // namespace hourly_temperature
