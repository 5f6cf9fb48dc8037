/*
 * Drives the kinetic warhead generator with scripted answers and checks the text it prints, the
 * value it returns and what reaches the error stream. One test compares a whole run character by
 * character; a table of shorter scripts then covers the replaced inputs and the different hit
 * messages. The remaining tests feed in values that upset the arithmetic or the number reading. A
 * script must supply its answers in the exact order of the prompts, including the key for the
 * pause in fragmentation runs.
 */
#include "space_warfare/kinetic_warhead.h"

#include <gtest/gtest.h>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// Output up to the first missile prompt when the notes are declined.
const std::string opening =
    "\n\n\n          Kinetic warhead specification generator: \n\n\n"
    "For a brief explanation of kinetic warheads, enter 'y': \n\n\n";
const std::string missile_prompts =
    "Enter mass of missile (kg) - \n\n"
    "     including missile structure, but fuel mass only for \n"
    "     single-unit impactors, not fragmentation missiles: \n"
    "Enter relative approach velocity of missile (km/s): \n"
    "For a single, guided impactor warhead, enter 'y' \n"
    "     (any other for fragmentation = shrapnel missile): ";
// Printed when the dimensions are declined and the target is sized from its mass. It stops just
// before the diameter, so each test can append its own figure.
const std::string mass_target_dialogue =
    "To enter dimensions of target, enter 'y' \n\n"
    "     (otherwise program will estimate \n"
    "     dimensions and target cross-section \n"
    "     from mass of target ship): \n\n\n"
    "Enter mass of target ship, with full fuel load (tons): \n\n"
    "     A target ship with a slender hull form, \n"
    "     or large, light structures such as wings or \n"
    "     radiator fins, will tend to have a larger \n"
    "     cross section relative to its mass, \n"
    "     especially at certain target angles \n\n"
    "If ship has slender hull form, or wings/fins, enter 'y': \n\n\n"
    "     Typical target 'diameter' \n"
    "     (or average cross section): ";
// Also serves as proof that a run got as far as the repeat question.
const std::string closing =
    "Type 'x' to exit kinetic warhead specification sequence \n"
    "          (any other character to repeat): \n\n";

// The answers are, in order: no notes, mass, velocity, no single impactor, fragment count,
// distance, spread velocity, no dimensions, target mass, not slender, a key for the pause, and
// exit. Each fragment weighs 1 kg, so its energy is 1 * 10000 * 10000 / 2 = 50 megajoules. The
// spread radius is 5 m against a target 38.5 m across, which is why all impactors hit.
TEST(KineticWarhead, FragmentationMissileWorkedRun) {
    // 1000 kg at 10 km/s, 1000 fragments from 1 km with a 50 m/s spread, against 1500 tons.
    const ScriptedRun run = run_scripted(run_kinetic_warhead_generator,
                                         "n\n1000\n10\nn\n1000\n1\n50\nn\n1500\nn\nq\nx\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.output, opening + missile_prompts +
                              "\n\n\nEnter number of fragments missile breaks into: \n\n"
                              "Enter distance from target when missile breaks up (km): \n\n"
                              "     Time from burst to shrapnel impact: 0.1 seconds \n\n"
                              "Enter 'spread' velocity of fragments \n"
                              "     (meters per second, between 10 and 100 m/sec): \n\n"
                              "     'Spread' of shrapnel fragments (radius): 5 meters \n\n\n" +
                              mass_target_dialogue +
                              "38.5 meters \n\n\n"
                              "     All impactors hit \n\n\n"
                              "Type any key to continue: \n\n\n"
                              "     Impact shock temperature = 6025 deg K \n\n"
                              "     Projectile kinetic energy =    50.00 megajoules \n"
                              "                               =    23.81 lbs TNT \n\n\n" +
                              closing);
    EXPECT_EQ(run.errors, "");
}

struct KineticCase {
    const char* name;
    // One answer per line; an empty line answers a key prompt with plain Enter.
    const char* script;
    // Pieces of output that must appear in this order; text between them is not compared.
    std::vector<std::string> lines;
    // 0 when the script ends with x or X, 1 when the last answer is anything else.
    std::int16_t result;
};

// The figures follow from the formulas. At 1 km/s a 2 kg impactor gives 60.25 K, shown as 60, and
// 1 megajoule. One kilogram at 200 km/s gives 60.25 * 40000 = 2.41 million K. A burst 20 km out at
// 10 km/s takes 2 seconds, and 80 m/s of spread over that time makes 160 m. A spread answer of 5
// or -20 is raised to 10 m/s, which over 0.1 seconds gives a radius of 1 m. A single fragment
// keeps the full 1000 kg, hence 50,000 megajoules.
const KineticCase kinetic_cases[] = {
    {"zero velocity becomes 1 km/s",
     "n\n2\n0\ny\n\n",
     {"Enter relative approach velocity of missile (km/s): \n"
      "CAUTION: Zero velocity would crash program; velocity set to 1 km/s \n\n\n"
      "For a single",
      "(any other for fragmentation = shrapnel missile): \n\n\n"
      "     Impact shock temperature = 60 deg K \n\n",
      "     Projectile kinetic energy =     1.00 megajoules \n"
      "                               =     0.48 lbs TNT \n\n\n"},
     1},
    {"fast single impactor",
     "n\n1\n200\nY\nX\n",
     {"     Impact shock temperature = 2.41 million deg K \n\n",
      "     Projectile kinetic energy = 20,000    megajoules \n"
      "                               =  9524    lbs TNT \n\n\n"},
     0},
    {"fewer than one fragment becomes 1000",
     "n\n1000\n10\nn\n0.5\n1\n50\nn\n1500\nn\n\nx\n",
     {"Enter number of fragments missile breaks into: \n\n"
      "CAUTION: Less than one fragment not possible; \n"
      "     number of fragments set to 1000 \n\n\n"
      "Enter distance",
      "     All impactors hit \n\n\n", "     Projectile kinetic energy =    50.00 megajoules \n"},
     0},
    {"one fragment that hits",
     "n\n1000\n10\nn\n1\n1\n50\nn\n1500\nn\n\nx\n",
     {"     All impactors hit \n\n\n",
      "     Projectile kinetic energy = 50,000    megajoules \n"
      "                               = 23,810    lbs TNT \n"},
     0},
    {"zero burst distance becomes 1 km; spread 500 is 100",
     "n\n1000\n10\nn\n1000\n0\n500\nn\n1500\nn\n\nx\n",
     {"Enter distance from target when missile breaks up (km): \n\n"
      "CAUTION: Zero distance would crash program; distance set to 1 km \n\n\n"
      "     Time from burst to shrapnel impact: 0.1 seconds \n\n",
      "     'Spread' of shrapnel fragments (radius): 10 meters \n\n\n"},
     0},
    {"spread 5 is used as 10",
     "n\n1000\n10\nn\n1000\n1\n5\nn\n1500\nn\n\nx\n",
     {"     'Spread' of shrapnel fragments (radius): 1 meters \n\n\n"},
     0},
    {"spread -20 is used as 10",
     "n\n1000\n10\nn\n1000\n1\n-20\nn\n1500\nn\n\nx\n",
     {"     'Spread' of shrapnel fragments (radius): 1 meters \n\n\n"},
     0},
    {"average number of hits against a halved presented area",
     "n\n1000\n10\nn\n1000\n20\n80\ny\n100\n20\ny\n\nx\n",
     {"     Time from burst to shrapnel impact: 2.0 seconds \n\n",
      "     'Spread' of shrapnel fragments (radius): 160 meters \n\n\n",
      "     pass through without hitting. \n\n"
      "If target presents a smaller cross-section, \n"
      "     or has an 'open' structure, enter 'y': \n\n\n"
      "     Average number of hits: 5.9 \n\n\n"},
     0},
    {"exactly one expected hit among many fragments",
     "n\n1000\n10\nn\n100\n1\n50\ny\n1\n1\nn\n\nx\n",
     {"     Average number of hits: 1.0 \n\n\n"},
     0},
    {"probability of a hit",
     "n\n1000\n10\nn\n1000\n100\n100\ny\n100\n20\ny\n\nx\n",
     {"     Average probability of a hit: 15 percent \n\n\n"},
     0},
    {"zero target mass gives no hit",
     "n\n1000\n10\nn\n1000\n1\n50\nn\n0\nn\n\nx\n",
     {"     (or average cross section): 0.0 meters \n\n\n"
      "     Average probability of a hit:  0 percent \n\n\n"},
     0},
};

// The case name is attached to each check, since all scripts share one loop and a bare failure
// would not tell which one broke.
TEST(KineticWarhead, GuardsAndBranches) {
    for (const KineticCase& c : kinetic_cases) {
        const ScriptedRun run = run_scripted(run_kinetic_warhead_generator, c.script);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        // Checked separately from the ordered pieces, so every case also proves that the dialogue
        // ran to its closing question.
        EXPECT_TRUE(prints(run.output, closing)) << c.name;
    }
}

// The negative mass is accepted as typed. The diameter comes out as 0, so the target area and the
// expected hits are 0 as well, and the run carries on to print a chance of 0 percent.
TEST(KineticWarhead, NegativeTargetMassMeetsThePowerDomainRule) {
    const ScriptedRun run = run_scripted(run_kinetic_warhead_generator,
                                         "n\n1000\n10\nn\n1000\n1\n50\nn\n-1500\nn\n\nx\n");
    EXPECT_TRUE(prints_in_order(run.output, {"(or average cross section): 0.0 meters \n\n\n",
                                             "Average probability of a hit:  0 percent"}));
    // Exact comparison: the domain error must be reported once and nothing else may be written.
    EXPECT_EQ(run.errors, "pow: DOMAIN error\n");
}

// The distance becomes about 1e-37 m, which is not zero and so passes the zero-distance check.
// Divided by the huge velocity it falls far below the smallest float, and the radius becomes 0.
// The script has no answer for the pause, because the run leaves the dialogue at the division and
// goes straight to the closing text.
TEST(KineticWarhead, ASpreadThatUnderflowsEndsInACaution) {
    // 1e-40 km at the largest velocity: the spread radius is below single precision.
    const ScriptedRun run = run_scripted(run_kinetic_warhead_generator,
                                         "n\n1\n3.4e38\nn\n10\n1e-40\n10\nn\n1500\nn\nx\n");
    EXPECT_TRUE(prints_in_order(
        run.output, {"     'Spread' of shrapnel fragments (radius): 0 meters \n\n\n",
                     "(or average cross section): 38.5 meters \n\n\n"
                     "     CAUTION: Zero fragment spread; results cannot be computed \n\n" +
                         closing}));
    EXPECT_EQ(run.result, 0);
}

// The 10 after the letters is still read as the velocity, as the 6025 K shows, so the bad answer
// does not shift the later ones.
TEST(KineticWarhead, LettersKeepTheValueAndLoseOneAnswer) {
    // The mass answer holds no number and stays 0: no energy at all.
    const ScriptedRun run = run_scripted(run_kinetic_warhead_generator, "n\nabc\n10\ny\nx\n");
    EXPECT_TRUE(
        prints_in_order(run.output, {"     Impact shock temperature = 6025 deg K \n\n",
                                     "     Projectile kinetic energy =     0.00 megajoules \n"
                                     "               = less than one oz (~30 g) TNT \n"}));
    // Only the presence of a message is required; its wording is left open.
    EXPECT_NE(run.errors, "");
}

}  // namespace
}  // namespace space_warfare
