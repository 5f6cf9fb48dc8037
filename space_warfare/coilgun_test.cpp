/*
 * Plays scripted answers through the coilgun generator and checks the printed text, the ring
 * count, the error stream and the return value. Each script holds one line per prompt in the order
 * they appear: notes offer, mode, power, pulse ratio in pulsed mode only, mass, length, the pause
 * key and the repeat answer. A prompt added to or dropped from the dialogue therefore shifts every
 * later answer. The last test calls compute_ring_count directly for lengths too extreme to step
 * through.
 */
#include "space_warfare/coilgun.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// The end of a run's output, appended to expected texts to show that the repeat question follows
// directly.
const std::string closing =
    "Type 'x' to exit coilgun specification sequence \n"
    "          (any other character to repeat): \n\n";

// Relies on the capital R and the trailing space, which in this dialogue's own output occur only
// at the start of a trace line.
std::size_t count_rings(const std::string& output) {
    std::size_t count = 0;
    for (std::size_t at = output.find("Ring "); at != std::string::npos;
         at = output.find("Ring ", at + 1)) {
        ++count;
    }
    return count;
}

// Pins the example gun from the program's own note. Ring 1 takes 49.635 µs, so its energy is 8.9 *
// 49.635 = 441.75 kJ. The time column shows 49.63 for the same value because it has fewer
// decimals.
TEST(Coilgun, PulsedWorkedRun) {
    const ScriptedRun run =
        run_scripted(run_coilgun_generator, "n\nn\n8.9\n750\n1225000\n20.32\n\nx\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(count_rings(run.output), 20320u);
    // Two fragments: the start through ring 2, then ring 20320 to the end. The 20,317 rings
    // between them are covered by the count alone.
    EXPECT_TRUE(prints_in_order(
        run.output,
        {"\n\n\n          Coilgun specification generator: \n\n\n"
         "For a brief explanation of the coilgun model, enter 'y': \n\n\n"
         "For continuous mode, type 'y' (any other for pulsed mode): \n\n"
         "     NOTE: A pulse power of 8.9 gigawatts, pulse \n"
         "     ratio of 750, projectile mass of 1225000 grams, \n"
         "     and gun length of 20.32 meters, approximates \n"
         "     the American 16\"/50 (Iowa class) naval gun. \n\n"
         "Enter gun effective pulse power (gigawatts): \n\n"
         "Enter pulse ratio \n"
         "     (interval between pulses, as \n"
         "     multiple of pulse duration): \n\n"
         "Enter projectile mass (grams): \n\n"
         "Enter length of coilgun 'barrel' (meters) \n"
         "     (for long guns, the program may run \n"
         "     for a number of seconds to generate result): \n\n"
         "Ring      1: time 49.63|int 49.635|kin    441.75|acc  0.00|vel      0.03 \n"
         "Ring      2: time 84.73|int 35.097|kin    754.11|acc  0.00|vel      0.04 \n",
         "Ring  20320: time 39988.71|int  1.312|kin 355899.53|acc  0.00|vel      0.76 \n"
         "\nType any key to continue: \n\n\n"
         "     For gun of output power =     8.90 gigawatts \n"
         "     Pulse-averaged power    =     0.012 gigawatts \n"
         "\n"
         "     Gun length = 20.32 meters \n"
         "     Projectile mass = 1,225,000 grams \n\n"
         "     Rate of fire, 2.0 rounds per minute \n\n"
         "     Maximum acceleration = 0.059 million g \n"
         "     Average              = 0.002 million g \n\n"
         "     Acceleration time = 39,989 microseconds \n"
         "     Projectile velocity = 0.76 km/sec (= 2500 ft/sec) \n\n"
         "     Impact shock temperature, about 35 deg K \n\n"
         "     Projectile kinetic energy =   355.90 megajoules \n"
         "                               =   169.48 lbs TNT \n\n\n" +
             closing}));
    EXPECT_EQ(run.errors, "");
}

// Small enough to follow by hand: two rings take 1 + 0.707 µs, so the rate is 1,000,000 / 1.707,
// or 585,786 per second. The final 'q' shows that an answer other than 'x' asks for another run
// and returns 1. The length prints as 0.00 because 1.9 mm vanishes at two decimals.
TEST(Coilgun, ContinuousTwoRings) {
    const ScriptedRun run = run_scripted(run_coilgun_generator, "n\ny\n1\n1\n0.0019\n\nq\n");
    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(prints_in_order(
        run.output, {"For continuous mode, type 'y' (any other for pulsed mode): \n\n"
                     "Enter gun effective power (gigawatts): \n\n"
                     "Enter projectile mass (grams): \n\n"
                     "Enter length of coilgun 'barrel' (meters) \n"
                     "     (for long guns, the program may run \n"
                     "     for a number of seconds to generate result): \n\n"
                     "Ring      1: time  1.00|int  1.000|kin      1.00|acc  1.41|vel      1.41 \n"
                     "Ring      2: time  1.71|int  0.707|kin      1.71|acc  0.61|vel      1.85 \n"
                     "\nType any key to continue: \n\n\n"
                     "     For gun of output power =     1.00 gigawatts \n"
                     "\n"
                     "     Gun length = 0.00 meters \n"
                     "     Projectile mass = 1.000 grams \n\n"
                     "     Rate of fire, 585,786 rounds per second \n\n"
                     "     Maximum acceleration = 144.250 million g \n"
                     "     Average              = 110.404 million g \n\n"
                     "     Acceleration time = 1.7 microseconds \n"
                     "     Projectile velocity = 1.85 km/sec \n\n"
                     "     Impact shock temperature, about 206 deg K \n\n"
                     "     Projectile kinetic energy = 1.71 x 10^-3 megajoules \n"
                     "               = less than one oz (~30 g) TNT \n\n\n" +
                     closing}));
}

struct CoilgunCase {
    const char* name;
    const char* script;
    // Fragments expected in this order; text between them is not compared.
    std::vector<std::string> lines;
    // Trace lines expected, which is 1 even where compute_ring_count gives 0 or less.
    std::size_t rings;
};

// The first three barrels give counts of 0, 0 and -2999, yet ring 1 is still printed; with a
// single ring the average acceleration equals the peak, 1.414 * 102 = 144.25. In the slow
// continuous case ring 1 takes about 1.86 million µs, hence 0.54 rounds per second. Ten
// millimetres give 10.1 before truncation, so 10 rings.
const CoilgunCase coilgun_cases[] = {
    {"short barrel: ring 1 alone",
     "n\ny\n1\n1\n0.0005\n\nx\n",
     {"Ring      1: time  1.00|int  1.000|kin      1.00|acc  1.41|vel      1.41 \n\n"
      "Type any key",
      "     Average              = 144.250 million g \n\n"},
     1},
    {"zero barrel", "n\ny\n1\n1\n0\n\nx\n", {"Acceleration time = 1.0 microseconds"}, 1},
    {"negative barrel", "n\ny\n1\n1\n-3\n\nx\n", {"Gun length = -3.00 meters"}, 1},
    {"one metre",
     "n\ny\n1\n1\n1.0\n\nx\n",
     {"Ring   1000: time 104.08|int  0.069|kin    104.08|acc  0.07|vel     14.43 \n",
      "     Rate of fire, 9608 rounds per second \n\n", "Projectile velocity = 14.43 km/sec \n\n",
      "Impact shock temperature, about 12,542 deg K \n\n"},
     1000},
    {"zero power and mass become 1",
     "n\ny\n0\n0\n0.0019\n\nx\n",
     {"Enter gun effective power (gigawatts): \n\n"
      "CAUTION: Zero power would crash program; power set to 1 gigawatt \n\n\n"
      "Enter projectile mass (grams): \n\n"
      "CAUTION: Zero mass would crash program; mass set to 1 gram \n\n\n"
      "Enter length",
      "Rate of fire, 585,786 rounds per second"},
     2},
    {"continuous rate below one per second stays per second",
     "n\ny\n1e-12\n1e7\n0\n\nx\n",
     {"     For gun of output power =     0.00 gigawatts \n\n",
      "     Projectile mass = 10,000,000 grams \n\n"
      "     Rate of fire, 0.54 rounds per second \n\n"
      "     Maximum acceleration = 4.16 x 10^-11 million g \n",
      "     Projectile velocity = 7.59 x 10^-7 km/sec (= 0 ft/sec) \n\n"},
     1},
    {"mass below 10 g shows three decimals",
     "n\ny\n1\n5\n0.01\n\nx\n",
     {"Ring     10: time  8.46|int  0.563|kin      8.46|acc  0.11|vel      1.84 \n",
      "Projectile mass = 5.000 grams", "Projectile velocity = 1.84 km/sec \n\n"},
     10},
};

// The case name is attached to each check, since a failure inside the loop would not otherwise
// tell which script ran.
TEST(Coilgun, BarrelLengthsAndGuards) {
    for (const CoilgunCase& c : coilgun_cases) {
        const ScriptedRun run = run_scripted(run_coilgun_generator, c.script);
        EXPECT_EQ(count_rings(run.output), c.rings) << c.name;
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        EXPECT_TRUE(prints(run.output, closing)) << c.name;
    }
}

struct LimitCase {
    const char* name;
    const char* script;
    // A std::string so that joining it with the two texts after it concatenates; two plain
    // character pointers cannot be added.
    std::string before_caution;
    const char* caution;
    const char* errors;
};

// Where a run stops decides its script. A zero pulse ratio is noticed only after the rings and the
// pause, so that script keeps the empty line for the key. Negative power or mass stops before ring
// 1, so those scripts go straight from the length to 'x', and the failed root leaves one DOMAIN
// message on the error stream.
TEST(Coilgun, LimitsEndInACautionAndTheRepeatQuestion) {
    const LimitCase cases[] = {
        {"zero pulse ratio", "n\nn\n1\n0\n1\n0.002\n\nx\n",
         "\nType any key to continue: \n\n\n"
         "     For gun of output power =     1.00 gigawatts \n",
         "     CAUTION: Zero pulse ratio; results cannot be computed \n\n", ""},
        {"negative power", "n\ny\n-5\n1\n1\nx\n",
         "     for a number of seconds to generate result): \n\n",
         "     CAUTION: Negative gun power; results cannot be computed \n\n",
         "pow: DOMAIN error\n"},
        {"negative mass", "n\nn\n5\n2\n-1\n1\nx\n",
         "     for a number of seconds to generate result): \n\n",
         "     CAUTION: Negative projectile mass; results cannot be computed \n\n",
         "pow: DOMAIN error\n"},
    };
    for (const LimitCase& c : cases) {
        const ScriptedRun run = run_scripted(run_coilgun_generator, c.script);
        EXPECT_EQ(run.result, 0) << c.name;
        // Joined into one text, so the caution must come right after the last output and the
        // repeat question right after the caution.
        EXPECT_TRUE(prints(run.output, c.before_caution + c.caution + closing)) << c.name;
        EXPECT_TRUE(cautions_start_lines(run.output)) << c.name;
        EXPECT_EQ(run.errors, c.errors) << c.name;
    }
}

// Truncation goes toward zero, so -1 m gives -999.9 and then -999. 2147484 m is just past the
// limit, since 2,147,484,000 exceeds INT32_MAX, and 3.4e38f stays finite when multiplied by 1000
// because the product is taken in double.
TEST(Coilgun, RingCountTruncatesAndSaturates) {
    const struct {
        float length_m;
        std::int32_t rings;
    } cases[] = {{1.0f, 1000},           {0.0019f, 2},  {0.0005f, 0},         {0.0f, 0},
                 {20.32f, 20320},        {-1.0f, -999}, {3.4e38f, INT32_MAX}, {-3.4e38f, INT32_MIN},
                 {2147484.0f, INT32_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(compute_ring_count(c.length_m), c.rings) << c.length_m;
    }
}

}  // namespace
}  // namespace space_warfare
