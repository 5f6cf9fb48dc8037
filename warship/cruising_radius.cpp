#include "warship/cruising_radius.h"

namespace warship {

void compute_cruising_radius(common::Console&, ShipDesign&) {}

void revise_cruising_radius(common::Console&, ShipDesign&) {}

}  // namespace warship
