#include "warship/assessment.h"

namespace warship {

void assess_design(common::Console&, ShipDesign&) {}

}  // namespace warship
