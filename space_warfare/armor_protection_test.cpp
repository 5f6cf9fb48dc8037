/*
 * Drives the whole armour protection dialogue with scripted answers and compares the printed text,
 * the returned code and the error text. Three tests match complete transcripts, and table-driven
 * tests cover branches, bounds and the inputs that end a run with a caution. A script is a path
 * prefix, then the answers in the order the prompts ask for them, then a key for the closing
 * question. One answer too many or too few shifts the later ones, so a changed prompt order means
 * changing the scripts as well.
 */
#include "space_warfare/armor_protection.h"

#include <gtest/gtest.h>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// What each run prints up to the first path question when the notes are declined. Typed answers do
// not appear in the captured output, so a prompt is followed directly by the newline that the
// program prints itself.
const std::string opening =
    "\n\n\n          Armor protection specification generator: \n\n\n"
    "For brief remarks on armor protection, etc., enter 'y': \n\n\n"
    "For 20th century naval shells, enter 'y' \n"
    "     (Any other for space weapon, kinetic impactor or beam): ";

// Follows the opening on each path except the naval one. The transcripts below use it for the
// kinetic path, where the answer is again not 'y' and the impactor prompts come next.
const std::string space_question =
    "\n\nFor photon weapon (e.g., laser) or nuclear burst, enter 'y' \n"
    "     (Any other for kinetic space impactor): ";

// The last text of a run, whether it finished its figures or was stopped by a caution. Placing it
// at the end of an expected string therefore also proves that nothing else was printed after the
// figures.
const std::string closing =
    "Type 'x' to exit armor protection specification sequence \n"
    "          (any other character to repeat): \n\n";

// Answers before the threat's own: no notes, then the keys that choose the path.
const std::string naval = "n\ny\n";
// No notes, not a naval shell, not a photon weapon or burst: three refusals lead to the kinetic
// impactor.
const std::string kinetic = "n\nn\nn\n";
// The 'y' accepts photon weapon or burst, and the 'n' after it declines the burst, which leaves
// the beam.
const std::string beam = "n\nn\ny\nn\n";
// Differs from the beam only in its last key, which accepts the burst.
const std::string burst = "n\nn\ny\ny\n";

// The reference case of the momentum index, so it must print 1.000: 16 inches give 2048 lb, times
// 1.31836 is 2700 lb or 1225 kg, and 1740 / 3280 is 0.5305 km/s. The armour figures follow the
// cold law of armor_penetration_model: 180 cm over a radius of 20.32 cm, squared, is a first
// thickness of about 78.5 cm, which the 0.3333 power brings down to 50.07 cm.
TEST(ArmorProtection, SuperHeavyShellAtTwentyThousandYards) {
    // The answers are caliber, super-heavy key, velocity, fall angle and exit key; this path has
    // no plate thickness to type.
    const ScriptedRun run =
        run_scripted(run_armor_protection_generator, naval + "16\ny\n1740\n10\nx\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.output,
              opening +
                  "\n\n\nEnter caliber of shell (inches): \n"
                  "For American super-heavy shell, enter 'y' \n"
                  "     (Any other for typical WW I era shell): \n\n"
                  "     Mass of shell, 2700.00 lbs \n\n"
                  "Enter impact velocity (feet per second): \n"
                  "     Velocity = 0.530 km/sec \n\n"
                  "     Projectile kinetic energy =   172.37 megajoules \n"
                  "                               =    82.08 lbs TNT \n\n"
                  "     Maximum impact temperature, 170 deg K \n\n"
                  "     Projectile momentum - \n"
                  "     (unity = US 16\"/50 shell impact at 20,000 yards): 1.000 \n\n"
                  "Enter angle of fall (deg): \n"
                  "     Cosine of fall angle, 0.98 \n\n"
                  "     Equivalent radius of 0.4-inch (1 cm) armor required, 70.9 inches \n\n"
                  "     Average diameter of armor 'plug' absorbing force, 20.0 inches \n"
                  "     Average heating from impact, 103 deg K \n\n"
                  "     Thickness of armor required, 19.71 inches (50.07 cm) \n\n"
                  "     Deceleration time, 1917 microseconds \n"
                  "     Deceleration, 27810 gees \n\n"
                  "     Impact force, 75.1 million lbs = 238,000 psi \n\n\n" +
                  closing);
    // Compared with an empty string, so a maths domain error reported along the way fails the test
    // even if the figures look right.
    EXPECT_EQ(run.errors, "");
}

TEST(ArmorProtection, KilogramImpactorWithoutPlate) {
    const ScriptedRun run =
        run_scripted(run_armor_protection_generator, kinetic + "1000\n10\n90\n0\nq\n");
    // The script ends in 'q', which is neither 'x' nor 'X', so the generator asks to be run again.
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.output,
              opening + space_question +
                  "\n\n\nEnter mass of impactor (grams): \n"
                  "     Diameter of spherical impactor, 2.5 inches (6.3 cm) \n\n"
                  "Enter impact velocity (km/sec): \n"
                  "     Impactor kinetic energy   =    50.00 megajoules \n"
                  "                               =    23.81 lbs TNT \n\n"
                  "     Maximum impact temperature, 6025 deg K \n\n"
                  "Enter angle of impact (deg): \n"
                  "     Sine of impact angle, 1.00 \n\n"
                  "     Impact momentum - \n"
                  "          (unity = US 16\"/50 shell impact at 20,000 yards): 0.015 \n\n\n"
                  "Enter thickness of bursting plate (cm): \n"
                  "     Equivalent radius of 0.4-inch (1 cm) armor required, 38.8 inches \n\n"
                  "     Average diameter of armor 'plug' absorbing force, 16.8 inches \n"
                  "     Average heating from impact, 252 deg K \n\n"
                  "     Thickness of armor required, 8.40 inches (21.33 cm) \n\n"
                  "     Deceleration time, 43 microseconds \n"
                  "     Deceleration, 2.39e+07 gees \n\n"
                  "     Impact force, 52.7 million lbs = 238,000 psi \n\n\n" +
                  closing);
    EXPECT_EQ(run.errors, "");
}

// The longest dialogue: a 1 cm plate, a 2 m void and a 5 cm stoving limit. The plate adds its own
// thickness to the totals, 2.65 + 1 = 3.65 cm and 44.31 + 1 = 45.31 cm. The bracing of 1574
// percent comes on top of the main armour, so the total is about 16.7 times the 2.65 cm.
TEST(ArmorProtection, FireballBehindAPlateStovesTheArmourIn) {
    // After the void depth come two empty lines, one for each pause that waits for a key, and then
    // the stoving limit. The final upper-case 'X' checks that it exits just as 'x' does.
    const ScriptedRun run =
        run_scripted(run_armor_protection_generator, kinetic + "1000\n100\n60\n1\n2\n\n\n5\nX\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.output,
              opening + space_question +
                  "\n\n\nEnter mass of impactor (grams): \n"
                  "     Diameter of spherical impactor, 2.5 inches (6.3 cm) \n\n"
                  "Enter impact velocity (km/sec): \n"
                  "     Impactor kinetic energy   =  5000    megajoules \n"
                  "                               =  2381    lbs TNT \n\n"
                  "     Maximum impact temperature, 0.60 million deg K \n\n"
                  "Enter angle of impact (deg): \n"
                  "     Sine of impact angle, 0.87 \n\n"
                  "     Impact momentum - \n"
                  "          (unity = US 16\"/50 shell impact at 20,000 yards): 0.154 \n\n\n"
                  "Enter thickness of bursting plate (cm): \n"
                  "     Bursting plate thickness = 0.39 inches \n"
                  "     Mass of impacted bursting plate, 0.277 kg \n"
                  "     Mass ratio (bursting plate / impactor) = 0.277 : 1\n\n"
                  "     Initial fireball temperature, 0.18 million deg K \n"
                  "     Expansion velocity of fireball, 55.03 km/sec \n"
                  "     Inward velocity of fireball, 67.82 km/sec \n\n"
                  "Enter depth of void behind bursting plate (meters): \n"
                  "     Depth of void = 6.56 feet \n\n"
                  "     Radius of fireball at main armor contact, 0.90 meters \n"
                  "     Mass in 1 cm radius of fireball surface, 12.67 milligrams \n\n\n"
                  "Type any key to continue: \n\n"
                  "     Equivalent radius of 0.4-inch (1 cm) armor required, 1.7 inches \n"
                  "          (relative to 1-cm radius section of fireball surface) \n\n"
                  "     Thickness of armor required, 1.04 inches (2.65 cm) \n"
                  "     Including bursting plate,    1.44 inches (3.65 cm) \n\n"
                  "     Deceleration time, less than 1 microsecond \n"
                  "     Deceleration, 2.91e+10 gees \n\n"
                  "     Impact force = 238,000 psi \n"
                  "          (at point of maximum force) \n\n"
                  "Type any key to continue: \n\n"
                  "     Armor mass driven inward, 520.6 kg \n"
                  "     Average heating, 970 deg K \n\n"
                  "     Inward 'stoving' velocity of armor \n"
                  "          impacted by fireball, 193 m/sec \n\n"
                  "     Holding strength, 291020 lbs \n\n"
                  "Enter maximum permissable stoving-in of armor (cm): \n\n"
                  "     Permissible stoving = 1.97 inches \n\n"
                  "     Inward stoving or dishing of armor, 294.58 inches (748.23 cm) \n\n"
                  "     Bracing needed to limit stoving \n"
                  "          to specified amount: 1574 pct of main armor mass \n\n"
                  "     Equivalent total armor thickness, 17.45 inches (44.31 cm) \n\n"
                  "     Including bursting plate: 17.84 inches (45.31 cm) \n\n\n" +
                  closing);
    EXPECT_EQ(run.errors, "");
}

// One complete run in which selected passages count rather than the whole transcript. The script
// carries its own exit key, because the loop passes it on unchanged and expects 0 back.
struct ArmorCase {
    const char* name;
    std::string script;
    std::vector<std::string> lines;   // in this order
    // Shows that a branch was not taken, such as no bracing when the stoving stays within the
    // limit. An empty list checks nothing.
    std::vector<std::string> absent;  // nowhere in the output
};

// Text for a 1 kg impactor at 2 km/s behind a 1 cm plate. Its figures belong to exactly that
// input, so the three cases that share it must keep the same mass, speed, angle and plate.
const std::string breakup =
    "     Impact temperature of 679 deg K \n"
    "          is insufficient to cause breakup of impactor \n\n"
    "     Relative momentum of impactor to bursting plate fragments, 6.3 : 1 \n\n"
    "To examine impactor effects, enter 'y' \n"
    "     (Any other for bursting plate fragmentation effects): ";
// Printed after the breakup question is answered with 'y'. The cases that expect it also require
// that no thickness including the plate appears.
const std::string plate_dropped =
    "\n\n          (Note: bursting plate will be \n"
    "          ignored in armor thickness estimates) \n\n\n\n";
// Angles of 0, -5 and 0.05 degrees must all give this text, since each lies under the 0.1 degree
// floor. The sine there is 0.0017, hence the 0.00.
const std::string grazing =
    "Enter angle of impact (deg): \n"
    "          Warning:  Error may result from grazing or zero impact; \n"
    "                    angle set to 0.1 deg \n\n"
    "     Sine of impact angle, 0.00 \n\n";

// Several rows sit on either side of a bound. 2 kg at 100 km/s is exactly 10^10 J and reads in
// gigajoules, while 99.99 km/s stays in megajoules. The speeds 40.7400398 and 40.7400436 are
// neighbouring floats around 100,000 K: the lower one rounds to 100000 on screen yet stays in
// kelvin. The 100 cm beam has a first thickness of 0.78 cm, less than its 50 cm radius, so the hot
// law leaves both alone and the plug is 100 cm, or 39.4 inches, wide.
const ArmorCase armor_cases[] = {
    {"ordinary shell",
     naval + "16\nn\n1740\n0\nx\n",
     {"     Mass of shell, 2048.00 lbs \n\n", "at 20,000 yards): 0.759 \n\n",
      "     Cosine of fall angle, 1.00 \n\n"},
     {}},
    {"naval path prints kelvin and the momentum however small",
     naval + "1\nn\n100\n45\nx\n",
     {"     Mass of shell, 0.50 lbs \n\n", "     Maximum impact temperature, 1 deg K \n\n",
      "at 20,000 yards): 0.000 \n\n"},
     {"Enter thickness of bursting plate"}},
    {"energy of exactly 10^10 J in gigajoules",
     kinetic + "2000\n100\n90\n0\nx\n",
     {"     Impactor kinetic energy   =    10.00 gigajoules \n"},
     {"megajoules"}},
    {"energy just below 10^10 J in megajoules",
     kinetic + "2000\n99.99\n90\n0\nx\n",
     {"     Impactor kinetic energy   =  9998    megajoules \n"},
     {"gigajoules"}},
    {"adjusted temperature just below 100,000 K in kelvin",
     kinetic + "1\n40.7400398\n90\n0\nx\n",
     {"     Maximum impact temperature, 100000 deg K \n\n"},
     {"million deg K"}},
    {"adjusted temperature just above 100,000 K in millions",
     kinetic + "1\n40.7400436\n90\n0\nx\n",
     {"     Maximum impact temperature, 0.10 million deg K \n\n"},
     {}},
    {"zero impact angle", kinetic + "1000\n10\n0\n0\nx\n", {grazing}, {}},
    {"negative impact angle", kinetic + "1000\n10\n-5\n0\nx\n", {grazing}, {}},
    {"angle just under the floor", kinetic + "1000\n10\n0.05\n0\nx\n", {grazing}, {}},
    {"cold impactor kept whole behind the plate",
     kinetic + "1000\n2\n90\n1\ny\nx\n",
     {"     Mass ratio (bursting plate / impactor) = 0.240 : 1\n\n", breakup + plate_dropped,
      "     Equivalent radius of 0.4-inch (1 cm) armor required, 6.3 inches \n\n",
      "     Average diameter of armor 'plug' absorbing force, 3.5 inches \n"
      "     Average heating from impact, 94 deg K \n\n"
      "     Thickness of armor required, 5.03 inches (12.78 cm) \n\n",
      "     Impact force, 2.3 million lbs = 238,000 psi \n\n\n" + closing},
     {"fireball", "Including bursting plate", "stoving"}},
    {"upper-case yes keeps the impactor whole too",
     kinetic + "1000\n2\n90\n1\nY\nx\n",
     {breakup + plate_dropped},
     {"fireball", "Including bursting plate"}},
    {"cold impactor breaks the plate; no void; zero stoving limit",
     kinetic + "1000\n2\n90\n1\nn\n0\n\n\n0\nx\n",
     {breakup + "\n\n     Initial fireball temperature, 679 deg K \n"
                "     Expansion velocity of fireball, 1.06 km/sec \n"
                "     Inward velocity of fireball, 1.61 km/sec \n\n",
      "     Depth of void = 0.00 feet \n\n"
      "     Radius of fireball at main armor contact, 0.03 meters \n"
      "     Mass in 1 cm radius of fireball surface, 10.09 grams \n\n\n",
      "     Thickness of armor required, 1.44 inches (3.66 cm) \n"
      "     Including bursting plate,    1.84 inches (4.66 cm) \n\n",
      "     Impact force = 238,000 psi \n",
      "Enter maximum permissable stoving-in of armor (cm): \n\n"
      "CAUTION: Zero distance would crash progam; \n"
      "     limit set to 1 cm \n\n\n"
      "     Permissible stoving = 0.39 inches \n\n"
      "     Inward stoving or dishing of armor, 228.33 inches (579.95 cm) \n\n"
      "     Bracing needed to limit stoving \n"
      "          to specified amount: 211999 pct of main armor mass \n\n"
      "     Equivalent total armor thickness, 3057.69 inches (7766.55 cm) \n\n"
      "     Including bursting plate: 3058.09 inches (7767.55 cm) \n\n\n" +
          closing},
     {"Average heating from impact"}},
    {"a plate too thin to show; the crater outgrows the fireball; stoving within the limit",
     kinetic + "1000\n100\n90\n0.004\n1\n\n\n1000\nx\n",
     {"     Bursting plate thickness = 0.00 inches \n",
      "     Radius of fireball at main armor contact, 0.04 meters \n",
      "     Average diameter of armor 'plug' absorbing force, 13.3 inches \n"
      "     Thickness of armor required, 6.63 inches (16.84 cm) \n\n",
      "     Crater radius replaces fireball radius \n\n"
      "     Armor mass driven inward, 117.0 kg \n",
      "     Holding strength, 2.2 million lbs \n\n",
      "     Inward stoving or dishing of armor, 170.92 inches (434.14 cm) \n\n\n" + closing},
     {"Including bursting plate", "Bracing", "bracing"}},
    {"a typed 0.005 cm plate is held just below the display floor",
     kinetic + "1000\n100\n90\n0.005\n1\n\n\n1000\nx\n",
     {"     Bursting plate thickness = 0.00 inches \n", "     Thickness of armor required, ",
      "Enter maximum permissable stoving-in of armor (cm): "},
     {"Including bursting plate"}},
    {"a slanting beam",
     beam + "10\n10\n30\n0\nx\n",
     {"     Energy equivalent to      4.76 lbs TNT \n\n"
      "     Equivalent mass = 0.1 micrograms \n\n"
      "     Enter diameter of beam (cm): \n"
      "Enter angle of impact (deg): \n"
      "     Sine of impact angle, 0.50 \n\n"
      "     Ablated mass, 1.225 grams \n\n"
      "     Ablation temperature, 983,929 deg K \n\n"
      "     Ablative velocity, 180.73 km/sec \n\n\n"
      "Enter thickness of bursting plate (cm): \n",
      "     Thickness of armor required, 4.91 inches (12.47 cm) \n\n"},
     {"Impact momentum"}},
    {"a beam at 180 degrees still meets the armour, over a long footprint",
     beam + "10\n10\n180\n0\nx\n",
     {"     Sine of impact angle, 0.00 \n\n"
      "     Ablated mass, 2.646 kg \n\n"},
     {"CAUTION"}},
    {"a fall angle of 90 degrees still reaches the armour",
     naval + "16\ny\n1740\n90\nx\n",
     {"     Cosine of fall angle, 0.00 \n\n"
      "     Equivalent radius of 0.4-inch (1 cm) armor required, 0.0 inches \n\n"},
     {"CAUTION"}},
    {"a square beam keeps its radius",
     beam + "10\n10\n90\n0\nx\n",
     {"     Ablated mass, 0.612 grams \n\n"},
     {}},
    {"a wide beam: thickness th0 and a plug as wide as the footprint",
     beam + "10\n100\n90\n0\nx\n",
     {"     Ablated mass, 0.061 kg \n\n", "     Ablation temperature, 19,680 deg K \n\n",
      "at 20,000 yards): 0.001 \n\n\n",
      "     Average diameter of armor 'plug' absorbing force, 39.4 inches \n",
      "     Thickness of armor required, 0.31 inches (0.78 cm) \n\n"},
     {}},
    {"burst at zero distance computes at 1 km and stoves without a plate",
     burst + "1000\n0\n0\n\n10\nx\n",
     {"Enter yield of warhead (kilotons): \n"
      "Enter distance from warhead (km): \n"
      "CAUTION: Zero distance would crash progam; \n"
      "     distance set to 1 km \n\n\n"
      "     Energy per square meter   =   334.39 megajoules \n"
      "                               =   159.24 lbs TNT \n\n\n"
      "     Note: Mass and radius computations \n"
      "           are based on an exposed cross section \n"
      "           of 10,000 meters^2, approximating \n"
      "           the side of a large ship. \n\n"
      "     Ablated mass, 779.633 kg \n\n"
      "     Ablation temperature, 516,840 deg K \n\n"
      "     Ablative velocity, 130.98 km/sec \n\n"
      "     Impact momentum - \n"
      "          (unity = US 16\"/50 shell impact at 20,000 yards): 78.569 \n\n\n",
      "     Average diameter of armor 'plug' absorbing force, 4442.5 inches \n",
      "     Thickness of armor required, 8.03 inches (20.39 cm) \n\n",
      "     Impact force, 3687817.4 million lbs = 238,000 psi \n\n"
      "Type any key to continue: \n\n"
      "     Armor mass driven inward, 15906831.0 kg \n"
      "     Average heating, 127 deg K \n\n",
      "          impacted by fireball, 6 m/sec \n\n"
      "     Holding strength, 1087.7 million lbs \n\n",
      "     Permissible stoving = 3.94 inches \n\n"
      "     Inward stoving or dishing of armor, 2.67 inches (6.78 cm) \n\n\n" +
          closing},
     {"Crater", "Bracing", "bracing", "Excessive heat"}},
    {"megaton-class burst close by: the crater is wider than the burst",
     burst + "1e6\n1\n0\n\n1e6\nx\n",
     {"     Energy per square meter   =   334.39 gigajoules \n"
      "                               =     0.08 kilotons \n\n\n",
      "     Crater radius replaces fireball radius \n\n",
      "impacted by fireball, less than 1 m/sec \n\n",
      "     Holding strength, 300886484.1 million lbs \n\n",
      "     Inward stoving or dishing of armor, less than 0.01 inches \n\n\n" + closing},
     {}},
};

// Each row starts a complete run of its own, so rows do not depend on their order. The checks are
// EXPECT ones, which lets the remaining rows run after a failure, and the trace names the row that
// failed.
TEST(ArmorProtection, ThreatPathsAndTheirEdges) {
    for (const ArmorCase& c : armor_cases) {
        SCOPED_TRACE(c.name);
        const ScriptedRun run = run_scripted(run_armor_protection_generator, c.script);
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        for (const std::string& text : c.absent) {
            EXPECT_FALSE(prints(run.output, text)) << c.name << ": " << text;
        }
        EXPECT_EQ(run.result, 0) << c.name;
        // Holds for every row, including the beam at 180 degrees and the shell at 90: their sine
        // and cosine stay just above zero, so no root of a negative number is taken.
        EXPECT_EQ(run.errors, "") << c.name;
    }
}

// An input that makes some divisor or base zero or negative. Unlike ArmorCase, the script stops
// short of the exit key, which the loop appends.
struct LimitCase {
    const char* name;
    std::string script;
    const char* caution;
    // The complete expected error text, in the order it is reported; an empty string requires
    // silence.
    const char* errors;
};

// The same zero can be caught at different places. A massless impactor without a plate is refused
// for its radius, but with a plate the mass itself is refused first. A zero beam diameter stops in
// ablate_surface, before the plate question, so its script has no thickness. A zero yield still
// has a layer of 779.633 kg and gets as far as the momentum check. The negative mass reports a pow
// error first, because its radius needs a fractional power of -0.005.
const LimitCase limit_cases[] = {
    {"zero caliber", naval + "0\nn\n1740\n10\n", "Zero or negative impactor radius", ""},
    {"zero shell velocity", naval + "16\nn\n0\n10\n", "Zero impact momentum", ""},
    {"zero impactor mass", kinetic + "0\n10\n90\n0\n", "Zero or negative impactor radius", ""},
    {"zero impactor mass before a plate", kinetic + "0\n10\n90\n1\n", "Zero impactor mass", ""},
    {"negative impactor mass", kinetic + "-5\n10\n90\n0\n", "Zero or negative impactor radius",
     "pow: DOMAIN error\nsqrt: DOMAIN error\n"},
    {"zero impact velocity", kinetic + "1000\n0\n90\n0\n", "Zero impact momentum", ""},
    {"zero impact velocity before a plate", kinetic + "1000\n0\n90\n1\n", "Zero impact velocity",
     ""},
    {"zero beam energy", beam + "0\n10\n90\n0\n", "Zero impact momentum", ""},
    {"zero beam diameter", beam + "10\n0\n90\n", "Zero beam diameter", ""},
    {"zero warhead yield", burst + "0\n10\n0\n", "Zero impact momentum", ""},
};

// A refused input must end in one caution followed at once by the closing question, and the
// generator must still return normally with the typed key deciding the result.
TEST(ArmorProtection, ZeroDivisorsEndTheRunWithACaution) {
    for (const LimitCase& c : limit_cases) {
        const ScriptedRun run = run_scripted(run_armor_protection_generator, c.script + "x\n");
        // Mirrors the wording around the reason, so a change to the prefix or the ending of the
        // caution has to be made here and in CautionsStartALineOfTheirOwn.
        const std::string caution =
            std::string("     CAUTION: ") + c.caution + "; results cannot be computed \n\n";
        EXPECT_TRUE(prints(run.output, caution + closing)) << c.name << "\n" << run.output;
        EXPECT_TRUE(cautions_start_lines(run.output)) << c.name;
        EXPECT_EQ(run.result, 0) << c.name;
        EXPECT_EQ(run.errors, c.errors) << c.name;
        // A division or power that slipped past its check would show up as one of these words in
        // the printed figures.
        EXPECT_FALSE(prints(run.output, "inf") || prints(run.output, "nan")) << c.name;
    }
}

// Like LimitCase, but it also fixes the text directly above the caution. The sine and cosine rows
// show the offending value there, because it is printed before it is checked.
struct CautionLineCase {
    const char* name;
    std::string script;
    const char* before;  // what the screen shows just before the caution
    const char* caution;
    const char* errors;
};

// The figure that cannot be computed is never labelled: the caution follows the last whole line.
const CautionLineCase caution_line_cases[] = {
    {"zero impactor mass, after the plate mass", kinetic + "0\n10\n90\n1\n",
     "     Mass of impacted bursting plate, 0.000 kg \n", "Zero impactor mass", ""},
    {"negative plate, after the breakup lines", kinetic + "1000\n10\n90\n-1\n",
     "          is insufficient to cause breakup of impactor \n\n",
     "Zero momentum of bursting plate fragments", "sqrt: DOMAIN error\n"},
    {"impact angle above 180 degrees", kinetic + "1000\n10\n200\n",
     "     Sine of impact angle, -0.34 \n\n", "Zero or negative sine of impact angle", ""},
    {"impact angle of 360 degrees, a sine just below zero", kinetic + "1000\n10\n360\n",
     "     Sine of impact angle, -0.00 \n\n", "Zero or negative sine of impact angle", ""},
    {"beam above 180 degrees: no footprint and no square root taken", beam + "10\n10\n200\n",
     "     Sine of impact angle, -0.34 \n\n", "Zero or negative sine of impact angle", ""},
    {"fall angle above 90 degrees", naval + "16\ny\n1740\n100\n",
     "     Cosine of fall angle, -0.17 \n\n", "Zero or negative cosine of fall angle", ""},
    {"fall angle of 270 degrees, a cosine just below zero", naval + "16\ny\n1740\n270\n",
     "     Cosine of fall angle, -0.00 \n\n", "Zero or negative cosine of fall angle", ""},
};

// Joins the preceding text, the caution and the closing into one string, so nothing may come
// between them. At 200 degrees the sine is -0.34. At 360 degrees the division by 57.3 lands just
// short of a full turn, giving about -0.0005, which prints as -0.00 and is still refused. The beam
// row expects no error text, which shows that the run stops before the root of 1 / sine is taken.
TEST(ArmorProtection, CautionsStartALineOfTheirOwn) {
    for (const CautionLineCase& c : caution_line_cases) {
        const ScriptedRun run = run_scripted(run_armor_protection_generator, c.script + "x\n");
        const std::string caution =
            std::string("     CAUTION: ") + c.caution + "; results cannot be computed \n\n";
        EXPECT_TRUE(prints(run.output, c.before + caution + closing)) << c.name << "\n"
                                                                      << run.output;
        EXPECT_TRUE(cautions_start_lines(run.output)) << c.name;
        EXPECT_EQ(run.result, 0) << c.name;
        EXPECT_EQ(run.errors, c.errors) << c.name;
    }
}

TEST(ArmorProtection, NotesOfferAndRepeat) {
    // Any key but 'x' or 'X' runs the generator again; 'y' at the offer shows the nine pages.
    const ScriptedRun again =
        run_scripted(run_armor_protection_generator, kinetic + "1000\n10\n90\n0\n\n");
    // The final answer is an empty line, which counts as any other character and so asks for a
    // repeat.
    EXPECT_EQ(again.result, 1);
    // substr(2) drops the leading "n\n" of the naval prefix, leaving only the key that picks the
    // shell. The 'Y' takes the place of the refusal and also checks that upper case is accepted;
    // the nine digits then answer one page pause each.
    const ScriptedRun notes =
        run_scripted(run_armor_protection_generator,
                     "Y\n1\n2\n3\n4\n5\n6\n7\n8\n9\n" + naval.substr(2) + "16\ny\n1740\n10\nx\n");
    // The shell's mass after the last page shows that the pages used up exactly nine answers;
    // otherwise the caliber and the keys around it would be read by the wrong prompts.
    EXPECT_TRUE(prints_in_order(notes.output,
                                {"          That's it!  Be careful out there! \n\n",
                                 "Type any key to continue: ", "     Mass of shell, 2700.00 lbs"}));
    EXPECT_EQ(notes.result, 0);
}

// Checks the four formulas directly, without a dialogue: 16 cubed over 2 is 2048, 60.25 * 10 * 10
// is 6025, and the reference shell has an index of 1. The radius of 5642 cm is the one the burst
// path uses, so 779.633 kg is also the mass in its transcript. EXPECT_FLOAT_EQ allows a few units
// in the last place, which the rounding of 0.5305 to a float needs.
TEST(ArmorProtection, DerivedFigures) {
    EXPECT_FLOAT_EQ(standard_shell_weight(16.0f), 2048.0f);
    EXPECT_FLOAT_EQ(heating_temperature_k(10.0f), 6025.0f);
    EXPECT_FLOAT_EQ(momentum_index(1225.0f, 0.5305f), 1.0f);
    EXPECT_FLOAT_EQ(ablated_mass_kg(5642.0f), 779.63329f);
}

}  // namespace
}  // namespace space_warfare
