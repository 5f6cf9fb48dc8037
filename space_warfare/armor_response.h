#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// Every working value of one run of the armour generator: the threat reduced to an equivalent
// impactor, then what it does to the armour.
struct ImpactorState {
    float mass_kg;       // after a fireball: the mass on one cm² of its surface
    float radius_cm;     // 1.0 after a fireball
    float velocity_kms;  // normal to the main armour once the plate step is done
    float energy_j;
    float impact_angle_rad;  // from the armour surface; 1.57 for beams and bursts
    float heating_temperature_k;
    float adjusted_temperature_k;
    float ablated_mass_kg;
    std::uint8_t nuclear_burst;
    std::uint8_t beam_weapon;
    float bursting_plate_thickness;  // cm; 0 = no plate
    float plate_mass_kg;
    float initial_mass_kg;
    float initial_velocity_kms;
    float expansion_velocity_kms;
    float void_depth;               // m
    float fireball_radius;          // cm
    float equivalent_armor_radius;  // cm of 1-cm armour that would stop the impactor
    float armor_thickness_cm;
    float plug_radius;  // cm
    float deceleration_time_s;
    float deceleration_gees;
    float impact_force_lb;
    float driven_armor_mass_kg;
    float stoving_velocity_ms;
    float holding_strength_lb;
    float stoving_limit;  // cm
    float stoving_depth_cm;
    float bracing_cm;
};

// Stops the run with a caution naming the impact angle when its sine is zero or negative (an angle
// above 180 degrees, say): the plate crossed, the beam's footprint and the velocity normal to the
// armour all take a path that meets the armour's face.
void stop_unless_positive_impact_sine(double sine);

// The bursting plate question and, with a plate, the collision and the fireball that crosses the
// void; without one, the impactor's velocity normal to the armour.
void enter_bursting_plate(common::Console& con, ImpactorState& s);

// Thickness, plug, heating, deceleration and force, stoving behind a fireball or burst, and the
// final heat check.
void compute_armor_response(common::Console& con, ImpactorState& s);

}  // namespace space_warfare
