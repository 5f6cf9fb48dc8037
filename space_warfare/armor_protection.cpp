/*
 * Turns a typed threat into the mass, velocity, radius, angle, energy and temperature of one
 * impactor and passes it to compute_armor_response. Yes/no questions choose between a naval shell,
 * a kinetic impactor, a beam and a nuclear burst, and the four paths fill the same ImpactorState,
 * which starts zeroed for each run. The two radiant paths set the energy first, treat it as a mass
 * at light speed, and then let ablate_surface rewrite that as the recoiling surface layer. The
 * shell path skips the bursting plate that the other three ask about.
 */
#include "space_warfare/armor_protection.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "space_warfare/armor_penetration.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/number_printing.h"

namespace space_warfare {

namespace {

constexpr double cm_per_inch = 2.54;
// Slightly above 180/pi, so 180 degrees becomes 3.14136 rad, just short of pi, with a sine of
// about +0.00023; 90 degrees likewise keeps a cosine of about +0.00012. Both pass the positive
// checks below.
constexpr double degrees_per_radian = 57.3;
constexpr double lb_per_kg = 2.204;
constexpr double fps_per_kms = 3280.0;
// Brings the 2048 lb that standard_shell_weight gives for 16 inches to 2700 lb.
constexpr double super_heavy_factor = 1.31836;
constexpr double light_speed_kms = 300000.0;
// The same speed as light_speed_kms but in m/s, so the two must change together: the mass
// equivalent divides by this square and radiant_heating_k multiplies by the other.
constexpr double light_speed_squared_m2s2 = 3.0e8 * 3.0e8;
// What a beam or burst heats its ablated layer to, per unit of mass equivalent and ablated mass.
constexpr double radiant_heating_k = 2.0 * 60.25 * light_speed_kms * light_speed_kms;

void prompt_value(common::Console& con, const char* prompt, float& value) {
    common::prompt_real(con, prompt, value);
    con.print("\n");
}

double kinetic_energy_j(float mass_kg, float velocity_kms) {
    // Metres per second before squaring, so 1 kg at 10 km/s gives 10000 * 10000 / 2 = 5e7 J, or 50
    // megajoules.
    const double v = static_cast<double>(velocity_kms) * 1000.0;
    return static_cast<double>(mass_kg) * v * v / 2.0;
}

// An energy in megajoules, or in gigajoules from 10^10 J on, with its TNT line.
void print_energy(common::Console& con, const char* label, double energy_j) {
    con.print(label);
    // Inclusive bound: 2 kg at 100 km/s is exactly 10^10 J and prints as 10.00 gigajoules.
    if (energy_j >= 10000000000.0) {
        print_formatted_number(con, energy_j / 1000000000.0, 5, 2);
        con.print(" gigajoules \n");
    } else {
        print_formatted_number(con, energy_j / 1000000.0, 5, 2);
        con.print(" megajoules \n");
    }
    print_tnt_equivalent(con, energy_j);
}

// Returns the sine of the angle, which is positive: the run stops on any other.
double enter_impact_angle(common::Console& con, ImpactorState& s) {
    float angle_deg = 0.0f;
    prompt_value(con, "Enter angle of impact (deg): ", angle_deg);
    // Zero and negative angles are raised to the floor too, where the sine is about 0.0017 and
    // prints as 0.00. Large angles are not clamped; just past 180 degrees the sine turns negative
    // and the check below ends the run.
    if (angle_deg < 0.1f) {
        angle_deg = 0.1f;
        con.print("          Warning:  Error may result ");
        con.print("from grazing or zero impact; \n");
        con.print("                    angle set to 0.1 deg \n\n");
    }
    s.impact_angle_rad = common::to_float(static_cast<double>(angle_deg) / degrees_per_radian);
    const double sine = std::sin(static_cast<double>(s.impact_angle_rad));
    // Printed before the check, so the sine that causes a stop is on screen above the caution.
    con.printf("     Sine of impact angle, %4.2f \n\n", sine);
    stop_unless_positive_impact_sine(sine);
    return sine;
}

// Uses the mass and velocity held at the time of the call, so the radiant paths call it after
// ablate_surface has replaced both. Below an index of 0.001 only the blank line is printed.
void print_momentum(common::Console& con, const ImpactorState& s) {
    const float index = momentum_index(s.mass_kg, s.velocity_kms);
    if (index >= 0.001f) {
        con.print("     Impact momentum - \n");
        con.print("          ");
        con.print("(unity = US 16\"/50 shell impact at 20,000 yards): ");
        con.printf("%5.3f \n\n", static_cast<double>(index));
    }
    con.print("\n");
}

// The radiant energy vaporises a thin layer over the footprint, which blows off as the impactor.
void ablate_surface(common::Console& con, ImpactorState& s, const char* zero_footprint) {
    // The radius must already be the final footprint. A 10 cm beam striking square on has r = 5,
    // giving 25 * 3.14 * 7.8e-6 = 0.000612 kg, printed as 0.612 grams.
    s.ablated_mass_kg = ablated_mass_kg(s.radius_cm);
    const double ablated = s.ablated_mass_kg;
    con.print("     Ablated mass, ");
    if (s.ablated_mass_kg >= 0.01) {
        con.printf("%5.3f kg \n\n", ablated);
    } else {
        con.printf("%5.3f grams \n\n", ablated * 1000.0);
    }
    // mass_kg is still the mass equivalent here, so this must run before the end of the function
    // replaces it. For 10 megajoules, 1.11e-10 kg over 0.000612 kg times 1.0845e13 K is about 1.97
    // million K. A zero layer stops the run with the caller's caution.
    s.heating_temperature_k = common::to_float(divide_or_stop(s.mass_kg, ablated, zero_footprint) *
                                               static_cast<double>(s.heating_temperature_k));
    // The ablation temperature stands as it is; adjust_impact_temperature is applied on the shell
    // and kinetic paths only.
    s.adjusted_temperature_k = s.heating_temperature_k;
    const double heating = s.heating_temperature_k;
    con.print("     Ablation temperature, ");
    if (heating > 1000000.0) {
        print_formatted_number(con, heating / 1000000.0, 0, 2);
        con.print(" million deg K \n\n");
    } else {
        print_formatted_number(con, heating, 0, 0);
        con.print(" deg K \n\n");
    }
    // Half the layer m at 2 * sqrt(E / m) carries m / 4 * 4E / m = E, so this velocity and the
    // halved mass below keep the kinetic energy equal to energy_j.
    s.velocity_kms = common::to_float(
        2.0 * common::checked_sqrt(static_cast<double>(s.energy_j) / ablated, con.err()) / 1000.0);
    con.print("     Ablative velocity, ");
    print_formatted_number(con, s.velocity_kms, 0, 2);
    con.print(" km/sec \n\n");
    s.mass_kg = common::to_float(ablated / 2.0);
}

// Mass equivalent of the radiant energy and the temperature it would heat that mass to.
void set_radiant_impactor(ImpactorState& s) {
    // Needs energy_j to be set already. All four values are provisional, since ablate_surface
    // replaces them; 10 megajoules become 1e7 / 9e16 = 1.1e-10 kg.
    s.velocity_kms = static_cast<float>(light_speed_kms);
    s.heating_temperature_k = common::to_float(radiant_heating_k);
    s.adjusted_temperature_k = s.heating_temperature_k;
    s.mass_kg = common::to_float(static_cast<double>(s.energy_j) / light_speed_squared_m2s2);
}

void run_naval_shell_path(common::Console& con, ImpactorState& s) {
    con.print("\n\n\n");
    float caliber_in = 0.0f;
    prompt_value(con, "Enter caliber of shell (inches): ", caliber_in);
    float shell_weight_lb = standard_shell_weight(caliber_in);
    if (common::is_yes_key(
            common::choice_prompt(con,
                                  "For American super-heavy shell, enter 'y' \n"
                                  "     (Any other for typical WW I era shell): "))) {
        shell_weight_lb =
            common::to_float(static_cast<double>(shell_weight_lb) * super_heavy_factor);
    }
    con.print("\n\n");
    con.printf("     Mass of shell, %4.2f lbs \n\n", static_cast<double>(shell_weight_lb));
    s.mass_kg = common::to_float(static_cast<double>(shell_weight_lb) / lb_per_kg);
    s.radius_cm = common::to_float(static_cast<double>(caliber_in) / 2.0 * cm_per_inch);

    float velocity_fps = 0.0f;
    prompt_value(con, "Enter impact velocity (feet per second): ", velocity_fps);
    s.velocity_kms = common::to_float(static_cast<double>(velocity_fps) / fps_per_kms);
    con.printf("     Velocity = %5.3f km/sec \n\n", static_cast<double>(s.velocity_kms));

    // Energy, temperature and momentum are taken at full speed; the cosine of the fall angle
    // reduces velocity_kms only afterwards, just before the armour response.
    s.energy_j = common::to_float(kinetic_energy_j(s.mass_kg, s.velocity_kms));
    con.print("     Projectile kinetic energy = ");
    print_formatted_number(con, static_cast<double>(s.energy_j) / 1000000.0, 5, 2);
    con.print(" megajoules \n");
    print_tnt_equivalent(con, s.energy_j);
    con.print("\n");

    s.heating_temperature_k = heating_temperature_k(s.velocity_kms);
    // 1740 feet per second heat to about 17 K, which the cold branch multiplies by ten to show
    // 170.
    s.adjusted_temperature_k = adjust_impact_temperature(s.heating_temperature_k);
    con.print("     Maximum impact temperature, ");
    con.printf("%1.0f deg K \n\n", static_cast<double>(s.adjusted_temperature_k));

    con.print("     Projectile momentum - \n");
    con.print("     (unity = US 16\"/50 shell impact at 20,000 yards): ");
    con.printf("%5.3f \n\n", static_cast<double>(momentum_index(s.mass_kg, s.velocity_kms)));

    float fall_angle_deg = 0.0f;
    prompt_value(con, "Enter angle of fall (deg): ", fall_angle_deg);
    s.impact_angle_rad = common::to_float(static_cast<double>(fall_angle_deg) / degrees_per_radian);
    // A fall angle of 0 is a square hit on vertical armour and keeps the whole velocity.
    const double cosine = std::cos(static_cast<double>(s.impact_angle_rad));
    con.printf("     Cosine of fall angle, %4.2f \n\n", cosine);
    // Beyond 90 degrees the shell would strike the armour from behind, at a negative velocity.
    stop_if(!(cosine > 0.0), "Zero or negative cosine of fall angle");
    // Only the component normal to vertical armour drives into it.
    s.velocity_kms = common::to_float(static_cast<double>(s.velocity_kms) * cosine);
    compute_armor_response(con, s);
}

void run_kinetic_impactor_path(common::Console& con, ImpactorState& s) {
    con.print("\n\n\n");
    float mass_g = 0.0f;
    prompt_value(con, "Enter mass of impactor (grams): ", mass_g);
    s.mass_kg = common::to_float(static_cast<double>(mass_g) / 1000.0);
    // A steel sphere of density 7.8.
    s.radius_cm = common::to_float(
        3.128 * common::checked_pow(static_cast<double>(s.mass_kg), 0.333, con.err()));
    // For 1 kg the radius is 3.128 cm, so this is 6.256 cm, shown as 2.5 inches (6.3 cm).
    const double diameter_cm = 2.0 * static_cast<double>(s.radius_cm);
    con.print("     Diameter of spherical impactor, ");
    con.printf("%3.1f inches (%3.1f cm) \n\n", diameter_cm / cm_per_inch, diameter_cm);

    prompt_value(con, "Enter impact velocity (km/sec): ", s.velocity_kms);
    s.energy_j = common::to_float(kinetic_energy_j(s.mass_kg, s.velocity_kms));
    print_energy(con, "     Impactor kinetic energy   = ", s.energy_j);
    con.print("\n");

    s.heating_temperature_k = heating_temperature_k(s.velocity_kms);
    // At 10 km/s the 6025 K pass unchanged, being above 2850; at 2 km/s the 241 K are raised
    // halfway to 2850, to 1545.5 K.
    s.adjusted_temperature_k = adjust_impact_temperature(s.heating_temperature_k);
    con.print("     Maximum impact temperature, ");
    if (s.adjusted_temperature_k >= 100000.0f) {
        con.printf("%4.2f ", static_cast<double>(s.adjusted_temperature_k) / 1000000.0);
        con.print("million deg K \n\n");
    } else {
        con.printf("%1.0f deg K \n\n", static_cast<double>(s.adjusted_temperature_k));
    }
    enter_impact_angle(con, s);
    print_momentum(con, s);
    enter_bursting_plate(con, s);
    compute_armor_response(con, s);
}

void run_beam_weapon_path(common::Console& con, ImpactorState& s) {
    con.print("\n\n\n");
    s.beam_weapon = 1;
    s.velocity_kms = static_cast<float>(light_speed_kms);
    float energy_mj = 0.0f;
    prompt_value(con, "Enter energy of beam (megajoules): ", energy_mj);
    s.energy_j = common::to_float(static_cast<double>(energy_mj) * 1000000.0);
    const double energy = s.energy_j;

    con.print("     Energy equivalent to ");
    const double kilotons = energy / static_cast<double>(4.2e12f);
    const double pounds = energy / 2.1e6;
    // At 4.2e12 J per kiloton and 2.1e6 J per pound, 10 megajoules are 4.76 lbs. Pounds take over
    // below 0.05 kilotons (2.1e11 J), the one-ounce wording below 0.06 lb (126,000 J).
    if (kilotons >= 0.05) {
        print_formatted_number(con, kilotons, 6, 2);
        con.print(" kilotons \n\n");
    } else if (pounds >= 0.06) {
        print_formatted_number(con, pounds, 6, 2);
        con.print(" lbs TNT \n\n");
    } else {
        con.print("less than one oz (~30 g) TNT \n\n");
    }

    set_radiant_impactor(s);
    con.print("     Equivalent mass = ");
    con.printf("%3.1f micrograms \n\n", static_cast<double>(s.mass_kg) * 1.0e9);

    float diameter_cm = 0.0f;
    prompt_value(con, "     Enter diameter of beam (cm): ", diameter_cm);
    s.radius_cm = common::to_float(static_cast<double>(diameter_cm) / 2.0);
    // The sine is positive once this returns, so its reciprocal and root below are defined. The
    // radius grows by the root and the area by 1 / sine: at 30 degrees the ablated mass doubles
    // from 0.612 to 1.225 grams.
    const double sine = enter_impact_angle(con, s);
    // A slanting beam spreads over a longer footprint.
    s.radius_cm = common::to_float(static_cast<double>(s.radius_cm) *
                                   common::checked_sqrt(1.0 / sine, con.err()));
    // About 90 degrees: the slant is already in the footprint, and from here on the layer counts
    // as pushing straight in.
    s.impact_angle_rad = 1.57f;
    ablate_surface(con, s, "Zero beam diameter");
    print_momentum(con, s);
    enter_bursting_plate(con, s);
    compute_armor_response(con, s);
}

void run_nuclear_burst_path(common::Console& con, ImpactorState& s) {
    con.print("\n\n\n");
    s.nuclear_burst = 1;
    float yield_kt = 0.0f;
    float distance = 0.0f;
    prompt_value(con, "Enter yield of warhead (kilotons): ", yield_kt);
    prompt_value(con, "Enter distance from warhead (km): ", distance);
    const float burst_energy_j =
        common::to_float(static_cast<double>(yield_kt) * static_cast<double>(4.2e12f));
    if (distance == 0.0f) {
        con.print("CAUTION: Zero distance would crash progam; \n");
        con.print("     distance set to 1 km \n\n\n");
        distance = 1.0f;
    }
    distance = common::to_float(static_cast<double>(distance) * 1000.0);
    const double d = distance;
    // Spreads the yield over a sphere of 4 * 3.14 * d^2: 1000 kilotons at 1 km put 4.2e15 J on
    // 1.256e7 square metres, or 334.39 megajoules on each.
    const float flux_jm2 = common::to_float(divide_or_stop(
        burst_energy_j, static_cast<double>(12.56f) * d * d, "Zero distance from warhead"));
    print_energy(con, "     Energy per square meter   = ", flux_jm2);

    con.print("\n\n");
    con.print("     Note: Mass and radius computations \n");
    con.print("           are based on an exposed cross section \n");
    con.print("           of 10,000 meters^2, approximating \n");
    con.print("           the side of a large ship. \n\n");

    s.energy_j = common::to_float(static_cast<double>(flux_jm2) * 10000.0);
    set_radiant_impactor(s);
    // The radius of a disc of 10,000 square metres.
    s.radius_cm = 5642.0f;
    s.impact_angle_rad = 1.57f;
    // The radius is fixed, so the layer is 779.633 kg whatever the yield; a zero yield gets past
    // this point and is stopped later for zero momentum.
    ablate_surface(con, s, "Zero ablated mass");
    print_momentum(con, s);
    enter_bursting_plate(con, s);
    compute_armor_response(con, s);
}

void run_armor_protection_dialogue(common::Console& con) {
    // Zeroed afresh, so beam_weapon and nuclear_burst stay 0 unless the chosen path sets one, and
    // nothing carries over from the previous threat.
    ImpactorState s{};
    if (common::is_yes_key(common::choice_prompt(
            con,
            "For 20th century naval shells, enter 'y' \n"
            "     (Any other for space weapon, kinetic impactor or beam): "))) {
        run_naval_shell_path(con, s);
    } else {
        con.print("\n\n");
        // The condition is negated: 'y' leads on to the question that separates burst from beam.
        if (!common::is_yes_key(common::choice_prompt(
                con,
                "For photon weapon (e.g., laser) or nuclear burst, enter 'y' \n"
                "     (Any other for kinetic space impactor): "))) {
            run_kinetic_impactor_path(con, s);
        } else {
            con.print("\n\n");
            if (common::is_yes_key(common::choice_prompt(con,
                                                         "For nuclear burst, enter 'y' \n"
                                                         "     (Any other for beam weapon): "))) {
                run_nuclear_burst_path(con, s);
            } else {
                run_beam_weapon_path(con, s);
            }
        }
    }
    con.print("\n");
}

const GeneratorFrame armor_protection_frame{
    "Armor protection specification generator: \n\n\n",
    "For brief remarks on armor protection, etc., enter 'y': ", print_armor_protection_notes,
    "Type 'x' to exit armor protection specification sequence \n"};

}  // namespace

float standard_shell_weight(float caliber_in) {
    const double caliber = caliber_in;
    return common::to_float(caliber * caliber * caliber / 2.0);
}

float heating_temperature_k(float velocity_kms) {
    const double v = velocity_kms;
    return common::to_float(60.25 * v * v);
}

// 1225 kg at 0.5305 km/s, the 2700 lb shell at 1740 feet per second, gives 1; a 1 kg impactor at
// 10 km/s gives 0.015.
float momentum_index(float mass_kg, float velocity_kms) {
    return common::to_float(static_cast<double>(mass_kg) / 1225.0 *
                            (static_cast<double>(velocity_kms) / 0.5305));
}

float ablated_mass_kg(float radius_cm) {
    // The factor 7.8e-6 is 0.001 cm of depth times 7.8 g/cm^3, divided by 1000 to give kilograms.
    const double r = radius_cm;
    return common::to_float(r * r * 3.14 * 7.8e-6);
}

std::int16_t run_armor_protection_generator(common::Console& con) {
    return run_generator(con, armor_protection_frame, run_armor_protection_dialogue);
}

}  // namespace space_warfare
