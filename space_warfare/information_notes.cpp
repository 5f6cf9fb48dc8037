#include "space_warfare/information_notes.h"

namespace space_warfare {

// The note pages come with their own texts later; until then every offer of them simply returns.

void print_general_user_notes(common::Console&) {}

void run_information_notes_menu(common::Console&) {}

void print_kinetic_missile_notes(common::Console&) {}

void print_coilgun_notes(common::Console&) {}

void print_beam_weapon_notes(common::Console&) {}

void print_nuclear_weapon_notes(common::Console&) {}

void print_armor_protection_notes(common::Console&) {}

void print_fire_control_notes(common::Console&) {}

}  // namespace space_warfare
