/*
 * Checks the power model and the speed search built on it against worked figures. A test fills a
 * Running record, passes references to its fields through state(), and then reads the results back
 * from the same record. The error stream is a string stream, so a test can also check which math
 * errors were reported. The search tests cover stepping down, stepping up, taking no step, and
 * ending where single precision stops the speed.
 */
#include "common/power_speed.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace common {
namespace {

// Values are in field order: shaft power factor, start speed, step. The two sets differ in factor
// and start speed but share the step.
constexpr PowerSpeedConstants warship_constants{1.8, 24.0, 0.005};
constexpr PowerSpeedConstants galley_constants{1.0, 6.5, 0.005};

struct Running {
    float speed_kn = 0;
    float wave_power = 0;
    float friction_power = 0;
    float power_hp = 0;
    // The returned PowerState holds references into this object, so it must not be used after the
    // Running is gone.
    PowerState state() { return {speed_kn, wave_power, friction_power, power_hp}; }
};

HullForm make_hull(float wave_coefficient, float wetted_surface) {
    HullForm hull;
    hull.wave_coefficient = wave_coefficient;
    hull.wetted_surface = wetted_surface;
    return hull;
}

int count_lines(const std::string& text, const std::string& line) {
    int count = 0;
    // Searching again from at + 1 moves past the last match, so the loop ends once no further
    // match is found.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ComputePowerAtSpeed, StoresTheTermsAndThePower) {
    // 0.35 x 20^4 = 56000; 420 x 20^1.83 = 100956.48; (sum) x 20 / 331.5 x 1.8 = 17045.05.
    struct Case {
        double factor;
        float speed;
        double wave, friction, power;
    } cases[] = {
        {1.8, 20.0f, 56000.0, 100956.4765625, 17045.046875},
        {1.0, 20.0f, 56000.0, 100956.4765625, 9469.4705},
        {1.8, 0.0f, 0.0, 0.0, 0.0},
    };
    HullForm hull = make_hull(0.35f, 420.0f);
    for (const Case& c : cases) {
        Running r;
        r.speed_kn = c.speed;
        std::ostringstream err;
        float returned = compute_power_at_speed(hull, c.factor, r.state(), err);
        EXPECT_FLOAT_EQ(r.wave_power, c.wave);
        EXPECT_FLOAT_EQ(r.friction_power, c.friction);
        EXPECT_NEAR(r.power_hp, c.power, 0.01);
        EXPECT_EQ(returned, r.power_hp);
        EXPECT_EQ(err.str(), "");
    }
}

// The fourth power of -2 is 16, so the wave term is a valid 0.35 x 16 = 5.6. The power 1.83 has no
// real value below zero, so that term is stored as 0 and reported once. The power then takes the
// sign of the speed, about -0.061.
TEST(ComputePowerAtSpeed, BelowZeroSpeedTheFrictionTermIsADomainError) {
    HullForm hull = make_hull(0.35f, 420.0f);
    Running r;
    r.speed_kn = -2.0f;
    std::ostringstream err;
    compute_power_at_speed(hull, 1.8, r.state(), err);
    EXPECT_FLOAT_EQ(r.wave_power, 5.6f);
    EXPECT_EQ(r.friction_power, 0.0f);
    EXPECT_NEAR(r.power_hp, 5.6 * -2.0 / 331.5 * 1.8, 1e-6);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

// The expected speeds step the grid in single precision, as the search does (worked by hand).
TEST(FindSpeedForPower, StepsDownOrUpFromTheStartSpeed) {
    struct Case {
        float target;
        float speed;
        float power;
    } cases[] = {
        {26800.0f, 22.62023162841797f, 26788.2578125f},   // 276 steps down
        {150000.0f, 34.82426071166992f, 150004.53125f},   // 2165 steps up
        {300000.0f, 40.885555267333984f, 300066.59375f},  // 3377 steps up
    };
    HullForm hull = make_hull(0.35f, 420.0f);
    for (const Case& c : cases) {
        Running r;
        std::ostringstream err;
        float found = find_speed_for_power(hull, warship_constants, c.target, r.state(), err);
        // Exact comparison is intended, because each step is rounded to single precision and the
        // error adds up: 276 steps of 0.005 down from 24 would be 22.62, but the search arrives at
        // 22.62023.
        EXPECT_EQ(found, c.speed) << c.target;
        EXPECT_EQ(r.speed_kn, c.speed);
        EXPECT_EQ(r.power_hp, c.power);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(FindSpeedForPower, ATargetMetExactlyAtTheStartSpeedTakesNoStep) {
    HullForm hull = make_hull(0.35f, 420.0f);
    for (const PowerSpeedConstants& constants : {warship_constants, galley_constants}) {
        Running r;
        std::ostringstream err;
        r.speed_kn = static_cast<float>(constants.start_speed_kn);
        // The target comes from the same calculation the search makes at its start speed, so the
        // two powers are bit for bit equal and neither stepping loop runs.
        float exact = compute_power_at_speed(hull, constants.shaft_power_factor, r.state(), err);
        // The search must replace this speed with its own start speed; a search that began from
        // the caller's value would not return the expected one.
        r.speed_kn = 99.0f;
        float found = find_speed_for_power(hull, constants, exact, r.state(), err);
        EXPECT_EQ(found, static_cast<float>(constants.start_speed_kn));
        EXPECT_EQ(r.power_hp, exact);
    }
}

TEST(FindSpeedForPower, AZeroTargetEndsJustBelowZeroSpeed) {
    HullForm hull = make_hull(0.35f, 420.0f);
    Running r;
    std::ostringstream err;
    // Exact arithmetic would reach 0 after 4800 steps, but rounding leaves about 0.001 knot there,
    // where the power is still positive. One more step goes below zero and ends the search, so
    // just one evaluation reports a domain error.
    float found = find_speed_for_power(hull, warship_constants, 0.0f, r.state(), err);
    // 4801 steps of 0.005 from 24 in single precision.
    EXPECT_EQ(found, -0.003975901752710342f);
    EXPECT_LE(r.power_hp, 0.0f);
    EXPECT_EQ(count_lines(err.str(), "pow: DOMAIN error\n"), 1);
}

TEST(FindSpeedForPower, EndsWhereAStepNoLongerMovesTheSpeed) {
    // A hull that needs no power at any speed never meets a positive target; likewise a start
    // speed so large that 0.005 knot is lost in single precision.
    struct Case {
        HullForm hull;
        PowerSpeedConstants constants;
        float target;
        float speed;
    } cases[] = {
        {make_hull(0.0f, 0.0f), {1.8, 1.0e8, 0.005}, 1000.0f, 1.0e8f},
        {make_hull(0.35f, 420.0f), {1.8, 1.0e8, 0.005}, 1000.0f, 1.0e8f},
        {make_hull(0.0f, 0.0f), {1.8, 131072.0, 0.005}, 1000.0f, 131072.0f},
        // From 24 knots: below 131072 a step still moves the speed by one unit of the last
        // place; from there on half a unit exceeds 0.005.
        {make_hull(0.0f, 0.0f), warship_constants, 1000.0f, 131072.0f},
    };
    for (const Case& c : cases) {
        Running r;
        std::ostringstream err;
        // At 1.0e8 neighbouring floats are 8 apart, so 0.005 is lost in either direction. The
        // second case needs far more than its target and so tries to step down, while the cases
        // with an all-zero hull step up.
        EXPECT_EQ(find_speed_for_power(c.hull, c.constants, c.target, r.state(), err), c.speed);
    }
}

}  // namespace
}  // namespace common
