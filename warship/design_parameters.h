#pragma once

#include "common/console.h"
#include "common/number_scanner.h"
#include "common/report_file.h"
#include "warship/ship_design.h"

namespace warship {

// Parses a ship data file's parameter block, read from just after its marker, into the design
// and derives what the entry steps would have.
void read_design_parameters(common::Console& con, ShipDesign& d, common::CharSource& src);

// Writes the parameter block at the end of the design report.
void write_design_parameters(const ShipDesign& d, common::TextReportFile& file);

}  // namespace warship
