/*
 * Turns a shell's striking speed and angle into the armour thickness it penetrates, and runs the
 * dialogue that shows this for a belt and a deck. The dialogue first fills the target's
 * inclination and quality, then passes the last shot's velocity and flight angle through the same
 * formula twice, with a different obliquity for each plate. Both results go through the target's
 * single penetration field. Angles are in radians in the calculations and in degrees at the
 * prompt.
 */
#include "gun_ballistics/penetration.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/positive_prompt.h"
#include "common/saturate.h"
#include "gun_ballistics/trajectory.h"

namespace gun_ballistics {

using common::to_float;

float armor_penetration_model(double velocity_ms, double obliquity, double shell_weight_lb,
                              double caliber_in, double armor_quality, std::ostream& err) {
    double mass_kg = shell_weight_lb / 2.204;
    double radius_cm = caliber_in / 2.0 * 2.54;
    // The quality is a divisor and must not be zero; the dialogue's positive prompt refuses such a
    // value.
    double relative_velocity = velocity_ms / 1000.0 / armor_quality;
    float c = to_float(std::cos(obliquity));
    // Near grazing the cosine is raised by a factor growing from 1 at 1.15 to almost 1.394 at
    // 1.56. At 1.3 it is 1 + 0.15 / 1.04 = 1.144, so 0.2675 becomes 0.306. The product stays well
    // below 1, within the arc cosine's domain.
    if (obliquity > 1.15 && obliquity < 1.56) {
        c = to_float(static_cast<double>(c) * (1.0 + (obliquity - 1.15) / 1.04));
    }
    double effective_obliquity = common::checked_acos(c, err);
    relative_velocity *= std::cos(effective_obliquity);

    float equivalent_armor_radius =
        to_float(common::checked_sqrt(mass_kg, err) * relative_velocity);
    equivalent_armor_radius = to_float(static_cast<double>(equivalent_armor_radius) * 9.852);
    // Squaring drops the sign that a negative cosine brings in. For 2700 lb, 16 inches and 762.22
    // m/s head-on at quality 1, the radius 262.8 over 20.32 gives 12.93, squared 167.3; the last
    // line then scales this by (20.32 / 167.3)^0.3333 = 0.495 to 82.86 cm.
    float thickness = to_float(
        common::checked_pow(static_cast<double>(equivalent_armor_radius) / radius_cm, 2.0, err));
    if (thickness == 0.0f) {
        // th x (r / th)^0.3333 goes to 0 with th; the quotient itself cannot be formed.
        return 0.0f;
    }
    double th = thickness;
    return to_float(th * common::checked_pow(radius_cm / th, 0.3333, err));
}

// Each call overwrites penetration_cm, so a caller needing both belt and deck figures must keep
// the return values.
float compute_penetration(TargetArmor& target, double velocity_ms, double obliquity,
                          double shell_weight_lb, double caliber_in, std::ostream& err) {
    target.penetration_cm = armor_penetration_model(velocity_ms, obliquity, shell_weight_lb,
                                                    caliber_in, target.armor_quality, err);
    return target.penetration_cm;
}

double deck_obliquity(float flight_angle) {
    // A fall of 0.6 rad gives 0.971. A nearly flat fall, below about 0.011 rad, gives more than
    // 1.56 and so gets no grazing allowance.
    return 1.571 - static_cast<double>(flight_angle);
}

namespace {

void print_armor_qualities(common::Console& con) {
    con.print("     Stopping power of armor varies by period, \n");
    con.print("     and also on armor-shell interaction. \n\n");
    con.print("     Typical values (= relative velocity to penetrate): \n\n");
    con.print("          Wrought iron (1850s-1880s):   0.55-0.60 \n");
    con.print("          Mild steel (1870s-1890s):     0.70-0.75 \n\n");
    con.print("          Compound (1870s-90s):         0.75 \n");
    con.print("          Harvey (1890s):               0.80 \n\n");
    con.print("          Face-hardened, WW I era:      0.83 \n");
    con.print("               (if shell is not decapped) \n\n");
    con.print("          Face-hardened, WW I era:      1.10+ \n");
    con.print("               (if shell is decapped) \n\n");
    con.print("          WW II era:                    1.00 \n\n\n");
}

}  // namespace

void run_penetration_dialogue(common::Console& con, const UnitSet& units, GunProgramState& state) {
    TargetArmor& target = state.target;
    const GunDesign& gun = state.gun;
    const ShotState& shot = state.shot;

    int key = common::choice_prompt(con,
                                    "For inclined belt penetration, enter 'y' \n"
                                    "     (Any other for vertical belt): ");
    if (common::is_yes_key(key)) {
        con.print("\n\n");
        common::prompt_real(con,
                            "Enter inclination of target belt (deg): ", target.belt_inclination);
        con.print("\n\n\n");
        // The prompt leaves degrees in the field, and it must be in radians before the belt
        // obliquity is formed: 20 degrees becomes 0.349.
        target.belt_inclination = to_float(static_cast<double>(target.belt_inclination) / 57.3);
    } else {
        con.print("\n\n\n\n");
        // Clears the inclination left by an earlier target, which would otherwise still be added
        // to the fall angle.
        target.belt_inclination = 0.0f;
    }
    print_armor_qualities(con);
    common::prompt_positive_real(con, "Enter relative armor quality: ", target.armor_quality);
    con.print("\n\n\n");
    print_range_line(con, units, shot);

    con.print("     Belt penetration, ");
    // The fall angle is also the obliquity on a vertical plate, and the inclination adds to it:
    // 0.6 + 0.349 = 0.949 rad.
    double belt = compute_penetration(
        target, shot.velocity_ms,
        static_cast<double>(shot.flight_angle) + static_cast<double>(target.belt_inclination),
        gun.shell_weight_lb, gun.caliber_in, con.err());
    con.printf(units.penetration_format, belt / units.penetration_cm_per_unit);

    con.print("     Deck penetration, ");
    double deck = compute_penetration(target, shot.velocity_ms, deck_obliquity(shot.flight_angle),
                                      gun.shell_weight_lb, gun.caliber_in, con.err());
    con.printf(units.penetration_format, deck / units.penetration_cm_per_unit);
    con.print("\n\n");
}

}  // namespace gun_ballistics
