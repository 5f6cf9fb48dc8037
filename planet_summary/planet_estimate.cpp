/*
 * Leads the user through one planet estimate, from star to orbit to bulk properties, printing each
 * result as soon as its inputs are known. Every input is checked against its limit before later
 * steps use it, and the first refusal ends the planet. The values gathered in the estimate are
 * what the summary writer receives, and saving is offered only after all steps succeed.
 */
#include "planet_summary/planet_estimate.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/planet_bulk.h"
#include "common/planet_limits.h"
#include "common/saturate.h"
#include "planet_summary/summary_file.h"

namespace planet_summary {

using common::Console;
using common::PlanetLimit;

// Result in Celsius. Temperature grows with the fourth root of luminosity and falls with the
// square root of distance: 1 AU at luminosity 1 gives 255.8 + 32.8 - 273 = 15.6 C, while 4 AU
// halves the first term and gives -112.3 C. Each stage is rounded to single precision, so merging
// the stages could change the last digits.
float compute_surface_temperature(double distance_au, float star_luminosity, std::ostream& err) {
    // Only an orbit that the limit check refuses reaches the star.
    if (distance_au <= 0.0) {
        return 0.0f;
    }
    double luminosity = star_luminosity;
    double flux_factor =
        common::to_float(1.0 / std::sqrt(distance_au) * common::checked_pow(luminosity, 0.25, err));
    double kelvin = common::to_float(flux_factor * 255.8);
    double with_greenhouse = common::to_float(kelvin + 32.8);
    return common::to_float(with_greenhouse - 273.0);
}

namespace {

// The steps up to the save offer; false when a value breaks its limit and the planet ends.
bool estimate_planet(Console& con, PlanetEstimate& estimate) {
    // A reference, so the answers and results below go straight into the caller's estimate and
    // remain there even if a later limit ends the planet.
    common::StarOrbit& orbit = estimate.orbit;
    std::ostream& err = con.err();

    common::prompt_real(con,
                        "Enter luminosity of parent star (Sun = 1.0): ", orbit.star_luminosity);
    con.print("\n");
    if (!common::check_planet_limit(con, PlanetLimit::star_luminosity, orbit.star_luminosity)) {
        return false;
    }

    common::prompt_real(
        con, "Enter semi-major axis (average orbital distance) in AU: ", orbit.semi_major_axis);
    con.print("\n");
    if (!common::check_planet_limit(con, PlanetLimit::semi_major_axis, orbit.semi_major_axis)) {
        return false;
    }
    // Relies on both checks above: the period comes from the axis and from a star mass estimated
    // from the luminosity.
    orbit.orbital_period = common::compute_orbital_period(
        orbit.semi_major_axis, common::estimate_star_mass(orbit.star_luminosity, err), err);
    con.printf("     Orbital period, %3.2f years \n\n", static_cast<double>(orbit.orbital_period));

    common::prompt_real(con, "Enter eccentricity of orbit (Earth = 0.017): ", orbit.eccentricity);
    // Runs before the limit check, so the limit applies to the adjusted value and not to the
    // number typed.
    orbit.eccentricity = common::apply_eccentricity_percentage_rule(orbit.eccentricity);
    con.print("\n");
    if (!common::check_planet_limit(con, PlanetLimit::eccentricity, orbit.eccentricity)) {
        return false;
    }

    // A circular orbit has a single distance, so one temperature is enough. The apastron and
    // periastron fields are not assigned in that case.
    if (orbit.eccentricity != 0.0f) {
        orbit.apastron_au = common::compute_apastron(orbit.semi_major_axis, orbit.eccentricity);
        orbit.periastron_au = common::compute_periastron(orbit.semi_major_axis, orbit.eccentricity);
        // A negative eccentricity swaps the two, so the nearer one is the one that must stay
        // off the star.
        float nearest_au = std::min(orbit.apastron_au, orbit.periastron_au);
        // Checked before any distance or temperature is printed for the orbit.
        if (!common::check_planet_limit(con, PlanetLimit::periastron, nearest_au)) {
            return false;
        }
        con.printf("     Apastron at %4.3f AU \n", static_cast<double>(orbit.apastron_au));
        con.printf("     Periastron at %4.3f AU \n\n", static_cast<double>(orbit.periastron_au));
        con.print("     Approximate surface temperature: \n\n");
        con.printf("          Periastron, %3.1f C \n",
                   static_cast<double>(compute_surface_temperature(orbit.periastron_au,
                                                                   orbit.star_luminosity, err)));
        con.printf("          Apastron, %3.1f C \n\n",
                   static_cast<double>(
                       compute_surface_temperature(orbit.apastron_au, orbit.star_luminosity, err)));
        // Taken at the semi-major axis; it is not the mean of the two temperatures above.
        con.printf("          Average, %3.1f C \n\n",
                   static_cast<double>(compute_surface_temperature(orbit.semi_major_axis,
                                                                   orbit.star_luminosity, err)));
    } else {
        con.print("     Approximate surface temperature: ");
        con.printf("%3.1f C \n\n", static_cast<double>(compute_surface_temperature(
                                       orbit.semi_major_axis, orbit.star_luminosity, err)));
    }

    con.print("\n\n");
    // The field receives kilometres here, despite its name, and holds them until the ratio
    // replaces them further down. If the diameter limit refuses the planet, the kilometres stay in
    // it.
    common::prompt_real(con, "Enter diameter of planet, in kilometres (Earth = 12,800 km): ",
                        estimate.diameter_ratio);
    con.print("\n");
    float diameter_km = estimate.diameter_ratio;
    double km = diameter_km;
    // The limit is defined on the ratio to the reference diameter, so the conversion has to come
    // before the check.
    float diameter_ratio = common::to_float(km / common::reference_diameter_km);
    if (!common::check_planet_limit(con, PlanetLimit::diameter, diameter_ratio)) {
        return false;
    }

    estimate.surface_area_mkm2 = common::compute_surface_area(km);
    con.printf("     Surface area, %3.1f million km^2 \n\n",
               static_cast<double>(estimate.surface_area_mkm2));

    // From here on the field holds the ratio, which is what the summary writer finds in it.
    estimate.diameter_ratio = diameter_ratio;
    // Takes the diameter both as a ratio and in kilometres; the two must describe the same planet.
    common::PlanetBulk bulk =
        common::compute_planet_bulk(diameter_ratio, km, common::ocean_rule_base_double, err);
    con.print("     Estimated characteristics: \n\n");
    con.printf("          Mass = ~ %4.2f x Earth \n", static_cast<double>(bulk.planet_mass_earths));
    con.printf("          Surface gravity = ~ %4.2f g \n",
               static_cast<double>(bulk.surface_gravity_g));
    con.printf("          Density = ~ %4.2f gm / cm^3 \n\n",
               static_cast<double>(bulk.density_g_cm3));

    // Of the bulk results only the pressure is kept in the estimate. Mass, gravity, density and
    // ocean percentage are just printed.
    estimate.typical_pressure_mb = bulk.typical_pressure_mb;
    con.print("     Typical atmospheric surface pressure: \n\n");
    con.printf("          %1.0f millibars (Earth = 1013 mb) \n\n",
               static_cast<double>(estimate.typical_pressure_mb));

    con.print("     Typical ocean surface: \n\n");
    con.printf("          %1.0f ", static_cast<double>(bulk.typical_ocean_percent));
    con.print("percent (Earth = 71 pct) \n\n");
    return true;
}

}  // namespace

// Runs one planet and offers to save it. The closing blank lines are printed whether the planet
// was refused, saved or declined.
void run_planet_estimate(Console& con, PlanetEstimate& estimate) {
    con.print("\n\n");
    // Drops input still waiting from before, so it cannot answer the first prompt.
    common::discard_pending_input(con);
    if (estimate_planet(con, estimate)) {
        con.print("\n\n");
        // Evaluated only for a completed planet; any key other than yes skips the file.
        if (common::is_yes_key(common::choice_prompt(con, "To save as a file, enter 'Y' "))) {
            write_planet_summary(con, estimate);
        }
    }
    con.print("\n\n");
}

}  // namespace planet_summary
