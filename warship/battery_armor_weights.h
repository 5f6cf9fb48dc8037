#pragma once

#include <cstdint>
#include <ostream>

#include "warship/ship_design.h"

namespace warship {

// Weight left of armour that is only a gun shield.
constexpr double shield_factor = 0.25;

// Greatest shield thicknesses in inches: main guns outside turrets, secondary guns outside
// turrets from 1920, AA guns from 1914, light guns.
constexpr double main_shield_cap_in = 3.0;
constexpr double secondary_shield_cap_in = 2.0;
constexpr double aa_shield_cap_in = 1.0;
constexpr float light_shield_cap_in = 2.0f;

// Guns per mount allowed for in turrets.
constexpr double turret_guns_per_mount_cap = 4.0;

bool laid_down_between(const ShipDesign& d, int first_year, int last_year);

// Long tons before the mounting is allowed for: guns x thickness x calibre^1.2, in inches.
float battery_weight_basis(std::int16_t guns, float thickness_in, float caliber_in,
                           std::ostream& err);

// Guns per mount held to the cap (4 in turrets, 5 outside them).
float capped_guns_per_mount(float guns_per_mount, double cap);

// Lighter armour per gun where several guns share a mount: 1 - (guns per mount - 2) / 6.
float mount_taper(float guns_per_mount);

// The mounting factor shifted by the shares of the battery armour; the total must not be 0.
float armor_share_mount_factor(const ShipDesign& d);

// A turretless main battery from 1880 thicker than a shield: an armoured gunboat, or cut down to
// shields.
bool main_battery_needs_gunboat_answer(const ShipDesign& d);

// Light guns have shields only.
float light_battery_armor_weight(const ShipDesign& d, std::ostream& err);

// Each battery's weight from the basis already in its weight field, the mounting answers taken
// from the stored flags; caps the guns per mount and over-thick shields.
void weigh_main_battery(ShipDesign& d);
void weigh_turreted_secondaries(ShipDesign& d);
void recompute_secondary_shield_armor(ShipDesign& d);
void recompute_tertiary_shield_armor(ShipDesign& d);

}  // namespace warship
