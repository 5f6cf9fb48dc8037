#pragma once

#include "common/console.h"

namespace space_warfare {

// The calculator's entry routine: banner, the general-notes offer, then the generator menu until
// 'x'; returns the exit status of the farewell.
int run_space_warfare_calculator(common::Console& con);

}  // namespace space_warfare
