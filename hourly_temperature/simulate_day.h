#pragma once

#include <cstdint>

#include "common/console.h"
#include "hourly_temperature/hourly_state.h"
#include "hourly_temperature/temperature_scale.h"

namespace hourly_temperature {

// Whether an hour has a row in the hourly table of the run's last day: every hour of a day
// shorter than 24 hours, otherwise 24 evenly spaced hours.
bool is_hourly_table_hour(std::int16_t hour, std::int16_t day_length_hours);

// One day of the current climate case, hour by hour, with its screen progress and its body in
// the case's file (the hourly table only on the run's last day). Needs a day of at least one
// hour, a nonzero orbital distance and a continentality factor below 1.
void simulate_day(common::Console& con, const TemperatureScale& scale,
                  HourlyTemperatureState& state);

}  // namespace hourly_temperature
