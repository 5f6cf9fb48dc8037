/*
 * Drives the target dialogue with scripted answers and checks the returned diameter, the printed
 * text and the error stream. One table covers both ways of entry with and without the area
 * correction, one test fixes the complete transcript of the dimension dialogue, and one follows a
 * negative area to the square root.
 */
#include "space_warfare/target_diameter.h"

#include <gtest/gtest.h>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// The script holds one answer per line, in the order in which the dialogue asks.
struct TargetCase {
    const char* script;
    float diameter_m;
    const char* printed;
};

TEST(TargetDiameter, FromDimensionsOrMass) {
    const TargetCase cases[] = {
        {"y\n100\n20\nn\n", 34.6410f, ""},
        {"Y\n100\n20\nY\n", 24.4949f, ""},
        {"n\n1500\nn\n", 38.4741f, "(or average cross section): 38.5 meters \n\n\n"},
        {"n\n3000\ny\n", 68.5609f, "(or average cross section): 68.6 meters \n\n\n"},
        // A massless target is no domain error: its diameter is simply 0.
        {"n\n0\nY\n", 0.0f, "(or average cross section): 0.0 meters \n\n\n"},
    };
    for (const TargetCase& c : cases) {
        common::ScriptedConsole sc(c.script);
        // The expected diameters are given to four decimals, so they are compared within a
        // millimetre.
        EXPECT_NEAR(enter_target_diameter(sc.con), c.diameter_m, 1e-3) << c.script;
        EXPECT_TRUE(prints(sc.output(), c.printed)) << c.script;
        EXPECT_EQ(sc.errors(), "") << c.script;
    }
}

TEST(TargetDiameter, DimensionsPathPrintsTheNoteButNoDiameter) {
    common::ScriptedConsole sc("y\n100\n20\nn\n");
    enter_target_diameter(sc.con);
    // The full comparison catches a diameter line appearing in this dialogue. The typed answers
    // are not part of the captured output.
    EXPECT_EQ(sc.output(),
              "To enter dimensions of target, enter 'y' \n\n"
              "     (otherwise program will estimate \n"
              "     dimensions and target cross-section \n"
              "     from mass of target ship): \n\n\n"
              "Enter target length, or longer dimension (meters): \n\n"
              "Enter target diameter, or shorter dimension (meters): \n\n"
              "          Note:  Target cross-section may differ from \n"
              "     actual ship dimensions, due both to target angle, \n"
              "     which may present a smaller cross-section, and \n"
              "     an 'open' structure, with lattice extensions \n"
              "     (e.g., for external pods), which an impactor might \n"
              "     pass through without hitting. \n\n"
              "If target presents a smaller cross-section, \n"
              "     or has an 'open' structure, enter 'y': \n\n\n");
}

// (-100 + 20) / 2 * 20 * 0.785 gives -628 m², so the root is asked for a negative number. The
// dialogue still runs to its end and returns 0.
TEST(TargetDiameter, NegativeDimensionsGiveZeroThroughTheRootDomainRule) {
    common::ScriptedConsole sc("y\n-100\n20\nn\n");
    EXPECT_EQ(enter_target_diameter(sc.con), 0.0f);
    EXPECT_EQ(sc.errors(), "sqrt: DOMAIN error\n");
}

}  // namespace
}  // namespace space_warfare
