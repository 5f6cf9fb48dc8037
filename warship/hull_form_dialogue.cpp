#include "warship/hull_form_dialogue.h"

namespace warship {

void enter_warship_hull_dimensions(common::Console&, ShipDesign&) {}

void compute_warship_hull_form(common::Console&, ShipDesign&) {}

}  // namespace warship
