#pragma once

#include <cstdint>
#include <ostream>

#include "common/console.h"
#include "common/report_file.h"
#include "warship/ship_design.h"

namespace warship {

// Asks for the file name and writes the whole design report, ending with the parameter block
// that lets the file be read back as a design.
void write_design_report(common::Console& con, ShipDesign& d);

// The heading, ship type, batteries, broadside, torpedoes, armour, speed, radius and complement.
void write_design_particulars(const ShipDesign& d, common::TextReportFile& file, std::ostream& err);

// Kilowatts of the installed power, older machinery counted heavier before 1890.
double compute_power_kw(float power_hp, std::int16_t year_laid_down);

}  // namespace warship
