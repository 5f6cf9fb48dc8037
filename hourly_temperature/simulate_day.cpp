/*
 * Carries the surface temperature through the hours of one day and reports the result to the
 * case's file and the screen. In each hour the sun's sine gives insolation, the radiative step is
 * scaled on frozen ground and held at the equilibrium, and advection, when on, then pulls the
 * result toward the reference. The physics comes from day_model, while the state passes the
 * temperature on to the next call, so a run's days have to be simulated in order. Sums and
 * extremes gathered in the loop become the summary once every hour has passed the range check.
 */
#include "hourly_temperature/simulate_day.h"

#include <cfloat>
#include <cmath>

#include "common/saturate.h"
#include "hourly_temperature/day_model.h"

namespace hourly_temperature {

using common::to_float;

bool is_hourly_table_hour(std::int16_t hour, std::int16_t day_length_hours) {
    // Shorter days must leave here, since their step below would be 0 and the remainder would
    // divide by zero.
    if (day_length_hours < 24) {
        return true;
    }
    // The division drops the remainder, so a length that is not a multiple of 24 gets more than 24
    // rows: 47 hours step by 1 and give 47, 100 hours step by 4 and give 25.
    int hourly_row_step = day_length_hours / 24;
    return hour % hourly_row_step == 0;
}

namespace {

void write_hourly_row(common::TextReportFile& file, const TemperatureScale& scale,
                      std::int16_t hour, float sun_elevation_deg, float hourly_insolation,
                      float net_radiation, float surface_temperature_k) {
    file.printf("Hour %3i:    ", hour);
    file.write("Elev: ");
    // Insolation, not the elevation, decides whether the sun counts as up; a dark hour gets dots
    // padded to keep the columns aligned.
    if (hourly_insolation > 0.0f) {
        file.printf("%3.0f deg    ", static_cast<double>(sun_elevation_deg));
    } else {
        file.write("   ...     ");
    }
    file.write("Insol: ");
    file.printf("%5.2f    ", static_cast<double>(hourly_insolation));
    file.printf("Net rad: %5.2f    ", static_cast<double>(net_radiation));
    file.printf("Temp: %6.1f %c\n", to_shown_degrees(scale, surface_temperature_k),
                scale.unit_letter);
}

// Beyond single precision or below absolute zero, a temperature no longer describes the ground.
bool is_physical_temperature(float temperature_k) {
    // NaN fails both comparisons and infinity fails the second, so neither needs a test of its
    // own.
    return temperature_k >= 0.0f && temperature_k < FLT_MAX;
}

bool is_within_single_precision(double value) {
    return std::fabs(value) < FLT_MAX;
}

}  // namespace

bool simulate_day(common::Console& con, const TemperatureScale& scale,
                  HourlyTemperatureState& state) {
    const GlobalClimateValues& globals = state.globals;
    const ClimateCase& climate = state.climate_case;
    DayModelState& model = state.model;
    common::TextReportFile& file = state.report_file;
    std::ostream& err = con.err();
    const char unit = scale.unit_letter;
    const float star_luminosity = globals.orbit.star_luminosity;
    const float distance_au = globals.orbit.orbital_distance_au;
    const float greenhouse_k = globals.zone_greenhouse_k;
    const double absorbed_fraction = 1.0 - static_cast<double>(climate.zone_albedo);

    DailySunPath path = compute_sun_path(globals.latitude_deg, globals.orbit.solar_declination_deg);
    file.write("\n");
    con.print("\n");
    float insolation_sum = 0.0f;
    // Holds the running sum until the loop is over, so it is not a mean while the day is in
    // progress.
    model.day_mean_temperature_k = 0.0f;
    float day_high_k = 0.0f;
    float day_low_k = 1000.0f;

    // The heat factor and the relaxation time depend on the case alone, so one value serves all
    // hours.
    const float heat_factor =
        compute_heat_factor(climate.heat_response, climate.continentality_factor);
    const float relaxation_time_hours = compute_relaxation_time(climate.day_length_hours, err);
    const bool last_day = model.day == climate.run_length_days;

    // An int counter: a 16-bit one would wrap before passing a day of 32767 hours.
    for (int hour = 1; hour <= climate.day_length_hours; ++hour) {
        model.hour = static_cast<std::int16_t>(hour);
        float sun_sine = sun_sine_at(path, model.hour, climate.day_length_hours);
        float sun_elevation_deg = 0.0f;
        model.hourly_insolation =
            compute_hourly_insolation(sun_sine, star_luminosity, distance_au, err);
        // Insolation is 0 in the dark, so skipping the sum loses nothing; the elevation just stays
        // at 0.
        if (sun_sine > 0.0f) {
            sun_elevation_deg = compute_sun_elevation(sun_sine);
            insolation_sum =
                to_float(static_cast<double>(insolation_sum) + model.hourly_insolation);
        }

        // Keeps the hour's starting temperature, which the step, the ice point test and the
        // equilibrium test must all share.
        float temperature_k = model.surface_temperature_k;
        HeunStep step = radiative_heun_step(model.hourly_insolation * absorbed_fraction,
                                            temperature_k, greenhouse_k, heat_factor, err);
        // Scaling comes before the equilibrium test so that the enlarged step is the one tested.
        // At 259 K with a continentality factor of 0, a step of -0.1245 becomes about -0.373.
        if (temperature_k < scale.ice_point_k) {
            step.step_k = to_float(static_cast<double>(step.step_k) *
                                   compute_freezing_factor(climate.continentality_factor));
        }

        float equilibrium_temperature_k = compute_equilibrium_temperature(
            model.hourly_insolation, climate.zone_albedo, greenhouse_k, err);
        // A step too large for the hour would swing past the balance point and could leave the
        // physical range. From 800 K in the dark with a stiff ground, the hour ends at the
        // greenhouse heating instead.
        if (equilibrium_clamp(temperature_k, step.step_k, equilibrium_temperature_k)) {
            con.print("\n Bump-up \n");
            file.write("\n     Bump-up -- \n");
            model.surface_temperature_k = equilibrium_temperature_k;
        } else {
            model.surface_temperature_k =
                to_float(static_cast<double>(temperature_k) + step.step_k);
        }
        // Comes after the equilibrium test, so with advection on the hour can still end away from
        // the equilibrium.
        if (model.advection_on) {
            model.surface_temperature_k = relax_toward_reference(
                model.surface_temperature_k, model.reference_temperature_k, relaxation_time_hours);
        }

        // The new temperature is already in the state, so after a false return the state holds the
        // rejected value and day_mean_temperature_k a partial sum. Leaving before the sums and the
        // row keeps the bad value out of both.
        if (!is_physical_temperature(model.surface_temperature_k) ||
            !is_within_single_precision(step.net_radiation)) {
            con.print("\n");
            file.write("\n");
            return false;
        }

        model.day_mean_temperature_k = to_float(static_cast<double>(model.day_mean_temperature_k) +
                                                model.surface_temperature_k);
        if (model.surface_temperature_k > day_high_k) {
            day_high_k = model.surface_temperature_k;
        }
        if (model.surface_temperature_k < day_low_k) {
            day_low_k = model.surface_temperature_k;
        }

        if (last_day && is_hourly_table_hour(model.hour, climate.day_length_hours)) {
            write_hourly_row(file, scale, model.hour, sun_elevation_deg, model.hourly_insolation,
                             step.net_radiation, model.surface_temperature_k);
            // Tested only for hours that have a row. A 48-hour day gets a blank line after hours
            // 24 and 48, but a 120-hour day, with rows every 5 hours, only after hour 120.
            if (model.hour % 24 == 0) {
                file.write("\n");
            }
        }
        con.print(".");
        if (model.hour % 24 == 0) {
            con.print("\n");
        }
    }

    // Dark hours count in the divisor, so this is the mean over the whole day and not over
    // daylight.
    float mean_insolation =
        to_float(static_cast<double>(insolation_sum) / climate.day_length_hours);
    model.day_mean_temperature_k =
        to_float(static_cast<double>(model.day_mean_temperature_k) / climate.day_length_hours);
    con.print("\n");
    file.write("\n");

    double absorbed_mean = mean_insolation * absorbed_fraction;
    model.radiative_balance_k = compute_balance_temperature(absorbed_mean, greenhouse_k, err);
    // Uses the full flux with no sine applied. At 1 AU from a star of luminosity 1, with albedo
    // 0.3 and greenhouse 33, it is 394.85 K.
    float vertical_sun_balance_k = compute_balance_temperature(
        absorbed_fraction * compute_stellar_flux(star_luminosity, distance_au, err), greenhouse_k,
        err);
    double mean_k = model.day_mean_temperature_k;
    // Emission at the mean temperature, which is not the mean of the hourly emissions because the
    // fourth power weighs warm hours more.
    double effective_radiation =
        compute_effective_radiation(model.day_mean_temperature_k, greenhouse_k, err);
    // Here the day's mean and radiative balance are already stored, and only the summary is left
    // out.
    if (!is_within_single_precision(effective_radiation)) {
        return false;
    }

    // The figure is the absorbed mean, with the albedo already taken off: a mean insolation of
    // 0.40 at albedo 0.3 prints as 0.28.
    file.printf("Average insolation: %3.2f \n\n", absorbed_mean);
    file.printf("High temperature: %7.2f %c \n", to_shown_degrees(scale, day_high_k), unit);
    file.printf("Low temperature:  %7.2f %c \n\n", to_shown_degrees(scale, day_low_k), unit);
    file.write("Average temperature: ");
    file.printf("%5.2f K = %5.2f %c \n\n", mean_k, to_shown_degrees(scale, mean_k), unit);
    con.printf(" Average temperature: %5.2f %c \n\n\n", to_shown_degrees(scale, mean_k), unit);
    file.write("Vertical sun balance temperature: ");
    file.printf("%5.2f K = %5.2f %c \n", static_cast<double>(vertical_sun_balance_k),
                to_shown_degrees(scale, vertical_sun_balance_k), unit);
    file.write("Radiative balance temperature: ");
    file.printf("%5.2f K = %5.2f %c \n", static_cast<double>(model.radiative_balance_k),
                to_shown_degrees(scale, model.radiative_balance_k), unit);
    file.write("Effective radiation at avg temp: ");
    file.printf("%3.2f \n\n", effective_radiation);
    return true;
}

}  // namespace hourly_temperature
