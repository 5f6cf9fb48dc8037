/*
 * Asks for a target's distance, size, power and exhaust velocity, then prints how bright it looks,
 * how long light takes to reach it, how large it appears and how many shots a hit needs. One
 * FireControlValues record carries the figures through three steps that must run in order: entry,
 * detection, targeting. The detection step also guards the targeting step, since it stops on a
 * zero distance before the angular size divides by it. A figure that cannot be computed throws
 * through all the steps to the generator frame, which prints the caution and asks whether to
 * repeat.
 */
#include "space_warfare/fire_control.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/format.h"
#include "common/saturate.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"
#include "space_warfare/target_diameter.h"

namespace space_warfare {

namespace {

// The working record of one run. It starts zeroed and is filled step by step, so a field means
// something only after the step that sets it; the unit is the suffix of the name.
struct FireControlValues {
    float target_distance_km;
    float target_diameter_m;
    float target_diameter_km;
    float target_power_gw;
    float exhaust_velocity_kms;
    float bolometric_magnitude;
    float visual_magnitude;
    // Set on both answers in print_targeting; weapon_accuracy_deg is read for the shot count only
    // when this is true.
    bool hit_estimate;
    // Typed in seconds of arc and divided by 3600 in place, so that it compares directly with
    // angular_size_deg.
    float weapon_accuracy_deg;
    float light_lag_s;
    float angular_size_deg;
};

void enter_target(common::Console& con, FireControlValues& v) {
    if (common::is_yes_key(common::choice_prompt(
            con, "If distance to target is greater than a million kilometers, enter 'y': "))) {
        con.print("\n\n");
        common::prompt_real(
            con, "Enter distance to target, in millions of kilometers: ", v.target_distance_km);
        // The typed figure is in millions of kilometers until this line rescales it in place: 3
        // becomes 3,000,000 km. Later steps rely on plain kilometers.
        v.target_distance_km =
            common::to_float(static_cast<double>(v.target_distance_km) * 1000000.0);
    } else {
        con.print("\n\n");
        common::prompt_real(con, "Enter distance to target (km): ", v.target_distance_km);
    }
    con.print("\n\n");
    v.target_diameter_m = enter_target_diameter(con);
    common::prompt_real(con, "Enter power output of target (gigawatts): ", v.target_power_gw);
    con.print("\n");
    // Zero means no drive power was given: the hull's own heat stands in for it and the exhaust
    // question is skipped. A negative value takes the other branch and is stopped later by
    // compute_bolometric_magnitude.
    if (v.target_power_gw == 0.0f) {
        v.target_power_gw = compute_hull_radiation_gw(v.target_diameter_m);
        // A positive velocity is needed here because compute_visual_magnitude stops on zero or
        // less.
        v.exhaust_velocity_kms = 1.3f;
        con.print("          Target treated as radiating at hull \n");
        con.print("          temperature of 300 K (about room temperature) \n\n");
    } else {
        common::prompt_real(con, "Enter exhaust velocity (km/sec): ", v.exhaust_velocity_kms);
        con.print("\n\n");
    }
    // Kilometers match target_distance_km, so the ratio in the angular size has no unit.
    v.target_diameter_km = common::to_float(static_cast<double>(v.target_diameter_m) / 1000.0);
}

void print_detection(common::Console& con, FireControlValues& v) {
    const double distance_m = static_cast<double>(v.target_distance_km) * 1000.0;
    // Watts spread over a sphere around the target, 12.56 being about 4 pi. With 0.00186 GW at
    // 1000 km this is 1.86e6 / (12.56 * 1e12), or 1.48e-7 watts per square meter. A zero distance
    // stops here, before any detection text is printed.
    const double power_flux = divide_or_stop(static_cast<double>(v.target_power_gw) * 1000000000.0,
                                             static_cast<double>(12.56f) * distance_m * distance_m,
                                             "Zero target distance");
    con.print("     Power flux measurable at detector, ");
    print_formatted_number(con, power_flux, 0, 2);
    con.print(" watts/meter^2 \n\n");

    v.bolometric_magnitude =
        compute_bolometric_magnitude(v.target_power_gw, v.target_distance_km, con.err());
    con.print("     Apparent bolometric magnitude of target (all wavelengths): ");
    con.print(signed_magnitude_text(v.bolometric_magnitude));
    // Builds on the bolometric magnitude just stored, so the two calls cannot change places.
    v.visual_magnitude =
        compute_visual_magnitude(v.bolometric_magnitude, v.exhaust_velocity_kms, con.err());
    con.print("     Faintest apparent magnitude of target in visible light: ");
    con.print(signed_magnitude_text(v.visual_magnitude));
    // At 5.75 km/s the visual figure is about 3 magnitudes fainter than the bolometric one, and
    // the gap widens quickly below that speed.
    if (v.exhaust_velocity_kms > 5.75f) {
        con.print("          (May be much closer to total energy output) \n\n");
    } else {
        con.print("\n");
    }
    con.print("          Comparison points: \n\n");
    con.print("               Sun:                          -27 \n");
    con.print("               Full Moon:                    -12 \n");
    con.print("               Bright stars:                   0 \n");
    con.print("               Faintest naked-eye stars:      +6 \n");
    con.print("               Limit of 10-inch telescope:   +14 \n\n\n");
}

void print_targeting(common::Console& con, FireControlValues& v) {
    if (common::is_yes_key(common::choice_prompt(con,
                                                 "To determine hitting probability, enter 'y' \n"
                                                 "     (not applicable to guided missiles): "))) {
        con.print("\n\n\n");
        common::prompt_real(con,
                            "Enter accuracy of weapon (seconds of arc) \n"
                            "     (Note: a lower value indicates greater accuracy): ",
                            v.weapon_accuracy_deg);
        con.print("\n");
        // Seconds of arc to degrees: 20 becomes about 0.00556.
        v.weapon_accuracy_deg =
            common::to_float(static_cast<double>(v.weapon_accuracy_deg) / 3600.0);
        v.hit_estimate = true;
    } else {
        con.print("\n\n\n");
        v.hit_estimate = false;
    }

    const double distance = v.target_distance_km;
    v.light_lag_s = common::to_float(distance / 300000.0);
    con.print("     Light lag time to target is ");
    // Exactly 10 seconds, as for 3 million km, already goes to print_duration; 2,999,000 km still
    // prints here as 9.997 seconds.
    if (v.light_lag_s < 10.0f) {
        con.printf("%5.3f seconds ", static_cast<double>(v.light_lag_s));
    } else {
        print_duration(con, v.light_lag_s);
    }
    con.print("\n\n");

    // The distance is not zero here: the power flux has already divided by it.
    v.angular_size_deg =
        common::to_float(static_cast<double>(v.target_diameter_km) / distance * 57.3);
    const double angle = v.angular_size_deg;
    con.print("     Angular size of target is ");
    // The limits are tested from the largest down, so the first match picks the unit. An angle of
    // 0.0022 degrees is under 1/60 but over 1/3600 and prints as 7.9 arc seconds; a zero angle
    // falls through to 0.000 milliarcseconds.
    if (angle >= 1.0) {
        con.printf("%3.1f degrees ", angle);
    } else if (angle >= static_cast<double>(1.0f / 60.0f)) {
        con.printf("%3.1f minutes of arc ", angle * 60.0);
    } else if (angle >= static_cast<double>(1.0f / 3600.0f)) {
        con.printf("%3.1f arc seconds ", angle * 3600.0);
    } else {
        con.printf("%5.3f milliarcseconds ", angle * 3600000.0);
    }
    con.print("\n\n");

    if (v.hit_estimate) {
        // Both sides are in degrees. Equality counts as a certain hit, so an accuracy of zero
        // against a zero angular size ends here and never reaches the division.
        if (v.weapon_accuracy_deg <= v.angular_size_deg) {
            con.print("     All shots of specified accuracy will hit \n\n");
        } else {
            // The shots spread over an area, so the ratio of the angles is squared below: 20 over
            // 7.94 arc seconds is 2.52, which gives 6.35 shots.
            const double ratio = divide_or_stop(v.weapon_accuracy_deg, angle, "Zero angular size");
            con.print("     Average shots needed for one hit, ");
            print_formatted_number(con, ratio * ratio, 0, 2);
            con.print("\n\n");
        }
    }
    con.print("\n");
}

void run_fire_control_dialogue(common::Console& con) {
    FireControlValues v{};
    enter_target(con, v);
    print_detection(con, v);
    print_targeting(con, v);
}

// The members are given by position, so the order must follow GeneratorFrame: title, notes offer,
// notes function, exit line.
const GeneratorFrame fire_control_frame{
    "Scan / track / fire control specification generator: \n\n\n",
    "For brief remarks on fire control, etc., enter 'y': ", print_fire_control_notes,
    "Type 'x' to exit fire control specification sequence \n"};

}  // namespace

// Surface of a sphere, 12.56 times the radius squared, times 4e-7 GW per square meter. A diameter
// of 38.47 m gives about 0.00186 GW, and zero gives zero, which compute_bolometric_magnitude then
// refuses.
float compute_hull_radiation_gw(float target_diameter_m) {
    const double radius = static_cast<double>(target_diameter_m) / 2.0;
    return common::to_float(static_cast<double>(4e-7f) * radius * radius *
                            static_cast<double>(12.56f));
}

// Compares the target with the Sun, 3.9e17 GW seen from 150 million km at magnitude -26.85. Being
// weaker or farther raises the number, which means fainter: ten times the distance adds 5. For
// 0.00186 GW at 1000 km the logarithm is about 9.97, so the result is 24.92 - 26.85, or -1.9.
float compute_bolometric_magnitude(float target_power_gw, float target_distance_km,
                                   std::ostream& err) {
    // A negative power would make the argument of the logarithm negative; zero is caught by the
    // division on the next line under its own message.
    stop_if(target_power_gw < 0.0f, "Negative target power");
    const double relative_flux = divide_or_stop(3.9e17, target_power_gw, "Zero radiated power");
    const double distance_ratio = static_cast<double>(target_distance_km) / 150000000.0;
    return common::to_float(
        2.5 * common::checked_log10(relative_flux * distance_ratio * distance_ratio, err) - 26.85);
}

// Adds a correction that is zero at 10 km/s and grows on both sides: with the square of the ratio
// above it, and with the fifth power below it. So 100 km/s adds 5 magnitudes, 1 km/s adds 12.5,
// and the 1.3 km/s of a bare hull adds about 11.1.
float compute_visual_magnitude(float bolometric_magnitude, float exhaust_velocity_kms,
                               std::ostream& err) {
    const double bolometric = bolometric_magnitude;
    const double velocity = exhaust_velocity_kms;
    if (exhaust_velocity_kms >= 10.0f) {
        const double ratio = velocity / 10.0;
        return common::to_float(bolometric + 2.5 * common::checked_log10(ratio * ratio, err));
    }
    // Checked before the division, so the ratio below is finite and positive when its logarithm is
    // taken.
    stop_if(exhaust_velocity_kms <= 0.0f, "Zero or negative exhaust velocity");
    const double ratio = 10.0 / velocity;
    return common::to_float(bolometric +
                            2.5 * common::checked_log10(common::checked_pow(ratio, 5.0, err), err));
}

// The formatter supplies a minus but no plus, so the plus is added here. The sign is chosen before
// rounding: 0.01 gives +0.0, while exact zero gives 0.0 with no sign.
std::string signed_magnitude_text(float magnitude) {
    if (magnitude == 0.0f) {
        return "0.0 \n\n";
    }
    return (magnitude > 0.0f ? "+" : "") +
           common::format("%3.1f \n\n", static_cast<double>(magnitude));
}

std::int16_t run_fire_control_generator(common::Console& con) {
    return run_generator(con, fire_control_frame, run_fire_control_dialogue);
}

}  // namespace space_warfare
