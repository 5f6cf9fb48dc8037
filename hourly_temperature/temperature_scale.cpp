/*
 * Converts linearly about 273 K. Each direction has its own stored factor, so a round trip need
 * not be exact.
 */
#include "hourly_temperature/temperature_scale.h"

namespace hourly_temperature {

double to_kelvin(const TemperatureScale& scale, double degrees) {
    return (degrees - scale.degrees_at_zero) * scale.kelvin_per_degree + kelvin_offset;
}

double to_shown_degrees(const TemperatureScale& scale, double kelvin) {
    return (kelvin - kelvin_offset) * scale.degrees_per_kelvin + scale.degrees_at_zero;
}

}  // namespace hourly_temperature
