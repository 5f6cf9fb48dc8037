#pragma once

#include "warship/ship_design.h"

namespace warship {

// A 10000-ton battleship of 1905 laid out by hand: 8 x 12-inch guns in four turrets, 12 x 6-inch
// and 10 x 3-inch guns outside turrets; its weight groups as an evaluation pass leaves them.
inline ShipDesign make_battleship() {
    ShipDesign d{};
    d.hull.length_ft = 500.0f;
    d.hull.beam_ft = 80.0f;
    d.hull.draught_ft = 26.0f;
    d.hull.normal_displacement = 10000.0f;
    d.hull.wetted_surface = 500.0f;
    d.tons_per_foot = 800.0f;
    d.chosen_freeboard_ft = -1.0f;
    d.year_laid_down = 1905;
    d.main_guns = 8;
    d.main_caliber_in = 12.0f;
    d.main_turrets = 4;
    d.main_broadside_lb = 6912.0f;
    d.secondary_broadside_lb = 1296.0f;
    d.third_broadside_lb = 135.0f;
    d.broadside_lb = 8343.0f;
    d.date_factor = 1.0f;
    d.mount_factor = 1.0f;
    d.above_water_tube_factor = 0.02f;
    d.submerged_tube_factor = 0.05f;
    d.main_belt_in = 9.0f;
    d.end_belt_in = 4.0f;
    d.belt_extent = 1.0f;
    d.main_belt_weight = 1200.0f;
    d.end_belt_weight = 300.0f;
    d.upper_belt_weight = 200.0f;
    d.deck_armor_weight = 800.0f;
    d.conning_tower_weight = 100.0f;
    d.battery_armor_weight = 1500.0f;
    d.armor_weight = 4100.0f;
    d.armament_weight = 1042.875f;
    d.machinery_basis = 2000.0f;
    d.machinery_weight = 1000.0f;
    d.fuel_ammo_stores = 1250.0f;
    d.fuel_weight = 354.75f;
    d.misc_weight = 100.0f;
    d.hull_weight = 2507.125f;
    d.max_speed_kn = 18.0f;
    d.power_hp = 18000.0f;
    d.wave_power = 6000.0f;
    d.friction_power = 8000.0f;
    return d;
}

// The same hull with a lighter armament in fewer turrets, a torpedo bulkhead, a wider beam and
// a heavier hull structure.
inline ShipDesign make_cruiser() {
    ShipDesign d = make_battleship();
    d.hull.beam_ft = 90.0f;
    d.hull.wetted_surface = 200.0f;
    d.hull_weight = 4500.0f;
    d.broadside_lb = 4000.0f;
    d.main_broadside_lb = 3456.0f;
    d.secondary_broadside_lb = 544.0f;
    d.third_broadside_lb = 0.0f;
    d.main_turrets = 2;
    d.secondary_turrets = 4;
    d.fuel_ammo_stores = 1000.0f;
    d.fuel_weight = 400.0f;
    d.misc_weight = 0.0f;
    d.machinery_weight = 800.0f;
    d.end_belt_in = 9.0f;
    d.belt_extent = 0.7f;
    d.bulkhead_in = 1.5f;
    d.battery_armor_weight = 800.0f;
    d.armor_weight = 3000.0f;
    d.armament_weight = 500.0f;
    d.wave_power = 3000.0f;
    d.friction_power = 9000.0f;
    return d;
}

}  // namespace warship
