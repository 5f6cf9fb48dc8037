/*
 * Repeats the planet dialogue through common::run_until_exit, which is handed the banner, one
 * round of work and the quit question.
 */
#include "planet_summary/planet_summary_program.h"

#include "common/dialogue.h"
#include "planet_summary/planet_estimate.h"

namespace planet_summary {

void print_banner(common::Console& con) {
    common::print_banner(con, {"\n", "Sovrinel (Metric), v. 1.0 ", "\n\n",
                               "     A quick summary of a planet: its orbit, surface \n",
                               "     temperatures, bulk, typical pressure and ocean cover \n"});
}

int run_planet_summary_program(common::Console& con) {
    // Declared outside the round on purpose: an answer without a number keeps the previous
    // planet's value, which a new estimate each round would lose.
    PlanetEstimate estimate{};
    return common::run_until_exit(
        con, [&con] { print_banner(con); },
        [&con, &estimate] {
            con.print("\n\n");
            run_planet_estimate(con, estimate);
        },
        "To quit, enter 'X' (any other to continue): ");
}

}  // namespace planet_summary
