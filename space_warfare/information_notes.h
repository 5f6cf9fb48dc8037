#pragma once

#include "common/console.h"

namespace space_warfare {

// The calculator's explanatory note pages and the menu that chooses among them. Each prints its
// pages, waiting for a key after each one, and returns.
void print_general_user_notes(common::Console& con);
void run_information_notes_menu(common::Console& con);
void print_kinetic_weapon_notes(common::Console& con);
// The missile and coilgun notes first offer the general notes on kinetic weapons.
void print_kinetic_missile_notes(common::Console& con);
void print_coilgun_notes(common::Console& con);
void print_beam_weapon_notes(common::Console& con);
void print_nuclear_weapon_notes(common::Console& con);
void print_armor_protection_notes(common::Console& con);
void print_fire_control_notes(common::Console& con);

}  // namespace space_warfare
