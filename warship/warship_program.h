#pragma once

#include "common/console.h"

namespace warship {

// The program: banner, then one design after another until 'x'; returns the exit status.
int run_warship_design_program(common::Console& con);

}  // namespace warship
