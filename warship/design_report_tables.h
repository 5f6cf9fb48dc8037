#pragma once

#include <ostream>

#include "common/report_file.h"
#include "warship/ship_design.h"

namespace warship {

// The weight groups in tonnes and as percentages of the normal displacement.
void write_weight_distribution(const ShipDesign& d, common::TextReportFile& file);

// Metacentric height, displacement summary, survivability and seakeeping, hull form, hull
// characteristics and strength.
void write_design_figures(const ShipDesign& d, common::TextReportFile& file, std::ostream& err);

}  // namespace warship
