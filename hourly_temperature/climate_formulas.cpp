/*
 * Turns the typed and global values of a case into the factors the day model uses, and refuses
 * cases it cannot compute. The continentality functions and the heat response work through fourth
 * powers and roots, with err passed on for failures in checked_pow. day_model_limit_caution comes
 * last, as it reads the albedo, continentality factor and heat response already stored in the
 * case.
 */
#include "hourly_temperature/climate_formulas.h"

#include "common/checked_math.h"
#include "common/saturate.h"
#include "hourly_temperature/day_model.h"

namespace hourly_temperature {

using common::to_float;

// With 29 percent ocean the land fraction is 0.71, times 0.93 is 0.6603, and its fourth power of
// 0.1901 gives 25.4 percent. compute_continentality_factor undoes the power and returns 0.6603.
float compute_planetary_continentality(float ocean_percent, std::ostream& err) {
    float land = to_float(1.0 - ocean_percent / 100.0);
    float factor = to_float(land * 0.93);
    float factor_fourth = to_float(common::checked_pow(factor, 4.0, err));
    return to_float(100.0 * factor_fourth / 0.748);
}

float compute_continentality_factor(float continentality_pct, std::ostream& err) {
    return to_float(common::checked_pow(continentality_pct * 0.01 * 0.748, 0.25, err));
}

float compute_heat_response(std::int16_t day_length_hours, std::ostream& err) {
    // Keeps a zero length from being divided by and a negative one from the root.
    if (day_length_hours < 1) {
        return 0.0f;
    }
    return to_float(1.17 * (1.0 / common::checked_pow(day_length_hours / 24.0, 0.25, err)));
}

float apply_polar_albedo_floor(const TemperatureScale& scale, float zone_albedo,
                               float zone_temperature_k, float ocean_percent) {
    double floor = 0.0;
    // Both comparisons are strict: a zone exactly at the ice point gets the land share, one
    // exactly at the freezing point gets no floor.
    if (zone_temperature_k < scale.ice_point_k) {
        floor = scale.ice_albedo;
    } else if (zone_temperature_k < scale.freezing_point_k) {
        floor = scale.ice_albedo * (1.0 - ocean_percent / 100.0);
    } else {
        return zone_albedo;
    }
    if (zone_albedo < floor) {
        return to_float(floor);
    }
    return zone_albedo;
}

std::string_view day_model_limit_caution(const GlobalClimateValues& globals,
                                         const ClimateCase& climate, std::ostream& err) {
    if (climate.day_length_hours < 1) {
        return "     CAUTION: Day of less than 1 hour; no days run \n";
    }
    // Beyond the next four the insolation or its fourth roots have no real value, or (the ocean)
    // the planetary continentality and the polar albedo floor leave their own range.
    if (globals.orbit.star_luminosity <= 0.0f) {
        return "     CAUTION: Luminosity of 0 or less; no days run \n";
    }
    if (globals.orbit.orbital_distance_au <= 0.0f) {
        return "     CAUTION: Orbital distance of 0 or less; no days run \n";
    }
    if (globals.ocean_percent < 0.0f || globals.ocean_percent > 100.0f) {
        return "     CAUTION: Ocean surface must lie between 0 and 100 pct; no days run \n";
    }
    // An albedo of exactly 1 passes, as it merely absorbs nothing.
    if (climate.zone_albedo > 1.0f) {
        return "     CAUTION: Albedo above 100 pct; no days run \n";
    }
    if (climate.continentality_factor >= 1.0f) {
        return "     CAUTION: Continentality factor of 1 or more; no days run \n";
    }
    // Left until the simple limits hold, since these steps rely on them. The peak hour stands for
    // the day because it absorbs the most.
    DailySunPath path = compute_sun_path(globals.latitude_deg, globals.orbit.solar_declination_deg);
    float peak_insolation =
        compute_peak_insolation(path, climate.day_length_hours, globals.orbit.star_luminosity,
                                globals.orbit.orbital_distance_au, err);
    double peak_absorbed = peak_insolation * (1.0 - static_cast<double>(climate.zone_albedo));
    float heat_factor = compute_heat_factor(climate.heat_response, climate.continentality_factor);
    if (!is_hour_step_stable(heat_factor, peak_absorbed)) {
        return "     CAUTION: Hour step unstable at this insolation and continentality; no days "
               "run \n";
    }
    return "";
}

}  // namespace hourly_temperature
