#pragma once

#include "common/console.h"
#include "common/number_scanner.h"
#include "warship/ship_design.h"

namespace warship {

// Reads up to the file's first '[' or '<'; true when the next character is 'M', leaving the
// source just after it. A later marker does not count.
bool find_parameter_block(common::CharSource& src);

// Asks for ship data file names until one holds a parameter block or the user gives up; true when
// the design was read from a file.
bool read_ship_data_file(common::Console& con, ShipDesign& d);

}  // namespace warship
