/*
 * Starts the Fahrenheit build by handing the shared runner a callback that fixes the scale.
 */
#include "common/program.h"
#include "hourly_temperature/hourly_temperature_program.h"

int main() {
    return common::run_program([](common::Console& con) {
        return hourly_temperature::run_hourly_temperature_program(con,
                                                                  hourly_temperature::fahrenheit);
    });
}
