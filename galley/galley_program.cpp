/*
 * Runs the design loop of the program. The one GalleyDesign lives outside the loop, so an answer
 * without a number in a later design keeps the earlier design's value.
 */
#include "galley/galley_program.h"

#include "common/dialogue.h"
#include "galley/galley_design.h"
#include "galley/galley_hull_form.h"

namespace galley {

int run_galley_design_program(common::Console& con, const UnitSet& units) {
    GalleyDesign design{};
    return common::run_until_exit(
        con,
        [&con, &units] {
            common::print_banner(con, {"\n\n", units.banner});
        },
        [&con, &design, &units] { enter_galley_hull_dimensions(con, design, units); },
        "\n     To exit program, enter 'x'; any other to proceed: ");
}

}  // namespace galley
