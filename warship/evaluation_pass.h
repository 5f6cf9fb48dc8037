#pragma once

#include <optional>
#include <ostream>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

struct FuelAndStores {
    float fuel_ammo_stores;
    float fuel_weight;
};

// Fuel, ammunition and stores in long tons from the normal displacement and the broadside in
// pounds; fuel that would come out negative is none, with the stores on a larger share.
FuelAndStores compute_fuel_and_stores(float normal_displacement, float broadside_lb);

// Stores of an immobile design: ammunition and stores without fuel.
float compute_immobile_stores(float normal_displacement, float broadside_lb);

// Long tons of machinery from the machinery basis and the displacement factor; lighter designs
// with a low factor get lighter machinery.
float compute_machinery_weight(float machinery_basis, float displacement_factor,
                               float normal_displacement, std::ostream& err);

// kW per tonne of machinery, older machinery counted heavier; none without machinery weight.
std::optional<double> compute_specific_output(float power_hp, float machinery_weight,
                                              std::int16_t year_laid_down);

// Long tons left for hull, fittings and equipment once every other group is counted.
float compute_hull_weight(const ShipDesign& d);

// Displacement without fuel or boiler feed water, long tons.
float compute_standard_displacement(float normal_displacement, float fuel_ammo_stores,
                                    float broadside_lb);

// Armament weight and fuel, ammunition and stores from the date-adjusted broadside.
void compute_weight_groups(ShipDesign& d);

// The machinery weight, then either its specific output on the console or, for a ship that
// cannot move, no machinery, fuel or radius.
void settle_machinery(common::Console& con, ShipDesign& d);

// One evaluation pass: date adjustment, weight groups, speed and power, machinery, radius review,
// standard displacement, assessment and the offer of the summary.
void run_evaluation_pass(common::Console& con, ShipDesign& d);

}  // namespace warship
