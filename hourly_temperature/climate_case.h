#pragma once

#include "common/console.h"
#include "hourly_temperature/hourly_state.h"
#include "hourly_temperature/temperature_scale.h"

namespace hourly_temperature {

// The planetary calibration stops when the day mean is this close to the zonal average, K.
constexpr double calibration_tolerance_k = 0.005;
// ... or after this many passes, with a caution line.
constexpr int calibration_pass_limit = 500;

// Days 1 to run_length_days of the current case, each with its header in the file. False, after
// a caution line, when a day left the physical range and the run stopped there.
bool run_days(common::Console& con, const TemperatureScale& scale, HourlyTemperatureState& state);

// Passes of days until the day mean meets the zonal average, moving the reference temperature
// by the miss after each pass. False when a pass stopped outside the physical range.
bool calibrate_reference_temperature(common::Console& con, const TemperatureScale& scale,
                                     HourlyTemperatureState& state);

// One climate case from its questions to the closing of its file, which is open on entry.
void run_climate_case(common::Console& con, const TemperatureScale& scale,
                      HourlyTemperatureState& state, bool regional_case);

}  // namespace hourly_temperature
