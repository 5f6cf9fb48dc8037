#pragma once

#include <ostream>

#include "common/hull_form.h"

namespace common {

// What tells one program's member of the power model and speed search from another's.
struct PowerSpeedConstants {
    // Multiplies the effective power (1.0 gives the power at the hull).
    double shaft_power_factor;
    // First speed the search tries, knots.
    double start_speed_kn;
    // Step of the search, knots.
    double speed_step_kn;
};

// The fields of the caller's own record that the power model reads and writes: the running speed
// (knots) and the results of the last power evaluation.
struct PowerState {
    float& speed_kn;
    float& wave_power;
    float& friction_power;
    float& power_hp;
};

// Horsepower needed at the running speed; the hull's wetted surface is taken in hundreds of
// square feet. Stores the wave and friction terms and the power, and returns the power.
float compute_power_at_speed(const HullForm& hull, double shaft_power_factor, PowerState state,
                             std::ostream& err);

// Steps the running speed from the start speed, down while the power exceeds the target or up
// while it falls short of it, and returns the first speed on that grid that meets the target.
// The power fields are left at that speed. The search also ends where a step no longer moves the
// single-precision speed, so no hull and no target can keep it going.
float find_speed_for_power(const HullForm& hull, const PowerSpeedConstants& constants,
                           float target_power_hp, PowerState state, std::ostream& err);

}  // namespace common
