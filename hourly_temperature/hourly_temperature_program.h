#pragma once

#include "common/console.h"
#include "hourly_temperature/hourly_state.h"
#include "hourly_temperature/temperature_scale.h"

namespace hourly_temperature {

// Reads the header note and the file name, opens the case's file and writes its title.
void begin_report_file(common::Console& con, HourlyTemperatureState& state);

// The eight lines of the global values at the head of every case's file, in this order.
enum class GlobalLine {
    star_luminosity,
    orbital_distance,
    ocean_surface,
    planetary_continentality,
    latitude,
    solar_declination,
    zone_temperature,
    zone_greenhouse,
};

// One of them; the zonal temperature is written in the scale's degrees as given.
void write_global_line(const TemperatureScale& scale, HourlyTemperatureState& state,
                       GlobalLine line, double zone_temperature_degrees);

// All eight, for the second and later files of a pass.
void write_global_lines(const TemperatureScale& scale, HourlyTemperatureState& state);

// One pass: the first case's file, the global values, then cases until the user leaves.
void enter_global_values(common::Console& con, const TemperatureScale& scale,
                         HourlyTemperatureState& state);

// The entry routine of both builds; returns the exit status.
int run_hourly_temperature_program(common::Console& con, const TemperatureScale& scale);

}  // namespace hourly_temperature
