#pragma once

#include <ostream>
#include <string>

#include "common/console.h"
#include "gun_ballistics/gun_records.h"
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

// (caliber / 16)^2 x 0.45: 0.45 for the 16-inch reference gun.
float compute_drag_area_factor(double caliber_in, std::ostream& err);
// A typical shell weight, cal^3 / divisor, in the unit of the divisor.
double compute_typical_shell_weight(double caliber_in, double divisor, std::ostream& err);
// The barrel-length method is offered from cal^3 / early_gun_divisor in the unit typed.
bool is_barrel_length_offered(double caliber_in, float shell_weight, double early_gun_divisor,
                              std::ostream& err);

// Muzzle figures derived by either method; the weight is in kilograms.
struct MuzzleFigures {
    float relative_muzzle_energy = 0.0f;
    float muzzle_energy_mj = 0.0f;
    float muzzle_velocity_ms = 0.0f;
};
MuzzleFigures compute_muzzle_figures_from_length(double barrel_length_calibers, double caliber_in,
                                                 double mass_kg, std::ostream& err);
MuzzleFigures compute_muzzle_figures_from_velocity(double muzzle_velocity_ms, double caliber_in,
                                                   double mass_kg, std::ostream& err);
// The barrel length that gives this relative muzzle energy, in calibers.
float estimate_barrel_length(double relative_muzzle_energy, std::ostream& err);
float compute_foot_tons(float muzzle_energy_mj);
// "Muzzle energy = ... megajoules = ... foot-tons \n\n", one decimal above 100, else three.
std::string format_muzzle_energy(float muzzle_energy_mj);

// The design dialogue: fills every field of the gun.
void enter_gun_data(common::Console& con, const UnitSet& units, GunDesign& gun);
// Runs the design dialogue until the user accepts the gun.
void run_gun_design(common::Console& con, const UnitSet& units, GunDesign& gun);

}  // namespace gun_ballistics
