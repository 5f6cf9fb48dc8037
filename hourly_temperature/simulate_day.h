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
// the case's file (the hourly table only on the run's last day). Needs a case that passes
// day_model_limit_caution. False when the temperature left the physical range: the day then
// stops at that hour, and neither that hour's row nor the day's summary is written.
bool simulate_day(common::Console& con, const TemperatureScale& scale,
                  HourlyTemperatureState& state);

}  // namespace hourly_temperature
