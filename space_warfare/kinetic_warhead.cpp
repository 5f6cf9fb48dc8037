/*
 * Works out the shock temperature and kinetic energy of a missile's impact from its mass and
 * closing speed. run_generator gets a frame of texts plus the dialogue, and the dialogue fills one
 * KineticWarheadValues from the answers. For a fragmenting missile, estimate_fragment_hits has to
 * run before the energy is computed, because it sets the mass of one fragment. Answers in km and
 * km/s are scaled to metres before the formulas at the end of the namespace use them.
 */
#include "space_warfare/kinetic_warhead.h"

#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"
#include "space_warfare/target_diameter.h"

namespace space_warfare {

namespace {

// Zeroed at the start of each dialogue, so an answer that holds no number leaves its field at 0.
struct KineticWarheadValues {
    float missile_mass_kg;
    float approach_velocity_ms;
    float fragment_count;
    float impactor_mass_kg;
    // Holds kilometres between the prompt and the multiplication by 1000, and metres from then on.
    float burst_distance_m;
    float spread_velocity_ms;
    float spread_radius_m;
    float target_diameter_m;
    float target_area_m2;
    // Not capped at fragment_count: a target wider than the spread gives a larger figure.
    float expected_hits;
    float kinetic_energy_j;
    float impact_temperature_k;
};

void estimate_fragment_hits(common::Console& con, KineticWarheadValues& v) {
    con.print("\n\n\n");
    common::prompt_real(con, "Enter number of fragments missile breaks into: ", v.fragment_count);
    con.print("\n\n");
    // Zero and negative counts land here too, so the mass division below has a divisor of at least
    // 1.
    if (v.fragment_count < 1.0f) {
        con.print("CAUTION: Less than one fragment not possible; \n");
        con.print("     number of fragments set to 1000 \n\n\n");
        v.fragment_count = 1000.0f;
    }
    // 1000 kg in 1000 fragments leaves 1 kg each, and the energy printed at the end is based on
    // that mass.
    const double count = v.fragment_count;
    v.impactor_mass_kg = common::to_float(static_cast<double>(v.missile_mass_kg) / count);

    common::prompt_real(
        con, "Enter distance from target when missile breaks up (km): ", v.burst_distance_m);
    v.burst_distance_m = common::to_float(static_cast<double>(v.burst_distance_m) * 1000.0);
    con.print("\n\n");
    // A zero distance would make the spread radius zero, and expected_hits divides by its square.
    // The value is already in metres here, so the replacement is 1000.
    if (v.burst_distance_m == 0.0f) {
        con.print("CAUTION: Zero distance would crash program; ");
        con.print("distance set to 1 km \n\n\n");
        v.burst_distance_m = 1000.0f;
    }
    con.print("     Time from burst to shrapnel impact: ");
    con.printf("%3.1f seconds \n\n", static_cast<double>(v.burst_distance_m) /
                                         static_cast<double>(v.approach_velocity_ms));

    con.print("Enter 'spread' velocity of fragments \n");
    common::prompt_real(
        con, "     (meters per second, between 10 and 100 m/sec): ", v.spread_velocity_ms);
    con.print("\n\n");
    // Out-of-range answers are clamped without a message: 500 becomes 100, while 5 and -20 become
    // 10.
    if (v.spread_velocity_ms > 100.0f) {
        v.spread_velocity_ms = 100.0f;
    } else if (v.spread_velocity_ms < 10.0f) {
        v.spread_velocity_ms = 10.0f;
    }
    v.spread_radius_m =
        spread_radius_m(v.burst_distance_m, v.approach_velocity_ms, v.spread_velocity_ms);
    con.print("     'Spread' of shrapnel fragments (radius): ");
    con.printf("%1.0f meters \n\n\n", static_cast<double>(v.spread_radius_m));

    v.target_diameter_m = enter_target_diameter(con);
    const double half_diameter = static_cast<double>(v.target_diameter_m) / 2.0;
    // The same 3.14 appears in expected_hits and cancels there, leaving the squared ratio of half
    // diameter to spread radius.
    v.target_area_m2 = common::to_float(half_diameter * half_diameter * 3.14);
    v.expected_hits = expected_hits(v.target_area_m2, v.spread_radius_m, v.fragment_count);

    // An average below one is shown as a chance, so 0.15 prints as 15 percent. A figure of exactly
    // 1 goes on to the later tests, where a lone fragment counts as all impactors hitting.
    if (v.expected_hits < 1.0f) {
        con.print("     Average probability of a hit: ");
        con.printf("%2.0f percent \n\n\n", static_cast<double>(v.expected_hits) * 100.0);
    } else if (v.expected_hits >= v.fragment_count) {
        con.print("     All impactors hit \n\n\n");
    } else {
        con.printf("     Average number of hits: %3.1f \n\n\n",
                   static_cast<double>(v.expected_hits));
    }
    common::pause_for_key(con, "Type any key to continue: ");
    con.print("\n\n\n");
}

void run_kinetic_warhead_dialogue(common::Console& con) {
    KineticWarheadValues v{};
    common::prompt_real(con,
                        "Enter mass of missile (kg) - \n\n"
                        "     including missile structure, but fuel mass only for \n"
                        "     single-unit impactors, not fragmentation missiles: ",
                        v.missile_mass_kg);
    con.print("\n");
    common::prompt_real(
        con, "Enter relative approach velocity of missile (km/s): ", v.approach_velocity_ms);
    v.approach_velocity_ms = common::to_float(static_cast<double>(v.approach_velocity_ms) * 1000.0);
    con.print("\n");
    // The flight time and the spread radius both divide by this velocity, so zero must be replaced
    // before the fragment branch.
    if (v.approach_velocity_ms == 0.0f) {
        con.print("CAUTION: Zero velocity would crash program; ");
        con.print("velocity set to 1 km/s \n\n\n");
        v.approach_velocity_ms = 1000.0f;
    }

    if (common::is_yes_key(
            common::choice_prompt(con,
                                  "For a single, guided impactor warhead, enter 'y' \n"
                                  "     (any other for fragmentation = shrapnel missile): "))) {
        con.print("\n\n\n");
        v.impactor_mass_kg = v.missile_mass_kg;
    } else {
        estimate_fragment_hits(con, v);
    }

    // For a fragmentation missile these are the figures of one fragment.
    v.kinetic_energy_j = kinetic_energy_j(v.impactor_mass_kg, v.approach_velocity_ms);
    v.impact_temperature_k = impact_temperature_k(v.approach_velocity_ms);

    print_impact_heat_and_energy(con, "     Impact shock temperature = ", v.impact_temperature_k,
                                 v.kinetic_energy_j);
}

const GeneratorFrame kinetic_warhead_frame{
    "Kinetic warhead specification generator: \n\n\n",
    "For a brief explanation of kinetic warheads, enter 'y': ", print_kinetic_missile_notes,
    "Type 'x' to exit kinetic warhead specification sequence \n"};

}  // namespace

// Grows with the square of the speed: 10 km/s gives 60.25 * 10 * 10 = 6025 K.
float impact_temperature_k(float approach_velocity_ms) {
    const double velocity_kms = static_cast<double>(approach_velocity_ms) / 1000.0;
    return common::to_float(60.25 * velocity_kms * velocity_kms);
}

float kinetic_energy_j(float impactor_mass_kg, float approach_velocity_ms) {
    // Squared in double, because a float square would overflow above about 1.8e19 m/s.
    const double velocity = approach_velocity_ms;
    return common::to_float(static_cast<double>(impactor_mass_kg) * velocity * velocity / 2.0);
}

float spread_radius_m(float burst_distance_m, float approach_velocity_ms,
                      float spread_velocity_ms) {
    // Flight time multiplied by sideways speed: 1000 m / 10000 m/s * 50 m/s = 5 m.
    return common::to_float(static_cast<double>(burst_distance_m) /
                            static_cast<double>(approach_velocity_ms) *
                            static_cast<double>(spread_velocity_ms));
}

// Scales the fragment count by target area over spread area. A half diameter of 19.25 m against a
// 5 m radius gives a ratio of about 14.8, so 1000 fragments yield about 14,800, which the caller
// reports as all hitting.
float expected_hits(float target_area_m2, float spread_radius_m, float fragment_count) {
    const double radius = spread_radius_m;
    // Only a spread radius that underflows single precision reaches zero here.
    const double area_ratio = divide_or_stop(static_cast<double>(target_area_m2),
                                             radius * radius * 3.14, "Zero fragment spread");
    return common::to_float(area_ratio * static_cast<double>(fragment_count));
}

std::int16_t run_kinetic_warhead_generator(common::Console& con) {
    return run_generator(con, kinetic_warhead_frame, run_kinetic_warhead_dialogue);
}

}  // namespace space_warfare
