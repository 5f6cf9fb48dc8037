#pragma once

#include <ostream>

#include "common/console.h"
#include "gun_ballistics/gun_records.h"
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

// Armour thickness in centimetres that a shell penetrates: velocity in m/s, obliquity in radians
// from the plate's normal, shell weight in pounds, caliber in inches, and the armour's quality as
// the relative velocity it takes to penetrate.
float armor_penetration_model(double velocity_ms, double obliquity, double shell_weight_lb,
                              double caliber_in, double armor_quality, std::ostream& err);

// The same against the target's armour quality, leaving the result in penetration_cm.
float compute_penetration(TargetArmor& target, double velocity_ms, double obliquity,
                          double shell_weight_lb, double caliber_in, std::ostream& err);

// Deck plates are struck at the complement of the angle of fall.
double deck_obliquity(float flight_angle);

// After an interactive shot: the belt question, the armour quality, and the belt and deck
// penetration of the shot just fired.
void run_penetration_dialogue(common::Console& con, const UnitSet& units, GunProgramState& state);

}  // namespace gun_ballistics
