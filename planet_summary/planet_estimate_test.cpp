/*
 * Checks the temperature formula by itself, then the planet dialogue, and last the program loop
 * around it. The dialogue tests feed a ScriptedConsole with the typed answers and compare the
 * screen text it collects. A script answers in the order the dialogue asks: luminosity, semi-major
 * axis, eccentricity, diameter in kilometres, save key. PlanetEstimate is value-initialised before
 * a run, so a number that fails to read starts from zero.
 */
#include "planet_summary/planet_estimate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/scripted_console.h"
#include "planet_summary/planet_summary_program.h"

namespace planet_summary {
namespace {

// The 4 AU case shows the two factors cancelling: 16^0.25 is 2 and sqrt(4) is 2, so the result
// equals the one for 1 AU and one sun. At 0.5 AU the main term grows to 255.8 / 0.7071 = 361.8,
// which gives 121.6 deg C.
TEST(SurfaceTemperature, FollowsDistanceAndLuminosity) {
    struct Case {
        double distance_au;
        float luminosity;
        float expected_c;
    };
    // 255.8 x L^0.25 / sqrt(d) + 32.8 - 273.0, each step held in single precision.
    const Case cases[] = {
        {1.0, 1.0f, 15.600006f},  {0.983f, 1.0f, 17.802399f}, {1.017f, 1.0f, 13.453033f},
        {4.0, 16.0f, 15.600006f}, {0.5, 1.0f, 121.555817f},   {1.0, 0.5f, -25.098694f},
    };
    for (const Case& c : cases) {
        // A new stream for each case ties a stray message to the inputs that caused it.
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_surface_temperature(c.distance_au, c.luminosity, err), c.expected_c)
            << c.distance_au << " " << c.luminosity;
        EXPECT_EQ(err.str(), "");
    }
}

// A distance of zero has to come back as exactly 0.0 instead of an infinity. Whether a message
// goes to err is left open here.
TEST(SurfaceTemperature, DistanceOfZeroDoesNotDivide) {
    std::ostringstream err;
    EXPECT_EQ(compute_surface_temperature(0.0, 1.0f, err), 0.0f);
}

// The absent texts matter for a circular orbit, where the apsis lines have to be missing and not
// merely printed with equal figures.
struct ScreenCase {
    const char* script;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
};

// The first two scripts describe the same orbit: 1.7 is taken as a percentage and becomes 0.017,
// so both put the apastron at 1.017 AU. The bulk figures of the other two fit powers of the
// diameter ratio. At ratio 2 the mass is 2^3.5 = 11.31, gravity 11.31 / 4 = 2.83, density 5.52 x
// 11.31 / 8 = 7.81 and pressure 1013 x 8 = 8104; at ratio 0.5 the pressure is 1013 / 8 = 127.
TEST(PlanetEstimateScreen, WorkedPlanets) {
    const ScreenCase cases[] = {
        {"1\n1\n1.7\n12800\nn\n",
         {"     Orbital period, 1.00 years \n\n", "     Apastron at 1.017 AU \n",
          "     Periastron at 0.983 AU \n\n", "     Approximate surface temperature: \n\n",
          "          Periastron, 17.8 C \n", "          Apastron, 13.5 C \n\n",
          "          Average, 15.6 C \n\n", "     Surface area, 514.7 million km^2 \n\n",
          "          Mass = ~ 1.00 x Earth \n", "          Surface gravity = ~ 1.00 g \n",
          "          Density = ~ 5.52 gm / cm^3 \n\n",
          "          1013 millibars (Earth = 1013 mb) \n\n",
          "          71 percent (Earth = 71 pct) \n\n", "To save as a file, enter 'Y' "},
         {}},
        {"1\n1\n0.017\n12800\nn\n",
         {"     Apastron at 1.017 AU \n", "          Periastron, 17.8 C \n"},
         {}},
        {"1\n1\n0\n6400\nn\n",
         {"     Approximate surface temperature: 15.6 C \n\n",
          "     Surface area, 128.7 million km^2 \n\n", "          Mass = ~ 0.09 x Earth \n",
          "          Surface gravity = ~ 0.35 g \n", "          Density = ~ 3.90 gm / cm^3 \n\n",
          "          127 millibars (Earth = 1013 mb) \n\n",
          "          32 percent (Earth = 71 pct) \n\n"},
         {"Apastron", "Periastron"}},
        // 4 AU around a star of 16 suns (mass 16^0.2): 8 / sqrt(1.7411) years.
        {"16\n4\n0\n25600\nn\n",
         {"     Orbital period, 6.06 years \n\n",
          "     Approximate surface temperature: 15.6 C \n\n",
          "          Mass = ~ 11.31 x Earth \n", "          Surface gravity = ~ 2.83 g \n",
          "          Density = ~ 7.81 gm / cm^3 \n\n",
          "          8104 millibars (Earth = 1013 mb) \n\n",
          "          90 percent (Earth = 71 pct) \n\n"},
         {}},
    };
    for (const ScreenCase& c : cases) {
        common::ScriptedConsole sc(c.script);
        // A new estimate for each case keeps one planet's figures from standing in for a value the
        // next script fails to set.
        PlanetEstimate estimate{};
        run_planet_estimate(sc.con, estimate);
        std::string out = sc.output();
        for (const char* text : c.shown) {
            EXPECT_NE(out.find(text), std::string::npos) << c.script << "\n" << text << "\n" << out;
        }
        for (const char* text : c.absent) {
            EXPECT_EQ(out.find(text), std::string::npos) << c.script << "\n" << text;
        }
        EXPECT_EQ(sc.errors(), "") << c.script;
    }
}

// Compares the whole screen text, so a changed order, a lost blank line or an extra message fails
// here even when the searches in WorkedPlanets still pass. The typed answers are not part of the
// collected output.
TEST(PlanetEstimateScreen, StepsInOrder) {
    common::ScriptedConsole sc("1\n1\n0\n12800\nn\n");
    PlanetEstimate estimate{};
    run_planet_estimate(sc.con, estimate);
    std::string expected =
        "\n\nEnter luminosity of parent star (Sun = 1.0): \n"
        "Enter semi-major axis (average orbital distance) in AU: \n"
        "     Orbital period, 1.00 years \n\n"
        "Enter eccentricity of orbit (Earth = 0.017): \n"
        "     Approximate surface temperature: 15.6 C \n\n"
        "\n\nEnter diameter of planet, in kilometres (Earth = 12,800 km): \n"
        "     Surface area, 514.7 million km^2 \n\n"
        "     Estimated characteristics: \n\n"
        "          Mass = ~ 1.00 x Earth \n"
        "          Surface gravity = ~ 1.00 g \n"
        "          Density = ~ 5.52 gm / cm^3 \n\n"
        "     Typical atmospheric surface pressure: \n\n"
        "          1013 millibars (Earth = 1013 mb) \n\n"
        "     Typical ocean surface: \n\n"
        "          71 percent (Earth = 71 pct) \n\n"
        "\n\nTo save as a file, enter 'Y' "
        "\n\n";
    EXPECT_EQ(sc.output(), expected);
    // The field held 12800 after the question and must now hold the ratio. The area below follows
    // from a sphere of 6400 km radius: 4 x pi x 6400^2 is about 514.72 million km^2.
    EXPECT_FLOAT_EQ(estimate.diameter_ratio, 1.0f);
    EXPECT_FLOAT_EQ(estimate.surface_area_mkm2, 514.71973f);
    EXPECT_FLOAT_EQ(estimate.typical_pressure_mb, 1013.0f);
}

// Each script ends with the answer that breaks a limit. The later questions must not be asked, so
// no further answers are supplied.
TEST(PlanetEstimateLimits, BrokenLimitEndsThePlanetWithoutSaveOffer) {
    struct Case {
        const char* script;
        const char* caution;
    };
    const char* luminosity = "     CAUTION: Luminosity of 0 or less; planet not computed \n";
    const char* axis = "     CAUTION: Semi-major axis of 0 or less; planet not computed \n";
    const char* eccentricity =
        "     CAUTION: Eccentricity must lie between -1 and 1; planet not computed \n";
    const char* periastron = "     CAUTION: Periastron at 0 AU or less; planet not computed \n";
    const char* diameter = "     CAUTION: Diameter of 0 or less; planet not computed \n";
    const Case cases[] = {
        {"0\n", luminosity},
        {"-1\n", luminosity},
        {"1\n0\n", axis},
        {"1\n-3\n", axis},
        // 100 is taken as a percentage: an eccentricity of 1.
        {"1\n1\n100\n", eccentricity},
        {"1\n1\n-1\n", eccentricity},
        {"1\n1\n-7e30\n", eccentricity},
        // The nearer apsis of a tiny orbit is lost below the smallest real.
        {"1\n1e-44\n0.99\n", periastron},
        {"1\n1e-44\n-0.99\n", periastron},
        {"1\n1\n0\n0\n", diameter},
        {"1\n1\n0\n-12800\n", diameter},
        // A failed first read leaves the diameter at zero.
        {"1\n1\n0\nabc\n", diameter},
        // The kilometres are above zero, their ratio to 12800 km is not.
        {"1\n1\n0\n1e-45\n", diameter},
    };
    for (const Case& c : cases) {
        common::ScriptedConsole sc(c.script);
        PlanetEstimate estimate{};
        run_planet_estimate(sc.con, estimate);
        std::string out = sc.output();
        // Matching the end of the output, and not just finding the caution somewhere, shows that
        // nothing but the blank lines follows it.
        std::string ending = std::string(c.caution) + "\n\n";
        // Without this check the unsigned subtraction in the next line would wrap around for a
        // short output and substr would throw.
        ASSERT_GE(out.size(), ending.size()) << c.script;
        EXPECT_EQ(out.substr(out.size() - ending.size()), ending) << c.script << "\n" << out;
        EXPECT_EQ(out.find("To save"), std::string::npos) << c.script;
        // A non-finite float prints as text, so these two searches show that no figure was
        // computed from the rejected value before the caution.
        EXPECT_EQ(out.find("inf"), std::string::npos) << c.script;
        EXPECT_EQ(out.find("nan"), std::string::npos) << c.script;
    }
}

// Traces two planets: the first ends with 'n' to the save offer and 'c' to the quit question, the
// second with an empty save answer and 'X'.
TEST(PlanetSummaryProgram, PlanetsUntilExitKey) {
    // The second planet's luminosity answer holds no number, so the first planet's 2 stays.
    common::ScriptedConsole sc("2\n1\n0\n12800\nn\nc\nabc\n1\n0\n12800\n\nX\n");
    EXPECT_EQ(run_planet_summary_program(sc.con), 8);
    std::string out = sc.output();
    std::string banner = "\nSovrinel (Metric), v. 1.0 \n\n";
    EXPECT_EQ(out.substr(0, banner.size()), banner);
    const std::string quit = "To quit, enter 'X' (any other to continue): ";
    std::size_t first = out.find(quit);
    ASSERT_NE(first, std::string::npos);
    std::size_t second = out.find(quit, first + 1);
    ASSERT_NE(second, std::string::npos);
    // Exactly two quit questions must appear: 'c' led to one more planet and 'X' to none.
    EXPECT_EQ(out.find(quit, second + 1), std::string::npos);
    // 255.8 x 2^0.25 + 32.8 - 273.0, in both planets.
    std::string temperature = "     Approximate surface temperature: 64.0 C \n\n";
    // The search starts at the first quit question, so the match can only come from the second
    // planet, whose luminosity was carried over.
    EXPECT_NE(out.find(temperature, first), std::string::npos);
    // The literal is split after \xAD because 'A' and 'd' are hexadecimal digits too; written in
    // one piece, the escape would take them in.
    std::string farewell =
        "\n\n\xAD"
        "Adios!\n\n";
    EXPECT_EQ(out.substr(out.size() - farewell.size()), farewell);
    // The kept value does not hide the bad answer: it is still reported on the error stream.
    EXPECT_NE(sc.errors().find("holds no number"), std::string::npos);
}

}  // namespace
}  // namespace planet_summary
