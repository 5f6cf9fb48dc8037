/*
 * Starts the planet summary program through the shared runner.
 */
#include "common/program.h"
#include "planet_summary/planet_summary_program.h"

int main() {
    return common::run_program(
        [](common::Console& con) { return planet_summary::run_planet_summary_program(con); });
}
