#pragma once

#include <ostream>
#include <string_view>

#include "common/console.h"
#include "common/hull_form.h"
#include "warship/ship_design.h"

namespace warship {

// Long tons of armour plate per square foot and inch of thickness.
constexpr double armor_tons_per_sq_ft_in = 0.0185;

// Thinner armour than this counts as none.
constexpr double least_armor_in = 0.1;

// Areas in square feet covered by each part of the hull armour.
float belt_area_sq_ft(const common::HullForm& hull, std::ostream& err);
float end_belt_area_sq_ft(const common::HullForm& hull, std::ostream& err);
float upper_belt_area_sq_ft(const common::HullForm& hull);
float bulkhead_area_sq_ft(const common::HullForm& hull);
// The waterplane, from the long tons per foot of immersion.
float deck_area_sq_ft(float tons_per_foot);

// Long tons of a plate of this area and thickness in inches.
float plate_weight(float area_sq_ft, float thickness_in);

// Long tons of a conning tower for a displacement in long tons and a thickness in inches.
float conning_tower_weight(float displacement, float thickness_in, std::ostream& err);

// An answer above 2.0 is a percentage; up to 2.0 it is the ratio itself.
float belt_extent_from_answer(float answer);

// Reads centimetres into a thickness held in inches, then discards the rest of the line; an
// answer that holds no number leaves the thickness as it was.
void prompt_thickness(common::Console& con, std::string_view prompt, float& thickness_in);

void enter_hull_armor(common::Console& con, ShipDesign& d);

// The hull armour weights again from the stored thicknesses and the hull form, without prompts.
void recompute_hull_armor(common::Console& con, ShipDesign& d);

// Returns 1 when the hull armour was entered again, 0 when only the belt extent changed.
int revise_hull_armor(common::Console& con, ShipDesign& d);

void print_current_hull_armor(common::Console& con, const ShipDesign& d);

}  // namespace warship
