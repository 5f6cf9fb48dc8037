/*
 * Drives run_climate_case from scripted answers and compares the console text, the report file and
 * the state left behind. CaseFixture supplies an Earth-like planet with the file already open; a
 * test changes the globals it cares about before the call. Scripts hold four answers for a
 * regional case (continentality, albedo, day length, run length) and three for a planetary one,
 * which is not asked for its continentality. Passes and days are counted by their marker lines,
 * and file text is matched with CRLF line ends where console text has plain newlines.
 */
#include "hourly_temperature/climate_case.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/scripted_console.h"
#include "hourly_temperature/test_files.h"

namespace hourly_temperature {
namespace {

// The 38-plus closing line ends like this one, so the match takes the line end before it.
const char* const calibration_line = "\n++++++++++++++++++++++++++++ \n\n";
// Printed to the console only, once per case, which makes it the divider between calibration
// passes and a final run.
const char* const case_end_line = "          ++++++++++++++++++++++++++++++++++++++ \n\n";

// An Earth-like set of global values with the case's file open.
struct CaseFixture {
    CaseFixture(const std::string& script, const std::string& path) : sc(script) {
        GlobalClimateValues& globals = state.globals;
        globals.orbit.star_luminosity = 1.0f;
        globals.orbit.orbital_distance_au = 1.0f;
        globals.ocean_percent = 71.0f;
        // Agrees with the 71 percent ocean above: 100 x (0.93 x 0.29)^4 / 0.748 = 0.70733. It is
        // not recomputed when a test changes ocean_percent.
        globals.planetary_continentality = 0.7073301f;
        globals.latitude_deg = 40;
        globals.orbit.solar_declination_deg = 23.5f;
        globals.zone_temperature_k = 288.0f;
        globals.zone_greenhouse_k = 33.0f;
        // Equal to the zone temperature, so a calibration starts with its reference on the target.
        state.model.reference_temperature_k = 288.0f;
        state.report_file.open(path, sc.con.err());
    }
    // Declared before state and so destroyed after it: the report file in state was opened with
    // this console's error stream.
    common::ScriptedConsole sc;
    HourlyTemperatureState state{};
};

// Follows a regional case from end to end: the wording and order of its questions, three days
// without calibration, and the values left in the state.
TEST(RegionalCase, AsksItsQuestionsAndRunsItsDaysOnce) {
    std::string path = temporary_path("regional.txt");
    CaseFixture f("50\n20\n24\n3\n", path);
    run_climate_case(f.sc.con, fahrenheit, f.state, true);
    std::string out = f.sc.output();
    // The typed answers do not appear in the output. The line ends after the prompts are the ones
    // the case prints itself: two after the continentality, one from its entry helper and one from
    // run_climate_case.
    EXPECT_NE(out.find("     (Continentality of planetary average, 0.7 percent) \n\n"
                       "Enter continentality of climate, as percentage: \n\n"
                       "Enter regional albedo (clear land 15-30 percent; \n"
                       "     clear ocean 10 pct; full overcast 30-90 pct; \n"
                       "     snow or icefields 60-90 pct; \n"
                       "     Earth nonpolar average, 29 pct): \n"
                       "Enter length of planetary day, in hours: \n"
                       "Enter run length to equilibrate (typically 5-20 days): \n\n"),
              std::string::npos);
    EXPECT_EQ(count_of(out, "Day 1: \n\n"), 1);
    EXPECT_EQ(count_of(out, "Day 3: \n\n"), 1);
    EXPECT_EQ(count_of(out, "Day 4: "), 0);
    EXPECT_EQ(count_of(out, calibration_line), 0);
    // The run follows the closing line of the case.
    EXPECT_LT(out.find(case_end_line), out.find("Day 1: "));
    // The case closes its own file, which also means the bytes read below are complete.
    EXPECT_FALSE(f.state.report_file.is_open());
    // Exact equality holds because a regional case takes no calibration step that could move the
    // reference.
    EXPECT_EQ(f.state.model.reference_temperature_k, 288.0f);
    std::string file = read_bytes(path);
    // A reverse search from position 0 can match only at the start, so this checks that the file
    // begins with the three input lines.
    EXPECT_EQ(file.rfind(with_crlf("     Continentality of climate, 50.0 percent \n"
                                   "     Regional albedo, 0.20 \n\n"
                                   "     Length of day, 24 hours \n\n"),
                         0),
              0u);
    EXPECT_EQ(count_of(file, "Day 3 \r\n"), 1);
    // The fourth root of 0.5 x 0.748 = 0.374.
    EXPECT_FLOAT_EQ(f.state.climate_case.continentality_factor, 0.78202009f);
}

// At 200 K a planetary case on this scale would have its 0.10 raised to the ice albedo of 0.60.
// The run length of 0 keeps the days out of it, as the albedo is settled before them.
TEST(RegionalCase, NoPolarFloorWhateverTheTemperature) {
    std::string path = temporary_path("cold_region.txt");
    CaseFixture f("0\n10\n24\n0\n", path);
    f.state.globals.zone_temperature_k = 200.0f;
    run_climate_case(f.sc.con, fahrenheit, f.state, true);
    EXPECT_FLOAT_EQ(f.state.climate_case.zone_albedo, 0.1f);
}

// The whole file is compared, so any stray day header would show. A regional case accepts a run of
// 0 days without a caution, since that caution belongs to the calibration.
TEST(RegionalCase, RunLengthZeroWritesOnlyTheCaseLines) {
    std::string path = temporary_path("no_days.txt");
    CaseFixture f("10\n30\n24\n0\n", path);
    run_climate_case(f.sc.con, fahrenheit, f.state, true);
    EXPECT_EQ(read_bytes(path), with_crlf("     Continentality of climate, 10.0 percent \n"
                                          "     Regional albedo, 0.30 \n\n"
                                          "     Length of day, 24 hours \n\n"));
    EXPECT_EQ(count_of(f.sc.output(), "Day "), 0);
    EXPECT_EQ(count_of(f.sc.output(), "CAUTION"), 0);
}

// The failed root is reported on the error stream and counts as 0. That is below the limit of 1,
// so the case goes on and its day runs.
TEST(RegionalCase, NegativeContinentalityGivesFactorZero) {
    std::string path = temporary_path("negative.txt");
    CaseFixture f("-10\n30\n24\n1\n", path);
    run_climate_case(f.sc.con, fahrenheit, f.state, true);
    EXPECT_EQ(f.state.climate_case.continentality_factor, 0.0f);
    EXPECT_EQ(f.sc.errors(), "pow: DOMAIN error\n");
    EXPECT_EQ(count_of(f.sc.output(), "Day 1: "), 1);
}

// Checks that the correction converges, that each pass runs its days once, and that this scale
// adds no run afterwards.
TEST(PlanetaryCase, CalibratesUntilTheDayMeanMeetsTheZonalAverage) {
    std::string path = temporary_path("planetary.txt");
    CaseFixture f("29\n24\n2\n", path);
    run_climate_case(f.sc.con, fahrenheit, f.state, false);
    std::string out = f.sc.output();
    EXPECT_NE(out.find("Enter planetary nonpolar albedo, as percentage \n"
                       "     (program will adjust for polar regions): \n"),
              std::string::npos);
    EXPECT_EQ(count_of(out, "Enter continentality"), 0);
    // The line breaks directly before the plus signs keep the indented closing line of the case
    // out of the count.
    int passes = count_of(out, "\n\n++++++++++++++++++++++++++++ \n\n");
    EXPECT_GT(passes, 1);
    EXPECT_EQ(count_of(out, "Day 1: "), passes);
    // The tolerance of the calibration, measured against the fixture's zone temperature.
    EXPECT_LE(std::fabs(f.state.model.day_mean_temperature_k - 288.0f), 0.005f);
    // This latitude in summer runs warm, so the reference comes down.
    EXPECT_LT(f.state.model.reference_temperature_k, 288.0f);
    // Fahrenheit: nothing runs after the closing line.
    EXPECT_EQ(out.find("Day ", out.find(case_end_line)), std::string::npos);
    std::string file = read_bytes(path);
    EXPECT_EQ(file.find("Continentality of climate"), std::string::npos);
    // Three line ends close a day in the file, so this also shows that the pass line comes
    // straight after the last day.
    EXPECT_EQ(count_of(file, "\r\n\r\n\r\n++++++++++++++++++++++++++++ \r\n\r\n"), passes);
    // A pass has two days here but lists its hours in the file for one of them, so the count
    // equals the passes and not the days.
    EXPECT_EQ(count_of(file, "Hour  24:"), passes);
}

// The opposite direction to the test above: winter at latitude 40 leaves the mean below 300 K, the
// miss is negative, and subtracting it raises the reference.
TEST(PlanetaryCase, TooColdFirstPassRaisesTheReference) {
    std::string path = temporary_path("cold_start.txt");
    CaseFixture f("29\n24\n2\n", path);
    f.state.globals.orbit.solar_declination_deg = -23.5f;
    f.state.globals.zone_temperature_k = 300.0f;
    f.state.model.reference_temperature_k = 300.0f;
    run_climate_case(f.sc.con, fahrenheit, f.state, false);
    EXPECT_GT(f.state.model.reference_temperature_k, 300.0f);
    EXPECT_LE(std::fabs(f.state.model.day_mean_temperature_k - 300.0f), 0.005f);
}

TEST(PlanetaryCase, MeanAlreadyOnTargetEndsAfterOnePass) {
    // In the polar night (the sun never rises at latitude -80 with a declination of 23.5) ground
    // held at its greenhouse heating neither radiates nor relaxes.
    std::string path = temporary_path("steady.txt");
    CaseFixture f("29\n24\n3\n", path);
    f.state.globals.latitude_deg = -80;
    // Equal to the reference and the target of 288 K, so the ground starts in balance and the
    // first mean has no miss to correct.
    f.state.globals.zone_greenhouse_k = 288.0f;
    run_climate_case(f.sc.con, fahrenheit, f.state, false);
    EXPECT_EQ(count_of(f.sc.output(), calibration_line), 1);
    EXPECT_EQ(count_of(f.sc.output(), "Day 3: "), 1);
    // Unchanged to the last bit, because a pass within the tolerance returns before the
    // correction.
    EXPECT_EQ(f.state.model.reference_temperature_k, 288.0f);
}

// The Celsius scale asks for a final run, so there is one more Day 1 than there are passes, and it
// comes after the closing line.
TEST(PlanetaryCase, CelsiusRunsOnceMoreAfterTheCalibration) {
    std::string path = temporary_path("celsius.txt");
    CaseFixture f("29\n24\n2\n", path);
    run_climate_case(f.sc.con, celsius, f.state, false);
    std::string out = f.sc.output();
    int passes = count_of(out, calibration_line);
    EXPECT_GT(passes, 1);
    EXPECT_EQ(count_of(out, "Day 1: "), passes + 1);
    std::size_t end_line = out.find(case_end_line);
    EXPECT_NE(out.find("Day 1: ", end_line), std::string::npos);
    std::string file = read_bytes(path);
    // The final run's days follow the last pass's line.
    std::size_t last_pass = file.rfind("++++++++++++++++++++++++++++ \r\n\r\n");
    EXPECT_NE(file.find("Day 1 \r\n", last_pass), std::string::npos);
}

// Follows the floor through a whole case, with 30 percent land. On the Fahrenheit scale 250 K
// gives the full 0.60, 265 K gives 0.60 x 0.30 = 0.18, and 273 K leaves the typed 0.10. On the
// Celsius scale the ice albedo is 0.80, so 258 K gives 0.24. No days are needed, as the albedo
// line is written before them.
TEST(PlanetaryCase, PolarFloorOnTheTypedAlbedo) {
    struct Case {
        const TemperatureScale* scale;
        float zone_temperature_k;
        const char* script;
        const char* albedo_line;
    };
    const Case cases[] = {
        {&fahrenheit, 250.0f, "30\n24\n0\n", "     Regional albedo, 0.60 \r\n"},
        {&fahrenheit, 265.0f, "10\n24\n0\n", "     Regional albedo, 0.18 \r\n"},
        {&fahrenheit, 273.0f, "10\n24\n0\n", "     Regional albedo, 0.10 \r\n"},
        {&celsius, 250.0f, "30\n24\n0\n", "     Regional albedo, 0.80 \r\n"},
        {&celsius, 258.0f, "10\n24\n0\n", "     Regional albedo, 0.24 \r\n"},
    };
    for (const Case& c : cases) {
        std::string path = temporary_path("floor.txt");
        CaseFixture f(c.script, path);
        f.state.globals.ocean_percent = 70.0f;
        f.state.globals.zone_temperature_k = c.zone_temperature_k;
        run_climate_case(f.sc.con, *c.scale, f.state, false);
        // Searched for rather than compared whole, because the run length of 0 adds a caution to
        // the same file.
        EXPECT_NE(read_bytes(path).find(c.albedo_line), std::string::npos)
            << c.scale->unit_letter << " " << c.zone_temperature_k;
    }
}

// Uses the scale that asks for a final run, to show that this run has no days either and prints
// nothing after the closing line.
TEST(PlanetaryCase, RunLengthBelowOneIsNotCalibrated) {
    std::string path = temporary_path("zero_run.txt");
    CaseFixture f("29\n24\n0\n", path);
    run_climate_case(f.sc.con, celsius, f.state, false);
    std::string out = f.sc.output();
    // The caution stands where the passes would have been: two line ends from the set-up come
    // before it, two from run_climate_case follow its own, and then comes the closing line.
    EXPECT_NE(out.find("\n\n     CAUTION: Run length below 1 day; reference temperature not "
                       "calibrated \n\n\n" +
                       std::string(case_end_line) + "\n\n"),
              std::string::npos);
    EXPECT_EQ(count_of(out, "Day "), 0);
}

TEST(PlanetaryCase, CalibrationStopsAtItsPassLimit) {
    // A target where single precision is spaced a whole kelvin apart cannot be met within
    // 0.005 K.
    std::string path = temporary_path("unsettled.txt");
    // One-hour days and one day per pass keep the 500 passes short.
    CaseFixture f("29\n1\n1\n", path);
    f.state.globals.zone_temperature_k = 1e7f;
    f.state.model.reference_temperature_k = 1e7f;
    run_climate_case(f.sc.con, fahrenheit, f.state, false);
    std::string out = f.sc.output();
    // One line per pass, the last included: the limit is tested only after that line is printed.
    EXPECT_EQ(count_of(out, calibration_line), calibration_pass_limit);
    EXPECT_EQ(count_of(out, "     CAUTION: Reference temperature not settled after 500 passes \n"),
              1);
    // The repeated corrections must stay finite up to the limit, and not drift into values that
    // print as infinity or not-a-number.
    EXPECT_EQ(count_of(out, "inf"), 0);
    EXPECT_EQ(count_of(out, "nan"), 0);
}

// Each row breaks one limit and expects its caution in place of the days. The check comes after
// the questions, so the scripts still hold a full set of answers. All rows use the Celsius scale,
// where a planetary case would otherwise also have a final run to suppress.
TEST(CaseLimits, CautionAndNoDays) {
    const char* const day = "     CAUTION: Day of less than 1 hour; no days run \n";
    // Reached from 100 / 0.748 = 133.69 percent upwards, so the 133.7 in the rows below lies just
    // past it.
    const char* const factor = "     CAUTION: Continentality factor of 1 or more; no days run \n";
    struct Case {
        const char* script;
        float luminosity;
        float orbital_distance_au;
        float ocean_percent;
        bool regional_case;
        const char* caution;
    };
    const Case cases[] = {
        {"29\n0\n5\n", 1.0f, 1.0f, 71.0f, false, day},
        {"20\n29\n-6\n5\n", 1.0f, 1.0f, 71.0f, true, day},
        {"20\n29\n24\n5\n", 0.0f, 1.0f, 71.0f, true,
         "     CAUTION: Luminosity of 0 or less; no days run \n"},
        {"29\n24\n5\n", -1.0f, 1.0f, 71.0f, false,
         "     CAUTION: Luminosity of 0 or less; no days run \n"},
        {"20\n29\n24\n5\n", 1.0f, 0.0f, 71.0f, true,
         "     CAUTION: Orbital distance of 0 or less; no days run \n"},
        {"29\n24\n5\n", 1.0f, -1.0f, 71.0f, false,
         "     CAUTION: Orbital distance of 0 or less; no days run \n"},
        {"29\n24\n5\n", 1.0f, 1.0f, 150.0f, false,
         "     CAUTION: Ocean surface must lie between 0 and 100 pct; no days run \n"},
        {"20\n29\n24\n5\n", 1.0f, 1.0f, -20.0f, true,
         "     CAUTION: Ocean surface must lie between 0 and 100 pct; no days run \n"},
        {"20\n150\n24\n5\n", 1.0f, 1.0f, 71.0f, true,
         "     CAUTION: Albedo above 100 pct; no days run \n"},
        {"101\n24\n5\n", 1.0f, 1.0f, 71.0f, false,
         "     CAUTION: Albedo above 100 pct; no days run \n"},
        {"133.7\n29\n24\n5\n", 1.0f, 1.0f, 71.0f, true, factor},
        {"500\n29\n24\n5\n", 1.0f, 1.0f, 71.0f, true, factor},
        // Within 100 / 0.748 percent but past 131.3 percent, where the step stops settling under
        // this noon sun.
        {"132\n29\n24\n5\n", 1.0f, 1.0f, 71.0f, true,
         "     CAUTION: Hour step unstable at this insolation and continentality; no days run \n"},
    };
    for (const Case& c : cases) {
        std::string path = temporary_path("limits.txt");
        CaseFixture f(c.script, path);
        f.state.globals.orbit.star_luminosity = c.luminosity;
        f.state.globals.orbit.orbital_distance_au = c.orbital_distance_au;
        f.state.globals.ocean_percent = c.ocean_percent;
        run_climate_case(f.sc.con, celsius, f.state, c.regional_case);
        std::string out = f.sc.output();
        // With only blank lines between the caution and the closing line, no calibration pass can
        // have run.
        EXPECT_NE(out.find(std::string("\n\n") + c.caution + "\n\n" + case_end_line),
                  std::string::npos)
            << c.script;
        // Looks for a numbered day, because the caution about the day length itself contains the
        // word Day.
        EXPECT_EQ(count_of(out, "Day 1"), 0) << c.script;
        EXPECT_EQ(f.sc.errors(), "") << c.script;
        std::string file = read_bytes(path);
        // The caution must be the last thing in the file. The extra 1 allows for its line end,
        // which takes two bytes there and one in the literal.
        EXPECT_EQ(file.substr(file.size() - std::string(c.caution).size() - 1),
                  with_crlf(c.caution))
            << c.script;
    }
}

// 131 percent gives a factor of about 0.99493, just under the 0.99557 where the step stops
// settling; the 132 percent above gives 0.99683.
TEST(CaseLimits, ContinentalityJustInsideTheStableStepRuns) {
    std::string path = temporary_path("inland.txt");
    CaseFixture f("131\n29\n24\n2\n", path);
    run_climate_case(f.sc.con, fahrenheit, f.state, true);
    EXPECT_EQ(count_of(f.sc.output(), "CAUTION"), 0);
    EXPECT_EQ(count_of(f.sc.output(), "Day 2: "), 1);
    EXPECT_EQ(count_of(read_bytes(path), "Hour  24:"), 1);
}

TEST(CaseLimits, TemperatureLeavingThePhysicalRangeStopsTheRun) {
    // Ground 1e30 K colder than its greenhouse heating radiates beyond single precision in its
    // first hour: nothing of that hour or day is shown, and no later day or final run follows.
    const char* const stopped = "     CAUTION: Temperature left the physical range; run stopped \n";
    struct Case {
        const char* script;
        bool regional_case;
    };
    // The same runaway in both kinds of case: the regional one fails in its only run, the
    // planetary one in its first pass.
    const Case cases[] = {{"20\n29\n24\n3\n", true}, {"29\n24\n3\n", false}};
    for (const Case& c : cases) {
        std::string path = temporary_path("runaway.txt");
        CaseFixture f(c.script, path);
        f.state.globals.zone_greenhouse_k = 1e30f;
        run_climate_case(f.sc.con, celsius, f.state, c.regional_case);
        std::string out = f.sc.output();
        EXPECT_NE(out.find(std::string("Day 1: \n\n\n\n") + stopped), std::string::npos)
            << c.script;
        // One day header in all: no second day, no second pass, and no final run on the Celsius
        // scale.
        EXPECT_EQ(count_of(out, "Day "), 1) << c.script;
        EXPECT_EQ(count_of(out, "Average temperature"), 0) << c.script;
        // The calibration returns as soon as its run fails, before it prints the line that ends a
        // pass.
        EXPECT_EQ(count_of(out, calibration_line), 0) << c.script;
        EXPECT_EQ(f.sc.errors(), "") << c.script;
        std::string file = read_bytes(path);
        // The caution ends the file straight after the header of the failed day, with no hour
        // lines between them.
        EXPECT_TRUE(ends_with(file, with_crlf(std::string("                       Day 1 \n"
                                                          "\n\n") +
                                              stopped)))
            << c.script;
        // A stopped run still reaches the end of the case, where the file is closed.
        EXPECT_FALSE(f.state.report_file.is_open());
    }
}

}  // namespace
}  // namespace hourly_temperature
