#pragma once

#include "common/console.h"

namespace planet_summary {

void print_banner(common::Console& con);

// The entry routine: planets until the quit question gets 'x' or 'X'; returns the exit status.
int run_planet_summary_program(common::Console& con);

}  // namespace planet_summary
