/*
 * Checks the hourly arithmetic with hand-worked numbers, following the order of the model: sun
 * path, sine by hour, insolation, temperature step, then equilibrium, relaxation and balance.
 * Several tests chain functions, so a path from compute_sun_path is sampled over whole days
 * instead of being built by hand. Polar latitudes, a sun on the horizon, darkness and a tiny
 * distance cover the edges. Where an error stream is checked, it must stay empty.
 */
#include "hourly_temperature/day_model.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/format.h"

namespace hourly_temperature {
namespace {

TEST(SunPath, NoonAndMidnightElevations) {
    struct Case {
        std::int16_t latitude_deg;
        float declination_deg;
        float noon_deg;
        float midnight_deg;
        float mean_sine;
        float sine_amplitude;
    };
    // sin(elevation / 57.3) at noon and midnight, their half sum and half difference.
    const Case cases[] = {
        {0, 0.0f, 90.0f, -90.0f, 0.0f, 1.0f},
        {40, 23.5f, 73.5f, -26.5f, 0.25631279f, 0.70248008f},
        // The sun never sets.
        {80, 23.5f, 33.5f, 13.5f, 0.39266479f, 0.15923631f},
        // Noon above 90 folds back below the horizon; midnight below -90 folds up: no sunrise.
        {-80, 23.5f, -13.5f, -33.5f, -0.39266479f, 0.15923631f},
    };
    // At latitude 40 noon is 50 + 23.5 = 73.5 and midnight 40 + 23.5 - 90 = -26.5. The two rows at
    // latitude 80 and -80 have the same amplitude with opposite means, which is what tells a sun
    // that never sets from one that never rises.
    for (const Case& c : cases) {
        DailySunPath path = compute_sun_path(c.latitude_deg, c.declination_deg);
        EXPECT_FLOAT_EQ(path.noon_elevation_deg, c.noon_deg) << c.latitude_deg;
        EXPECT_FLOAT_EQ(path.midnight_elevation_deg, c.midnight_deg) << c.latitude_deg;
        EXPECT_NEAR(path.mean_sine, c.mean_sine, 1e-6) << c.latitude_deg;
        EXPECT_NEAR(path.sine_amplitude, c.sine_amplitude, 1e-6) << c.latitude_deg;
    }
}

TEST(SunSine, EquatorAtEquinox) {
    DailySunPath path = compute_sun_path(0, 0.0f);
    // A quarter day is exactly at the horizon; three quarters is just above it, since 57.3
    // degrees is not quite a radian.
    EXPECT_EQ(sun_sine_at(path, 6, 24), 0.0f);
    // The angle is 180 / 57.3 = 3.14136, just short of pi, so the sine is a small positive number.
    // The sun therefore still counts as up here, though its printed elevation rounds to 0.
    EXPECT_NEAR(sun_sine_at(path, 18, 24), 0.000231397f, 1e-9);
    EXPECT_GT(sun_sine_at(path, 18, 24), 0.0f);
    EXPECT_NEAR(sun_sine_at(path, 12, 24), 1.0f, 1e-6);
    EXPECT_NEAR(sun_sine_at(path, 24, 24), -1.0f, 1e-6);
    EXPECT_EQ(common::format("%3.0f",
                             static_cast<double>(compute_sun_elevation(sun_sine_at(path, 18, 24)))),
              "  0");
}

// The mean sine is 0.256 and the amplitude 0.702. At hour 4 the wave is at -0.5 and the sum is
// -0.095; at hour 5 it is at -0.259 and the sum is 0.075, so the sun rises between them. The hours
// on either side of noon mirror this.
TEST(SunSine, SunUpFromHourFiveToNineteenAtLatitudeForty) {
    DailySunPath path = compute_sun_path(40, 23.5f);
    for (std::int16_t hour = 1; hour <= 24; ++hour) {
        EXPECT_EQ(sun_sine_at(path, hour, 24) > 0.0f, hour >= 5 && hour <= 19) << hour;
    }
}

// The amplitude of 0.159 cannot lift a mean of -0.393 above zero, so even the noon sine is about
// -0.233 and the insolation is cut to exactly 0 at all 24 hours.
TEST(SunSine, NeverRisesAtLatitudeMinusEighty) {
    DailySunPath path = compute_sun_path(-80, 23.5f);
    std::ostringstream err;
    for (std::int16_t hour = 1; hour <= 24; ++hour) {
        float sine = sun_sine_at(path, hour, 24);
        EXPECT_LT(sine, 0.0f);
        EXPECT_EQ(compute_hourly_insolation(sine, 1.0f, 1.0f, err), 0.0f);
    }
}

TEST(HourlyInsolation, ScalesWithLuminosityAndInverseSquareDistance) {
    std::ostringstream err;
    EXPECT_FLOAT_EQ(compute_hourly_insolation(1.0f, 1.0f, 0.5f, err), 4.0f);
    EXPECT_FLOAT_EQ(compute_hourly_insolation(0.5f, 2.0f, 2.0f, err), 0.25f);
    EXPECT_EQ(compute_hourly_insolation(0.0f, 1.0f, 1.0f, err), 0.0f);
    // A distance next to zero saturates instead of overflowing.
    EXPECT_EQ(compute_hourly_insolation(1.0f, 1.0f, 1e-44f, err), 3.4028235e38f);
    EXPECT_EQ(err.str(), "");
}

TEST(HeunStep, TwoStageStepTowardBalance) {
    struct Case {
        double absorbed;
        float temperature_k;
        float greenhouse_k;
        float heat_factor;
        float net_radiation;
        float step_k;
    };
    // net = A - ((T - G) / 395.6)^4; e1 = net x h; e2 = (A - ((T + e1 - G) / 395.6)^4) x h;
    // step = e1 (1 + e2 / e1) / 2.
    const Case cases[] = {
        {0.7, 288.0f, 33.0f, 1.17f, 0.52736235f, 0.6160329f},
        {0.0, 288.0f, 33.0f, 1.17f, -0.17263769f, -0.20166649f},
        {0.5, 300.0f, 0.0f, 16.714285f, 0.16928044f, 2.7236493f},
        // At the greenhouse temperature in the dark nothing is emitted: no step, no division.
        {0.0, 33.0f, 33.0f, 1.17f, 0.0f, 0.0f},
    };
    // In the first row (255 / 395.6)^4 is 0.1726, so net is 0.5274 and the first estimate 0.6170.
    // The second, taken at 288.617 K, is 0.6151, and their mean is the step. The 0.5 row has a
    // large heat factor, so its two estimates lie further apart.
    for (const Case& c : cases) {
        std::ostringstream err;
        HeunStep step =
            radiative_heun_step(c.absorbed, c.temperature_k, c.greenhouse_k, c.heat_factor, err);
        EXPECT_FLOAT_EQ(step.net_radiation, c.net_radiation) << c.temperature_k;
        EXPECT_FLOAT_EQ(step.step_k, c.step_k) << c.temperature_k;
    }
}

TEST(HeatFactor, ContinentalityStiffensTheResponse) {
    EXPECT_FLOAT_EQ(compute_heat_factor(1.17f, 0.0f), 1.17f);
    // 1.17 / (1 - 0.93) is 16.714, the heat factor used in one of the Heun rows above; the
    // freezing factor for the same continentality is 3 - 1.86 = 1.14.
    EXPECT_FLOAT_EQ(compute_heat_factor(1.17f, 0.93f), 16.714285f);
    EXPECT_FLOAT_EQ(compute_freezing_factor(0.0f), 3.0f);
    EXPECT_FLOAT_EQ(compute_freezing_factor(0.93f), 1.14f);
}

TEST(Equilibrium, BalanceOfTheHour) {
    std::ostringstream err;
    // (1 - a)^0.25 x 395.6 x insolation^0.25 + G
    EXPECT_FLOAT_EQ(compute_equilibrium_temperature(0.5f, 0.3f, 30.0f, err), 334.2799f);
    EXPECT_FLOAT_EQ(compute_equilibrium_temperature(0.0f, 0.3f, 30.0f, err), 30.0f);
    EXPECT_EQ(err.str(), "");
}

TEST(Equilibrium, ClampOnlyWhenTheStepCrosses) {
    struct Case {
        float temperature_k;
        float step_k;
        float equilibrium_k;
        bool clamped;
    };
    const Case cases[] = {
        {280.0f, 5.0f, 283.0f, true},  {290.0f, -10.0f, 283.0f, true},
        {280.0f, 2.0f, 283.0f, false}, {280.0f, 3.0f, 283.0f, false},
        {283.0f, 5.0f, 283.0f, false}, {283.0f, -5.0f, 283.0f, false},
        {290.0f, 5.0f, 283.0f, false}, {280.0f, -5.0f, 283.0f, false},
    };
    // The unclamped rows cover a step that falls short, one that ends exactly at 283, starts from
    // 283 in both directions, and steps that move away from it.
    for (const Case& c : cases) {
        EXPECT_EQ(equilibrium_clamp(c.temperature_k, c.step_k, c.equilibrium_k), c.clamped)
            << c.temperature_k << " " << c.step_k;
    }
}

TEST(Relaxation, TimeFollowsTheDayLength) {
    std::ostringstream err;
    EXPECT_FLOAT_EQ(compute_relaxation_time(24, err), 50.0f);
    // Day lengths of a quarter and four times 24 hours halve and double the time, which pins the
    // square root.
    EXPECT_FLOAT_EQ(compute_relaxation_time(6, err), 25.0f);
    EXPECT_FLOAT_EQ(compute_relaxation_time(96, err), 100.0f);
    EXPECT_FLOAT_EQ(relax_toward_reference(288.0f, 280.0f, 50.0f), 287.84f);
    EXPECT_FLOAT_EQ(relax_toward_reference(280.0f, 280.0f, 50.0f), 280.0f);
}

TEST(BalanceTemperature, FourthRootOfAbsorbedInsolation) {
    std::ostringstream err;
    EXPECT_FLOAT_EQ(compute_balance_temperature(0.7, 0.0f, err), 361.85184f);
    // One unit of insolation balances at 395.6 K above the greenhouse heating. Feeding the
    // resulting 428.6 K back must return one unit, which ties the two inverse functions together.
    EXPECT_FLOAT_EQ(compute_balance_temperature(1.0, 33.0f, err), 428.6f);
    EXPECT_FLOAT_EQ(compute_effective_radiation(428.6f, 33.0f, err), 1.0f);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace hourly_temperature
