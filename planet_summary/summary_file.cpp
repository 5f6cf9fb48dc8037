/*
 * Writes the save file of a planet that the dialogue has already computed. Orbit, surface area and
 * pressure come from the estimate as they stand, while the temperatures and the other bulk figures
 * are worked out again from the orbit and the diameter ratio. The estimate must therefore be
 * filled before write_planet_summary is called.
 */
#include "planet_summary/summary_file.h"

#include "common/orbit_table.h"
#include "common/planet_bulk.h"

namespace planet_summary {

using common::TextReportFile;

namespace {

double at(float value) {
    return static_cast<double>(value);
}

// The test for zero eccentricity is exact. At zero both apsides coincide with the semi-major axis,
// so one temperature is enough and the orbit table is left out; the slightest eccentricity brings
// the full block.
void write_temperatures(TextReportFile& file, const common::StarOrbit& orbit, std::ostream& err) {
    float luminosity = orbit.star_luminosity;
    if (orbit.eccentricity != 0.0f) {
        file.write("\n");
        file.printf("     Apastron at %4.3f AU \n", at(orbit.apastron_au));
        file.write("     Periastron at ");
        file.printf("%4.3f AU \n\n", at(orbit.periastron_au));
        file.write("          Approximate surface temperature: \n\n");
        file.write("               Periastron, ");
        file.printf("%3.1f C \n",
                    at(compute_surface_temperature(orbit.periastron_au, luminosity, err)));
        file.write("               Apastron, ");
        file.printf("%3.1f C \n\n",
                    at(compute_surface_temperature(orbit.apastron_au, luminosity, err)));
        // The average is the temperature at the semi-major axis, not the mean of the two figures
        // above it.
        file.write("               Average, ");
        file.printf("%3.1f C \n\n\n",
                    at(compute_surface_temperature(orbit.semi_major_axis, luminosity, err)));
        file.write("     Orbital characteristics: \n\n");
        common::write_orbit_table(file, orbit.eccentricity, orbit.orbital_period,
                                  orbit.semi_major_axis);
    } else {
        file.write("\n");
        file.write("          Approximate surface temperature: ");
        file.printf("%3.1f C \n\n",
                    at(compute_surface_temperature(orbit.semi_major_axis, luminosity, err)));
    }
}

}  // namespace

void write_summary_body(TextReportFile& file, const PlanetEstimate& estimate, std::ostream& err) {
    const common::StarOrbit& orbit = estimate.orbit;
    file.write("     Stellar luminosity, ");
    file.printf("%3.2f x Sun \n\n", at(orbit.star_luminosity));
    file.write("     Semi-major axis, ");
    file.printf("%3.2f AU \n", at(orbit.semi_major_axis));
    file.printf("     Orbital period, %3.2f years \n", at(orbit.orbital_period));
    file.write("     Orbital eccentricity, ");
    file.printf("%4.3f \n", at(orbit.eccentricity));
    write_temperatures(file, orbit, err);

    // The typed kilometres were replaced by their ratio, so they are recovered here: 0.5 x 12800 =
    // 6400 km.
    double diameter_km = at(estimate.diameter_ratio) * common::reference_diameter_km;
    // The estimate keeps only the pressure of the bulk figures, so mass, gravity, density and
    // ocean cover have to be computed again. The pressure printed below is still the stored one.
    common::PlanetBulk bulk = common::compute_planet_bulk(estimate.diameter_ratio, diameter_km,
                                                          common::ocean_rule_base_double, err);
    file.write("\n\n\n");
    file.printf("     Diameter, %1.0f km \n", diameter_km);
    file.write("     Surface area, ");
    file.printf("%3.1f million km^2 \n\n", at(estimate.surface_area_mkm2));

    file.write("     Estimated characteristics: \n\n");
    file.printf("          Mass = ~ %4.2f x Earth \n", at(bulk.planet_mass_earths));
    file.printf("          Surface gravity = ~ %4.2f g \n", at(bulk.surface_gravity_g));
    file.printf("          Density = ~ %4.2f gm / cm^3 \n\n", at(bulk.density_g_cm3));

    file.write("     Typical atmospheric surface pressure: \n\n");
    file.printf("          %1.0f millibars (Earth = 1013 mb) \n\n",
                at(estimate.typical_pressure_mb));

    file.write("     Typical ocean surface: \n\n");
    file.printf("          %1.0f ", at(bulk.typical_ocean_percent));
    file.write("percent (Earth = 71 pct) \n\n");
}

void write_planet_summary(common::Console& con, PlanetEstimate& estimate) {
    // This has to come first, since the body is written to the file it begins. Its outcome is not
    // tested here: after a file that cannot be created, the body and the close are still called
    // and the dialogue continues.
    common::begin_report_file(con, "\n\nEnter name of planet: ", estimate.planet_name,
                              "\nEnter filename: ", estimate.report_path, "\n\n",
                              estimate.report_file);
    write_summary_body(estimate.report_file, estimate, con.err());
    estimate.report_file.close();
}

}  // namespace planet_summary
