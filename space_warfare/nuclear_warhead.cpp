/*
 * Estimates what a nuclear burst in space does to a target at a given distance, then the mass of
 * the warhead and of crew shielding. The dialogue passes one NuclearWarheadValues through three
 * steps whose order matters: enter_burst sets yield and distance, print_burst_effects derives
 * flux, dose and shielding thickness from them, and print_warhead_mass uses the yield, dose and
 * thickness again. Flux and dose both fall with the square of the distance. run_generator wraps
 * the dialogue with the title, notes and exit texts.
 */
#include "space_warfare/nuclear_warhead.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"

namespace space_warfare {

namespace {

struct NuclearWarheadValues {
    float yield_kt;
    float yield_energy_j;
    float neutron_dose_factor;  // rem m²
    // Holds kilometres until the last line of enter_burst, and metres afterwards.
    float burst_distance_m;
    float energy_flux_jm2;
    float thermal_load_k;
    float radiation_dose_rem;
    // Stays 0 unless the dose exceeds 50 rems, so it may be read only under that same condition.
    float shielding_cm;
    float warhead_mass_kg;
    float compartment_length_m;
    float compartment_shielding_tons;
};

void enter_burst(common::Console& con, NuclearWarheadValues& v) {
    common::prompt_real(con, "     Enter yield of warhead (kilotons): ", v.yield_kt);
    con.print("\n");
    const double yield = v.yield_kt;
    v.yield_energy_j = common::to_float(yield * static_cast<double>(4.2e12f));
    // One kiloton gives 4.0e10 rem m², which at 1 km is divided by 1000 * 1000 to give 40,000
    // rems.
    v.neutron_dose_factor = common::to_float(yield * 4.0e10);
    common::prompt_real(con, "     Enter distance from burst (km): ", v.burst_distance_m);
    con.print("\n\n");
    // The value is still in kilometres here, so the replacement is 1 and the conversion below
    // turns it into 1000 m. Without it, the flux and dose would divide by zero.
    if (v.burst_distance_m == 0.0f) {
        con.print("CAUTION: Zero distance would crash progam; \n");
        con.print("     distance set to 1 km \n\n\n");
        v.burst_distance_m = 1.0f;
    }
    v.burst_distance_m = common::to_float(static_cast<double>(v.burst_distance_m) * 1000.0);
}

void print_burst_effects(common::Console& con, NuclearWarheadValues& v) {
    const double distance = v.burst_distance_m;
    const double distance_squared = distance * distance;
    // The energy is spread over a sphere, with 12.56 standing for 4 * 3.14. One kiloton at 1 km
    // gives 4.2e12 / 12.56e6, or about 334,395 J/m².
    v.energy_flux_jm2 = common::to_float(static_cast<double>(v.yield_energy_j) /
                                         (static_cast<double>(12.56f) * distance_squared));
    // Dividing by 10000 turns J/m² into J/cm², and each of those counts as 30 K: 33.44 * 30 is
    // about 1003 K.
    v.thermal_load_k = common::to_float(static_cast<double>(v.energy_flux_jm2) / 10000.0 * 30.0);
    v.radiation_dose_rem =
        common::to_float(static_cast<double>(v.neutron_dose_factor) / distance_squared);

    const double flux = v.energy_flux_jm2;
    con.print("     Energy flux at target equivalent to ");
    print_formatted_number(con, flux / 2.1e6, 0, 1);
    con.print(" lbs TNT / meter^2 \n\n");

    con.print("     Typical thermal load at target: about ");
    if (v.thermal_load_k > 1000000.0f) {
        print_formatted_number(con, static_cast<double>(v.thermal_load_k) / 1000000.0, 0, 2);
        con.print(" million deg K \n");
    } else {
        print_formatted_number(con, v.thermal_load_k, 0, 0);
        con.print(" deg K \n");
    }
    con.print("          (If absorbed in outer 10 microns of surface) \n\n");

    con.print("     Power surge at target: ");
    // Energy released within one microsecond is a million times as many watts, so J/m² / 1000
    // gives gigawatts per square metre.
    print_formatted_number(con, flux / 1000.0, 0, 2);
    con.print(" gigawatts / sq. meter \n");
    con.print("          (Sustained for about 1 microsecond) \n\n");

    con.print("     Maximum radiation dose at target \n");
    con.print("          (other weapon effects reduced) = ");
    // Switches to millions from 100,000 upward, unlike the temperature, so 400,000 rems prints as
    // 0.40 million.
    if (v.radiation_dose_rem >= 100000.0f) {
        print_formatted_number(con, static_cast<double>(v.radiation_dose_rem) / 1000000.0, 0, 2);
        con.print(" million rems \n\n");
    } else {
        print_formatted_number(con, v.radiation_dose_rem, 0, 2);
        con.print(" rems \n\n");
    }

    // The limit itself needs no shielding. Above it the ratio to 50 exceeds 1, which keeps the
    // logarithm and the thickness positive.
    if (v.radiation_dose_rem > 50.0f) {
        // Each 17.5 cm cuts the dose tenfold: 40,000 rems is 800 times the limit, and 17.5 *
        // log10(800) is about 51 cm.
        v.shielding_cm = common::to_float(
            17.5 *
            common::checked_log10(static_cast<double>(v.radiation_dose_rem) / 50.0, con.err()));
        con.print("     Shielding needed to limit ");
        con.print("radiation dose to 50 rems: \n\n");
        con.print("          ");
        con.printf("%1.0f cm of 'heavy' concrete or equivalent \n\n\n",
                   static_cast<double>(v.shielding_cm));
    }
    common::pause_for_key(con, "Type any key to continue: ");
    con.print("\n\n\n");
}

void print_warhead_mass(common::Console& con, NuclearWarheadValues& v) {
    v.warhead_mass_kg = estimate_warhead_mass_kg(v.yield_kt, con.err());
    const double yield = v.yield_kt;
    con.printf("     Mass of warhead (current approximation), %1.0f kg \n\n",
               static_cast<double>(v.warhead_mass_kg));
    con.printf("          (fusion limit, %4.2f kg; \n", yield / 82.2);
    con.printf("          mass conversion, %4.2f grams) \n\n\n", yield / 21.47);

    // Must match the test in print_burst_effects, which sets shielding_cm only when it passes.
    if (v.radiation_dose_rem > 50.0f) {
        common::prompt_real(con,
                            "Enter length of shielded crew compartment (meters) \n"
                            "     (diameter of compartment is 1/2 length): ",
                            v.compartment_length_m);
        con.print("\n");
        // The compartment keeps its proportions, so its surface grows with the square of the
        // length. At 10 m the scale is 0.25, and 0.0625 * 90.5 * 50.8 cm gives about 287 tons.
        const double scale = static_cast<double>(v.compartment_length_m) / 40.0;
        v.compartment_shielding_tons =
            common::to_float(scale * scale * 90.5 * static_cast<double>(v.shielding_cm));
        con.print("     Mass of crew compartment shielding, ");
        con.printf("%1.0f tons \n\n\n", static_cast<double>(v.compartment_shielding_tons));
    }
}

void run_nuclear_warhead_dialogue(common::Console& con) {
    NuclearWarheadValues v{};
    enter_burst(con, v);
    print_burst_effects(con, v);
    print_warhead_mass(con, v);
}

const GeneratorFrame nuclear_warhead_frame{
    "Nuclear warhead specification generator: \n\n\n",
    "For brief remarks on nuclear weapons in space, enter 'y': ", print_nuclear_weapon_notes,
    "Type 'x' to exit nuclear weapon specification sequence \n"};

}  // namespace

// Three formulas that join without a jump: at 28 kt the middle one gives 28 - 14 * 0.2 = 25.2, and
// at 1575 kt it gives 1575 - 787.5 * 1.5 = 393.75, a quarter of the yield.
float estimate_warhead_mass_kg(float yield_kt, std::ostream& err) {
    const double yield = yield_kt;
    // Negative yields also end here, so the square root below does not receive them.
    if (yield_kt < 28.0f) {
        return 25.2f;
    }
    if (yield_kt > 1575.0f) {
        return common::to_float(0.25 * yield);
    }
    return common::to_float(yield - 0.5 * yield * common::checked_sqrt(yield / 700.0, err));
}

std::int16_t run_nuclear_warhead_generator(common::Console& con) {
    return run_generator(con, nuclear_warhead_frame, run_nuclear_warhead_dialogue);
}

}  // namespace space_warfare
