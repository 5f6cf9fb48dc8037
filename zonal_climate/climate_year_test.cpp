/*
 * Exercises the spin-up steps alone and then whole model years on an Earth-like planet, judging
 * them by the console text and the state left behind. earth_like() builds the program state in the
 * order the model needs, with the spin-up at zero and the orbit table matching it. Messages are
 * dated by the month heading printed before them, which shows when an orbit change was completed.
 */
#include "zonal_climate/climate_year.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/format.h"
#include "common/scripted_console.h"
#include "zonal_climate/atmosphere.h"
#include "zonal_climate/climate_report.h"

namespace zonal_climate {
namespace {

// An Earth-like planet ready for its first year, its results file left closed.
std::unique_ptr<ClimateProgram> earth_like(float eccentricity, float precession_deg,
                                           float inclination_deg) {
    // make_unique value-initializes the program, so the numbers not set below start at zero. The
    // spin-up depends on this: it must begin with no eccentricity and no tilt.
    auto program = std::make_unique<ClimateProgram>();
    ClimateSetup& s = program->setup;
    ClimateModel& m = program->model;
    std::ostringstream err;
    s.orbit.star_luminosity = 1.0f;
    s.orbit.star_mass = 1.0f;
    s.orbit.semi_major_axis = 1.0f;
    s.orbit.orbital_period = 1.0f;
    s.orbit.eccentricity = eccentricity;
    s.orbit.precession_deg = precession_deg;
    s.diameter_ratio = 1.0f;
    s.axial_inclination = inclination_deg;
    s.land_factor = compute_land_factor(71.0f, err);
    s.pressure_ratio = 1.0f;
    s.co2_pressure = 0.37f;
    s.latent_heat_factor = 0.3f;
    s.transport_coefficient = 0.015f;
    s.run_years = 20;
    // With 20 run years, a test that sets just the model year to a lower number is not in the last
    // year and gets no monthly blocks.
    s.full_globe_report = true;
    m.zone_area_fraction = compute_zone_area_fractions();
    // The orbit and the zero spin-up must be in place by now, since the first months read this
    // table before any step renews it.
    common::compute_orbit_table(current_orbit_shape(s, m.spin_up), 0.0f, m.monthly_orbit, false,
                                s.report_file);
    m.clouds.co2_greenhouse = compute_co2_greenhouse(s.co2_pressure, err);
    m.clouds.surface_albedo = 0.1406f;
    m.clouds.cloud_cover_pct =
        compute_cloud_cover(288.5, s.land_factor, s.latent_heat_factor, m.clouds, err);
    m.zones.zone_temperature_k.fill(288.5f);
    m.clouds.cloudiness_factor = 1.0f;
    return program;
}

// The month in whose lines a message stands: the last "Month NN" before it, or 0.
int month_of(const std::string& out, const std::string& message) {
    std::size_t at = out.find(message);
    if (at == std::string::npos) {
        return 0;
    }
    std::size_t month_at = out.rfind("Month ", at);
    // The heading prints the month in two characters, blank-padded below 10, and stoi skips the
    // blank: \" 5\" gives 5.
    return std::stoi(out.substr(month_at + 6, 2));
}

TEST(InclinationSpinUp, HalfADegreeAMonthToTheTarget) {
    struct Case {
        float target_deg;
        int expected_steps;
        float expected_final;
    };
    // 23.5 / 0.5 is 47 steps. 23.4 needs 47 as well, the last one cut back from 23.5; 0.3 is
    // passed by the first step; zero takes none and prints no message.
    const Case cases[] = {{23.5f, 47, 23.5f},
                          {23.4f, 47, 23.4f},
                          {-23.5f, 47, -23.5f},
                          {0.3f, 1, 0.3f},
                          {0.0f, 0, 0.0f}};
    for (const Case& c : cases) {
        common::ScriptedConsole sc("");
        SpinUpState spin_up{};
        int steps = 0;
        while (step_inclination(sc.con, c.target_deg, spin_up)) {
            ++steps;
            // A bound far above the expected count, so a step that never reaches its target fails
            // the test and does not loop forever.
            ASSERT_LT(steps, 100);
        }
        EXPECT_EQ(steps, c.expected_steps) << c.target_deg;
        // Exact comparison is right here, because the final step assigns the target itself.
        EXPECT_EQ(spin_up.current_inclination, c.expected_final) << c.target_deg;
        std::string message = c.expected_steps > 0 ? "\n >> inclination established \n\n" : "";
        EXPECT_EQ(sc.output(), message) << c.target_deg;
    }
}

TEST(EccentricitySpinUp, StepsOfOneHundredthToTheTarget) {
    common::ScriptedConsole sc("");
    SpinUpState spin_up{};
    int steps = 0;
    while (step_eccentricity(sc.con, 0.05f, spin_up)) {
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(spin_up.current_eccentricity, 0.05f);
    EXPECT_EQ(sc.output(), "\n >> Eccentricity established \n\n");
    // A negative eccentricity is never spun up: the model keeps a circular orbit.
    SpinUpState negative{};
    EXPECT_FALSE(step_eccentricity(sc.con, -0.3f, negative));
}

TEST(SimulateYear, EccentricityStartsInYearSixAtThePrecession) {
    struct Case {
        float precession_deg;
        int year;
        int established_month;  // 0: not within that year
    };
    // Five steps of 0.01 from the month whose day of the year reaches the precession.
    const Case cases[] = {
        {190.0f, 6, 11}, {0.0f, 6, 5}, {400.0f, 6, 0}, {400.0f, 7, 5}, {190.0f, 5, 0}};
    for (const Case& c : cases) {
        // Every case gets a fresh program, so a run of year 7 also starts from a circular orbit.
        auto program = earth_like(0.05f, c.precession_deg, 0.0f);
        program->setup.model_year = static_cast<std::int16_t>(c.year);
        common::ScriptedConsole sc("");
        ASSERT_TRUE(simulate_year(sc.con, program->setup, program->model));
        EXPECT_EQ(month_of(sc.output(), "Eccentricity established"), c.established_month)
            << c.precession_deg << " " << c.year;
    }
}

TEST(SimulateYear, ProgressLinesOfEveryMonth) {
    auto program = earth_like(0.0f, 0.0f, 0.0f);
    program->setup.model_year = 1;
    program->setup.run_years = 1;
    common::ScriptedConsole sc("");
    ASSERT_TRUE(simulate_year(sc.con, program->setup, program->model));
    const std::string out = sc.output();
    std::size_t at = 0;
    for (int month = 1; month <= 12; ++month) {
        // One dot stands for each of the 18 zones; the two blanks open the cloud cover text that
        // follows them.
        std::string line = common::format("Month %2i \n", month) + std::string(18, '.') + "  ";
        at = out.find(line, at);
        ASSERT_NE(at, std::string::npos) << month;
        // The month heading is 10 characters long with its newline, so the search starts at the
        // first dot and finds the end of the progress line. The text compared there is 21
        // characters long.
        std::size_t end = out.find('\n', at + 10);
        // The last year names the month's cloud cover after the dots.
        EXPECT_EQ(out.substr(end - 21, 21), " percent cloud cover ") << month;
    }
    // Targets of zero take no step, so no message with its >> mark may appear.
    EXPECT_EQ(out.find(">>"), std::string::npos);
    // No tilt and no ellipse: the sun stays over the equator all year.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(program->model.monthly_orbit.month_declination[month], 0.0f);
    }
    EXPECT_NE(out.find("Average global temperature, year 1:  "), std::string::npos);
}

TEST(SimulateYear, EarlyYearsShowNoCloudCover) {
    auto program = earth_like(0.0f, 0.0f, 23.5f);
    program->setup.model_year = 1;
    program->setup.run_years = 2;
    common::ScriptedConsole sc("");
    ASSERT_TRUE(simulate_year(sc.con, program->setup, program->model));
    EXPECT_EQ(sc.output().find("percent cloud cover"), std::string::npos);
    // Twelve steps of 0.5 degrees make 6.0 exactly, all of them representable in single precision.
    EXPECT_EQ(program->model.spin_up.current_inclination, 6.0f);
}

TEST(SimulateYear, EndsTheRunAtNoDistanceFromTheStar) {
    auto program = earth_like(0.0f, 0.0f, 0.0f);
    program->setup.model_year = 1;
    // The smallest axis there is: the month's distance rounds to 0 in single precision.
    program->setup.orbit.semi_major_axis = 1e-45f;
    // Set after earth_like() has filled the table. 0.4 of the smallest float is nearer to 0 than
    // to that float, so the product rounds to 0.
    program->model.monthly_orbit.month_distance.fill(0.4f);
    common::ScriptedConsole sc("");
    EXPECT_FALSE(simulate_year(sc.con, program->setup, program->model));
    // The caution is the entire output: the run stops before even the first month heading.
    EXPECT_EQ(sc.output(), "\n     CAUTION: Planet at no distance from its star; run ended \n\n");
}

TEST(SubsolarTemperature, FollowsDistanceAndLuminosity) {
    EXPECT_FLOAT_EQ(compute_subsolar_temperature(1.0, 1.0f), 395.6f);
    // Four times the distance halves the temperature and sixteen times the luminosity doubles it,
    // so both powers are checked at once.
    EXPECT_FLOAT_EQ(compute_subsolar_temperature(4.0, 16.0f), 395.6f);
    EXPECT_FLOAT_EQ(compute_subsolar_temperature(0.25, 1.0f), 791.2f);
}

}  // namespace
}  // namespace zonal_climate
