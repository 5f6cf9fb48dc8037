/*
 * Tests the step that changes the gun and then the whole program, both through scripted consoles.
 * The change tests start from a ready-made gun and compare the result and the printed text. The
 * program tests run from the banner to the farewell, or until the script runs out of answers.
 */
#include "gun_ballistics/gun_program.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"

namespace gun_ballistics {
namespace {

// Moves on one character after each match, so overlapping matches would be counted too.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Sets only some of the fields; barrel length and energies keep their zero defaults.
GunDesign sixteen_inch_gun() {
    GunDesign gun;
    gun.caliber_in = 16.0f;
    gun.shell_weight_lb = 2700.0f;
    gun.muzzle_velocity_ms = 762.22156f;
    gun.drag_area_factor = 0.45f;
    gun.form_drag_factor = 1.0f;
    return gun;
}

struct ChangeCase {
    const char* script;
    bool quits;
    float form_drag_factor;
    const char* expected_output;
};

class ChangeGun : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeGun, QuitAdjustOrRedesign) {
    const ChangeCase& c = GetParam();
    common::ScriptedConsole sc(c.script);
    GunDesign gun = sixteen_inch_gun();
    // 1.25 differs from the factor expected in both adjusting cases, so a factor left untouched
    // cannot pass for an adjusted one.
    gun.form_drag_factor = 1.25f;
    EXPECT_EQ(change_gun(sc.con, imperial, gun), c.quits);
    EXPECT_FLOAT_EQ(gun.form_drag_factor, c.form_drag_factor);
    // None of these scripts may reach the design dialogue, so the caliber has to survive.
    EXPECT_FLOAT_EQ(gun.caliber_in, 16.0f);
    EXPECT_EQ(sc.output(), c.expected_output);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChangeGun,
    ::testing::Values(
        ChangeCase{"x\n", true, 1.25f, "\n\n     To quit, enter 'x' (any other to proceed): "},
        ChangeCase{"X\n", true, 1.25f, "\n\n     To quit, enter 'x' (any other to proceed): "},
        ChangeCase{"p\ny\n0.5\n", false, 2.0f,
                   "\n\n     To quit, enter 'x' (any other to proceed): "
                   "\n\n     To adjust shellform factor only, enter 'y': "
                   "\n\n     Enter new shellform factor: \n\n"},
        // No number: the old drag factor is inverted in place, giving back the old shellform
        // factor itself as the new drag factor.
        ChangeCase{"\nY\nabc\n", false, 0.8f,
                   "\n\n     To quit, enter 'x' (any other to proceed): "
                   "\n\n     To adjust shellform factor only, enter 'y': "
                   "\n\n     Enter new shellform factor: \n\n"}));

// p declines to quit and n declines the shellform shortcut; the rest is a full design by the
// velocity method, accepted with y. The typed 0.8 is stored as 1 / 0.8 = 1.25.
TEST(ChangeGun, AnyOtherKeyRunsANewDesign) {
    common::ScriptedConsole sc("p\nn\n12\n850\nn\n2850\n\n0.8\ny\n");
    GunDesign gun = sixteen_inch_gun();
    EXPECT_FALSE(change_gun(sc.con, imperial, gun));
    EXPECT_FLOAT_EQ(gun.caliber_in, 12.0f);
    EXPECT_FLOAT_EQ(gun.form_drag_factor, 1.25f);
    // Two of the four newlines come from the change step and two from the start of the design
    // dialogue.
    EXPECT_NE(sc.output().find("     To adjust shellform factor only, enter 'y': \n\n\n\n"
                               "Enter caliber of gun (inches): "),
              std::string::npos);
}

// Design, a shot, no save; the same gun again (any key but x); then x and x.
TEST(GunProgram, ShotLoopWithTheSameGunThenQuit) {
    // The first round ends with n for no save and c to keep the gun. The second ends with X to
    // leave the gun and x to quit.
    common::ScriptedConsole sc(
        "16\n2700\ny\n50\n\n1.0\nY\n"
        "30\n\n1.0\nn\nc\n"
        "45\ny\n10\n0.9\n\nX\nx\n");
    EXPECT_EQ(run_gun_ballistics_program(sc.con, metric), 8);
    std::string out = sc.output();
    EXPECT_EQ(
        out.rfind("\n          THURLOCK \n\n     Brannoch, beta v. 1.1 (metric version) \n\n", 0),
        0u);
    EXPECT_EQ(count_of(out, "Enter elevation (deg): "), 2u);
    EXPECT_EQ(count_of(out,
                       "To save gun data to a file, enter 'y' \n     (Any other to continue): "
                       "\n\nTo change gun characteristics, or exit program, enter 'x' \n"
                       "     (Any other to continue with same gun): "),
              2u);
    // One caliber prompt over two shots shows that the gun was not designed again.
    EXPECT_EQ(count_of(out, "Enter caliber of gun"), 1u);
    // The literal is split after \xAD because a hex escape takes in every hex digit that follows,
    // and the A and d of "Adios" are hex digits.
    const std::string end =
        "     (Any other to continue with same gun): \n\n"
        "     To quit, enter 'x' (any other to proceed): \n\n\xAD"
        "Adios!\n\n";
    // Stops the test here if the output is too short, since the unsigned subtraction below would
    // wrap around.
    ASSERT_GE(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

// The script ends after the shell weight, and the exception must leave the program function
// uncaught.
TEST(GunProgram, EndOfInputPropagates) {
    common::ScriptedConsole sc("16\n2700\n");
    EXPECT_THROW(run_gun_ballistics_program(sc.con, imperial), common::EndOfInput);
}

}  // namespace
}  // namespace gun_ballistics
