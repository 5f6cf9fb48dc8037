/*
 * Runs the galley design dialogue with the metric unit set.
 */
#include "common/program.h"
#include "galley/galley_program.h"

int main() {
    return common::run_program([](common::Console& con) {
        return galley::run_galley_design_program(con, galley::metric);
    });
}
