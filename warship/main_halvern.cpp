/*
 * Hands the warship design program to the shared runner, whose result becomes the exit status.
 */
#include "common/program.h"
#include "warship/warship_program.h"

int main() {
    return common::run_program(
        [](common::Console& con) { return warship::run_warship_design_program(con); });
}
