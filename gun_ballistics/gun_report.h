#pragma once

#include "common/console.h"
#include "common/report_file.h"
#include "gun_ballistics/gun_records.h"
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

// The highest whole number of steps at or below the penetration, in centimetres.
float find_belt_threshold(float penetration_cm, double step_cm);

// Writes the gun's data, its range table, the penetration at the muzzle, the armour table of the
// elevation sweep and the maximum range into an open file; a dot on the screen for every sweep
// shot. Fires its shots silently through the shot state.
void write_gun_report_body(common::Console& con, const UnitSet& units, GunProgramState& state,
                           const std::string& gun_designation, common::TextReportFile& file);

// Asks the file name and the gun's designation and writes the gun report. The caller sets the
// shot state's interactive flag false.
void write_gun_report(common::Console& con, const UnitSet& units, GunProgramState& state);

}  // namespace gun_ballistics
