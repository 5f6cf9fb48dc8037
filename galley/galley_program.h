#pragma once

#include "common/console.h"
#include "galley/unit_set.h"

namespace galley {

// The entry routine of both builds: designs until the quit question gets 'x' or 'X'; returns the
// exit status.
int run_galley_design_program(common::Console& con, const UnitSet& units);

}  // namespace galley
