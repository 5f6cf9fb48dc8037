#pragma once

#include "common/console.h"
#include "gun_ballistics/gun_records.h"
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

// The banner: program name, the build's title line and the credit lines.
void print_gun_banner(common::Console& con, const UnitSet& units);

// After a choice to leave the gun: quit, adjust the shellform factor only, or design a new gun.
// Returns true when the user quits.
bool change_gun(common::Console& con, const UnitSet& units, GunDesign& gun);

// The whole program for one build; returns the exit status.
int run_gun_ballistics_program(common::Console& con, const UnitSet& units);

}  // namespace gun_ballistics
