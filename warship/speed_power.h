#pragma once

#include <ostream>

#include "common/console.h"
#include "common/power_speed.h"
#include "warship/ship_design.h"

namespace warship {

// The warship's power model: power at the shafts, and the search from 24 knots in 0.005-knot
// steps.
constexpr common::PowerSpeedConstants warship_power_constants{1.8, 24.0, 0.005};

// The most power four shafts deliver, hp.
constexpr double four_shaft_max_hp = 300000.0;

// Horsepower at the running speed `max_speed_kn`; stores the wave and friction terms and the
// power.
float compute_warship_power_at_speed(ShipDesign& d, std::ostream& err);

// The speed that `target_power_hp` reaches, left in `max_speed_kn` with the power fields at it.
float find_warship_speed_for_power(ShipDesign& d, std::ostream& err);

// Horsepower per ton of machinery for the year and the kind of machinery.
float compute_specific_power(const ShipDesign& d);

// Tons of machinery before the displacement factor; 0 when the specific power is 0 or less.
float compute_machinery_basis(float power_hp, float specific_power);

// Normal displacement over the sum of machinery basis, broadside (pounds, as the rule has it),
// armour and miscellaneous weights; 1.0 when the sum is zero.
float compute_displacement_factor(const ShipDesign& d);

// Top speed from a design power or power from a design speed, the machinery basis and the
// displacement factor, and the cruising radius at the cruising speed.
void enter_speed_and_power(common::Console& con, ShipDesign& d);

}  // namespace warship
