/*
 * Runs the gun ballistics program with metric units and returns run_program's result as exit
 * status.
 */
#include "common/program.h"
#include "gun_ballistics/gun_program.h"

int main() {
    return common::run_program([](common::Console& con) {
        return gun_ballistics::run_gun_ballistics_program(con, gun_ballistics::metric);
    });
}
