#pragma once

#include <cstdint>

namespace gun_ballistics {

// The gun and its shell, in model units whatever the build shows.
struct GunDesign {
    float caliber_in = 0.0f;
    // Kilograms in the metric build while the design dialogue runs, pounds from its pause on.
    float shell_weight_lb = 0.0f;
    float muzzle_velocity_ms = 0.0f;
    float barrel_length_calibers = 0.0f;
    bool length_given = false;
    float muzzle_energy_mj = 0.0f;
    float relative_muzzle_energy = 0.0f;
    float drag_area_factor = 0.0f;
    // Reciprocal of the shellform factor the user types.
    float form_drag_factor = 0.0f;
};

// One trajectory stepped in 0.1 s steps; distances per step are metres.
struct ShotState {
    float elevation_deg = 0.0f;
    // A magnitude; its sense is given by descending.
    float flight_angle = 0.0f;
    float velocity_ms = 0.0f;
    float step_dx = 0.0f;
    float step_dy = 0.0f;
    float altitude_m = 0.0f;
    float last_altitude_m = 0.0f;
    float range_m = 0.0f;
    // Held in 32 bits; a flight is cut off at max_flight_steps.
    std::int32_t step_count = 0;
    std::int16_t descending = 0;
    float deceleration_ms2 = 0.0f;
    bool interactive = false;
};

// The target of the penetration dialogue, reused by the gun report.
struct TargetArmor {
    float belt_inclination = 0.0f;
    float armor_quality = 0.0f;
    float penetration_cm = 0.0f;
};

// Everything the program keeps for a run.
struct GunProgramState {
    GunDesign gun;
    ShotState shot;
    TargetArmor target;
};

}  // namespace gun_ballistics
