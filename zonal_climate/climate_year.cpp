/*
 * Advances the climate model by one year in twelve steps of 30 days. A month takes its distance
 * and declination from the orbit table, steps the zones, spreads heat between them, reports if the
 * year is the last one, and then renews the clouds and moves the orbit's spin-up on. The order
 * matters: the report and the annual sums must see the cloud values the month was computed with,
 * and an orbit change takes effect from the next month. State passes through ClimateModel, and the
 * annual arrays serve first as running sums and then, after close_year, as means.
 */
#include "zonal_climate/climate_year.h"

#include <cmath>

#include "common/saturate.h"
#include "zonal_climate/atmosphere.h"
#include "zonal_climate/climate_report.h"
#include "zonal_climate/transport.h"
#include "zonal_climate/zone_step.h"

namespace zonal_climate {

using common::Console;
using common::to_float;

namespace {

// Adds in double and rounds once on storing, so the running sums stay in single precision between
// calls.
void add_to(float& sum, double value) {
    sum = to_float(static_cast<double>(sum) + value);
}

// Rebuilds the monthly table from the spin-up values now in force. It must follow a successful
// step, or later months would keep reading the old distances and declinations. The false keeps
// these intermediate tables out of the results file.
void renew_orbit(ClimateSetup& setup, ClimateModel& model) {
    common::compute_orbit_table(current_orbit_shape(setup, model.spin_up),
                                model.spin_up.current_inclination, model.monthly_orbit, false,
                                setup.report_file);
}

// The zone steps of one month, south to north, and the annual sums they feed.
void step_zones(Console& con, const ClimateSetup& setup, ClimateModel& model) {
    ZoneState& zones = model.zones;
    const CloudState& clouds = model.clouds;
    // Built once before the loop, so all zones of the month see the same cloud values and subsolar
    // temperature.
    ZoneMonthInputs month{
        setup.land_factor,      setup.orbit.orbital_period, model.subsolar_temperature_k,
        clouds.nonpolar_albedo, clouds.cloud_albedo_term,   clouds.cloud_cover_pct};
    for (int z = 0; z < zone_count; ++z) {
        con.print(".");
        zones.zone_insolation[z] =
            compute_zone_insolation(zone_centre_latitude(z), setup.orbit.solar_declination_deg,
                                    setup.orbit.orbital_distance_au, setup.orbit.star_luminosity);
        // The insolation is divided by 12 as it is added, so this array already holds the mean
        // after the last month. The other annual arrays gather plain sums that close_year divides.
        add_to(zones.annual_insolation[z], zones.zone_insolation[z] / 12.0);

        // Albedo, greenhouse and the temperature step all start from this one value, the zone's
        // temperature at the beginning of the month. The annual temperature is not summed here,
        // because the transport still changes it.
        double t = zones.zone_temperature_k[z];
        zones.zone_albedo[z] = compute_zone_albedo(t, month);
        add_to(zones.annual_albedo[z], zones.zone_albedo[z]);
        zones.zone_greenhouse_k[z] =
            compute_zone_greenhouse(t, setup.land_factor, clouds.co2_greenhouse, con.err());
        add_to(zones.annual_greenhouse_k[z], zones.zone_greenhouse_k[z]);
        zones.zone_temperature_k[z] = step_zone_temperature(
            t, zones.zone_insolation[z], zones.zone_albedo[z], zones.zone_greenhouse_k[z], month);
    }
}

// The year's annual means per zone and over the globe.
YearSummary close_year(ClimateModel& model, float nonpolar_albedo_sum, float cloud_cover_sum) {
    ZoneState& zones = model.zones;
    YearSummary summary{};
    summary.average_nonpolar_albedo = to_float(nonpolar_albedo_sum / 12.0);
    summary.average_cloud_cover_pct = to_float(cloud_cover_sum / 12.0);
    for (int z = 0; z < zone_count; ++z) {
        zones.annual_temperature_k[z] = to_float(zones.annual_temperature_k[z] / 12.0);
        zones.annual_albedo[z] = to_float(zones.annual_albedo[z] / 12.0);
        zones.annual_greenhouse_k[z] = to_float(zones.annual_greenhouse_k[z] / 12.0);
        double area = model.zone_area_fraction[z];
        add_to(summary.global_temperature_k, zones.annual_temperature_k[z] * area);
        // No division by 12 before this line: step_zones has done it month by month.
        add_to(summary.global_insolation, zones.annual_insolation[z] * area);
        add_to(summary.global_albedo, zones.annual_albedo[z] * area);
        add_to(summary.global_greenhouse_k, zones.annual_greenhouse_k[z] * area);
    }
    return summary;
}

}  // namespace

// Takes the eccentricity from the spin-up and not from the setup, where the entered target stays
// untouched.
common::OrbitShape current_orbit_shape(const ClimateSetup& setup, const SpinUpState& spin_up) {
    return common::OrbitShape{spin_up.current_eccentricity, setup.orbit.precession_deg,
                              setup.orbit.orbital_period, setup.orbit.semi_major_axis};
}

// 395.6 K belongs to 1 AU and luminosity 1. The value falls with the square root of the distance
// and rises with the fourth root of the luminosity: 4 AU and luminosity 16 give 395.6 / 2 x 2 =
// 395.6 again. The distance must be above zero.
float compute_subsolar_temperature(double distance_au, float star_luminosity) {
    double luminosity = star_luminosity;
    return to_float(395.6 / std::sqrt(distance_au) * std::pow(luminosity, 0.25));
}

bool step_eccentricity(Console& con, float eccentricity, SpinUpState& spin_up) {
    // A target of zero or below is never greater than the starting 0, so no step is taken and the
    // orbit stays circular.
    if (!(spin_up.current_eccentricity < eccentricity)) {
        return false;
    }
    add_to(spin_up.current_eccentricity, eccentricity_step);
    // An overshoot is cut back to the target: for 0.015 the second step reaches 0.02 and is set to
    // 0.015. The exact assignment ends the stepping and keeps the message to a single printing.
    if (spin_up.current_eccentricity >= eccentricity) {
        spin_up.current_eccentricity = eccentricity;
        con.print("\n");
        con.print(" >> ");
        con.print("Eccentricity established \n\n");
    }
    return true;
}

bool step_inclination(Console& con, float axial_inclination, SpinUpState& spin_up) {
    // Magnitudes are compared so that one test serves both signs; the target's sign then gives the
    // direction. It relies on a spin-up that starts from 0.
    if (!(std::fabs(spin_up.current_inclination) < std::fabs(axial_inclination))) {
        return false;
    }
    bool upward = axial_inclination > 0.0f;
    add_to(spin_up.current_inclination, upward ? inclination_step_deg : -inclination_step_deg);
    // For 23.4 the 47th step reaches 23.5 and is cut back to 23.4. With a negative target the
    // comparison turns round.
    bool reached = upward ? spin_up.current_inclination >= axial_inclination
                          : spin_up.current_inclination <= axial_inclination;
    if (reached) {
        spin_up.current_inclination = axial_inclination;
        con.print("\n");
        con.print(" >> ");
        con.print("inclination established \n\n");
    }
    return true;
}

bool simulate_year(Console& con, ClimateSetup& setup, ClimateModel& model) {
    common::StarOrbit& orbit = setup.orbit;
    ZoneState& zones = model.zones;
    CloudState& clouds = model.clouds;
    // The sums start afresh every year; leftovers would be last year's means and would be counted
    // again.
    zones.annual_temperature_k = {};
    zones.annual_insolation = {};
    zones.annual_greenhouse_k = {};
    zones.annual_albedo = {};
    float nonpolar_albedo_sum = 0.0f;
    float cloud_cover_sum = 0.0f;
    bool last_year = setup.model_year == setup.run_years;

    for (int day_of_year = 30; day_of_year <= 360; day_of_year += 30) {
        // Months run from 1 to 12, so entry 0 of the monthly tables is not read here.
        int month = day_of_year / 30;
        orbit.solar_declination_deg = model.monthly_orbit.month_declination[month];
        double distance = model.monthly_orbit.month_distance[month];
        // The table holds distances as multiples of the semi-major axis; this product turns them
        // into AU.
        orbit.orbital_distance_au = to_float(distance * orbit.semi_major_axis);
        // The subsolar temperature divides by the root of this distance, and a tiny axis can round
        // the product to zero. Written as a negation, the test stops on NaN too. The return skips
        // the year's summary.
        if (!(orbit.orbital_distance_au > 0.0f)) {
            con.print("\n     CAUTION: Planet at no distance from its star; run ended \n\n");
            return false;
        }
        model.subsolar_temperature_k =
            compute_subsolar_temperature(orbit.orbital_distance_au, orbit.star_luminosity);
        model.global_mean_temperature_k = 0.0f;
        con.printf("Month %2i \n", month);

        step_zones(con, setup, model);

        TransportInputs transport{orbit.orbital_period, setup.diameter_ratio, setup.pressure_ratio,
                                  setup.land_factor, clouds.cloudiness_factor};
        double coefficient = setup.transport_coefficient;
        // The exchange is split into three passes with a third of the coefficient each, so every
        // pass works on the temperatures left by the one before. A coefficient of 0.015 is applied
        // as three times 0.005.
        for (int pass = 0; pass < 3; ++pass) {
            apply_meridional_transport(coefficient / 3.0, transport, model.zone_area_fraction,
                                       zones.zone_temperature_k, con.err());
        }

        for (int z = 0; z < zone_count; ++z) {
            double t = zones.zone_temperature_k[z];
            // Means and annual sums are taken after the transport, so they match the temperatures
            // that the monthly block prints.
            add_to(model.global_mean_temperature_k, t * model.zone_area_fraction[z]);
            add_to(zones.annual_temperature_k[z], t);
        }

        if (last_year) {
            MonthReport report{month,
                               orbit.orbital_distance_au,
                               orbit.solar_declination_deg,
                               setup.axial_inclination,
                               model.global_mean_temperature_k,
                               clouds.nonpolar_albedo,
                               clouds.cloud_cover_pct};
            write_monthly_block(setup.report_file, report, setup.full_globe_report, zones);
            con.printf("  %2.0f percent cloud cover ", static_cast<double>(clouds.cloud_cover_pct));
        }
        con.print("\n");

        // Summed before the clouds are renewed, so the annual means cover the values the twelve
        // months really used.
        add_to(nonpolar_albedo_sum, clouds.nonpolar_albedo);
        add_to(cloud_cover_sum, clouds.cloud_cover_pct);
        // The new cover follows from this month's global mean and acts on the zones from the next
        // month on.
        clouds.cloud_cover_pct =
            compute_cloud_cover(model.global_mean_temperature_k, setup.land_factor,
                                setup.latent_heat_factor, clouds, con.err());

        // In year 6 the ellipse starts to grow in the first month whose day reaches the
        // precession: 190 degrees waits for day 210, month 7. A precession above 360 is not
        // reached in that year, and the growth starts with year 7.
        bool eccentricity_due = (setup.model_year == eccentricity_spin_up_year &&
                                 day_of_year >= orbit.precession_deg) ||
                                setup.model_year > eccentricity_spin_up_year;
        if (eccentricity_due && step_eccentricity(con, orbit.eccentricity, model.spin_up)) {
            renew_orbit(setup, model);
        }
        // The inclination waits for no particular year: it moves from the first month on, by 6
        // degrees in a full year. If both steps fall in one month, this second table includes both
        // changes.
        if (step_inclination(con, setup.axial_inclination, model.spin_up)) {
            renew_orbit(setup, model);
        }
        con.print("\n");
    }

    // The means must be in place before write_year_summary, which receives the same zone arrays.
    YearSummary summary = close_year(model, nonpolar_albedo_sum, cloud_cover_sum);
    write_year_summary(setup.report_file, summary, setup.full_globe_report, setup.axial_inclination,
                       zones);
    con.printf("Integrated albedo = %4.3f \n\n", static_cast<double>(summary.global_albedo));
    con.printf("Nonpolar albedo = %4.3f \n\n",
               static_cast<double>(summary.average_nonpolar_albedo));
    con.printf("Average global temperature, year %1i:  ", setup.model_year);
    con.printf("%3.2f C \n\n\n", static_cast<double>(summary.global_temperature_k) - 273.0);
    return true;
}

}  // namespace zonal_climate
