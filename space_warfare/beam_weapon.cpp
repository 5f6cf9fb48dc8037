/*
 * Runs the question-and-answer sequence for a pulsed beam weapon and prints its power, range,
 * focused spot, intensity and flash heating. Each run starts from a zeroed BeamWeaponValues that
 * the entry steps fill in order, later steps reading what earlier ones stored. Answers are
 * converted to joules and metres in the field they were typed into, so the fields hold the units
 * in their names once the entry step is past. The shared generator frame supplies the text around
 * the dialogue and the question of repeating it.
 */
#include "space_warfare/beam_weapon.h"

#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"

namespace space_warfare {

namespace {

struct BeamWeaponValues {
    float pulse_energy_j;
    float pulse_rate;
    float beam_power_w;
    float wavelength_m;
    float aperture_m;
    float max_range_km;
    float target_distance_m;
    float spot_diameter_m;
    float layer_thickness;  // hundredths of a millimetre
    float flash_temperature_k;
};

void enter_beam(common::Console& con, BeamWeaponValues& v) {
    common::prompt_real(
        con, "Enter energy of each individual beam pulse (megajoules): ", v.pulse_energy_j);
    con.print("\n\n");
    // The prompt fills the field in megajoules, and this turns it into joules before the power is
    // taken. One megajoule at 10 pulses per second is 10 million watts, printed as 0.010
    // gigawatts.
    v.pulse_energy_j = common::to_float(static_cast<double>(v.pulse_energy_j) * 1000000.0);
    common::prompt_real(con, "Enter number of pulses per second: ", v.pulse_rate);
    con.print("\n\n");
    v.beam_power_w =
        common::to_float(static_cast<double>(v.pulse_energy_j) * static_cast<double>(v.pulse_rate));
    con.print("     Required power level for beam = ");
    print_formatted_number(con, static_cast<double>(v.beam_power_w) / 1000000000.0, 0, 3);
    con.print(" gigawatts \n\n");
    con.print("          (Note: 1 gigawatt is comparable \n");
    con.print("          to output of an electric utility \n");
    con.print("          power plant.) \n\n\n");
}

void enter_optics(common::Console& con, BeamWeaponValues& v) {
    con.print("     Typical wavelength ranges - \n\n");
    con.print("          Far infrared:         10,000 nanometers \n");
    con.print("          Red:                     700 nm \n");
    con.print("          Blue:                    400 nm \n");
    con.print("          Far ultraviolet / X-ray:  10 nm \n\n");
    common::prompt_real(con, "Enter wavelength (nanometers): ", v.wavelength_m);
    con.print("\n");
    v.wavelength_m = common::to_float(static_cast<double>(v.wavelength_m) / 1000000000.0);
    common::prompt_real(con, "Enter laser aperture (cm): ", v.aperture_m);
    con.print("\n");
    v.aperture_m = common::to_float(static_cast<double>(v.aperture_m) / 100.0);
    // A zero wavelength is noticed only here, after the aperture has been asked for. A zero
    // aperture passes with a range of 0 and stops the run later, at the spot diameter.
    v.max_range_km = compute_max_range_km(v.aperture_m, v.wavelength_m);
    con.print("    Maximum range for 1-meter beam diameter is ");
    print_formatted_number(con, v.max_range_km, 0, 0);
    con.print(" km \n\n");
}

void print_target_effects(common::Console& con, BeamWeaponValues& v) {
    common::prompt_real(con, "Enter target distance (km): ", v.target_distance_m);
    con.print("\n");
    v.target_distance_m = common::to_float(static_cast<double>(v.target_distance_m) * 1000.0);
    v.spot_diameter_m = compute_spot_diameter_m(v.wavelength_m, v.target_distance_m, v.aperture_m);
    con.print("     Minimum focused beam diameter at target: ");
    print_formatted_number(con, v.spot_diameter_m, 0, 2);
    con.print(" meters \n\n");

    // The square of the diameter, not the area of the circle. The constants in the formulas below
    // are used with this square.
    const double spot = v.spot_diameter_m;
    const double spot_area = spot * spot;
    // A zero distance makes the spot zero, so the message names the cause the user can see.
    // Otherwise the spot underflowed. Stopping here also protects the division by spot_area
    // further down.
    const double inverse_spot = divide_or_stop(
        1.0, spot, v.target_distance_m == 0.0f ? "Zero target distance" : "Zero beam diameter");
    // The 1.27 is about 4 / pi, which turns the squared diameter into a circular area. With a spot
    // of 0.3185 m and 10 million watts the result is 89,441.
    const double sunlight_ratio =
        inverse_spot * inverse_spot * 1.27 * static_cast<double>(v.beam_power_w) / 1400.0;
    con.print("     Average power density at target, \n");
    con.print("     ");
    print_formatted_number(con, sunlight_ratio, 0, 1);
    con.print(" times sunlight intensity at Earth \n\n\n");

    // The heating per unit of layer thickness is kept before the thickness is asked for.
    v.flash_temperature_k =
        common::to_float(static_cast<double>(v.pulse_energy_j) * 0.12 / 25.0 / spot_area);
    con.print("Enter thickness of energy-absorbing layer (millimeters) \n");
    common::prompt_real(
        con, "     ('zero' entry interpreted as 10 microns = 0.01 mm): ", v.layer_thickness);
    con.print("\n");
    v.layer_thickness = common::to_float(static_cast<double>(v.layer_thickness) * 100.0);
    // An entry of zero, one below 0.01 mm or a negative one becomes one unit, that is 0.01 mm,
    // which also keeps the next division away from zero.
    if (v.layer_thickness < 1.0f) {
        v.layer_thickness = 1.0f;
    }
    // This amounts to the pulse energy times 0.12 over the grams heated, since the same 25 appears
    // in the mass printed below. Change both together. One megajoule into 2.54 grams gives 47,326
    // deg K.
    v.flash_temperature_k = common::to_float(static_cast<double>(v.flash_temperature_k) /
                                             static_cast<double>(v.layer_thickness));
    con.print("     Flash heating of surface heated by beam, ");
    if (v.flash_temperature_k > 1000000.0f) {
        print_formatted_number(con, static_cast<double>(v.flash_temperature_k) / 1000000.0, 0, 2);
        con.print(" million deg K \n\n");
    } else {
        print_formatted_number(con, v.flash_temperature_k, 0, 0);
        con.print(" deg K \n\n");
    }
    con.print("          (");
    print_formatted_number(con, spot_area * 25.0 * static_cast<double>(v.layer_thickness), 0, 2);
    con.print(" grams heated) \n\n\n");

    // The impact energy is shown only above 2500 deg K; a flash of exactly that temperature ends
    // the output here.
    if (v.flash_temperature_k > 2500.0f) {
        con.print("     Pulse 'impact' energy     = ");
        print_formatted_number(con, static_cast<double>(v.pulse_energy_j) / 1000000.0, 5, 2);
        con.print(" megajoules \n");
        print_tnt_equivalent(con, v.pulse_energy_j);
        con.print("\n\n");
    }
}

// The steps depend on this order, because the target effects need the pulse energy, power,
// wavelength and aperture already converted.
void run_beam_weapon_dialogue(common::Console& con) {
    BeamWeaponValues v{};
    enter_beam(con, v);
    enter_optics(con, v);
    print_target_effects(con, v);
}

// The frame adds the line about repeating after the exit text given here, so that text names only
// the 'x' key.
const GeneratorFrame beam_weapon_frame{
    "Beam weapon specification generator: \n\n\n",
    "For brief remarks on beam weapons, enter 'y': ", print_beam_weapon_notes,
    "Type 'x' to exit beam weapon specification sequence \n"};

}  // namespace

// The spot formula below solved for the distance at which the diameter is one metre, so the two
// must be kept in step. A 1 m aperture at 500 nm gives 3.14 / 0.000001 m, or 3140 km.
float compute_max_range_km(float aperture_m, float wavelength_m) {
    const double wavelength = wavelength_m;
    return common::to_float(divide_or_stop(static_cast<double>(aperture_m) * 3.14, wavelength * 2.0,
                                           "Zero wavelength") /
                            1000.0);
}

// The spot grows with wavelength and distance and shrinks with aperture. At 500 nm, 1000 km and a
// 1 m aperture it is 1 / 3.14, about 0.32 m. A negative distance gives a negative diameter, which
// squaring later cancels.
float compute_spot_diameter_m(float wavelength_m, float target_distance_m, float aperture_m) {
    const double aperture = aperture_m;
    return common::to_float(divide_or_stop(
        static_cast<double>(wavelength_m) * 2.0 * static_cast<double>(target_distance_m),
        aperture * 3.14, "Zero laser aperture"));
}

std::int16_t run_beam_weapon_generator(common::Console& con) {
    return run_generator(con, beam_weapon_frame, run_beam_weapon_dialogue);
}

}  // namespace space_warfare
