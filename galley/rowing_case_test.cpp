/*
 * Checks the rowing model at two levels: the calculations and the speed search against figures
 * worked by hand, and the whole dialogue through a scripted console that feeds typed lines and
 * captures the printed text. Most cases use one trireme hull, while a zeroed design serves as a
 * hull without resistance. A script must answer the rowers, the rowers per bench, the desired
 * speed and the closing question in that order, and the last answer is 'n' so that the summary is
 * not entered.
 */
#include "galley/rowing_case.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"
#include "galley/galley_hull_form.h"

namespace galley {
namespace {

// A trireme of 120 x 16 x 3.5 feet at a block coefficient of 0.52, its sharpness floored.
GalleyDesign trireme() {
    // The braces zero the numeric fields, so a test sees no leftover speed or power.
    GalleyDesign d{};
    d.ship_name = "Trireme";
    d.hull.length_ft = 120.0f;
    d.hull.beam_ft = 16.0f;
    d.hull.draught_ft = 3.5f;
    d.hull.block_coefficient = 0.52f;
    // 120 x 16 x 3.5 x 0.52 is 3494.4 cubic feet; at 35 cubic feet to the long ton that is 99.84.
    // Change it along with the dimensions.
    d.hull.normal_displacement = 99.84f;
    d.hull.sharpness_coefficient = 0.35f;
    std::ostringstream err;
    GalleyHullFigures f = compute_galley_hull_figures(d.hull, err);
    d.hull.wave_coefficient = f.wave_coefficient;
    // The hull form holds the wetted surface in hundreds of square feet, while the computed figure
    // is in single square feet.
    d.hull.wetted_surface = f.wetted_surface_sq_ft / 100.0f;
    return d;
}

struct EfficiencyCase {
    float rowers_per_bench;
    double percent;
};

TEST(OarEfficiency, FallsWithRowersPerBench) {
    // per_bench^0.75 / per_bench = per_bench^-0.25
    const EfficiencyCase cases[] = {
        {1.0f, 100.0}, {2.0f, 84.0896}, {2.5f, 79.5271}, {3.0f, 75.9836}};
    // The expected percentages are rounded to four decimals, and the tolerance allows for that.
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_NEAR(100.0 * compute_oar_efficiency(c.rowers_per_bench, err), c.percent, 1e-4)
            << c.rowers_per_bench;
    }
    // A sixth of a horsepower per rower at the dash.
    EXPECT_FLOAT_EQ(compute_available_power(60.0f, 1.0f), 10.0f);
    // 170 / 6 x 0.5 is the same as 170 / 12, about 14.17 hp.
    EXPECT_FLOAT_EQ(compute_available_power(170.0f, 0.5f), 170.0f / 12.0f);
}

TEST(GalleyPower, WaveAndFrictionTerms) {
    GalleyDesign d = trireme();
    d.speed_kn = 6.5f;
    std::ostringstream err;
    // (0.0627803 x 6.5^4 + 17.124 x 6.5^1.83) x 6.5 / 331.5, by hand.
    EXPECT_NEAR(compute_galley_power_at_speed(d, err), 12.517072, 1e-5);
    // The stored wave term is the resistance part alone, 0.0627803 x 6.5^4, before the factor of
    // speed / 331.5 is applied.
    EXPECT_NEAR(d.wave_power, 0.0627803 * 1785.0625, 1e-3);
    EXPECT_EQ(d.power_hp, compute_galley_power_at_speed(d, err));
    EXPECT_EQ(compute_wave_ratio(0.0f, 0.0f), std::nullopt);
    // 1 / (1 + 3) is 0.25: the ratio is taken against the sum, not against friction.
    EXPECT_DOUBLE_EQ(*compute_wave_ratio(1.0f, 3.0f), 0.25);
}

struct SearchCase {
    const char* what;
    float target_power_hp;
    float speed_kn;
    bool held_at_ceiling;
};

TEST(GalleySpeedSearch, FindsTheFirstGridSpeedThatMeetsTheTarget) {
    std::ostringstream err;
    GalleyDesign probe = trireme();
    probe.speed_kn = 6.5f;
    // The target of the first row comes from the function under test, so it equals the power at
    // 6.5 knots exactly and the search has no step to take.
    float at_start = compute_galley_power_at_speed(probe, err);
    // This crew gives 170 / 6 x 0.76, about 21.5 hp, against 12.5 hp needed at 6.5 knots, so the
    // search must climb. A fifth of it, about 4.3 hp, lies below the start and sends the search
    // down.
    float crew = compute_available_power(170.0f, compute_oar_efficiency(3.0f, err));
    // Speeds stepped in single precision by hand: 235 steps up, 378 steps down.
    const SearchCase cases[] = {
        {"met at the start", at_start, 6.5f, false},
        {"above the start", crew, 7.675027f, false},
        {"below the start", static_cast<float>(crew * 0.2), 4.6099567f, false},
        {"no power", 0.0f, 0.0f, false},
        {"too little for the lowest step", 1e-9f, 0.0f, false},
        {"beyond the ceiling", 1e30f, 100.0f, true},
    };
    // Each row gets a fresh design, so a speed or power left by one search cannot help the next.
    for (const auto& c : cases) {
        GalleyDesign d = trireme();
        d.target_power_hp = c.target_power_hp;
        std::ostringstream search_err;
        GalleySpeed found = find_galley_speed_for_power(d, search_err);
        EXPECT_FLOAT_EQ(found.speed_kn, c.speed_kn) << c.what;
        EXPECT_EQ(found.held_at_ceiling, c.held_at_ceiling) << c.what;
        // The returned speed and the field must agree on every path, whether the speed was found
        // by stepping or settled at 0 or at the ceiling.
        EXPECT_EQ(d.speed_kn, found.speed_kn) << c.what;
        // The power fields describe the speed found.
        float power = d.power_hp;
        // This call writes the power field again, which is why the search's value was copied out
        // beforehand.
        EXPECT_EQ(compute_galley_power_at_speed(d, search_err), power) << c.what;
        // An empty error stream shows that no math error was reported, even at zero speed.
        EXPECT_EQ(search_err.str(), "") << c.what;
    }
}

TEST(GalleySpeedSearch, HullWithoutResistanceIsHeldAtTheCeiling) {
    // With zero coefficients the power is 0 at the lowest speed and at the ceiling alike. The 5 hp
    // target is therefore not too weak, and it exceeds the ceiling's demand.
    GalleyDesign d{};
    d.target_power_hp = 5.0f;
    std::ostringstream err;
    GalleySpeed found = find_galley_speed_for_power(d, err);
    EXPECT_EQ(found.speed_kn, speed_ceiling_kn);
    EXPECT_TRUE(found.held_at_ceiling);
}

// Typed answers do not show up in the captured output, so the line ends after the prompts are the
// ones the dialogue prints itself.
const std::string rowers_prompts =
    "\n\n     Enter number of rowers: \n"
    "     Enter average number of rowers per bench \n"
    "          (need not be an integer; e.g., \n"
    "          a '3 + 2' quinquereme averages 2.5): ";

TEST(RowingCase, ImperialCaseFromCrewToTopSpeeds) {
    common::ScriptedConsole sc("170\n3\n8\nn\n");
    GalleyDesign d = trireme();
    run_rowing_case(sc.con, d, imperial);
    // The whole text is compared, so a changed space or blank line fails here as surely as a
    // changed figure.
    EXPECT_EQ(sc.output(), rowers_prompts +
                               "\nEfficiency factor for 3.0 rowers per bench is 76 percent \n\n"
                               "     Enter desired speed: \n"
                               "     24.8 horsepower required \n"
                               "     wave ratio is: 0.25 \n\n\n"
                               "     Rowers required for 8.0 knots: \n\n"
                               "     20-minute dash:   196 rowers \n"
                               "     2-hour chase:     261 rowers \n"
                               "     8-hour cruise:    326 rowers \n"
                               "     Rowing in shifts: 978 rowers \n\n\n"
                               "     Maximum speeds for 170 rowers: \n\n"
                               "       20-minute dash   = 7.68 knots \n"
                               "           (wave ratio is: 0.23) \n"
                               "       2-hour chase     = 7.04 knots \n"
                               "       8-hour cruise    = 6.57 knots \n"
                               "       Rowing in shifts = 4.61 knots \n\n"
                               "     To repeat specifications or save design to a file, "
                               "type 'y': \n\n");
    // The screen shows two decimals, so the stored speeds are compared as well. They match the
    // search cases above because the crew and hull are the same.
    EXPECT_FLOAT_EQ(d.top_speed_kn[0], 7.675027f);
    EXPECT_FLOAT_EQ(d.top_speed_kn[3], 4.6099567f);
    EXPECT_EQ(sc.errors(), "");
}

TEST(RowingCase, MetricPowerInKilowatts) {
    common::ScriptedConsole sc("170\n3\n8\nn\n");
    GalleyDesign d = trireme();
    // The answers are those of the imperial case, so only the shown unit of power can account for
    // the difference.
    run_rowing_case(sc.con, d, metric);
    // 24.778 hp / 1.34
    EXPECT_NE(sc.output().find("\n     18.5 kw required \n"), std::string::npos);
}

TEST(RowingCase, OneRowerPerBenchNeedsCrewsInFixedRatios) {
    common::ScriptedConsole sc("60\n1\n7\nn\n");
    GalleyDesign d = trireme();
    run_rowing_case(sc.con, d, imperial);
    EXPECT_NE(sc.output().find("is 100 percent"), std::string::npos);
    // 15.9106 hp at 7 knots x 6, divided by 1, 0.75, 0.6 and 0.2.
    EXPECT_NE(sc.output().find("     20-minute dash:   95 rowers \n"
                               "     2-hour chase:     127 rowers \n"
                               "     8-hour cruise:    159 rowers \n"
                               "     Rowing in shifts: 477 rowers \n\n\n"),
              std::string::npos);
    // The ratios use the stored values because the printed ones are rounded to whole rowers: 127 /
    // 95 is 1.337, not 1.333.
    EXPECT_NEAR(d.rowers_needed[1] / d.rowers_needed[0], 4.0 / 3.0, 1e-6);
    EXPECT_NEAR(d.rowers_needed[2] / d.rowers_needed[0], 5.0 / 3.0, 1e-6);
    EXPECT_NEAR(d.rowers_needed[3] / d.rowers_needed[0], 5.0, 1e-6);
}

struct DesiredSpeedCase {
    const char* typed;
    const char* shown;
};

TEST(RowingCase, DesiredSpeedBelowATenthIsAnError) {
    const DesiredSpeedCase cases[] = {
        {"0.05", "(Error entry, speed set to 6.5 kts) \n\n     12.5 horsepower required \n"},
        {"-4", "(Error entry, speed set to 6.5 kts) \n\n     12.5 horsepower required \n"},
        {"0.1", "     Enter desired speed: \n     0.0 horsepower required \n"},
    };
    // The first two rows show 12.5 hp, the demand at the substituted 6.5 knots. The last keeps its
    // typed speed, where the demand is too small to show in one decimal.
    for (const auto& c : cases) {
        common::ScriptedConsole sc(std::string("60\n1\n") + c.typed + "\nn\n");
        GalleyDesign d = trireme();
        run_rowing_case(sc.con, d, imperial);
        EXPECT_NE(sc.output().find(c.shown), std::string::npos) << c.typed;
    }
    common::ScriptedConsole sc("60\n1\n0.1\nn\n");
    GalleyDesign d = trireme();
    run_rowing_case(sc.con, d, imperial);
    // The power line alone would not prove which speed was kept, so the heading is checked too.
    EXPECT_NE(sc.output().find("Rowers required for 0.1 knots"), std::string::npos);
}

TEST(RowingCase, CrewOfZeroOrLessIsAskedAgain) {
    // Each refused number uses up a line of the script: 0 and -12 go before the crew of 60, and
    // another 0 before the 1 per bench.
    common::ScriptedConsole sc("0\n-12\n60\n0\n1\n7\nn\n");
    GalleyDesign d = trireme();
    run_rowing_case(sc.con, d, imperial);
    const std::string refusal = "     The value must be greater than 0; please enter it again. \n";
    // The refusal follows the prompt directly, because the dialogue's own line end is printed only
    // once a value is accepted.
    EXPECT_NE(sc.output().find("     Enter number of rowers: " + refusal +
                               "     Enter number of rowers: " + refusal +
                               "     Enter number of rowers: \n"),
              std::string::npos);
    EXPECT_NE(sc.output().find("averages 2.5): " + refusal), std::string::npos);
    EXPECT_EQ(d.rowers, 60.0f);
    EXPECT_EQ(d.rowers_per_bench, 1.0f);
}

TEST(RowingCase, HugeCrewIsHeldAtTheCeilingWithACaution) {
    // 1e30 / 6 still fits a float, and even a fifth of it is far beyond the power at 100 knots, so
    // all four levels are held.
    common::ScriptedConsole sc("1e30\n1\n7\nn\n");
    GalleyDesign d = trireme();
    run_rowing_case(sc.con, d, imperial);
    const std::string caution = "       CAUTION: Top speed beyond 100 knots; held at 100 knots \n";
    EXPECT_NE(sc.output().find(caution + "       20-minute dash   = 100.00 knots \n"),
              std::string::npos);
    EXPECT_NE(sc.output().find(caution + "       Rowing in shifts = 100.00 knots \n\n"),
              std::string::npos);
    EXPECT_EQ(d.top_speed_kn[2], 100.0f);
}

TEST(RowingCase, HullWithoutResistanceShowsNoWaveRatio) {
    common::ScriptedConsole sc("60\n1\n7\nn\n");
    GalleyDesign d{};
    run_rowing_case(sc.con, d, imperial);
    std::string out = sc.output();
    EXPECT_NE(out.find("     0.0 horsepower required \n"
                       "     CAUTION: No resistance at this speed; wave ratio not computed \n\n\n"),
              std::string::npos);
    EXPECT_NE(out.find("       20-minute dash   = 100.00 knots \n"
                       "           CAUTION: No resistance at this speed; wave ratio not "
                       "computed \n"),
              std::string::npos);
    // A ratio computed as 0 / 0 would be printed as "nan" somewhere in this text.
    EXPECT_EQ(out.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace galley
