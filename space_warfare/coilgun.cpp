/*
 * Models a coilgun that feeds its projectile constant power through a barrel of one-millimetre
 * rings. A dialogue fills a fresh CoilgunValues from the user's answers, steps it ring by ring
 * while printing a trace, then derives rate of fire, acceleration, heat and energy from the state
 * the last ring left. The three steps must run in that order, since each reads what the one before
 * stored. The generator frame supplies the opening, the notes offer and the repeat question, and a
 * figure that cannot be computed abandons the dialogue with FigureNotComputable.
 */
#include "space_warfare/coilgun.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"

namespace space_warfare {

namespace {

// The ring model's units: GW, g, µs, km/s and kJ (1 km/s for 1 µs is one 1 mm ring, 1 GW for
// 1 µs is 1 kJ, and half of 1 g at 1 km/s squared is 1 kJ).
struct CoilgunValues {
    bool pulsed_mode;
    float gun_power_gw;
    // Interval between pulses as a multiple of the pulse duration; continuous mode stores 1, so
    // the rate of fire needs no separate formula.
    float pulse_ratio;
    float projectile_mass_g;
    float barrel_length_m;
    std::int32_t ring_count;
    std::int32_t ring_number;
    float ring_interval;
    float elapsed_time_us;
    float ring_energy_kj;
    float kinetic_energy_kj;
    float velocity_kms;
    // In km/s per µs, which is 10^9 m/s² or about 102 million g.
    float ring_acceleration;
    // Taken from ring 1 and not updated afterwards: at constant power the push weakens as the
    // speed rises.
    float peak_acceleration;
    float rate_of_fire;
    float kinetic_energy_j;
    float impact_temperature_k;
};

// Zero power and zero mass are replaced by 1 because both end up as divisors. Negative values pass
// through and are stopped in step_rings; a zero pulse ratio is stopped only when the results are
// printed.
void enter_coilgun(common::Console& con, CoilgunValues& v) {
    if (common::is_yes_key(common::choice_prompt(
            con, "For continuous mode, type 'y' (any other for pulsed mode): "))) {
        con.print("\n\n");
        v.pulsed_mode = false;
        v.pulse_ratio = 1.0f;
        common::prompt_real(con, "Enter gun effective power (gigawatts): ", v.gun_power_gw);
        con.print("\n\n");
    } else {
        con.print("\n\n");
        v.pulsed_mode = true;
        con.print("     NOTE: A pulse power of 8.9 gigawatts, pulse \n");
        con.print("     ratio of 750, projectile mass of 1225000 grams, \n");
        con.print("     and gun length of 20.32 meters, approximates \n");
        con.print("     the American 16\"/50 (Iowa class) naval gun. \n\n");
        common::prompt_real(con, "Enter gun effective pulse power (gigawatts): ", v.gun_power_gw);
        con.print("\n\n");
        common::prompt_real(con,
                            "Enter pulse ratio \n"
                            "     (interval between pulses, as \n"
                            "     multiple of pulse duration): ",
                            v.pulse_ratio);
        con.print("\n\n");
    }
    if (v.gun_power_gw == 0.0f) {
        con.print("CAUTION: Zero power would crash program; ");
        con.print("power set to 1 gigawatt \n\n\n");
        v.gun_power_gw = 1.0f;
    }
    common::prompt_real(con, "Enter projectile mass (grams): ", v.projectile_mass_g);
    con.print("\n\n");
    if (v.projectile_mass_g == 0.0f) {
        con.print("CAUTION: Zero mass would crash program; ");
        con.print("mass set to 1 gram \n\n\n");
        v.projectile_mass_g = 1.0f;
    }
    common::prompt_real(con,
                        "Enter length of coilgun 'barrel' (meters) \n"
                        "     (for long guns, the program may run \n"
                        "     for a number of seconds to generate result): ",
                        v.barrel_length_m);
    v.ring_count = compute_ring_count(v.barrel_length_m);
    con.print("\n\n");
}

// The widths are minimums, so long runs widen the columns instead of losing digits. The ring
// number is cast because %li requires a long.
void print_ring_trace(common::Console& con, const CoilgunValues& v) {
    con.printf("Ring %6li: time %5.2f|", static_cast<long>(v.ring_number),
               static_cast<double>(v.elapsed_time_us));
    con.printf("int %6.3f|kin %9.2f|", static_cast<double>(v.ring_interval),
               static_cast<double>(v.kinetic_energy_kj));
    con.printf("acc %5.2f|vel %9.2f \n", static_cast<double>(v.ring_acceleration),
               static_cast<double>(v.velocity_kms));
}

// At constant power the projectile takes each ring in the time its velocity gives it.
void step_rings(common::Console& con, CoilgunValues& v) {
    const double power = v.gun_power_gw;
    const double mass = v.projectile_mass_g;
    // A negative power or mass gives 0 under the power function's domain rule.
    const double mass_root = common::checked_pow(mass, 0.33, con.err());
    const double power_root = common::checked_pow(power, 0.33, con.err());

    v.ring_number = 1;
    // Starting from rest has no earlier speed to divide by, so ring 1 uses a closed form: time is
    // about the cube root of mass over power, and speed is the square root of 2 over that time.
    // For 1 g at 1 GW this gives 1 µs, 1.41 km/s and 1 kJ. Both divisions come before the first
    // trace line, so a negative input stops the run with no ring printed.
    v.ring_interval = common::to_float(divide_or_stop(mass_root, power_root, "Negative gun power"));
    v.elapsed_time_us = v.ring_interval;
    v.velocity_kms = common::to_float(
        divide_or_stop(std::sqrt(2.0), mass_root, "Negative projectile mass") * power_root);
    v.ring_energy_kj = common::to_float(power * static_cast<double>(v.ring_interval));
    v.kinetic_energy_kj = v.ring_energy_kj;
    v.ring_acceleration =
        common::to_float(divide_or_stop(v.velocity_kms, v.ring_interval, "Zero ring time"));
    v.peak_acceleration = v.ring_acceleration;
    print_ring_trace(con, v);

    // Ring 1 is already done, so a count below 2, even a negative one, skips the loop and still
    // leaves usable results.
    for (std::int32_t ring = 2; ring <= v.ring_count; ++ring) {
        v.ring_number = ring;
        // One millimetre at the speed reached in the previous ring: after 1.41 km/s the second
        // ring takes 0.707 µs, and at 1 GW it adds 0.707 kJ.
        v.ring_interval =
            common::to_float(divide_or_stop(1.0, v.velocity_kms, "Zero projectile velocity"));
        v.elapsed_time_us = common::to_float(static_cast<double>(v.elapsed_time_us) +
                                             static_cast<double>(v.ring_interval));
        v.ring_energy_kj = common::to_float(power * static_cast<double>(v.ring_interval));
        v.kinetic_energy_kj = common::to_float(static_cast<double>(v.kinetic_energy_kj) +
                                               static_cast<double>(v.ring_energy_kj));
        // Speed is recovered from the summed energy: 1.707 kJ in 1 g gives the root of 3.414, or
        // 1.85 km/s. It stays in a local until the acceleration has been taken from the old speed.
        const float new_velocity = common::to_float(
            common::checked_sqrt(static_cast<double>(v.kinetic_energy_kj) * 2.0 / mass, con.err()));
        v.ring_acceleration = common::to_float(divide_or_stop(
            static_cast<double>(new_velocity) - v.velocity_kms, v.ring_interval, "Zero ring time"));
        v.velocity_kms = new_velocity;
        print_ring_trace(con, v);
        // With a saturated ring count the loop condition would hold for every ring, and the next
        // increment would overflow a signed integer.
        if (ring == INT32_MAX) {
            break;
        }
    }
    con.print("\n");
    common::pause_for_key(con, "Type any key to continue: ");
    con.print("\n\n\n");
}

void print_coilgun_results(common::Console& con, CoilgunValues& v) {
    const double power = v.gun_power_gw;
    con.print("     For gun of output power = ");
    con.printf("%8.2f gigawatts \n", power);
    if (v.pulsed_mode) {
        // Divided before its label is printed, so that a zero ratio puts the caution on a line of
        // its own.
        const double averaged = divide_or_stop(power, v.pulse_ratio, "Zero pulse ratio");
        con.print("     Pulse-averaged power    = ");
        con.printf("%9.3f gigawatts \n", averaged);
    }
    con.print("\n");
    con.printf("     Gun length = %4.2f meters \n", static_cast<double>(v.barrel_length_m));
    con.print("     Projectile mass = ");
    print_formatted_number(con, v.projectile_mass_g, 0, v.projectile_mass_g < 10.0f ? 3 : 1);
    con.print(" grams \n\n");

    // One shot takes the barrel time multiplied by the pulse ratio: 39,989 µs * 750 is about 30 s,
    // or 2.0 rounds per minute. Continuous mode stays with rounds per second even below 1.
    v.rate_of_fire = common::to_float(divide_or_stop(
        1000000.0, static_cast<double>(v.elapsed_time_us) * static_cast<double>(v.pulse_ratio),
        "Zero pulse ratio"));
    con.print("     Rate of fire, ");
    if (v.pulsed_mode && v.rate_of_fire < 1.0f) {
        con.printf("%3.1f rounds per minute \n\n", static_cast<double>(v.rate_of_fire) * 60.0);
    } else {
        print_formatted_number(con, v.rate_of_fire, 0, 2);
        con.print(" rounds per second \n\n");
    }

    const double velocity = v.velocity_kms;
    // Final speed over total time, times 102 for millions of g: 1.85 km/s in 1.71 µs gives about
    // 110.4.
    const double average_acceleration =
        divide_or_stop(velocity, v.elapsed_time_us, "Zero acceleration time") * 102.0;
    con.print("     Maximum acceleration = ");
    print_formatted_number(con, static_cast<double>(v.peak_acceleration) * 102.0, 0, 3);
    con.print(" million g \n");
    con.print("     Average              = ");
    print_formatted_number(con, average_acceleration, 0, 3);
    con.print(" million g \n\n");
    con.print("     Acceleration time = ");
    print_formatted_number(con, v.elapsed_time_us, 0, 1);
    con.print(" microseconds \n");
    con.print("     Projectile velocity = ");
    print_formatted_number(con, velocity, 0, 2);
    con.print(" km/sec ");
    if (v.velocity_kms < 1.5f) {
        con.printf("(= %1.0f ft/sec) ", velocity * 3280.0);
    }
    con.print("\n\n");

    // Grams become kg and km/s become m/s, so the result is in joules, unlike the kJ total kept
    // during stepping.
    v.kinetic_energy_j = common::to_float(static_cast<double>(v.projectile_mass_g) / 1000.0 *
                                          (velocity * 1000.0) * (velocity * 1000.0) / 2.0);
    v.impact_temperature_k = common::to_float(60.25 * velocity * velocity);
    print_impact_heat_and_energy(con, "     Impact shock temperature, about ",
                                 v.impact_temperature_k, v.kinetic_energy_j);
}

void run_coilgun_dialogue(common::Console& con) {
    CoilgunValues v{};
    enter_coilgun(con, v);
    step_rings(con, v);
    print_coilgun_results(con, v);
}

const GeneratorFrame coilgun_frame{
    "Coilgun specification generator: \n\n\n",
    "For a brief explanation of the coilgun model, enter 'y': ", print_coilgun_notes,
    "Type 'x' to exit coilgun specification sequence \n"};

}  // namespace

// Adding 0.1 before truncation absorbs float error: 20.32f is stored slightly low and gives
// 20319.9997, which would otherwise lose a ring. It also lifts 1.9 mm to 2 rings, while 0.5 mm
// still gives 0.
std::int32_t compute_ring_count(float barrel_length_m) {
    return common::to_int32(static_cast<double>(barrel_length_m) * 1000.0 + 0.1);
}

std::int16_t run_coilgun_generator(common::Console& con) {
    return run_generator(con, coilgun_frame, run_coilgun_dialogue);
}

}  // namespace space_warfare
