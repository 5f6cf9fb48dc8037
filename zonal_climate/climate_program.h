#pragma once

#include "common/console.h"

namespace zonal_climate {

void print_banner(common::Console& con);

// The entry routine: planets until the quit question gets 'x' or 'X'; returns the exit status.
int run_zonal_climate_program(common::Console& con);

}  // namespace zonal_climate
