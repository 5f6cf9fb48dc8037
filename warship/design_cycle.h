#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The broadside and battery armour as their own steps left them, before the date and freeboard
// adjustments of a pass scale them; put back before each pass so that no pass adjusts twice.
struct UnadjustedWeights {
    float broadside_lb = 0;
    float battery_armor_weight = 0;
};

// The questions and entry steps of a design that is not read from a file.
void enter_new_design(common::Console& con, ShipDesign& d);

// The four revision questions (dimensions, date, armament or armour, miscellaneous weights).
void run_revision_menu(common::Console& con, ShipDesign& d, UnadjustedWeights& unadjusted);

// One design from its name to the 'x' at the end-of-pass question.
void run_design_cycle(common::Console& con, ShipDesign& d);

}  // namespace warship
