#include "warship/design_parameters.h"

namespace warship {

void read_design_parameters(common::Console&, ShipDesign&, common::CharSource&) {}

void write_design_parameters(const ShipDesign&, common::TextReportFile&) {}

}  // namespace warship
