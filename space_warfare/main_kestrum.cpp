/*
 * Runs the space warfare calculator on the console supplied by common::run_program.
 */
#include "common/program.h"
#include "space_warfare/calculator_menu.h"

int main() {
    return common::run_program(
        [](common::Console& con) { return space_warfare::run_space_warfare_calculator(con); });
}
