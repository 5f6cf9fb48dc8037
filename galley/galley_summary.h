#pragma once

#include "common/console.h"
#include "common/report_file.h"
#include "galley/galley_design.h"
#include "galley/unit_set.h"

namespace galley {

// The design and its top speeds on the screen, then the offer to save them.
void print_galley_summary(common::Console& con, GalleyDesign& d, const UnitSet& units);

// Reads a file name and writes the specification file; nothing more is shown.
void write_galley_specification(common::Console& con, GalleyDesign& d, const UnitSet& units);

// The lines of the specification file.
void write_specification_lines(common::TextReportFile& file, const GalleyDesign& d,
                               const UnitSet& units, std::ostream& err);

}  // namespace galley
