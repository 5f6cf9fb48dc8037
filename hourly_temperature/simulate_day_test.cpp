#include "hourly_temperature/simulate_day.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/scripted_console.h"
#include "hourly_temperature/test_files.h"

namespace hourly_temperature {
namespace {

TEST(HourlyTable, HoursThatHaveARow) {
    struct Case {
        std::int16_t day_length_hours;
        std::int16_t hour;
        bool row;
    };
    const Case cases[] = {
        {10, 1, true},    {10, 7, true},   {23, 23, true}, {24, 1, true},
        {24, 24, true},   {48, 1, false},  {48, 2, true},  {48, 47, false},
        {48, 48, true},   {100, 3, false}, {100, 4, true}, {100, 98, false},
        {100, 100, true}, {47, 47, true},  {72, 3, true},  {72, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_hourly_table_hour(c.hour, c.day_length_hours), c.row)
            << c.day_length_hours << " " << c.hour;
    }
}

// A state with one open file and a climate worked by hand.
struct DayFixture {
    explicit DayFixture(const std::string& path) {
        state.globals.orbit.star_luminosity = 1.0f;
        state.globals.orbit.orbital_distance_au = 1.0f;
        state.globals.zone_greenhouse_k = 33.0f;
        state.climate_case.zone_albedo = 0.3f;
        state.climate_case.heat_response = 1.17f;
        state.model.surface_temperature_k = 288.0f;
        state.model.reference_temperature_k = 280.0f;
        state.model.advection_on = true;
        state.report_file.open(path, sc.con.err());
    }
    common::ScriptedConsole sc{""};
    HourlyTemperatureState state{};
};

TEST(SimulateDay, OneNightHourWorkedByHand) {
    std::string path = temporary_path("night.txt");
    DayFixture f(path);
    f.state.climate_case.day_length_hours = 1;
    f.state.climate_case.run_length_days = 1;
    f.state.model.day = 1;
    simulate_day(f.sc.con, fahrenheit, f.state);
    f.state.report_file.close();
    // A one-hour day ends at midnight. 288 K steps by -0.2016665 to 287.79834, then relaxes
    // toward 280 K over 50 (1 / 24)^0.5 hours to 287.03427 K (57.26 F). Radiative balance of
    // nothing absorbed is the greenhouse heating; the vertical sun balances 0.7^0.25 x 395.6 + 33.
    EXPECT_EQ(read_bytes(path),
              with_crlf("\n"
                        "Hour   1:    Elev:    ...     Insol:  0.00    Net rad: -0.17    "
                        "Temp:   57.3 F\n"
                        "\n"
                        "Average insolation: 0.00 \n\n"
                        "High temperature:   57.26 F \n"
                        "Low temperature:    57.26 F \n\n"
                        "Average temperature: 287.03 K = 57.26 F \n\n"
                        "Vertical sun balance temperature: 394.85 K = 251.33 F \n"
                        "Radiative balance temperature: 33.00 K = -400.00 F \n"
                        "Effective radiation at avg temp: 0.17 \n\n"));
    EXPECT_EQ(f.sc.output(), "\n.\n Average temperature: 57.26 F \n\n\n");
    EXPECT_FLOAT_EQ(f.state.model.day_mean_temperature_k, 287.03427f);
    EXPECT_FLOAT_EQ(f.state.model.surface_temperature_k, 287.03427f);
    EXPECT_EQ(f.sc.errors(), "");
}

TEST(SimulateDay, CelsiusShowsItsOwnDegrees) {
    std::string path = temporary_path("night_c.txt");
    DayFixture f(path);
    f.state.climate_case.day_length_hours = 1;
    f.state.climate_case.run_length_days = 1;
    f.state.model.day = 1;
    simulate_day(f.sc.con, celsius, f.state);
    f.state.report_file.close();
    std::string file = read_bytes(path);
    EXPECT_NE(file.find("Temp:   14.0 C\r\n"), std::string::npos);
    EXPECT_NE(file.find("High temperature:   14.03 C \r\n"), std::string::npos);
    EXPECT_NE(file.find("Average temperature: 287.03 K = 14.03 C \r\n"), std::string::npos);
    EXPECT_NE(file.find("Radiative balance temperature: 33.00 K = -240.00 C \r\n"),
              std::string::npos);
    EXPECT_EQ(f.sc.output(), "\n.\n Average temperature: 14.03 C \n\n\n");
}

TEST(SimulateDay, TableOnlyOnTheLastDayOfTheRun) {
    std::string path = temporary_path("table.txt");
    DayFixture f(path);
    f.state.climate_case.day_length_hours = 48;
    f.state.climate_case.run_length_days = 2;
    f.state.model.day = 1;
    simulate_day(f.sc.con, fahrenheit, f.state);
    std::string first_day = read_bytes(path);
    EXPECT_EQ(count_of(first_day, "Hour "), 0);
    f.state.model.day = 2;
    simulate_day(f.sc.con, fahrenheit, f.state);
    f.state.report_file.close();
    std::string both_days = read_bytes(path);
    // Rows at the even hours, a blank line after hours 24 and 48.
    EXPECT_EQ(count_of(both_days, "Hour "), 24);
    EXPECT_EQ(count_of(both_days, "Hour   1:"), 0);
    EXPECT_EQ(count_of(both_days, "Hour   2:"), 1);
    EXPECT_EQ(count_of(both_days, " F\r\n\r\nHour  26:"), 1);
    EXPECT_EQ(count_of(both_days, " F\r\n\r\n\r\nAverage insolation"), 1);
    // Two lines of 24 dots per day on the screen.
    EXPECT_EQ(count_of(f.sc.output(), "........................\n"), 4);
}

TEST(SimulateDay, StepThatCrossesTheEquilibriumEndsOnIt) {
    std::string path = temporary_path("bump.txt");
    DayFixture f(path);
    // A dark hour far above the greenhouse heating with a stiff ground: the step would overshoot
    // the night's equilibrium, the greenhouse heating, so the hour ends on it before relaxing.
    f.state.climate_case.day_length_hours = 1;
    f.state.climate_case.run_length_days = 1;
    f.state.climate_case.continentality_factor = 0.999f;
    f.state.model.surface_temperature_k = 800.0f;
    f.state.model.reference_temperature_k = 33.0f;
    f.state.model.day = 1;
    simulate_day(f.sc.con, fahrenheit, f.state);
    f.state.report_file.close();
    EXPECT_FLOAT_EQ(f.state.model.surface_temperature_k, 33.0f);
    EXPECT_EQ(f.sc.output(), "\n\n Bump-up \n.\n Average temperature: -400.00 F \n\n\n");
    EXPECT_EQ(count_of(read_bytes(path), "\r\n     Bump-up -- \r\n"), 1);
}

TEST(SimulateDay, FrozenGroundRespondsFaster) {
    // Below the ice point the step is multiplied by 3 - 2 x factor: 3 over open ocean.
    std::string warm_path = temporary_path("warm.txt");
    DayFixture warm(warm_path);
    warm.state.climate_case.day_length_hours = 1;
    warm.state.climate_case.run_length_days = 1;
    warm.state.model.surface_temperature_k = 261.0f;
    warm.state.model.reference_temperature_k = 261.0f;
    warm.state.model.day = 1;
    simulate_day(warm.sc.con, fahrenheit, warm.state);
    std::string cold_path = temporary_path("cold.txt");
    DayFixture cold(cold_path);
    cold.state.climate_case.day_length_hours = 1;
    cold.state.climate_case.run_length_days = 1;
    cold.state.model.surface_temperature_k = 259.0f;
    cold.state.model.reference_temperature_k = 259.0f;
    cold.state.model.day = 1;
    simulate_day(cold.sc.con, fahrenheit, cold.state);
    // Relaxation keeps 1 - 1 / 10.206 of each step.
    double keep = 1.0 - 1.0 / 10.206207;
    double warm_step = (warm.state.model.surface_temperature_k - 261.0) / keep;
    double cold_step = (cold.state.model.surface_temperature_k - 259.0) / keep;
    // Emission ((T - 33) / 395.6)^4 at 261 K and 259 K is 0.11034 and 0.10651; times 1.17 and
    // averaged over the two stages the steps are -0.12895 and -0.12448.
    EXPECT_NEAR(warm_step, -0.12895, 1e-4);
    EXPECT_NEAR(cold_step, 3.0 * -0.12448, 3e-4);
}

}  // namespace
}  // namespace hourly_temperature
