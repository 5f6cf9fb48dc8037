#include "gun_ballistics/trajectory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/scripted_console.h"

namespace gun_ballistics {
namespace {

GunDesign drag_free_gun(float muzzle_velocity_ms) {
    GunDesign gun;
    gun.caliber_in = 16.0f;
    gun.shell_weight_lb = 2700.0f;
    gun.muzzle_velocity_ms = muzzle_velocity_ms;
    gun.drag_area_factor = 0.0f;
    gun.form_drag_factor = 1.0f;
    return gun;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Without drag the steps follow x = vx t and y = vy t - g t^2 / 2 (the mean of each step's first
// and last vertical distance is exact for a constant acceleration).
TEST(Trajectory, DragFreeStepsFollowTheFreeFallParabola) {
    common::ScriptedConsole sc("");
    GunDesign gun = drag_free_gun(300.0f);
    ShotState shot;
    shot.velocity_ms = gun.muzzle_velocity_ms;
    shot.flight_angle = 30.0f / 57.3f;
    double vx = 300.0 * std::cos(static_cast<double>(shot.flight_angle));
    double vy = 300.0 * std::sin(static_cast<double>(shot.flight_angle));
    for (int step = 1; step <= 300; ++step) {
        step_trajectory(sc.con, imperial, gun, shot);
        double t = step / 10.0;
        if (step % 25 == 0) {
            EXPECT_NEAR(shot.altitude_m, vy * t - 9.8 * t * t / 2.0, 0.02) << t;
            EXPECT_NEAR(shot.range_m, vx * t, 0.1) << t;
            EXPECT_NEAR(shot.velocity_ms, std::hypot(vx, vy - 9.8 * t), 0.01) << t;
        }
    }
    EXPECT_TRUE(shot.descending);
    EXPECT_EQ(sc.output(), "");
}

// A drag-free silent shot lands after 2 vy / g = 30.61 s at vx x 2 vy / g = 7952.94 m.
TEST(Trajectory, DragFreeShotLandsAtTheParabolasRange) {
    common::ScriptedConsole sc("");
    GunProgramState state;
    state.gun = drag_free_gun(300.0f);
    state.shot.elevation_deg = 30.0f;
    fire_shot(sc.con, imperial, state);
    EXPECT_EQ(state.shot.step_count, 307);
    EXPECT_NEAR(state.shot.range_m, 7952.94, 0.1);
    EXPECT_EQ(state.shot.altitude_m, 0.0f);
    // The landing step ends at 30.7 s, when the path is atan((9.8 x 30.7 - vy) / vx).
    double vx = 300.0 * std::cos(30.0 / 57.3);
    double vy = 300.0 * std::sin(30.0 / 57.3);
    EXPECT_NEAR(state.shot.flight_angle, std::atan((9.8 * 30.7 - vy) / vx), 1e-4);
    EXPECT_EQ(sc.output(), "");
}

struct TraceCase {
    const UnitSet* units;
    float altitude_m;
    float range_m;
    const char* expected;
};

class TraceLine : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceLine, ShowsAltitudeAndRangeFromTheirThresholds) {
    const TraceCase& c = GetParam();
    common::ScriptedConsole sc("");
    ShotState shot;
    shot.step_count = 50;
    shot.deceleration_ms2 = 9.8f;
    shot.velocity_ms = 600.0f;
    shot.flight_angle = 0.4f;
    shot.descending = 1;
    shot.altitude_m = c.altitude_m;
    shot.range_m = c.range_m;
    print_trace_line(sc.con, *c.units, shot);
    EXPECT_EQ(sc.output(), c.expected);
}

// 15.243902 m is 49.9999992 ft and 15.243903 m is 50.0000024 ft; 45.703838 m is 49.9999992 yd
// and 45.703842 m is 50.0000033 yd. 600 m/s is 1968 ft/s; 0.4 rad is 22.92 degrees.
INSTANTIATE_TEST_SUITE_P(
    Builds, TraceLine,
    ::testing::Values(
        TraceCase{
            &imperial, 15.243902f, 45.703838f,
            "   5.0 sec:  1.0 gees;   1968 ft/sec;   -22.9 deg;       0 ft up;    zero yds \n"},
        TraceCase{
            &imperial, 15.243903f, 45.703842f,
            "   5.0 sec:  1.0 gees;   1968 ft/sec;   -22.9 deg;     100 ft up;     100 yds \n"},
        TraceCase{
            &imperial, 3048.0f, 20000.0f,
            "   5.0 sec:  1.0 gees;   1968 ft/sec;   -22.9 deg;   10000 ft up;   21900 yds \n"},
        TraceCase{&metric, 4.99f, 50.0f,
                  "   5.0 sec:  1.0 gees;    600 m/sec;   -22.9 deg;       0 m alt;    zero m \n"},
        TraceCase{&metric, 5.01f, 50.01f,
                  "   5.0 sec:  1.0 gees;    600 m/sec;   -22.9 deg;      10 m alt;     100 m \n"},
        TraceCase{
            &metric, 3048.0f, 20000.0f,
            "   5.0 sec:  1.0 gees;    600 m/sec;   -22.9 deg;    3050 m alt;   20000 m \n"}));

// An elevation of 0: the first step ends below the gun, the landing fraction is 0. Gravity alone
// turns the path down by atan(0.098 / 76.2) = 0.074 degrees, shown negative while descending.
TEST(Trajectory, ZeroElevationIsAZeroRangeShot) {
    common::ScriptedConsole sc("0\n\n1.0\n");
    GunProgramState state;
    state.gun = drag_free_gun(762.0f);
    state.shot.interactive = true;
    fire_shot(sc.con, imperial, state);
    EXPECT_EQ(state.shot.step_count, 1);
    EXPECT_EQ(state.shot.range_m, 0.0f);
    std::string out = sc.output();
    EXPECT_NE(
        out.find("\n\n\n\nEnter elevation (deg): \n"
                 "    Time    Deceleration   Velocity    Flight Angle    Altitude     Range \n\n"
                 "   0.1 sec:  0.0 gees;   2499 ft/sec;    -0.1 deg;       0 ft up;    zero yds \n"
                 "\n\n          At 0.00 deg elevation = zero yards range - \n\n"
                 "     Flight time     =    0.1  seconds \n"),
        std::string::npos);
    // The range line comes again before the penetration figures.
    EXPECT_EQ(count_of(out, "At 0.00 deg elevation = zero yards range - \n\n"), 2u);
}

// 100 m/s at 14.06 degrees, drag-free: vy = 24.29 m/s, so the shell is 1.3 m up after 4.9 s and
// below the gun after 5.0 s. The landing step is the 50th: one trace line for it.
TEST(Trajectory, LandingOnAFiveSecondMarkTracesOnce) {
    common::ScriptedConsole sc("14.06\n\n1.0\n");
    GunProgramState state;
    state.gun = drag_free_gun(100.0f);
    state.shot.interactive = true;
    fire_shot(sc.con, metric, state);
    EXPECT_EQ(state.shot.step_count, 50);
    std::string out = sc.output();
    EXPECT_EQ(count_of(out, " sec: "), 1u);
    EXPECT_NE(
        out.find("   5.0 sec:  0.0 gees;    100 m/sec;   -14.3 deg;       0 m alt;     500 m \n"),
        std::string::npos);
    // 480.55 m: the range line in hundreds of metres, the angle of fall positive.
    EXPECT_NE(out.find("          At 14.06 degrees elevation =   500 meters range - \n\n"
                       "     Flight time     =    5.0  seconds \n"
                       "     Impact velocity =  100    meters per second \n"
                       "     Angle of fall   =   14.29 degrees \n\n\n"),
              std::string::npos);
}

// Straight up at 20 km/s without drag the shell would fly 4081 s: it is cut off at 3276.7 s.
TEST(Trajectory, FlightBeyondTheStepCountIsCutOff) {
    common::ScriptedConsole sc("90\n\n1.0\n");
    GunProgramState state;
    state.gun = drag_free_gun(20000.0f);
    state.shot.elevation_deg = 90.0f;
    fire_shot(sc.con, imperial, state);
    EXPECT_EQ(state.shot.step_count, max_flight_steps);
    EXPECT_TRUE(is_flight_cut_off(state.shot));
    EXPECT_EQ(sc.output(), "");

    state.shot.interactive = true;
    fire_shot(sc.con, imperial, state);
    EXPECT_EQ(state.shot.step_count, max_flight_steps);
    EXPECT_NE(
        sc.output().find("     CAUTION: Flight exceeds 3276.7 seconds; shot ended in the air \n"
                         "\n\n          At 90.00 deg"),
        std::string::npos);
    EXPECT_NE(sc.output().find("Flight time     = 3276.7  seconds"), std::string::npos);
}

// A zero muzzle velocity has no horizontal step to divide by: the shell drops where it stands.
TEST(Trajectory, ZeroMuzzleVelocityDropsAtTheGun) {
    common::ScriptedConsole sc("");
    GunProgramState state;
    state.gun = drag_free_gun(0.0f);
    state.gun.drag_area_factor = 0.45f;
    state.shot.elevation_deg = 45.0f;
    fire_shot(sc.con, imperial, state);
    EXPECT_EQ(state.shot.step_count, 1);
    EXPECT_EQ(state.shot.range_m, 0.0f);
    EXPECT_TRUE(std::isfinite(state.shot.flight_angle));
}

}  // namespace
}  // namespace gun_ballistics
