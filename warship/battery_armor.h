#pragma once

#include <cstdint>
#include <ostream>

#include "common/console.h"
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

// Long tons before the mounting is allowed for: guns x thickness x calibre^1.2, in inches.
float battery_weight_basis(std::int16_t guns, float thickness_in, float caliber_in,
                           std::ostream& err);

// Guns per mount held to the cap (4 in turrets, 5 outside them).
float capped_guns_per_mount(float guns_per_mount, double cap);

// Lighter armour per gun where several guns share a mount: 1 - (guns per mount - 2) / 6.
float mount_taper(float guns_per_mount);

// The mounting factor shifted by the shares of the battery armour; the total must not be 0.
float armor_share_mount_factor(const ShipDesign& d);

void enter_battery_armor(common::Console& con, ShipDesign& d);

// Secondary guns outside turrets and the third battery, with the battery's basis already in its
// weight field.
void enter_secondary_shield_armor(common::Console& con, ShipDesign& d);
void enter_tertiary_shield_armor(common::Console& con, ShipDesign& d);

// The battery armour weights again from the stored thicknesses and flags, without prompts.
void recompute_battery_armor(common::Console& con, ShipDesign& d);
void recompute_secondary_shield_armor(ShipDesign& d);
void recompute_tertiary_shield_armor(ShipDesign& d);

void print_current_battery_armor(common::Console& con, const ShipDesign& d);

// Hull plus battery armour, printed when it reaches half a ton.
void compute_armor_total(common::Console& con, ShipDesign& d);

}  // namespace warship
