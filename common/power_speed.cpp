#include "common/power_speed.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace common {

float compute_power_at_speed(const HullForm& hull, double shaft_power_factor, PowerState state,
                             std::ostream& err) {
    double v = state.speed_kn;
    double wave_coefficient = hull.wave_coefficient;
    double wetted_surface = hull.wetted_surface;
    state.wave_power = to_float(wave_coefficient * checked_pow(v, 4.0, err));
    state.friction_power = to_float(wetted_surface * checked_pow(v, 1.83, err));
    double wave = state.wave_power;
    double friction = state.friction_power;
    state.power_hp = to_float((wave + friction) * v / 331.5 * shaft_power_factor);
    return state.power_hp;
}

namespace {

// Moves the running speed by one step; false when single precision no longer moves it.
bool step_speed(float& speed_kn, double step_kn) {
    double speed = speed_kn;
    float next = to_float(speed + step_kn);
    if (next == speed_kn) {
        return false;
    }
    speed_kn = next;
    return true;
}

}  // namespace

float find_speed_for_power(const HullForm& hull, const PowerSpeedConstants& constants,
                           float target_power_hp, PowerState state, std::ostream& err) {
    state.speed_kn = to_float(constants.start_speed_kn);
    float power = compute_power_at_speed(hull, constants.shaft_power_factor, state, err);
    if (power > target_power_hp) {
        while (power > target_power_hp && step_speed(state.speed_kn, -constants.speed_step_kn)) {
            power = compute_power_at_speed(hull, constants.shaft_power_factor, state, err);
        }
    } else if (hull.wave_coefficient == 0.0f && hull.wetted_surface == 0.0f && power == 0.0f &&
               power < target_power_hp) {
        // A hull that needs no power at any speed never meets the target: the search runs to
        // where single precision stops the speed, and only the stepping need be done.
        while (step_speed(state.speed_kn, constants.speed_step_kn)) {
        }
        compute_power_at_speed(hull, constants.shaft_power_factor, state, err);
    } else {
        while (power < target_power_hp && step_speed(state.speed_kn, constants.speed_step_kn)) {
            power = compute_power_at_speed(hull, constants.shaft_power_factor, state, err);
        }
    }
    return state.speed_kn;
}

}  // namespace common
