/*
 * Works out how far a disc of armour is pushed inward by a fireball or burst, and how much bracing
 * would hold that within a limit the user enters. Both steps share one ImpactorState: the first
 * turns masses and speeds into a stoving depth, the second compares that depth with the limit, so
 * their order is fixed. The disc's speed comes from sharing momentum, its travel from braking that
 * speed against the shear strength of the armour. A zero divisor leaves through divide_or_stop,
 * and the figures after it are not printed.
 */
#include "space_warfare/armor_stoving.h"

#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/armor_penetration.h"
#include "space_warfare/armor_response.h"
#include "space_warfare/generator_frame.h"

namespace space_warfare {

namespace {

constexpr double cm_per_inch = 2.54;
constexpr double lb_per_kg = 2.204;

// How fast the fireball or burst drives a disc of the armour inward, and how far the armour
// around it lets that disc go.
void drive_armor_inward(common::Console& con, ImpactorState& s) {
    const bool plate = s.bursting_plate_thickness != 0.0f;
    if (!plate) {
        // A burst without a plate strikes with its ablated layer over the whole exposed side.
        s.plate_mass_kg = s.ablated_mass_kg;
        s.fireball_radius = s.radius_cm;
    }
    if (s.plug_radius > s.fireball_radius) {
        s.fireball_radius = s.plug_radius;
        con.print("     Crater radius replaces fireball radius \n\n");
    }
    const double radius = s.fireball_radius;
    const double th = s.armor_thickness_cm;
    // Radius and thickness are in cm and 0.0078 is the armour's density in kg per cubic cm: a
    // radius of 10 and a thickness of 50 give about 122.5 kg.
    s.driven_armor_mass_kg =
        common::to_float(3.1416 * radius * radius * th * static_cast<double>(0.0078f));
    const double driven = s.driven_armor_mass_kg;
    con.printf("     Armor mass driven inward, %3.1f kg \n", driven);

    const double plate_mass = s.plate_mass_kg;
    const double share = divide_or_stop(plate_mass, driven, "Zero driven armor mass");
    if (plate) {
        // Rewrites the heating temperature in place, so a second pass over the same state would
        // scale it again.
        s.heating_temperature_k =
            common::to_float(share * static_cast<double>(s.heating_temperature_k));
    }
    s.adjusted_temperature_k = adjust_impact_temperature(s.heating_temperature_k);
    con.printf("     Average heating, %1.0f deg K \n\n",
               static_cast<double>(s.adjusted_temperature_k));

    const double v = s.velocity_kms;
    // Without a plate the layer's whole momentum goes into the disc: 2 kg at 20 km/s against 100
    // kg gives 0.4 km/s.
    double stoving_kms = share * v;
    if (plate) {
        // A fifth of the fireball's momentum arrives at its full speed, the rest at the speed of
        // its inward motion alone.
        const double moving = static_cast<double>(s.initial_mass_kg) + plate_mass;
        const double u = s.expansion_velocity_kms;
        // With 2 kg moving, 100 kg driven, v = 20 and u = 5 this is 2 * (4 + 12) / 102, about
        // 0.314 km/s.
        stoving_kms = divide_or_stop(moving * (0.2 * v + 0.8 * (v - u)), moving + driven,
                                     "Zero total of fireball and armor mass");
    }
    s.stoving_velocity_ms = common::to_float(stoving_kms * 1000.0);
    con.print("     Inward 'stoving' velocity of armor \n");
    con.print("          impacted by fireball, ");
    if (s.stoving_velocity_ms >= 1.0f) {
        con.printf("%1.0f m/sec \n\n", static_cast<double>(s.stoving_velocity_ms));
    } else {
        con.print("less than 1 m/sec \n\n");
    }

    // Shear area around the driven disc at 238,000 psi, scaled by the thickness.
    s.holding_strength_lb = common::to_float(2.0 * 3.1416 * (radius / cm_per_inch) *
                                             (th / cm_per_inch) * 238000.0 * (th / 500.0));
    const double holding = s.holding_strength_lb;
    if (s.holding_strength_lb >= 1000000.0f) {
        con.print("     Holding strength, ");
        con.printf("%3.1f million lbs \n\n", holding / 1000000.0);
    } else {
        con.printf("     Holding strength, %1.0f lbs \n\n", holding);
    }

    // Pounds of force become kg of force, which over the driven kg is a multiple of g; 9.8 turns
    // that into m/s².
    const float armor_deceleration_ms2 = common::to_float(
        divide_or_stop(holding / lb_per_kg, driven, "Zero driven armor mass") * 9.8);
    const double velocity_ms = s.stoving_velocity_ms;
    const float stoving_time_s = common::to_float(
        divide_or_stop(velocity_ms, armor_deceleration_ms2, "Zero holding strength of armor"));
    // Steady braking covers half of speed times time: 10 m/s stopped in 0.01 s travels 0.05 m,
    // stored as 5 cm.
    s.stoving_depth_cm =
        common::to_float(static_cast<double>(stoving_time_s) * velocity_ms / 2.0 * 100.0);
}

void limit_stoving(common::Console& con, ImpactorState& s) {
    common::prompt_real(con,
                        "Enter maximum permissable stoving-in of armor (cm): ", s.stoving_limit);
    con.print("\n\n");
    // The limit is a divisor in the bracing formula below, so zero has to be replaced before that
    // point.
    if (s.stoving_limit == 0.0f) {
        con.print("CAUTION: Zero distance would crash progam; \n");
        con.print("     limit set to 1 cm \n\n\n");
        s.stoving_limit = 1.0f;
    }
    const double limit = s.stoving_limit;
    con.printf("     Permissible stoving = %4.2f inches \n\n", limit / cm_per_inch);

    const double depth = s.stoving_depth_cm;
    con.print("     Inward stoving or dishing of armor, ");
    // 0.0254 cm is 0.01 inch, the smallest step the two-decimal inch figure can show.
    if (s.stoving_depth_cm >= 0.0254) {
        con.printf("%4.2f inches (%4.2f cm) \n\n", depth / cm_per_inch, depth);
    } else {
        con.print("less than 0.01 inches \n\n");
    }

    if (s.stoving_depth_cm > s.stoving_limit) {
        const double th = s.armor_thickness_cm;
        const double relative = th / limit;
        // Bracing grows with the relative excess and with the square of thickness over limit:
        // depth 3, limit 2 and thickness 10 give 0.5 * 5 * 5 = 12.5 cm, printed as 125 pct. When
        // the depth is within the limit, bracing_cm keeps its earlier value.
        s.bracing_cm = common::to_float((depth / limit - 1.0) * relative * relative);
        const double bracing = s.bracing_cm;
        if (s.bracing_cm > 0.01f) {
            const double bracing_pct = divide_or_stop(bracing, th, "Zero armor thickness") * 100.0;
            con.print("     Bracing needed to limit stoving \n");
            con.print("          to specified amount: ");
            con.printf("%1.0f ", bracing_pct);
            con.print("pct of main armor mass \n\n");
            const double total = th + bracing;
            con.print("     Equivalent total armor thickness, ");
            con.printf("%4.2f inches ", total / cm_per_inch);
            con.printf("(%4.2f cm) \n\n", total);
            if (s.bursting_plate_thickness >= 0.005) {
                const double with_plate =
                    th + static_cast<double>(s.bursting_plate_thickness) + bracing;
                con.print("     Including bursting plate: ");
                con.printf("%4.2f inches ", with_plate / cm_per_inch);
                con.printf("(%4.2f cm) \n\n", with_plate);
            }
        } else {
            con.print("     Required bracing equivalent ");
            con.print("to less than 0.01 cm of armor \n\n");
        }
    }
}

}  // namespace

void compute_armor_stoving(common::Console& con, ImpactorState& s) {
    common::pause_for_key(con, "Type any key to continue: ");
    con.print("\n\n");
    drive_armor_inward(con, s);
    limit_stoving(con, s);
}

}  // namespace space_warfare
