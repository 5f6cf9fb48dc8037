/*
 * Checks the planet limits in three steps: the yes or no answer for values on and around each
 * boundary, the printing done by check_planet_limit on a scripted console, and the common shape of
 * the caution texts.
 */
#include "common/planet_limits.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "common/scripted_console.h"

namespace common {
namespace {

TEST(PlanetLimits, ValuesWithinAndBeyond) {
    struct Case {
        PlanetLimit limit;
        float value;
        bool within;
    };
    // The boundaries are strict: 0 fails while FLT_TRUE_MIN, the smallest positive float, passes.
    // Eccentricity alone accepts 0 and negative values, down to but not including -1.
    const Case cases[] = {
        {PlanetLimit::star_luminosity, 1.0f, true},
        {PlanetLimit::star_luminosity, FLT_TRUE_MIN, true},
        {PlanetLimit::star_luminosity, 0.0f, false},
        {PlanetLimit::star_luminosity, -1.0f, false},
        {PlanetLimit::star_mass, 0.0f, false},
        {PlanetLimit::semi_major_axis, 0.0f, false},
        {PlanetLimit::semi_major_axis, -2.0f, false},
        {PlanetLimit::semi_major_axis, FLT_MAX, true},
        {PlanetLimit::orbital_period, 0.0f, false},
        {PlanetLimit::eccentricity, 0.0f, true},
        {PlanetLimit::eccentricity, 0.99f, true},
        {PlanetLimit::eccentricity, 1.0f, false},
        {PlanetLimit::eccentricity, -0.99f, true},
        {PlanetLimit::eccentricity, -1.0f, false},
        {PlanetLimit::eccentricity, -FLT_MAX, false},
        {PlanetLimit::periastron, 0.0f, false},
        {PlanetLimit::periastron, 0.01f, true},
        {PlanetLimit::diameter, 0.0f, false},
        {PlanetLimit::diameter, -0.5f, false},
        {PlanetLimit::diameter, 1.0f, true},
    };
    for (const Case& c : cases) {
        // A scoped enum has no stream output, so the failure message shows its number.
        EXPECT_EQ(is_within_planet_limit(c.limit, c.value), c.within)
            << static_cast<int>(c.limit) << " " << c.value;
    }
}

TEST(PlanetLimits, BrokenLimitPrintsOneCautionLine) {
    ScriptedConsole sc("");
    EXPECT_TRUE(check_planet_limit(sc.con, PlanetLimit::diameter, 1.0f));
    // Output gathers over the whole test, so this empty check must come before the failing call;
    // the last comparison then shows that exactly one line was printed.
    EXPECT_EQ(sc.output(), "");
    EXPECT_FALSE(check_planet_limit(sc.con, PlanetLimit::diameter, 0.0f));
    EXPECT_EQ(sc.output(), "     CAUTION: Diameter of 0 or less; planet not computed \n");
}

TEST(PlanetLimits, EveryCautionIsOneIndentedLine) {
    // A new enumerator must be added here by hand, or its caution goes unchecked.
    const PlanetLimit limits[] = {
        PlanetLimit::star_luminosity, PlanetLimit::star_mass,    PlanetLimit::semi_major_axis,
        PlanetLimit::orbital_period,  PlanetLimit::eccentricity, PlanetLimit::periastron,
        PlanetLimit::diameter,
    };
    for (PlanetLimit limit : limits) {
        std::string_view text = planet_limit_caution(limit);
        // Five blanks and "CAUTION: " make 14 characters. An empty text fails here.
        EXPECT_EQ(text.substr(0, 14), "     CAUTION: ");
        // The first line end found is also the last character, so the text holds exactly one.
        EXPECT_EQ(text.find('\n'), text.size() - 1);
    }
}

}  // namespace
}  // namespace common
