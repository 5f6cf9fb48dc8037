/*
 * Leads the user through the figures of a gun and repeats the questions until the design is
 * accepted. After the caliber and shell weight, either the barrel length or the muzzle velocity is
 * typed and the other is derived through the muzzle energy; the shellform factor comes last. The
 * GunDesign doubles as the input store, so the caliber, weight and velocity fields first hold the
 * typed unit and later the model's unit, which makes the order of steps matter. The compute
 * functions only take and return figures and leave the design to their callers.
 */
#include "gun_ballistics/gun_design.h"

#include <array>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/format.h"
#include "common/positive_prompt.h"
#include "common/saturate.h"

namespace gun_ballistics {

using common::to_float;

namespace {

struct TypicalWeightRow {
    const char* label;
    // Ends a group of rows with an empty line.
    bool blank_after;
};

// The order must match the divisors in the unit set, since one index picks both the label and its
// divisor.
constexpr std::array<TypicalWeightRow, 6> typical_weight_rows = {{
    {"          Round shot       - ", false},
    {"          Early rifled gun - ", false},
    {"          1880s            - ", true},
    {"          World War I      - ", false},
    {"          World War II     - ", false},
    {"          US 'super-heavy' - ", true},
}};

double cube(double caliber_in, std::ostream& err) {
    return common::checked_pow(caliber_in, 3.0, err);
}

// The caliber is a divisor in inches: a typed size too small to survive the change into inches
// would leave 0 there, so it is refused as a typed 0 is.
void enter_caliber(common::Console& con, const UnitSet& units, GunDesign& gun) {
    for (;;) {
        common::prompt_positive_real(con, units.caliber_prompt, gun.caliber_in);
        const float inches =
            to_float(static_cast<double>(gun.caliber_in) / units.caliber_typed_per_inch);
        // The test is on the converted, rounded value, because that is the number later divided
        // by.
        if (inches > 0.0f) {
            con.print("\n");
            // Until this line the field holds the typed unit; from here on it is in inches.
            gun.caliber_in = inches;
            return;
        }
        con.print(common::positive_value_refusal);
        // Clears what still waits in the input, so that it is not taken as the answer to the
        // repeated prompt.
        common::discard_pending_input(con);
    }
}

void print_typical_weights(common::Console& con, const UnitSet& units, double caliber_in) {
    con.print("     Typical range of shell weights: \n\n");
    for (std::size_t row = 0; row < typical_weight_rows.size(); ++row) {
        con.print(typical_weight_rows[row].label);
        // The divisor belongs to the unit set, so the result is already in the unit shown and
        // needs no conversion.
        con.printf(units.typical_weight_format,
                   compute_typical_shell_weight(caliber_in, units.typical_weight_divisors[row],
                                                con.err()));
        if (typical_weight_rows[row].blank_after) {
            con.print("\n");
        }
    }
}

void ask_method(common::Console& con, const UnitSet& units, GunDesign& gun) {
    // The weight is still in the typed unit here, and the unit set's divisor is meant for that
    // unit. Converting the weight to pounds before this call would upset the comparison.
    if (is_barrel_length_offered(gun.caliber_in, gun.shell_weight_lb, units.early_gun_divisor,
                                 con.err())) {
        con.print("You may use gun length (in calibers) ");
        con.print("to determine muzzle velocity -- \n\n");
        int key = common::choice_prompt(con,
                                        "To specify gun length in calibers, type 'y' \n"
                                        "     (Any other to enter muzzle velocity): ");
        gun.length_given = common::is_yes_key(key);
        con.print("\n\n");
    } else {
        // The same design goes round again when the user rejects it, so a 'y' from an earlier pass
        // has to be cleared.
        gun.length_given = false;
        con.print("\n\n");
        con.print("     Note: Sim model understates length of early guns; \n");
        con.print("           gun length specification model not offered. \n\n");
    }
}

void enter_barrel_length(common::Console& con, const UnitSet& units, GunDesign& gun,
                         double mass_kg) {
    common::prompt_real(con, "Enter length in calibers: ", gun.barrel_length_calibers);
    con.print("\n");
    // The length fixes the relative energy, that and the caliber fix the energy, and the shell's
    // mass then gives the velocity. All three are stored, so the later output need not know which
    // method was chosen.
    MuzzleFigures m = compute_muzzle_figures_from_length(gun.barrel_length_calibers, gun.caliber_in,
                                                         mass_kg, con.err());
    gun.relative_muzzle_energy = m.relative_muzzle_energy;
    gun.muzzle_energy_mj = m.muzzle_energy_mj;
    gun.muzzle_velocity_ms = m.muzzle_velocity_ms;
    con.print("     Muzzle velocity = ");
    // Only the shown figure is converted; the field stays in metres per second.
    con.printf(units.derived_velocity_format,
               static_cast<double>(gun.muzzle_velocity_ms) * units.velocity_shown_per_ms);
}

void enter_muzzle_velocity(common::Console& con, const UnitSet& units, GunDesign& gun,
                           double mass_kg) {
    con.print("     Typical muzzle velocities: \n\n");
    con.print(units.typical_velocity_rows);
    con.print("     (Some excellent guns had 'slow' muzzle velocities) \n\n");
    common::prompt_positive_real(con, units.velocity_prompt, gun.muzzle_velocity_ms);
    con.print("\n\n");
    // The conversion must come before the energy is computed, because the velocity enters squared:
    // a wrong unit would be squared with it.
    gun.muzzle_velocity_ms =
        to_float(static_cast<double>(gun.muzzle_velocity_ms) / units.velocity_typed_per_ms);
    MuzzleFigures m = compute_muzzle_figures_from_velocity(gun.muzzle_velocity_ms, gun.caliber_in,
                                                           mass_kg, con.err());
    gun.muzzle_energy_mj = m.muzzle_energy_mj;
    gun.relative_muzzle_energy = m.relative_muzzle_energy;
}

void print_relative_energy(common::Console& con, GunDesign& gun) {
    con.print("     Relative muzzle energy and typical barrel length: \n\n");
    con.print("          Early guns (1860s):         about 0.05-0.15 \n");
    con.print("               (Program understates gun lengths) \n\n");
    con.print("          25 caliber gun (1880s):     about 0.3-0.4 \n");
    con.print("          WW I era 45 caliber gun:    about 0.8-0.9 \n\n");
    con.print("          US 16\"/50, superheavy shell:      1.0 \n");
    con.print("          German WW II 11\"/54.5:            1.13 \n\n");
    con.printf("     Relative muzzle energy: %4.2f \n\n",
               static_cast<double>(gun.relative_muzzle_energy));
    // A typed length is kept. Only when the velocity was typed is there no length yet, and the
    // estimate fills the field.
    if (!gun.length_given) {
        gun.barrel_length_calibers = estimate_barrel_length(gun.relative_muzzle_energy, con.err());
        con.printf("     Estimated length: %1.0f calibers \n\n\n",
                   static_cast<double>(gun.barrel_length_calibers));
    } else {
        con.print("\n\n");
    }
}

void enter_shellform_factor(common::Console& con, GunDesign& gun) {
    con.print("     Shellform factor adjusts for ");
    con.print("ballistic performance of shells \n\n");
    con.print("          Typical value ranges: \n\n");
    con.print("          19th century:       0.50-0.55 \n");
    con.print("          WW I:               0.60-0.80 \n\n");
    con.print("          WW II:        about 1.0 \n");
    con.print("          WW II (Germany):    1.1 \n\n");
    // Read into the drag factor itself: an answer without a number leaves the previous
    // reciprocal there, which the inversion turns back into the previous shellform factor.
    common::prompt_positive_real(con, "Enter shellform factor: ", gun.form_drag_factor);
    con.print("\n\n");
    // A better shell has a higher shellform factor and so a lower drag factor: 0.8 becomes 1.25
    // and 1.1 becomes about 0.91. The positive prompt keeps a typed 0 out of this division.
    gun.form_drag_factor = to_float(1.0 / static_cast<double>(gun.form_drag_factor));
}

}  // namespace

float compute_drag_area_factor(double caliber_in, std::ostream& err) {
    // The area grows with the square of the caliber, scaled to 0.45 at 16 inches; an 8-inch shell
    // gets a quarter of that, 0.1125.
    return to_float(common::checked_pow(caliber_in / 16.0, 2.0, err) * 0.45);
}

double compute_typical_shell_weight(double caliber_in, double divisor, std::ostream& err) {
    return cube(caliber_in, err) / divisor;
}

bool is_barrel_length_offered(double caliber_in, float shell_weight, double early_gun_divisor,
                              std::ostream& err) {
    // A weight exactly at the limit is accepted. With a caliber of 12 inches and a divisor of 4,
    // for example, the limit is 1728 / 4 = 432.
    return static_cast<double>(shell_weight) >= cube(caliber_in, err) / early_gun_divisor;
}

MuzzleFigures compute_muzzle_figures_from_length(double barrel_length_calibers, double caliber_in,
                                                 double mass_kg, std::ostream& err) {
    MuzzleFigures m;
    // A barrel of 50 calibers is the reference and gives 1.0; shorter barrels fall off somewhat
    // faster than their length.
    m.relative_muzzle_energy =
        to_float(common::checked_pow(barrel_length_calibers / 50.0, 1.333, err));
    // At 16 inches and a relative energy of 1.0 this is 4096 / 11.51, about 355.9 MJ.
    m.muzzle_energy_mj =
        to_float(static_cast<double>(m.relative_muzzle_energy) * cube(caliber_in, err) / 11.51);
    // This is E = mv^2 / 2 solved for v, with megajoules turned into joules. A shell of 1225 kg at
    // 355.9 MJ leaves at about 762 m/s. The mass is a divisor and must be above 0.
    m.muzzle_velocity_ms = to_float(common::checked_sqrt(
        static_cast<double>(m.muzzle_energy_mj) * 1000000.0 * 2.0 / mass_kg, err));
    return m;
}

MuzzleFigures compute_muzzle_figures_from_velocity(double muzzle_velocity_ms, double caliber_in,
                                                   double mass_kg, std::ostream& err) {
    MuzzleFigures m;
    m.muzzle_velocity_ms = to_float(muzzle_velocity_ms);
    // The field holds joules for a moment, whatever its name says; the next statement brings it to
    // megajoules.
    m.muzzle_energy_mj =
        to_float(mass_kg * common::checked_pow(muzzle_velocity_ms, 2.0, err) / 2.0);
    m.muzzle_energy_mj = to_float(static_cast<double>(m.muzzle_energy_mj) / 1000000.0);
    // The reverse of the length path's energy formula, so both methods share one scale: 1225 kg at
    // 762 m/s from a 16-inch gun gives 355.6 MJ and a relative energy of about 1.00. The caliber
    // must not be 0.
    m.relative_muzzle_energy =
        to_float(static_cast<double>(m.muzzle_energy_mj) * (11.51 / cube(caliber_in, err)));
    return m;
}

float estimate_barrel_length(double relative_muzzle_energy, std::ostream& err) {
    // The exponent 0.75 undoes the 1.333 of the length path almost exactly: 45 calibers give
    // 0.869, and 0.869 leads back to 45. Change the two exponents and the 50 together.
    return to_float(common::checked_pow(relative_muzzle_energy, 0.75, err) * 50.0);
}

float compute_foot_tons(float muzzle_energy_mj) {
    // Rounding to float happens at the joules, before the factor is applied, so merging the two
    // steps could change the last digits. One megajoule comes to 368.5 foot-tons.
    float joules = to_float(static_cast<double>(muzzle_energy_mj) * 1000000.0);
    return to_float(static_cast<double>(joules) * static_cast<double>(0.0003685f));
}

std::string format_muzzle_energy(float muzzle_energy_mj) {
    double mj = muzzle_energy_mj;
    // Large values get one decimal and small ones three. Each unit is judged by its own size, so 1
    // MJ reads "1.000 megajoules" but "368.5 foot-tons", and exactly 100 still gets three
    // decimals.
    std::string text = mj > 100.0 ? common::format("Muzzle energy = %3.1f megajoules = ", mj)
                                  : common::format("Muzzle energy = %5.3f megajoules = ", mj);
    double foot_tons = compute_foot_tons(muzzle_energy_mj);
    text += foot_tons > 100.0 ? common::format("%3.1f foot-tons \n\n", foot_tons)
                              : common::format("%5.3f foot-tons \n\n", foot_tons);
    return text;
}

void enter_gun_data(common::Console& con, const UnitSet& units, GunDesign& gun) {
    con.print("\n\n");
    enter_caliber(con, units, gun);
    // Needs the caliber in inches, so it has to follow enter_caliber.
    gun.drag_area_factor = compute_drag_area_factor(gun.caliber_in, con.err());
    print_typical_weights(con, units, gun.caliber_in);

    common::prompt_positive_real(con, "Enter weight of shell: ", gun.shell_weight_lb);
    con.print(units.after_weight_prompt);
    ask_method(con, units, gun);

    // Until the pause the weight is in the unit typed; the energies need kilograms.
    double mass_kg = static_cast<double>(gun.shell_weight_lb) / units.dialogue_weight_per_kg;
    // Both branches leave velocity, energy and relative energy filled in, which the output below
    // relies on.
    if (gun.length_given) {
        enter_barrel_length(con, units, gun, mass_kg);
    } else {
        enter_muzzle_velocity(con, units, gun, mass_kg);
    }
    con.print("     ");
    con.print(format_muzzle_energy(gun.muzzle_energy_mj));
    print_relative_energy(con, gun);

    common::pause_for_key(con, "Type any character to continue: ");
    con.print("\n\n\n");
    // This waits until the method choice and the mass in kilograms have been worked out from the
    // typed weight; moved earlier, it would distort both.
    gun.shell_weight_lb =
        to_float(static_cast<double>(gun.shell_weight_lb) * units.typed_weight_to_lb);
    enter_shellform_factor(con, gun);
}

// A rejected design is not reset: the next pass writes over the same object, and on return it
// holds the accepted figures.
void run_gun_design(common::Console& con, const UnitSet& units, GunDesign& gun) {
    for (;;) {
        enter_gun_data(con, units, gun);
        int key = common::choice_prompt(con,
                                        "If design is acceptable, enter 'y' \n"
                                        "     (Any other for new gun stats): ");
        if (common::is_yes_key(key)) {
            return;
        }
    }
}

}  // namespace gun_ballistics
