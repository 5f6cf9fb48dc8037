/*
 * Runs the warship program by handing a banner, a design cycle and a closing question to the
 * shared loop, whose result is the exit status.
 */
#include "warship/warship_program.h"

#include "common/dialogue.h"
#include "warship/design_cycle.h"

namespace warship {

namespace {

void print_halvern_banner(common::Console& con) {
    common::print_banner(
        con,
        {"\n\n", "               HALVERN \n\n", "     Dorrimand, beta v. 1.2.1 \n\n",
         "               (Metric units) \n\n",
         "     Estimates the weights, speed, strength and stability \n",
         "     of a warship from its dimensions, armament, armour \n", "     and machinery \n\n"});
}

}  // namespace

int run_warship_design_program(common::Console& con) {
    // Declared outside the loop, so every cycle is handed the same object and not a fresh one.
    ShipDesign design{};
    return common::run_until_exit(
        con, [&] { print_halvern_banner(con); }, [&] { run_design_cycle(con, design); },
        "\n     To exit program, enter 'x'; any other to begin a new design: ");
}

}  // namespace warship
