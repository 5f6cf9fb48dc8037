/*
 * Turns one impactor into the armour needed to stop it, with the results kept in a single
 * ImpactorState that the steps overwrite in place. enter_bursting_plate comes first: it leaves
 * velocity_kms normal to the armour and, if a plate stays in play, swaps the impactor's mass and
 * radius for those of a small patch of fireball. compute_armor_response then derives thickness and
 * plug, and from them deceleration, force and heat load. Calling enter_bursting_plate twice on one
 * state would apply the sine of the impact angle twice.
 */
#include "space_warfare/armor_response.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/armor_penetration.h"
#include "space_warfare/armor_stoving.h"
#include "space_warfare/generator_frame.h"

namespace space_warfare {

namespace {

constexpr double cm_per_inch = 2.54;
constexpr double lb_per_kg = 2.204;
constexpr double feet_per_metre = 3.28;

// Exactly zero is the marker for "no plate", and collide_with_plate writes it back to drop a
// plate. Later steps use this test to tell a fireball patch from a whole impactor.
bool has_plate(const ImpactorState& s) {
    return s.bursting_plate_thickness != 0.0f;
}

// The "Including bursting plate" lines leave out plates too thin to show.
bool shows_plate(const ImpactorState& s) {
    // In cm, the smallest value that rounds to 0.01 in a two-decimal figure. A plate of 0.004 cm
    // still goes through the collision and fireball; it is only left out of the printed totals.
    return s.bursting_plate_thickness >= 0.005;
}

// The impactor sweeps up the plate: common velocity, fireball expansion and the heat left over.
void collide_with_plate(common::Console& con, ImpactorState& s) {
    const double thickness = s.bursting_plate_thickness;
    con.print("     Bursting plate thickness = ");
    con.printf("%4.2f inches \n", thickness / cm_per_inch);

    const double r = s.radius_cm;
    const double sine = std::sin(static_cast<double>(s.impact_angle_rad));
    // Must come before the division by the sine below, which would otherwise give an infinite or
    // negative plate mass.
    stop_unless_positive_impact_sine(sine);
    // A slanting path crosses more plate.
    s.plate_mass_kg = common::to_float(3.1416 * r * r * (7.8 * thickness) / 1000.0 / sine);
    const double m = s.mass_kg;
    const double plate = s.plate_mass_kg;
    con.print("     Mass of impacted bursting plate, ");
    con.printf("%5.3f kg \n", plate);
    const double mass_ratio = divide_or_stop(plate, m, "Zero impactor mass");
    con.print("     Mass ratio (bursting plate / impactor) = ");
    con.printf("%5.3f : 1\n\n", mass_ratio);

    // Kept before velocity_kms is overwritten. spread_fireball later needs the initial mass to
    // rebuild the total mass of impactor and plate.
    s.initial_velocity_kms = s.velocity_kms;
    s.initial_mass_kg = s.mass_kg;
    const double vi = s.initial_velocity_kms;
    // Momentum is conserved, so the velocity falls by the impactor's share of the joint mass. With
    // 1 kg meeting 0.25 kg of plate the share is 0.8, and 10 km/s becomes 8 km/s.
    const double share = divide_or_stop(m, m + plate, "Zero total of impactor and plate mass");
    s.velocity_kms = common::to_float(vi * share);
    const double v = s.velocity_kms;
    // The speed lost in the collision feeds the expansion: for 10 km/s slowed to 8, sqrt(100 - 64)
    // = 6, times sqrt(0.8), gives about 5.37 km/s.
    s.expansion_velocity_kms = common::to_float(common::checked_sqrt(vi * vi - v * v, con.err()) *
                                                common::checked_sqrt(share, con.err()));
    // Fraction of the squared velocity that is lost, 1 - 64/100 = 0.36 in the same example. The
    // heat is scaled by this and again by the mass share, 0.36 x 0.8 = 0.288, as it spreads over
    // the plate's mass too.
    const double kept = 1.0 - divide_or_stop(v * v, vi * vi, "Zero impact velocity");
    s.heating_temperature_k =
        common::to_float(static_cast<double>(s.heating_temperature_k) * kept * share);
    // Recomputed at once because the breakup test below, the fireball printout and, with a plate,
    // the final heat check all read the adjusted value.
    s.adjusted_temperature_k = adjust_impact_temperature(s.heating_temperature_k);

    // Beams and bursts skip this choice whatever their temperature; an impactor at 1200 or more
    // always goes on as a fireball.
    if (s.nuclear_burst == 0 && s.beam_weapon == 0 && s.adjusted_temperature_k < 1200.0f) {
        con.print("     Impact temperature of ");
        con.printf("%1.0f deg K \n", static_cast<double>(s.adjusted_temperature_k));
        con.print("          ");
        con.print("is insufficient to cause breakup of impactor \n\n");
        const double relative_momentum =
            divide_or_stop(m * v, plate * static_cast<double>(s.expansion_velocity_kms),
                           "Zero momentum of bursting plate fragments");
        con.print("     Relative momentum of impactor ");
        con.print("to bursting plate fragments, ");
        con.printf("%3.1f : 1 \n\n", relative_momentum);
        if (common::is_yes_key(common::choice_prompt(con,
                                                     "To examine impactor effects, enter 'y' \n"
                                                     "     (Any other for bursting plate "
                                                     "fragmentation effects): "))) {
            con.print("\n\n");
            con.print("          ");
            con.print("(Note: bursting plate will be \n");
            con.print("          ");
            con.print("ignored in armor thickness estimates) \n\n");
            // Clearing the thickness sends the caller down its no-plate branch. The reduced
            // velocity and heat from the collision stay in force, and mass_kg is still the
            // impactor's own.
            s.bursting_plate_thickness = 0.0f;
        }
        con.print("\n\n");
    }
}

// The fireball crosses the void and meets the main armour as a thin shell of hot gas.
void spread_fireball(common::Console& con, ImpactorState& s) {
    con.print("     Initial fireball temperature, ");
    if (s.adjusted_temperature_k >= 100000.0f) {
        con.printf("%4.2f ", static_cast<double>(s.adjusted_temperature_k) / 1000000.0);
        con.print("million deg K \n");
    } else {
        con.printf("%1.0f deg K \n", static_cast<double>(s.adjusted_temperature_k));
    }
    const double expansion = s.expansion_velocity_kms;
    con.print("     Expansion velocity of fireball, ");
    con.printf("%4.2f km/sec \n", expansion);
    // This is the fireball route's only use of the sine; the caller's other branch applies it for
    // impactors without a plate.
    s.velocity_kms = common::to_float(static_cast<double>(s.velocity_kms) *
                                      std::sin(static_cast<double>(s.impact_angle_rad)));
    const double inward = s.velocity_kms;
    con.print("     Inward velocity of fireball, ");
    con.printf("%4.2f km/sec \n\n", inward);

    common::prompt_real(con, "Enter depth of void behind bursting plate (meters): ", s.void_depth);
    con.print("\n");
    con.printf("     Depth of void = %4.2f feet \n\n",
               static_cast<double>(s.void_depth) * feet_per_metre);

    // The front reaches the armour at inward plus expansion speed and grows sideways at expansion
    // speed meanwhile. With 3 km/s expansion, 1 km/s inward and a 2 m void, the radius is 3/4 x
    // 200 = 150 cm.
    s.fireball_radius =
        common::to_float(divide_or_stop(expansion, inward + expansion, "Zero fireball velocity") *
                         static_cast<double>(s.void_depth) * 100.0);
    // A shallow or zero void cannot shrink the fireball below the impactor's own radius. This must
    // be settled before radius_cm is set to 1 below.
    if (s.fireball_radius < s.radius_cm) {
        s.fireball_radius = s.radius_cm;
    }
    con.print("     Radius of fireball at main armor contact, ");
    con.printf("%4.2f meters \n", static_cast<double>(s.fireball_radius) / 100.0);

    const double fireball = s.fireball_radius;
    // Spreads the joint mass over a sphere's surface, 4 x 3.14 x R squared. At 150 cm, 1.25 kg
    // leaves about 0.0000044 kg per square cm, printed as 4.42 milligrams.
    s.mass_kg = common::to_float(divide_or_stop(
        static_cast<double>(s.initial_mass_kg) + static_cast<double>(s.plate_mass_kg),
        static_cast<double>(12.56f) * fireball * fireball, "Zero fireball radius"));
    // The foremost part of the shell carries both speeds, so from here on the velocity is the
    // fastest the armour meets.
    s.velocity_kms = common::to_float(inward + expansion);
    s.radius_cm = 1.0f;

    const double mass = s.mass_kg;
    con.print("     Mass in 1 cm radius of fireball surface, ");
    if (s.mass_kg >= 0.001f) {
        con.printf("%4.2f grams \n\n\n", mass * 1000.0);
    } else if (s.mass_kg >= 0.000001) {
        con.printf("%3.2f milligrams \n\n\n", mass * 1000000.0);
    } else {
        con.print("less than one milligram \n\n\n");
    }
    common::pause_for_key(con, "Type any key to continue: ");
    con.print("\n\n");
}

// Finds thickness and plug radius from mass, velocity and radius, whether these describe a whole
// impactor or a fireball patch. decelerate_impactor depends on both results.
void penetrate_armor(common::Console& con, ImpactorState& s) {
    const double m = s.mass_kg;
    s.equivalent_armor_radius = common::to_float(9.852 * common::checked_sqrt(m, con.err()) *
                                                 static_cast<double>(s.velocity_kms));
    con.print("     Equivalent radius of 0.4-inch (1 cm) armor required, ");
    con.printf("%3.1f inches \n", static_cast<double>(s.equivalent_armor_radius) / cm_per_inch);
    if (has_plate(s)) {
        con.print("          ");
        con.print("(relative to 1-cm radius section of fireball surface) \n\n");
    } else {
        con.print("\n");
    }

    // Half the heat is tested here, before the plug takes its share, so this can be true while the
    // final heat check stays quiet. A beam counts as hot at any temperature.
    const bool hot =
        adjust_impact_temperature(static_cast<double>(s.heating_temperature_k) / 2.0) > 1200.0f ||
        s.beam_weapon != 0;
    const ArmorPenetration p = armor_penetration_model(s.equivalent_armor_radius, s.radius_cm, hot);
    s.armor_thickness_cm = p.armor_thickness_cm;
    s.plug_radius = p.plug_radius_cm;

    const double plug = s.plug_radius;
    // Behind a plate the plug is reported only when it is wider than the fireball itself; without
    // one it is always reported.
    if (!has_plate(s) || s.plug_radius > s.fireball_radius) {
        con.print("     Average diameter of armor 'plug' absorbing force, ");
        con.printf("%3.1f inches \n", 2.0 * plug / cm_per_inch);
    }
    if (!has_plate(s)) {
        // The impactor's heat spreads into the plug.
        const float plug_mass_kg = common::to_float(
            3.1416 * plug * plug * static_cast<double>(s.armor_thickness_cm) * 7.8 / 1000.0);
        // 1 kg at 408.661 K sharing with a 2.377 kg plug comes down to 408.661 / 3.377 = 121 K.
        // With a plate this is skipped, and the temperature left by the collision goes on to the
        // heat check.
        s.heating_temperature_k = common::to_float(
            static_cast<double>(s.heating_temperature_k) *
            divide_or_stop(m, m + static_cast<double>(plug_mass_kg), "Zero armor plug mass"));
        s.adjusted_temperature_k = adjust_impact_temperature(s.heating_temperature_k);
        con.print("     Average heating from impact, ");
        con.printf("%1.0f deg K \n\n", static_cast<double>(s.adjusted_temperature_k));
    }
    const double th = s.armor_thickness_cm;
    con.print("     Thickness of armor required, ");
    con.printf("%4.2f inches (%4.2f cm) \n", th / cm_per_inch, th);
    if (shows_plate(s)) {
        const double total = th + static_cast<double>(s.bursting_plate_thickness);
        con.print("     Including bursting plate,    ");
        con.printf("%4.2f inches ", total / cm_per_inch);
        con.printf("(%4.2f cm) \n", total);
    }
    con.print("\n");
}

// Needs the thickness and plug radius from penetrate_armor, before check_heat_load thickens the
// armour: a larger thickness would lengthen the stop and lower the gees and force. For 4.595 cm at
// 1 km/s the time is 9.19 / 100000 s, about 92 microseconds.
void decelerate_impactor(common::Console& con, ImpactorState& s) {
    const double th = s.armor_thickness_cm;
    const double v = s.velocity_kms;
    // The impactor stops within the thickness at an average of half its velocity.
    s.deceleration_time_s =
        common::to_float(divide_or_stop(2.0 * th, v * 100000.0, "Zero impact velocity"));
    const double time = s.deceleration_time_s;
    if (s.deceleration_time_s >= 0.000001) {
        con.print("     Deceleration time, ");
        con.printf("%1.0f microseconds \n", time * 1000000.0);
    } else {
        con.print("     Deceleration time, less than 1 microsecond \n");
    }
    // Velocity over time is in km/s per second, and 102.04 turns that into gees (1000 / 9.8). The
    // 92 microsecond stop from 1 km/s gives about 1.11 million gees.
    s.deceleration_gees =
        common::to_float(divide_or_stop(v, time, "Zero deceleration time") * 102.04);
    const double gees = s.deceleration_gees;
    if (s.deceleration_gees <= 100000.0f) {
        con.printf("     Deceleration, %1.0f gees \n\n", gees);
    } else {
        con.printf("     Deceleration, %3.2e gees \n\n", gees);
    }
    s.impact_force_lb = common::to_float(gees * static_cast<double>(s.mass_kg) * lb_per_kg);
    const double force = s.impact_force_lb;
    const double plug_in = static_cast<double>(s.plug_radius) / cm_per_inch;
    // Thousands of pounds per square inch, which is why the formats below print a literal ",000".
    // About 2.45 million lb on a 1.81 inch plug radius gives 238, shown as 238,000 psi.
    const double pressure_kpsi =
        divide_or_stop(force / 1000.0, 3.1416 * plug_in * plug_in, "Zero armor plug radius");
    if (!has_plate(s)) {
        con.printf("     Impact force, %3.1f million lbs = ", force / 1000000.0);
        con.printf("%1.0f,000 psi \n\n", pressure_kpsi);
    } else {
        // The force belongs to a 1-cm section of the fireball: only the pressure means anything.
        con.print("     Impact force = ");
        con.printf("%1.0f,000 psi \n", pressure_kpsi);
        con.print("          ");
        con.print("(at point of maximum force) \n\n");
    }
}

// Tests the adjusted temperature but scales by the unadjusted one: at 121 K, adjusted to 1210, the
// thickness grows by 121/120. At exactly 1200 nothing changes.
void check_heat_load(common::Console& con, ImpactorState& s) {
    if (s.adjusted_temperature_k > 1200.0f) {
        s.armor_thickness_cm =
            common::to_float(static_cast<double>(s.armor_thickness_cm) *
                             static_cast<double>(s.heating_temperature_k) / 120.0);
        const double th = s.armor_thickness_cm;
        con.print("     Excessive heat load on armor - \n");
        con.print("     Required armor thickness to absorb heat, ");
        con.printf("%4.2f inches (%4.2f cm) \n\n", th / cm_per_inch, th);
        if (shows_plate(s)) {
            const double total = th + static_cast<double>(s.bursting_plate_thickness);
            con.print("     Including bursting plate: ");
            con.printf("%4.2f inches ", total / cm_per_inch);
            con.printf("(%4.2f cm) \n\n", total);
        }
    }
}

}  // namespace

void stop_unless_positive_impact_sine(double sine) {
    // Written as a negated comparison so that a NaN sine stops the run as well.
    stop_if(!(sine > 0.0), "Zero or negative sine of impact angle");
}

void enter_bursting_plate(common::Console& con, ImpactorState& s) {
    common::prompt_real(con,
                        "Enter thickness of bursting plate (cm): ", s.bursting_plate_thickness);
    con.print("\n");
    if (has_plate(s)) {
        collide_with_plate(con, s);
    }
    // Tested again because collide_with_plate may have cleared the plate at the user's request.
    if (has_plate(s)) {
        spread_fireball(con, s);
    } else {
        // Only the component normal to the armour drives into it.
        s.velocity_kms = common::to_float(static_cast<double>(s.velocity_kms) *
                                          std::sin(static_cast<double>(s.impact_angle_rad)));
    }
}

// The order matters: each step reads fields set by the ones before it. Expects velocity_kms to be
// normal to the armour already, as enter_bursting_plate leaves it.
void compute_armor_response(common::Console& con, ImpactorState& s) {
    penetrate_armor(con, s);
    decelerate_impactor(con, s);
    if (has_plate(s) || s.nuclear_burst != 0) {
        compute_armor_stoving(con, s);
    }
    // Last, because it overwrites armor_thickness_cm, from which the deceleration figures were
    // worked out.
    check_heat_load(con, s);
}

}  // namespace space_warfare
