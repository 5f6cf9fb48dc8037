/*
 * Prints the banner and runs one planet after another through the shared question loop, whose
 * result is the exit status.
 */
#include "zonal_climate/climate_program.h"

#include "common/dialogue.h"
#include "zonal_climate/planet_pass.h"

namespace zonal_climate {

void print_banner(common::Console& con) {
    common::print_banner(con, {"\n", "Ombrelay (Metric), v. 1.2 ", "\n\n",
                               "     An energy-balance climate of 18 latitude zones, \n",
                               "     stepped month by month over a run of years \n"});
}

int run_zonal_climate_program(common::Console& con) {
    // Captured by reference below, so the same state is handed to each planet's run.
    ClimateProgram program{};
    return common::run_until_exit(
        con, [&con] { print_banner(con); },
        [&con, &program] {
            con.print("\n\n");
            run_planet_climate(con, program);
        },
        "To quit, enter 'X' (any other to continue): ");
}

}  // namespace zonal_climate
