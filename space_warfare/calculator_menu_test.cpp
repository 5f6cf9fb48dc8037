#include "space_warfare/calculator_menu.h"

#include <gtest/gtest.h>

#include "common/program.h"
#include "common/scripted_console.h"

namespace space_warfare {
namespace {

const std::string banner =
    "\n\n     Arvantis, beta v. 1.0 \n\n"
    "     Rough estimates of weapons, protection and fire control \n"
    "     for warships in space, from a few typed values; \n"
    "     every figure is a first approximation only. \n\n\n"
    "To read general user notes, enter 'y' \n"
    "     (any other to go directly to simulations): \n\n\n";

const std::string menu =
    "     Available specification simulation options: \n\n"
    "          Kinetic warhead   - enter 'k' \n"
    "          Coilgun           - enter 'c' \n\n"
    "          Beam weapon       - enter 'b' \n"
    "          Nuclear warhead   - enter 'n' \n\n"
    "          Armor protection  - enter 'a' \n"
    "          Fire control      - enter 'f' \n\n"
    "          Information notes - enter 'i' \n\n\n"
    "          Exit program      - enter 'x' \n\n"
    "     Enter selection: ";

const std::string farewell =
    "\n\n\n\xAD"
    "Adios!\n\n";

struct MenuCase {
    const char* script;
    std::string output;
};

TEST(CalculatorMenu, DispatchesKeysOfEitherCase) {
    const MenuCase cases[] = {
        {"n\nx\n", banner + menu + farewell},
        {"y\nX\n", banner + menu + farewell},
        {"\nq\nx\n", banner + menu + "No such option - try again! \n\n" + menu + farewell},
        {"n\nz\n\nx\n", banner + menu + "No such option - try again! \n\n" + menu +
                            "No such option - try again! \n\n" + menu + farewell},
        // Entries whose pages and generator come later return at once.
        {"n\na\nA\ni\nI\nx\n", banner + menu + "\n\n\n" + menu + "\n\n\n" + menu + "\n\n\n" + menu +
                                   "\n\n\n" + menu + farewell},
    };
    for (const MenuCase& c : cases) {
        common::ScriptedConsole sc(c.script);
        EXPECT_EQ(run_space_warfare_calculator(sc.con), 8) << c.script;
        EXPECT_EQ(sc.output(), c.output) << c.script;
    }
}

TEST(CalculatorMenu, EndOfInputEndsWithStatusOne) {
    common::ScriptedConsole sc("n\nq\n");
    EXPECT_EQ(common::run_guarded(sc.con, run_space_warfare_calculator), 1);
    EXPECT_EQ(sc.output(), banner + menu + "No such option - try again! \n\n" + menu);
    EXPECT_EQ(sc.errors(), "end of input\n");
}

}  // namespace
}  // namespace space_warfare
