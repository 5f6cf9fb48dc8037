#pragma once

#include <cstdint>
#include <string>

#include "common/hull_form.h"

namespace warship {

// The four gun batteries of a design, in the order they are entered.
enum class Battery { main, secondary, third, light };

// How the guns are mounted; each flag clear unless its step sets it.
struct MountingFlags {
    // Set by the armament dialogue.
    bool main_open_barbettes = false;
    bool superfiring_aft_only = false;
    bool aft_turrets_separated = false;
    bool main_guns_grouped = false;
    bool raised_casemate = false;
    bool secondary_open_barbettes = false;
    // Set by the battery armour dialogue.
    bool armored_gunboat = false;
    bool main_shields_only = false;
    bool secondary_shields_only = false;
    bool secondary_main_deck = false;
    bool third_shields_only = false;
    bool qf_main_deck = false;
};

// Verdicts of the assessment and the report choice.
struct DesignFlags {
    bool remarks_present = false;
    bool cannot_carry_guns = false;
    bool sinks_from_armor = false;
    bool hull_fails_loads = false;
    bool hull_strained = false;
    bool low_stability = false;
    bool capsizes = false;
    bool unseaworthy = false;
    bool end_on_fire_only = false;
    // The saved report carries the estimated cost.
    bool include_cost = false;
};

// The design in hand, in model units: feet, inches, long tons, pounds, horsepower, knots and
// nautical miles. Created once per run and never cleared as a whole.
struct ShipDesign {
    std::string ship_name;

    common::HullForm hull;
    // Long tons per foot of immersion.
    float tons_per_foot = 0;

    float freeboard_ft = 0;
    // -1.0 when no freeboard has been chosen.
    float chosen_freeboard_ft = 0;
    float estimated_freeboard_ft = 0;

    std::int16_t year_laid_down = 0;
    bool turbine = false;
    bool oil_fired = false;
    float cruise_speed_kn = 0;

    float max_speed_kn = 0;
    float power_hp = 0;
    float wave_power = 0;
    float friction_power = 0;
    float target_power_hp = 0;
    float machinery_basis = 0;
    float displacement_factor = 0;

    // A multiple of 100.
    std::int32_t cruising_radius_nm = 0;

    // What the last pass or the ship data file held; "none" is 0.0 for the power and -1 for the
    // others.
    float previous_power_kw = 0;
    float previous_speed_kn = 0;
    float previous_cruise_kn = 0;
    std::int32_t previous_radius_nm = 0;

    std::int16_t main_guns = 0;
    float main_caliber_in = 0;
    std::int16_t main_turrets = 0;
    std::int16_t superfiring_turrets = 0;
    float main_guns_per_mount = 0;
    float main_broadside_lb = 0;
    std::int16_t secondary_guns = 0;
    float secondary_caliber_in = 0;
    std::int16_t secondary_turrets = 0;
    float secondary_guns_per_mount = 0;
    float secondary_broadside_lb = 0;
    std::int16_t third_guns = 0;
    float third_caliber_in = 0;
    float third_broadside_lb = 0;
    std::int16_t light_guns = 0;
    float light_caliber_in = 0;
    float light_broadside_lb = 0;
    float broadside_lb = 0;
    float date_factor = 0;
    float mount_factor = 0;
    float mount_factor_base = 0;
    std::int16_t torpedo_tubes = 0;
    std::int16_t submerged_tubes = 0;
    float torpedo_diameter_in = 0;
    float above_water_tube_factor = 0;
    float submerged_tube_factor = 0;
    MountingFlags mounting;

    float main_belt_in = 0;
    float end_belt_in = 0;
    float upper_belt_in = 0;
    float belt_extent = 0;
    float bulkhead_in = 0;
    float deck_in = 0;
    float conning_tower_in = 0;
    bool no_belt = false;
    float main_belt_weight = 0;
    float end_belt_weight = 0;
    float upper_belt_weight = 0;
    float bulkhead_weight = 0;
    float deck_armor_weight = 0;
    float conning_tower_weight = 0;
    float hull_armor_weight = 0;

    float main_armor_in = 0;
    float secondary_armor_in = 0;
    float third_armor_in = 0;
    float light_armor_in = 0;
    float main_armor_weight = 0;
    float secondary_armor_weight = 0;
    float third_armor_weight = 0;
    float light_armor_weight = 0;
    float battery_armor_weight = 0;
    // Hull and battery armour together.
    float armor_weight = 0;

    float armament_weight = 0;
    float machinery_weight = 0;
    float fuel_ammo_stores = 0;
    float fuel_weight = 0;
    float hull_weight = 0;
    float standard_displacement = 0;
    float misc_weight = 0;

    float magazine_volume_ratio = 0;
    float accommodation_ratio = 0;
    float structure_weight_psf = 0;
    float cross_strength = 0;
    float longitudinal_strength = 0;
    float composite_strength = 0;
    float stability = 0;
    float seaboat_quality = 0;
    float steadiness_pct = 0;
    float metacentric_height_ft = 0;
    float recoil_rocking = 0;
    float shellfire_to_sink_lb = 0;
    float torpedo_hits_to_sink = 0;
    DesignFlags flags;

    // The ship data file named last; the file itself is open only inside the step that reads or
    // writes it.
    std::string report_path;
};

}  // namespace warship
