/*
 * Checks the nuclear warhead generator through scripted runs, and its mass estimate through direct
 * calls. One run is compared in full; the table cases look for selected pieces of text and for
 * whether the shielding section appears at all. That section depends on the dose, and it adds a
 * prompt, so a script needs a compartment length only when the dose is above 50 rems.
 */
#include "space_warfare/nuclear_warhead.h"

#include <gtest/gtest.h>

#include <sstream>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

const std::string closing =
    "Type 'x' to exit nuclear weapon specification sequence \n"
    "          (any other character to repeat): \n\n";

// The answers are: no notes, 1 kiloton, 1 km, Enter for the pause, a 10 m compartment, and exit.
// The dose is 4.0e10 / 1e6 = 40,000 rems, which leads to 51 cm of concrete and 287 tons of
// shielding.
TEST(NuclearWarhead, OneKilotonAtOneKilometre) {
    const ScriptedRun run = run_scripted(run_nuclear_warhead_generator, "n\n1\n1\n\n10\nx\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.output,
              "\n\n\n          Nuclear warhead specification generator: \n\n\n"
              "For brief remarks on nuclear weapons in space, enter 'y': \n\n\n"
              "     Enter yield of warhead (kilotons): \n"
              "     Enter distance from burst (km): \n\n"
              "     Energy flux at target equivalent to 0.2 lbs TNT / meter^2 \n\n"
              "     Typical thermal load at target: about 1003 deg K \n"
              "          (If absorbed in outer 10 microns of surface) \n\n"
              "     Power surge at target: 334.39 gigawatts / sq. meter \n"
              "          (Sustained for about 1 microsecond) \n\n"
              "     Maximum radiation dose at target \n"
              "          (other weapon effects reduced) = 40,000 rems \n\n"
              "     Shielding needed to limit radiation dose to 50 rems: \n\n"
              "          51 cm of 'heavy' concrete or equivalent \n\n\n"
              "Type any key to continue: \n\n\n"
              "     Mass of warhead (current approximation), 25 kg \n\n"
              "          (fusion limit, 0.01 kg; \n"
              "          mass conversion, 0.05 grams) \n\n\n"
              "Enter length of shielded crew compartment (meters) \n"
              "     (diameter of compartment is 1/2 length): \n"
              "     Mass of crew compartment shielding, 287 tons \n\n\n" +
                  closing);
    EXPECT_EQ(run.errors, "");
}

struct NuclearCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
    // True when the dose exceeds 50 rems, so that both the thickness and the crew compartment
    // prompt are expected.
    bool shielding;
};

// Yields and distances are picked around the branches. A yield of 0.125 kt at 10 km gives 5e9 /
// 1e8, exactly 50 rems, which must not ask for shielding. A megaton at 10 km gives 400,000 rems,
// printed in millions, while 1575 kt at 100 km gives 6300 and stays in plain rems. The negative
// yield makes a negative dose, so shielding is skipped, and its mass comes from the lowest range.
const NuclearCase nuclear_cases[] = {
    {"a megaton at 10 km",
     "n\n1000\n10\n\n10\nx\n",
     {"(other weapon effects reduced) = 0.40 million rems \n\n",
      "          68 cm of 'heavy' concrete", "(current approximation), 402 kg \n\n",
      "(fusion limit, 12.17 kg; \n          mass conversion, 46.58 grams)",
      "compartment shielding, 386 tons \n\n\n"},
     true},
    {"a dose of exactly 50 rems",
     "n\n0.125\n10\n\nq\n",
     {"     Energy flux at target equivalent to 1.99 x 10^-4 lbs TNT / meter^2 \n\n",
      "about 1 deg K \n", "Power surge at target: 0.42 gigawatts",
      "(other weapon effects reduced) = 50.00 rems \n\nType any key to continue: \n\n\n",
      "(current approximation), 25 kg \n\n          (fusion limit, 0.00 kg; \n"
      "          mass conversion, 0.01 grams) \n\n\n" +
          closing},
     false},
    {"1575 kt meets both neighbouring formulas",
     "n\n1575\n100\n\n10\nx\n",
     {"(other weapon effects reduced) = 6300 rems \n\n", "(current approximation), 394 kg \n\n"},
     true},
    {"a gigaton at 1 km",
     "n\n1e6\n1\n\n10\nx\n",
     {"equivalent to 159,236 lbs TNT", "about 1003 million deg K \n",
      "Power surge at target: 3.34 x 10^8 gigawatts", "= 40,000 million rems \n\n",
      "          156 cm of", "(current approximation), 250000 kg \n\n",
      "(fusion limit, 12165.45 kg; \n          mass conversion, 46576.62 grams)",
      "shielding, 881 tons"},
     true},
    {"negative yield taken as typed",
     "n\n-5\n1\n\nx\n",
     {"equivalent to -0.8 lbs TNT", "about -5016 deg K \n",
      "Power surge at target: -1672 gigawatts", "= -200,000 rems \n\nType any key",
      "(current approximation), 25 kg \n\n",
      "(fusion limit, -0.06 kg; \n          mass conversion, -0.23 grams) \n\n\n" + closing},
     false},
    {"zero distance becomes 1 km",
     "n\n1\n0\n\n10\nx\n",
     {"     Enter distance from burst (km): \n\n"
      "CAUTION: Zero distance would crash progam; \n"
      "     distance set to 1 km \n\n\n"
      "     Energy flux at target equivalent to 0.2 lbs TNT",
      "= 40,000 rems"},
     true},
};

TEST(NuclearWarhead, YieldsDistancesAndDoses) {
    for (const NuclearCase& c : nuclear_cases) {
        const ScriptedRun run = run_scripted(run_nuclear_warhead_generator, c.script);
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        // Compared with the flag rather than just required, so shielding text that appears at or
        // below the limit fails as well.
        EXPECT_EQ(prints(run.output, "Shielding needed"), c.shielding) << c.name;
        EXPECT_EQ(prints(run.output, "crew compartment"), c.shielding) << c.name;
        EXPECT_TRUE(prints(run.output, closing)) << c.name;
        // None of these cases may report a math error, including the negative yield, whose mass
        // and dose branches avoid the root and the logarithm.
        EXPECT_EQ(run.errors, "") << c.name;
    }
}

// Takes values on either side of 28 and 1575 kt to show that neighbouring formulas agree there.
// 700 kt checks the middle formula where its root is exactly 1, giving 700 - 350 = 350 kg.
TEST(NuclearWarhead, WarheadMassFormulasMeetAtTheirLimits) {
    std::ostringstream err;
    EXPECT_FLOAT_EQ(estimate_warhead_mass_kg(-10, err), 25.2f);
    EXPECT_FLOAT_EQ(estimate_warhead_mass_kg(27.9f, err), 25.2f);
    // The first yield handled by the square root formula, which must reproduce the constant used
    // just below it.
    EXPECT_NEAR(estimate_warhead_mass_kg(28, err), 25.2f, 1e-4);
    EXPECT_NEAR(estimate_warhead_mass_kg(1575, err), 393.75f, 1e-3);
    EXPECT_NEAR(estimate_warhead_mass_kg(1576, err), 394.0f, 1e-4);
    EXPECT_NEAR(estimate_warhead_mass_kg(700, err), 350.0f, 1e-4);
    // One stream collects the errors of all the calls above, so a single check covers them.
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace space_warfare
