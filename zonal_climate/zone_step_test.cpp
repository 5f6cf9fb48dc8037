#include "zonal_climate/zone_step.h"

#include <gtest/gtest.h>

namespace zonal_climate {
namespace {

TEST(SunPath, ElevationsFoldBackPastZenithAndNadir) {
    struct Case {
        int latitude_deg;
        float declination_deg;
        float noon_deg;
        float midnight_deg;
    };
    const Case cases[] = {
        {45, 0.0f, 45.0f, -45.0f},
        {85, 23.5f, 28.5f, 18.5f},
        // 108.5 at noon is 71.5 on the other side of the zenith.
        {5, 23.5f, 71.5f, -61.5f},
        // -95 at midnight is -85 on the other side of the nadir.
        {5, -10.0f, 75.0f, -85.0f},
        // The southern half is the mirror image.
        {-85, 23.5f, -18.5f, -28.5f},
        {-5, -23.5f, 71.5f, -61.5f},
    };
    for (const Case& c : cases) {
        DailySunPath path = compute_sun_path(c.latitude_deg, c.declination_deg);
        EXPECT_FLOAT_EQ(path.noon_elevation_deg, c.noon_deg) << c.latitude_deg;
        EXPECT_FLOAT_EQ(path.midnight_elevation_deg, c.midnight_deg) << c.latitude_deg;
    }
    DailySunPath equinox = compute_sun_path(45, 0.0f);
    EXPECT_NEAR(equinox.mean_sine, 0.0, 1e-7);
    EXPECT_NEAR(equinox.sine_amplitude, 0.7070659, 1e-6);
    EXPECT_NEAR(sun_sine_at(equinox, 12), 0.7070659, 1e-6);
    EXPECT_NEAR(sun_sine_at(equinox, 0), -0.7070659, 1e-6);
}

TEST(ZoneInsolation, DailyMeansOfTheSunPath) {
    struct Case {
        int latitude_deg;
        float declination_deg;
        double distance_au;
        float luminosity;
        float expected;
    };
    // Hour by hour sums of the sine of the elevation above the horizon x 1.006, over 24.
    const Case cases[] = {
        {5, 0.0f, 1.0, 1.0f, 0.31720254f},
        {45, 0.0f, 1.0, 1.0f, 0.22514199f},
        // Midnight sun at the pole of summer.
        {85, 23.5f, 1.0, 1.0f, 0.39959347f},
        // Polar night: the sun never rises.
        {-85, 23.5f, 1.0, 1.0f, 0.0f},
        // Twice the luminosity at half the distance is eight times the flux; mirrored seasons
        // give the same.
        {5, 23.5f, 0.5, 2.0f, 2.4786069f},
        {-5, -23.5f, 0.5, 2.0f, 2.4786069f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(
            compute_zone_insolation(c.latitude_deg, c.declination_deg, c.distance_au, c.luminosity),
            c.expected, 2e-6)
            << c.latitude_deg << " " << c.declination_deg;
    }
}

ZoneMonthInputs month_with(float land_factor, float nonpolar, float cloud_term, float cover) {
    return ZoneMonthInputs{land_factor, 1.0f, 395.6f, nonpolar, cloud_term, cover};
}

TEST(ZoneAlbedo, IceAndSlushAreBrighter) {
    struct Case {
        double temperature_k;
        ZoneMonthInputs month;
        float expected;
    };
    const Case cases[] = {
        {280.0, month_with(0.29f, 0.3f, 0.2f, 40.0f), 0.3f},
        {273.0, month_with(0.29f, 0.3f, 0.2f, 40.0f), 0.3f},
        // Slush on land: the cloud term and snow on the uncovered 60 percent.
        {265.0, month_with(1.0f, 0.3f, 0.2f, 40.0f), 0.56f},
        {265.0, month_with(1.0f, 0.6f, 0.2f, 40.0f), 0.6f},
        // Slush over ocean is dark water: never darker than the open zone.
        {265.0, month_with(0.0f, 0.3f, 0.2f, 40.0f), 0.3f},
        {259.0, month_with(0.29f, 0.3f, 0.2f, 40.0f), 0.6f},
        {259.0, month_with(0.29f, 0.7f, 0.2f, 40.0f), 0.7f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(compute_zone_albedo(c.temperature_k, c.month), c.expected)
            << c.temperature_k;
    }
}

TEST(ZoneHeatCapacity, LandAndIceHoldLess) {
    EXPECT_FLOAT_EQ(compute_zone_heat_capacity(280.0, 0.29f), 0.7303f);
    EXPECT_FLOAT_EQ(compute_zone_heat_capacity(250.0, 0.29f), 0.23332268f);
    EXPECT_FLOAT_EQ(compute_zone_heat_capacity(250.0, 1.0f), 0.07f);
    EXPECT_FLOAT_EQ(compute_zone_heat_capacity(250.0, 0.0f), 0.25f);
}

TEST(RadiativeStep, NoStepAtBalance) {
    // (288 - 32) / 256 is 1 to the fourth, as absorbed: the first stage is 0.
    EXPECT_EQ(radiative_heun_step(288.0, 32.0, 1.0, 256.0, 50.0), 0.0f);
}

TEST(RadiativeStep, WorkedZoneMonths) {
    struct Case {
        const char* name;
        double temperature_k;
        double insolation;
        double albedo;
        double greenhouse_k;
        float expected_k;
    };
    // Earth-like land factor 0.29, a one-year orbit and the sun's temperature at 1 AU.
    const Case cases[] = {
        {"warming", 280.0, 0.3, 0.3, 32.0, 282.40714f},
        // Polar night: the equilibrium is the greenhouse heating alone, far below.
        {"polar night", 250.0, 0.0, 0.6, 10.0, 233.29756f},
    };
    for (const Case& c : cases) {
        ZoneMonthInputs month = month_with(0.29f, 0.3f, 0.2f, 40.0f);
        EXPECT_NEAR(
            step_zone_temperature(c.temperature_k, c.insolation, c.albedo, c.greenhouse_k, month),
            c.expected_k, 2e-4)
            << c.name;
    }
}

TEST(EquilibriumClamp, StepMayNotCrossEquilibrium) {
    struct Case {
        double temperature_k;
        double step_k;
        double equilibrium_k;
        float expected_k;
    };
    const Case cases[] = {
        {280.0, 30.0, 300.0, 300.0f},  {280.0, 10.0, 300.0, 290.0f}, {320.0, -30.0, 300.0, 300.0f},
        {320.0, -10.0, 300.0, 310.0f}, {300.0, 5.0, 300.0, 305.0f},  {280.0, -5.0, 300.0, 275.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equilibrium_clamp(c.temperature_k, c.step_k, c.equilibrium_k), c.expected_k)
            << c.temperature_k << " " << c.step_k;
    }
}

}  // namespace
}  // namespace zonal_climate
