#include "warship/design_summary.h"

namespace warship {

void print_design_summary(common::Console&, ShipDesign&) {}

}  // namespace warship
