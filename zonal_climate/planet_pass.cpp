/*
 * Takes one planet from the questions on the console to its finished results file. The input steps
 * fill ClimateSetup, echo the accepted values to the file and end the planet as soon as a checked
 * value is refused. start_model then derives the starting state, and run_model_years calls
 * simulate_year until the run length is reached or the model cannot go on. Setup and model outlive
 * the pass, so whatever a planet might not set again has to be reset explicitly. The order of the
 * questions is also the order of the derivations: the period needs the axis and the mass, and the
 * spin-up length needs eccentricity and inclination.
 */
#include "zonal_climate/planet_pass.h"

#include <cmath>
#include <string>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/planet_bulk.h"
#include "common/planet_limits.h"
#include "common/saturate.h"
#include "zonal_climate/atmosphere.h"
#include "zonal_climate/climate_report.h"
#include "zonal_climate/climate_year.h"

namespace zonal_climate {

using common::Console;
using common::PlanetLimit;
using common::to_float;

namespace {

// The transport coefficient that a relative transport of 1.0 stands for.
constexpr double transport_per_earth = 0.015;
// Starting temperature for a planet that receives the Sun's flux at 1 AU; start_model scales from
// it.
constexpr double initial_reference_temperature_k = 288.5;

// False, with the caution line, when the value breaks its limit and the planet ends.
bool keeps_limit(Console& con, PlanetLimit limit, float value) {
    if (common::is_within_planet_limit(limit, value)) {
        return true;
    }
    con.print("\n");
    con.print(common::planet_limit_caution(limit));
    return false;
}

// Outside 0 to 100 percent the land factor leaves 0 to 1, and with it the heat capacities and
// transport capacities turn to zero or below.
bool keeps_ocean_limit(Console& con, float ocean_percent) {
    // Both ends are allowed. NaN fails both comparisons and is refused like a value out of range.
    if (ocean_percent >= 0.0f && ocean_percent <= 100.0f) {
        return true;
    }
    con.print("\n");
    con.print("     CAUTION: Ocean surface must lie between 0 and 100 pct; planet not computed \n");
    return false;
}

void print_spin_up_note(Console& con, std::int16_t years, const char* what) {
    con.print("\n");
    con.print(" >> ");
    con.printf("Note: %1i ", years);
    con.print(what);
}

// Luminosity, star mass, semi-major axis with the period, eccentricity and precession.
bool enter_star_and_orbit(Console& con, ClimateSetup& setup) {
    common::StarOrbit& orbit = setup.orbit;
    common::TextReportFile& file = setup.report_file;
    std::ostream& err = con.err();

    // The pattern for the checked values below is prompt, check, then write, so a refused number
    // does not reach the results file.
    common::prompt_real(con,
                        "Enter luminosity of parent star (Sun = 1.0): ", orbit.star_luminosity);
    if (!keeps_limit(con, PlanetLimit::star_luminosity, orbit.star_luminosity)) {
        return false;
    }
    file.write("     Stellar luminosity, ");
    file.printf("%3.2f x Sun \n\n", static_cast<double>(orbit.star_luminosity));

    con.print("\n");
    int key = common::choice_prompt(con,
                                    "To enter mass of star, type 'Y' \n"
                                    "     (any other allows program \n"
                                    "     to estimate star mass): ");
    if (common::is_yes_key(key)) {
        common::echo_answer(con, "Y \n\n");
        common::prompt_real(con, "Enter mass of parent star (Sun = 1.0): ", orbit.star_mass);
        if (!keeps_limit(con, PlanetLimit::star_mass, orbit.star_mass)) {
            return false;
        }
    } else {
        common::echo_answer(con, "N \n\n");
        // The estimate rests on the luminosity alone, which has passed its limit by now.
        orbit.star_mass = to_float(common::estimate_star_mass(orbit.star_luminosity, err));
    }
    file.write("     Stellar mass, ");
    file.printf("%3.2f x Sun \n\n", static_cast<double>(orbit.star_mass));

    con.print("\n");
    common::prompt_real(
        con, "Enter semi-major axis (average orbital distance) in AU: ", orbit.semi_major_axis);
    if (!keeps_limit(con, PlanetLimit::semi_major_axis, orbit.semi_major_axis)) {
        return false;
    }
    file.write("     Semi-major axis, ");
    file.printf("%3.2f AU \n", static_cast<double>(orbit.semi_major_axis));
    con.print("\n");

    // Derived from axis and mass, so it can come only after both. It has a limit of its own,
    // because two accepted inputs can still combine to a period outside the range.
    orbit.orbital_period =
        common::compute_orbital_period(orbit.semi_major_axis, orbit.star_mass, err);
    if (!keeps_limit(con, PlanetLimit::orbital_period, orbit.orbital_period)) {
        return false;
    }
    con.printf("     Orbital period, %3.2f years \n\n", static_cast<double>(orbit.orbital_period));
    file.printf("     Orbital period, %3.2f years \n", static_cast<double>(orbit.orbital_period));

    common::prompt_real(con, "Enter eccentricity of orbit (Earth = 0.017): ", orbit.eccentricity);
    // Applied before the limit check, so that the limit judges the eccentricity the model will use
    // and not the number as typed.
    orbit.eccentricity = common::apply_eccentricity_percentage_rule(orbit.eccentricity);
    if (!keeps_limit(con, PlanetLimit::eccentricity, orbit.eccentricity)) {
        return false;
    }
    // A negative eccentricity swaps the apsides: the nearer one must stay off the star.
    float nearest_au =
        std::fmin(common::compute_periastron(orbit.semi_major_axis, orbit.eccentricity),
                  common::compute_apastron(orbit.semi_major_axis, orbit.eccentricity));
    if (!keeps_limit(con, PlanetLimit::periastron, nearest_au)) {
        return false;
    }
    file.write("     Orbital eccentricity, ");
    file.printf("%4.3f \n\n", static_cast<double>(orbit.eccentricity));

    // A circle has no major axis to orient and needs no spin-up, so the question and the note are
    // left out.
    if (orbit.eccentricity != 0.0f) {
        setup.spin_up_years = compute_eccentricity_spin_up_years(orbit.eccentricity);
        print_spin_up_note(con, setup.spin_up_years, "years needed to establish orbit \n\n\n");
        con.print("           Precession sets orientation of ellipse \n");
        con.print("     major axis.  Zero deg precesssion means start \n");
        con.print("     of year (by definition, northern winter solstice) \n");
        con.print("     is at apastron, greatest distance from star; \n");
        con.print("     180 deg means year starts at periastron. \n\n");
        common::prompt_real(con,
                            "Enter ellipse precession (Earth = 190 deg): ", orbit.precession_deg);
        file.write("     Orientation of orbital major axis, ");
        file.printf("%1.0f degrees \n\n", static_cast<double>(orbit.precession_deg));
        con.print("\n");
    } else {
        // Cleared explicitly, or the angle of the previous planet would stay in the setup.
        orbit.precession_deg = 0.0f;
        file.write("\n");
        con.print("\n\n");
    }
    return true;
}

// Diameter, axial inclination, ocean, pressure, carbon dioxide, latent heat and transport.
bool enter_planet(Console& con, ClimateSetup& setup) {
    common::TextReportFile& file = setup.report_file;
    std::ostream& err = con.err();

    common::prompt_real(
        con, "Enter diameter of planet, in kilometres (Earth = 12,800 km): ", setup.diameter_ratio);
    double km = setup.diameter_ratio;
    // From here on the field is a ratio, 6400 km becoming 0.5. The conversion has to precede the
    // limit check and every later use, all of which expect the ratio.
    setup.diameter_ratio = to_float(km / common::reference_diameter_km);
    if (!keeps_limit(con, PlanetLimit::diameter, setup.diameter_ratio)) {
        return false;
    }
    con.print("\n");
    con.printf("     Surface gravity = ~ %4.2f g \n\n\n",
               static_cast<double>(common::compute_surface_gravity(setup.diameter_ratio, err)));
    write_planet_bulk(file, setup.diameter_ratio, err);

    common::prompt_real(
        con, "Enter inclination of planetary axis (Earth = 23.5 deg): ", setup.axial_inclination);
    file.write("     Inclination of planetary axis, ");
    file.printf("%2.1f degrees \n\n", static_cast<double>(setup.axial_inclination));
    // Eccentricity and inclination spin up side by side, so the longer of the two times counts,
    // not their sum. An inclination of 60 degrees needs 60 / 6 + 0.5 = 10.5 years and replaces a
    // shorter time for the orbit; 23.5 degrees needs about 4.4 and does so only when the orbit is
    // circular or nearly free of spin-up.
    float inclination_years = compute_inclination_spin_up(setup.axial_inclination);
    if (inclination_years > setup.spin_up_years) {
        setup.spin_up_years = common::to_int16(inclination_years);
        print_spin_up_note(con, setup.spin_up_years,
                           "years needed to initialize inclination \n\n\n");
    } else {
        con.print("\n\n");
    }

    // Serves just as a hint in the prompt; it is not used as a default for the answer.
    float typical_ocean = common::compute_typical_ocean_percent(
        setup.diameter_ratio, common::ocean_rule_base_single, err);
    con.print("Enter percentage of ocean surface \n");
    con.print("    (Earth = 71 pct; ");
    con.printf("typical value, %1.0f pct): ", static_cast<double>(typical_ocean));
    common::prompt_real(con, "", setup.ocean_percent);
    // Must come before the land factor is derived, since the heat capacities depend on that
    // factor.
    if (!keeps_ocean_limit(con, setup.ocean_percent)) {
        return false;
    }
    file.printf("     %1.0f percent ocean surface \n", static_cast<double>(setup.ocean_percent));
    setup.land_factor = compute_land_factor(setup.ocean_percent, err);
    // The percentage is gone after this line, so the results file has to be given it beforehand.
    setup.ocean_percent = setup.land_factor;

    float typical_pressure = common::compute_typical_pressure(setup.diameter_ratio, err);
    con.print("\n");
    con.print("Enter atmosphere surface pressure, in millibars \n");
    con.print("     Earth = 1013 mb; ");
    con.printf("typical value, %1.0f mb): ", static_cast<double>(typical_pressure));
    common::prompt_real(con, "", setup.surface_pressure_mb);
    file.write("     Atmospheric surface pressure, ");
    file.printf("%1.0f millibars \n", static_cast<double>(setup.surface_pressure_mb));
    double millibars = setup.surface_pressure_mb;
    // 1013 millibars make a ratio of 1; half of that, 506.5, makes 0.5.
    setup.pressure_ratio = to_float(millibars / 1013.0);

    con.print("\n");
    common::prompt_real(
        con, "Enter atmospheric CO2 level, in millibars (Earth = 0.37): ", setup.co2_pressure);
    file.printf("     Atmospheric CO2, %3.2f millibars \n\n",
                static_cast<double>(setup.co2_pressure));
    con.print("\n\n");
    return true;
}

// Latent heat and transport, then the run length and the report options.
void enter_run_options(Console& con, ClimateSetup& setup) {
    common::TextReportFile& file = setup.report_file;

    // Nothing asked from here on can end the planet, which is why the function returns no verdict.
    common::prompt_real(con,
                        "Enter latent heat energy factor \n"
                        "     (effect of temperature on cloudiness; \n"
                        "     typical values, ~ 0.2 - 0.5): ",
                        setup.latent_heat_factor);
    file.write("     Latent heat energy factor \n");
    file.write("          (effect of temperature on cloudiness; \n");
    file.write("          typically 0.2 - 0.5); ");
    file.printf("%3.2f \n\n", static_cast<double>(setup.latent_heat_factor));
    con.print("\n");

    common::prompt_real(con,
                        "Enter relative meridional (north-south) heat transport (Earth = 1.0): ",
                        setup.relative_transport);
    double relative = setup.relative_transport;
    setup.transport_coefficient = to_float(relative * transport_per_earth);
    double coefficient = setup.transport_coefficient;
    file.write("     Meridional heat transport coefficient, ");
    file.printf("%5.4f ", coefficient);
    // Dividing by the same constant brings back the number that was typed: 2.0 is stored as 0.03
    // and printed as 0.0300 and 2.00 x Earth.
    file.printf("(= %3.2f x Earth) ", coefficient / transport_per_earth);
    file.write("\n\n");
    con.print("\n\n");

    // The suggestion leaves 5 to 15 years after the spin-up for the temperatures to settle: a
    // spin-up of 8 years gives 13 to 23.
    con.printf("Enter run time to equilibrate (typically %1i-%1i years): ", setup.spin_up_years + 5,
               setup.spin_up_years + 15);
    common::prompt_integer(con, "", setup.run_years);
    con.print("\n");
    // A warning only: the short run is still carried out with the orbit or tilt part of the way to
    // its target.
    if (setup.run_years < setup.spin_up_years) {
        con.print(" >>>>> Run will not establish orbit or inclination parameters \n\n");
    }
    con.print("\n");

    int key = common::choice_prompt(con,
                                    "To report full globe, enter 'Y' \n"
                                    "     (any other for more detailed \n"
                                    "     report of one hemisphere): ");
    if (common::is_yes_key(key)) {
        setup.full_globe_report = true;
        common::echo_answer(con, "Y \n\n");
        // Leaving here skips the hemisphere question, so a full globe report keeps the inclination
        // as entered.
        return;
    }
    setup.full_globe_report = false;
    common::echo_answer(con, "N \n\n");
    key = common::choice_prompt(con,
                                "To report southern hemisphere, enter 'S' \n"
                                "     (any other for northern hemisphere): ");
    if (key == 's' || key == 'S') {
        // Turning the sign of the tilt gives the model's northern zones the southern seasons, so
        // the report can print the northern half in both cases. It has to follow enter_planet,
        // which writes the entered angle to the file, and precede start_model. The spin-up length
        // is unaffected, as it uses the magnitude.
        setup.axial_inclination = -setup.axial_inclination;
        common::echo_answer(con, "S \n\n");
    } else {
        common::echo_answer(con, "N \n\n");
    }
}

// The orbit section and the area table of the file, the first cloud estimate and the zones'
// starting temperature; false when the planet is too close to its star to start.
bool start_model(Console& con, ClimateSetup& setup, ClimateModel& model) {
    common::StarOrbit& orbit = setup.orbit;
    common::TextReportFile& file = setup.report_file;
    std::ostream& err = con.err();

    setup.orbit_table_to_file = true;
    // The entered eccentricity is put in force just long enough to write the final orbit to the
    // results file; the run itself does not begin with it.
    model.spin_up.current_eccentricity = orbit.eccentricity;
    file.write("\n\n");
    file.write("Orbital characteristics:    ");
    file.printf("Apastron at %4.3f AU;    ", static_cast<double>(common::compute_apastron(
                                                 orbit.semi_major_axis, orbit.eccentricity)));
    file.printf("Periastron at %4.3f AU \n\n", static_cast<double>(common::compute_periastron(
                                                   orbit.semi_major_axis, orbit.eccentricity)));
    common::compute_orbit_table(current_orbit_shape(setup, model.spin_up),
                                model.spin_up.current_inclination, model.monthly_orbit,
                                setup.orbit_table_to_file, file);
    file.write("\n\n\n");
    setup.orbit_table_to_file = false;
    // Back to a circle without tilt, from which simulate_year builds the orbit up. The table is
    // computed again at once, because the one just printed would otherwise drive the first months
    // with the full ellipse.
    model.spin_up = SpinUpState{};
    common::compute_orbit_table(current_orbit_shape(setup, model.spin_up),
                                model.spin_up.current_inclination, model.monthly_orbit,
                                setup.orbit_table_to_file, file);

    file.write("     Surface area by latitude: \n");
    // More than output: the call also fills the zone shares that the transport and the global
    // means use later.
    compute_zone_areas(file, setup.diameter_ratio, model.zone_area_fraction);
    con.print("\n\n");

    CloudState& clouds = model.clouds;
    double land = setup.land_factor;
    // Grows with the land factor: 0.29 gives 0.1 + 0.14 x 0.29 = 0.1406. It is set before the
    // clouds are handed to compute_cloud_cover.
    clouds.surface_albedo = to_float(0.1 + 0.14 * land);
    con.printf("Surface albedo = %3.2f \n\n", static_cast<double>(clouds.surface_albedo));

    double axis = orbit.semi_major_axis;
    double luminosity = orbit.star_luminosity;
    // The distance at which a star of luminosity 1 would give the same flux: 2 AU from a star of
    // luminosity 4 counts as 1.
    float flux_distance = to_float(axis * (1.0 / std::sqrt(luminosity)));
    // The powers below divide by this distance. The negated test also refuses NaN, and a product
    // that has rounded down to zero.
    if (!(flux_distance > 0.0f)) {
        con.print("     CAUTION: Planet too close to its star to compute; planet not computed \n");
        con.print("\n");
        return false;
    }
    double x = flux_distance;
    // Inside the reference distance, the zones start warmer and the clouds are estimated from that
    // same temperature: at 0.5 it is 288.5 x 2^0.33, about 363 K.
    if (x < 1.0) {
        model.initial_temperature_k =
            to_float(initial_reference_temperature_k * std::pow(1.0 / x, 0.33));
        clouds.cloud_cover_pct = compute_cloud_cover(model.initial_temperature_k, setup.land_factor,
                                                     setup.latent_heat_factor, clouds, err);
    } else {
        // Farther out, just the cloud estimate uses a colder temperature, 144.25 K at a distance
        // of 4, while the zones still start at 288.5 K. At exactly 1 the two branches agree.
        clouds.cloud_cover_pct =
            compute_cloud_cover(initial_reference_temperature_k * std::pow(1.0 / x, 0.5),
                                setup.land_factor, setup.latent_heat_factor, clouds, err);
        model.initial_temperature_k = static_cast<float>(initial_reference_temperature_k);
    }
    // Read after the cloud estimate on purpose, since compute_cloud_cover works on the cloud state
    // that holds this albedo.
    con.printf("     Initial albedo = %3.2f \n\n", static_cast<double>(clouds.nonpolar_albedo));

    // All zones start equal; the differences between equator and poles arise in the run.
    model.zones.zone_temperature_k.fill(model.initial_temperature_k);
    clouds.cloudiness_factor = 1.0f;
    return true;
}

void run_model_years(Console& con, ClimateSetup& setup, ClimateModel& model) {
    // The year is counted in the setup because simulate_year reads it there, to time the
    // eccentricity and to recognise the last year. A run length of zero or below computes no year.
    for (setup.model_year = 1; setup.model_year <= setup.run_years; ++setup.model_year) {
        con.printf("     Year %1i: \n\n", setup.model_year);
        setup.report_file.write("          ");
        setup.report_file.write(std::string(34, '='));
        setup.report_file.write("\n\n\n\n");
        setup.report_file.printf("                       Year %1i -- \n\n", setup.model_year);
        bool went_on = simulate_year(con, setup, model);
        setup.report_file.write("\n\n");
        // Leaves before the counter is raised past the last year. With a run length of 32767, the
        // 16-bit counter could not pass it and the loop condition would stay true.
        if (!went_on || setup.model_year == setup.run_years) {
            break;
        }
    }
}

}  // namespace

// Twelve monthly steps of 0.01 make 0.12 a year, and the constant 6.5 allows for the growth not
// starting before year 6. An eccentricity of 0.24 gives 2 + 6.5 = 8.5 before the conversion to a
// whole number.
std::int16_t compute_eccentricity_spin_up_years(float eccentricity) {
    double e = eccentricity;
    return common::to_int16(e / 0.12f + 6.5);
}

float compute_inclination_spin_up(float axial_inclination) {
    double inclination = axial_inclination;
    return to_float(std::fabs(inclination / 6.0) + 0.5);
}

void run_planet_climate(Console& con, ClimateProgram& program) {
    ClimateSetup& setup = program.setup;
    common::discard_pending_input(con);
    // Reset for every planet, because the orbit questions set it only for an eccentric orbit and
    // the inclination replaces it only with a larger value.
    setup.spin_up_years = 0;
    common::begin_report_file(con, "\n\nEnter name of planet: ", setup.planet_name,
                              "\nEnter filename: ", setup.report_path, "\n\n", setup.report_file);

    // The second group is asked only if the first was accepted. A refused value in either one
    // skips the model altogether.
    if (enter_star_and_orbit(con, setup) && enter_planet(con, setup)) {
        // Needs the CO2 pressure just entered and must be ready before the first year, where every
        // zone's greenhouse step reads it.
        program.model.clouds.co2_greenhouse = compute_co2_greenhouse(setup.co2_pressure, con.err());
        enter_run_options(con, setup);
        if (start_model(con, setup, program.model)) {
            run_model_years(con, setup, program.model);
        }
    } else {
        con.print("\n");
    }
    // Reached on all paths through the function, so a planet that was refused halfway leaves a
    // closed file with the lines accepted so far.
    setup.report_file.close();
}

}  // namespace zonal_climate
