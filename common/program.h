#pragma once

#include <functional>

#include "common/console.h"

namespace common {

// Runs an entry routine on the given console: end of input prints "end of input" on the error
// output and gives status 1 (any open results file is closed as the stack unwinds).
int run_guarded(Console& con, const std::function<int(Console&)>& entry);

// The main of every program: builds the console on the process's own input and output (a terminal
// or not) and runs the entry routine; returns the exit status.
int run_program(const std::function<int(Console&)>& entry);

}  // namespace common
