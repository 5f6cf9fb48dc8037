/*
 * Drives the beam weapon generator with scripted answers and compares the printed text, then
 * checks the two optics formulas directly. One run is compared in full, while the case tables look
 * only for the lines that a given input changes. Each script begins by declining the notes and
 * then gives energy, pulse rate, wavelength, aperture, distance and layer thickness, unless a zero
 * stops the dialogue sooner, and ends with the key for the repeat question.
 */
#include "space_warfare/beam_weapon.h"

#include <gtest/gtest.h>

#include "space_warfare/generator_frame.h"
#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// Defined before the other texts because they append it while they are being initialised, and
// objects in one source file are initialised in order of definition.
const std::string closing =
    "Type 'x' to exit beam weapon specification sequence \n"
    "          (any other character to repeat): \n\n";

// The full text for 1 megajoule, 10 pulses per second, 500 nm, 100 cm and 1000 km with a 0.01 mm
// layer. The spot is 0.3185 m, its square 0.1014, and 25 times that is the 2.54 grams heated.
const std::string worked_output =
    "\n\n\n          Beam weapon specification generator: \n\n\n"
    "For brief remarks on beam weapons, enter 'y': \n\n\n"
    "Enter energy of each individual beam pulse (megajoules): \n\n"
    "Enter number of pulses per second: \n\n"
    "     Required power level for beam = 0.010 gigawatts \n\n"
    "          (Note: 1 gigawatt is comparable \n"
    "          to output of an electric utility \n"
    "          power plant.) \n\n\n"
    "     Typical wavelength ranges - \n\n"
    "          Far infrared:         10,000 nanometers \n"
    "          Red:                     700 nm \n"
    "          Blue:                    400 nm \n"
    "          Far ultraviolet / X-ray:  10 nm \n\n"
    "Enter wavelength (nanometers): \n"
    "Enter laser aperture (cm): \n"
    "    Maximum range for 1-meter beam diameter is 3140 km \n\n"
    "Enter target distance (km): \n"
    "     Minimum focused beam diameter at target: 0.32 meters \n\n"
    "     Average power density at target, \n"
    "     89,441 times sunlight intensity at Earth \n\n\n"
    "Enter thickness of energy-absorbing layer (millimeters) \n"
    "     ('zero' entry interpreted as 10 microns = 0.01 mm): \n"
    "     Flash heating of surface heated by beam, 47,326 deg K \n\n"
    "          (2.54 grams heated) \n\n\n"
    "     Pulse 'impact' energy     =     1.00 megajoules \n"
    "                               =     0.48 lbs TNT \n\n\n" +
    closing;

TEST(BeamWeapon, WorkedRunWithTheThicknessFloor) {
    // A typed zero and 0.005 mm are both used as 0.01 mm.
    for (const char* thickness : {"0", "0.005", "-2"}) {
        // The thickness is the only answer that varies, so identical output shows that each of the
        // three entries ends at the same floor.
        const ScriptedRun run =
            run_scripted(run_beam_weapon_generator,
                         std::string("n\n1\n10\n500\n100\n1000\n") + thickness + "\nx\n");
        EXPECT_EQ(run.output, worked_output) << thickness;
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.errors, "");
    }
}

// The lines must appear in the given order but may have other text between them. impact_line says
// whether the pulse energy section is expected, so its absence is checked as well.
struct BeamCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
    bool impact_line;
};

// The inputs are chosen around the branch points. A 100 mm layer is 10,000 units, which brings
// 47,326 deg K down to 5. An energy of 0.05283 megajoules gives slightly more than 2500 deg K and
// still prints as 2500, so only the impact section tells it from the case of exactly 2500. In the
// negative distance case the spot keeps its sign, while intensity and heating, which use its
// square, match the positive run.
const BeamCase beam_cases[] = {
    {"cool flash prints no impact energy",
     "n\n1\n10\n500\n100\n1000\n100\nq\n",
     {"     Flash heating of surface heated by beam, 5 deg K \n\n"
      "          (25,356 grams heated) \n\n\n" +
      closing},
     false},
    {"million degrees and the large forms",
     "n\n100\n1\n10\n1000\n10\n1\nx\n",
     {"     Required power level for beam = 0.100 gigawatts \n\n",
      "    Maximum range for 1-meter beam diameter is 1,570,000 km \n\n",
      "     Minimum focused beam diameter at target: 6.37 x 10^-6 meters \n\n",
      "     2.24 x 10^15 times sunlight intensity at Earth \n\n\n",
      "     Flash heating of surface heated by beam, 1.18 x 10^8 million deg K \n\n"
      "          (1.01 x 10^-7 grams heated) \n\n\n"
      "     Pulse 'impact' energy     =   100.00 megajoules \n"
      "                               =    47.62 lbs TNT \n\n\n"},
     true},
    {"a flash of exactly 2500 K is not hot enough",
     "n\n0.0528249964\n10\n500\n100\n1000\n0\nx\n",
     {"     Flash heating of surface heated by beam, 2500 deg K \n\n"
      "          (2.54 grams heated) \n\n\n" +
      closing},
     false},
    {"just above 2500 K",
     "n\n0.05283\n10\n500\n100\n1000\n0\nx\n",
     {"     Flash heating of surface heated by beam, 2500 deg K \n\n",
      "     Pulse 'impact' energy     =     0.05 megajoules \n"
      "               = less than one oz (~30 g) TNT \n\n\n"},
     true},
    {"negative distance taken as typed",
     "n\n1\n10\n500\n100\n-1000\n0\nx\n",
     {"     Minimum focused beam diameter at target: -0.32 meters \n\n",
      "     89,441 times sunlight intensity at Earth \n\n\n",
      "Flash heating of surface heated by beam, 47,326 deg K"},
     true},
};

TEST(BeamWeapon, Branches) {
    for (const BeamCase& c : beam_cases) {
        const ScriptedRun run = run_scripted(run_beam_weapon_generator, c.script);
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        // Compares presence with the expected flag, so an impact section printed for a cool flash
        // fails just as a missing one does.
        EXPECT_EQ(prints(run.output, "Pulse 'impact' energy"), c.impact_line) << c.name;
        EXPECT_TRUE(prints(run.output, closing)) << c.name;
    }
}

// The text expected just before the caution shows how far the dialogue got before the figure could
// not be computed.
struct LimitCase {
    const char* script;
    std::string before;
    const char* caution;
};

TEST(BeamWeapon, ZeroWavelengthApertureOrDistanceEndInACaution) {
    // A zero is reported where it is first used as a divisor, not where it is typed. The
    // wavelength therefore stops the run after the aperture prompt, the aperture after the
    // distance prompt, and the distance only after a spot of 0.00 has been printed. In the last
    // case none of the entries is zero, so the message names the beam diameter.
    const LimitCase cases[] = {
        {"n\n1\n10\n0\n100\nx\n", "Enter laser aperture (cm): \n",
         "     CAUTION: Zero wavelength; results cannot be computed \n\n"},
        {"n\n1\n10\n500\n0\n1000\nx\n", "Enter target distance (km): \n",
         "     CAUTION: Zero laser aperture; results cannot be computed \n\n"},
        {"n\n1\n10\n500\n100\n0\nx\n",
         "     Minimum focused beam diameter at target: 0.00 meters \n\n",
         "     CAUTION: Zero target distance; results cannot be computed \n\n"},
        // A wavelength below single precision in metres is zero as well.
        {"n\n1\n10\n1e-40\n100\nx\n", "Enter laser aperture (cm): \n",
         "     CAUTION: Zero wavelength; results cannot be computed \n\n"},
        // The spot of a tiny wavelength at a tiny distance underflows.
        {"n\n1\n10\n1e-30\n3e38\n1e-30\nx\n",
         "     Minimum focused beam diameter at target: 0.00 meters \n\n",
         "     CAUTION: Zero beam diameter; results cannot be computed \n\n"},
    };
    for (const LimitCase& c : cases) {
        const ScriptedRun run = run_scripted(run_beam_weapon_generator, c.script);
        // The three parts are searched for as one string, so nothing may be printed between the
        // last normal line, the caution and the closing question. The result of 0 shows that the
        // exit key still works after a caution.
        EXPECT_TRUE(prints(run.output, c.before + c.caution + closing)) << c.script << run.output;
        EXPECT_EQ(run.result, 0);
    }
}

// Called without the generator, the formulas let the exception out, whereas in a full run it
// appears as a printed caution. The first two values are the 500 nm and 1 m aperture of the worked
// run, with its distance of 1000 km given in metres.
TEST(BeamWeapon, OpticsFormulas) {
    EXPECT_FLOAT_EQ(compute_max_range_km(1.0f, 5e-7f), 3140.0f);
    EXPECT_FLOAT_EQ(compute_spot_diameter_m(5e-7f, 1e6f, 1.0f), 1.0f / 3.14f);
    EXPECT_THROW(compute_max_range_km(1.0f, 0.0f), FigureNotComputable);
    EXPECT_THROW(compute_spot_diameter_m(5e-7f, 1e6f, 0.0f), FigureNotComputable);
}

}  // namespace
}  // namespace space_warfare
