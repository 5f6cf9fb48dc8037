#pragma once

#include <cstdint>
#include <string>

#include "common/console.h"

namespace space_warfare {

// The calculator's own figure format: fixed decimals below 1000, whole numbers with thousands
// separators above, millions to the thousand, and a short scientific form at both ends.
// integer_width 0 prints no filling blanks; decimals runs from 0 to 3.
std::string formatted_number(double value, std::int16_t integer_width, std::int16_t decimals);
void print_formatted_number(common::Console& con, double value, std::int16_t integer_width,
                            std::int16_t decimals);

// A time span in seconds as days, hours, minutes or seconds, without a line end.
std::string duration_text(double seconds);
void print_duration(common::Console& con, double seconds);

// The TNT line that follows a printed energy in joules, line end included.
std::string tnt_equivalent_line(double energy_j);
void print_tnt_equivalent(common::Console& con, double energy_j);

// The shock temperature (in millions of degrees above a million) after its label, then the
// kinetic energy in megajoules with its TNT line: the closing figures of the kinetic weapons.
void print_impact_heat_and_energy(common::Console& con, const char* temperature_label,
                                  float impact_temperature_k, float kinetic_energy_j);

}  // namespace space_warfare
