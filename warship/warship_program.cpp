#include "warship/warship_program.h"

#include "common/dialogue.h"
#include "warship/design_cycle.h"

namespace warship {

int run_warship_design_program(common::Console& con) {
    ShipDesign design{};
    return common::run_until_exit(
        con,
        [&] {
            common::print_banner(
                con, {"\n\n", "               HALVERN \n\n", "     Dorrimand, beta v. 1.2.1 \n\n",
                      "               (Metric units) \n\n"});
        },
        [&] { run_design_cycle(con, design); },
        "\n     To exit program, enter 'x'; any other to begin a new design: ");
}

}  // namespace warship
