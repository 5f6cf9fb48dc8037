#include "warship/speed_power.h"

namespace warship {

void enter_speed_and_power(common::Console&, ShipDesign&) {}

}  // namespace warship
