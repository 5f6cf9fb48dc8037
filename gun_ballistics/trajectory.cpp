/*
 * Flies a shell in steps of 0.1 s and prints its trace and results. A step applies gravity to the
 * vertical distance, takes drag off the speed, and then moves the shell by the mean of its
 * starting and ending distances. All progress lives in ShotState, which fire_shot resets before
 * looping over the steps until the altitude is 0 or the step limit is reached. The direction of
 * vertical motion is kept in the descending flag, apart from the size of the angle. An interactive
 * shot ends in the penetration dialogue, which reads the landing values left in that state.
 */
#include "gun_ballistics/trajectory.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "gun_ballistics/penetration.h"

namespace gun_ballistics {

using common::to_float;

void print_trace_line(common::Console& con, const UnitSet& units, const ShotState& shot) {
    con.print(" ");
    con.printf("%5.1f sec: ", shot.step_count / 10.0);
    con.printf("%4.1f gees;   ", static_cast<double>(shot.deceleration_ms2) / 9.8);
    con.printf(units.trace_speed_format,
               static_cast<double>(shot.velocity_ms) * units.velocity_shown_per_ms);
    double angle_deg = static_cast<double>(shot.flight_angle) * 57.3;
    // The stored angle does not tell falling from rising, so the sign shown comes from the flag.
    con.printf("%5.1f deg;   ", shot.descending ? -angle_deg : angle_deg);
    double altitude = static_cast<double>(shot.altitude_m) * units.trace_altitude_per_m;
    if (altitude >= units.trace_altitude_threshold) {
        con.printf(units.trace_altitude_format, altitude / units.trace_altitude_divisor);
    } else {
        con.print(units.trace_zero_altitude);
    }
    double range = static_cast<double>(shot.range_m) * units.range_shown_per_m;
    // The range is shown in rounded hundreds: 50.0000033 yards is just over half a hundred and
    // shows as 100. At 50 or less the zero text is printed instead.
    if (range > 50.0) {
        con.printf(units.trace_range_format, range / 100.0);
    } else {
        con.print(units.trace_zero_range);
    }
}

namespace {

void print_shot_results(common::Console& con, const UnitSet& units, const ShotState& shot) {
    con.print("\n\n");
    print_range_line(con, units, shot);
    con.printf("     Flight time     = %6.1f  seconds \n", shot.step_count / 10.0);
    con.printf(units.impact_velocity_format,
               static_cast<double>(shot.velocity_ms) * units.velocity_shown_per_ms);
    con.printf("     Angle of fall   = %7.2f degrees \n\n\n",
               static_cast<double>(shot.flight_angle) * 57.3);
}

}  // namespace

void step_trajectory(common::Console& con, const UnitSet& units, const GunDesign& gun,
                     ShotState& shot) {
    shot.step_count += 1;

    double start_step = static_cast<double>(shot.velocity_ms) / 10.0;
    // The starting distances are kept apart because step_dx and step_dy are overwritten below,
    // while the means for altitude and range need both ends of the step.
    const float dx0 = to_float(start_step * std::cos(static_cast<double>(shot.flight_angle)));
    const float dy0 = to_float(start_step * std::sin(static_cast<double>(shot.flight_angle)));
    shot.step_dx = dx0;
    shot.step_dy = dy0;

    // Gravity: 9.8 m/s^2 over 0.1 s squared.
    shot.step_dy = to_float(shot.descending ? static_cast<double>(dy0) + 0.098
                                            : static_cast<double>(dy0) - 0.098);
    // Crossing zero is the top of the path. A rise of 0.03 m becomes -0.068, so the flag is set
    // and the size 0.068 kept; later steps add 0.098 to it. The flag is not cleared here but by
    // fire_shot.
    if (shot.step_dy <= 0.0f) {
        shot.descending = 1;
        shot.step_dy = std::fabs(shot.step_dy);
    }
    double dx = dx0;
    double dy = shot.step_dy;
    // The distances cover 0.1 s, so ten times their length is the speed in m/s.
    shot.velocity_ms = to_float(10.0 * std::sqrt(dx * dx + dy * dy));

    // Drag on the square of the speed, in air thinning with a 12000 m scale height.
    double v = shot.velocity_ms;
    float q = to_float(v * v / 2.0);
    float d = to_float(static_cast<double>(q) * static_cast<double>(0.2752809f) / 10.75);
    // The altitude is still that of the step's start. At 12000 m the divisor is 2.718, leaving
    // about 37% of the drag at the gun's level.
    double thinning = std::pow(2.718, static_cast<double>(shot.altitude_m) / 12000.0);
    d = to_float(static_cast<double>(d) * (1.0 / thinning));
    d = to_float(static_cast<double>(d) * static_cast<double>(gun.drag_area_factor));
    d = to_float(static_cast<double>(d) * static_cast<double>(gun.form_drag_factor));
    // Drag over weight is the deceleration in gees, and 9.8 turns it into m/s^2; the trace line
    // divides it out again. The weight must not be zero.
    shot.deceleration_ms2 =
        to_float(static_cast<double>(d) / static_cast<double>(gun.shell_weight_lb) * 9.8);
    shot.velocity_ms = to_float(static_cast<double>(shot.velocity_ms) -
                                static_cast<double>(shot.deceleration_ms2) / 10.0);

    // A shell with no horizontal motion flies straight up or down: the arc tangent's limit.
    shot.flight_angle =
        dx0 != 0.0f ? to_float(std::atan(dy / dx)) : to_float(dy > 0.0 ? 1.5707963267948966 : 0.0);
    // Drag acts along the path and does not turn it, so the angle comes from the distances before
    // drag and the end distances are rebuilt from the reduced speed.
    double end_step = static_cast<double>(shot.velocity_ms) / 10.0;
    shot.step_dx = to_float(end_step * std::cos(static_cast<double>(shot.flight_angle)));
    shot.step_dy = to_float(end_step * std::sin(static_cast<double>(shot.flight_angle)));

    double mean_dy = (static_cast<double>(dy0) + static_cast<double>(shot.step_dy)) / 2.0;
    shot.altitude_m = to_float(shot.descending ? static_cast<double>(shot.altitude_m) - mean_dy
                                               : static_cast<double>(shot.altitude_m) + mean_dy);

    if (shot.altitude_m > 0.0f) {
        // Remembers the last height above the gun, which the landing step needs to find where the
        // path crosses zero.
        shot.last_altitude_m = shot.altitude_m;
        shot.range_m = to_float(static_cast<double>(shot.range_m) +
                                (static_cast<double>(dx0) + shot.step_dx) / 2.0);
    } else {
        // Only the part of the step above the gun's altitude counts; a step that starts and
        // ends at the gun's altitude counts nothing.
        double above = shot.last_altitude_m;
        double total = above + std::fabs(static_cast<double>(shot.altitude_m));
        // From 3 m above to 1 m below, f is 3 / 4 and three quarters of the mean horizontal
        // distance count. Ending exactly at 0 after a positive altitude gives 1, the whole step.
        const float f = total > 0.0 ? to_float(above / total) : 0.0f;
        shot.step_dx =
            to_float(static_cast<double>(f) * (static_cast<double>(dx0) + shot.step_dx) / 2.0);
        shot.range_m = to_float(static_cast<double>(shot.range_m) + shot.step_dx);
        // An altitude of exactly 0 marks the landing: it ends the loop in fire_shot, forces the
        // last trace line and makes is_flight_cut_off false.
        shot.altitude_m = 0.0f;
    }

    if (shot.interactive && (shot.step_count % 50 == 0 || shot.altitude_m == 0.0f)) {
        print_trace_line(con, units, shot);
    }
}

// Meaningful only once fire_shot's loop has ended, as a shell still in flight has a positive
// altitude too.
bool is_flight_cut_off(const ShotState& shot) {
    return shot.altitude_m > 0.0f;
}

void fire_shot(common::Console& con, const UnitSet& units, GunProgramState& state) {
    ShotState& shot = state.shot;
    // The same state serves shot after shot, so leftovers must go: a descending flag still set
    // would send the next shell down from its first step. The elevation and the interactive flag
    // are kept as inputs.
    shot.step_count = 0;
    shot.range_m = 0.0f;
    shot.altitude_m = 0.0f;
    shot.last_altitude_m = 0.0f;
    shot.descending = 0;
    shot.velocity_ms = state.gun.muzzle_velocity_ms;

    if (shot.interactive) {
        con.print("\n\n\n\n");
        common::prompt_real(con, "Enter elevation (deg): ", shot.elevation_deg);
        con.print("\n");
    }
    // Must follow the prompt, which may have just changed the elevation.
    shot.flight_angle = to_float(static_cast<double>(shot.elevation_deg) / 57.3);
    if (shot.interactive) {
        con.print("    Time    Deceleration   Velocity    ");
        con.print("Flight Angle    Altitude     Range \n\n");
    }

    // The altitude starts at 0, so the test has to come after the first step, or no shot would
    // leave the gun.
    do {
        step_trajectory(con, units, state.gun, shot);
    } while (shot.altitude_m > 0.0f && shot.step_count < max_flight_steps);

    if (!shot.interactive) {
        return;
    }
    // A flight cut off still gets its results printed, with the values of its last step in the
    // air.
    if (is_flight_cut_off(shot)) {
        con.print("     CAUTION: Flight exceeds 3276.7 seconds; shot ended in the air \n");
    }
    print_shot_results(con, units, shot);
    run_penetration_dialogue(con, units, state);
}

// Printed twice for an interactive shot: with its results and again above the penetration figures.
void print_range_line(common::Console& con, const UnitSet& units, const ShotState& shot) {
    double range = static_cast<double>(shot.range_m) * units.range_shown_per_m;
    con.print("          ");
    if (range > 50.0) {
        con.printf("At %4.2f degrees elevation = ", static_cast<double>(shot.elevation_deg));
        con.printf(units.range_line_format, range / 100.0);
    } else {
        con.printf(units.zero_range_line_format, static_cast<double>(shot.elevation_deg));
    }
}

}  // namespace gun_ballistics
