/*
 * Starts the climate program through the common runner and returns the runner's result as the exit
 * status.
 */
#include "common/program.h"
#include "zonal_climate/climate_program.h"

int main() {
    return common::run_program(
        [](common::Console& con) { return zonal_climate::run_zonal_climate_program(con); });
}
