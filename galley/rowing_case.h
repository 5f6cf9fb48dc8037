#pragma once

#include <optional>
#include <ostream>

#include "common/console.h"
#include "common/power_speed.h"
#include "galley/galley_design.h"
#include "galley/unit_set.h"

namespace galley {

// The galley's power model: effective power at the hull, and the search from 6.5 knots in
// 0.005-knot steps.
constexpr common::PowerSpeedConstants galley_power_constants{1.0, 6.5, 0.005};

// The fastest speed the search looks for; a crew whose power would drive the hull faster is held
// here, so that no crew can keep the search stepping for minutes.
constexpr float speed_ceiling_kn = 100.0f;

// Share of each rower's effort that reaches the water, from the rowers per bench (above 0).
float compute_oar_efficiency(float rowers_per_bench, std::ostream& err);

// Horsepower of the crew at the dash rate.
float compute_available_power(float rowers, float oar_efficiency);

// Share of wave-making in the resistance; nothing when the hull meets no resistance at all.
std::optional<double> compute_wave_ratio(float wave_power, float friction_power);

// Horsepower needed at `speed_kn`; stores the wave and friction terms and the power.
float compute_galley_power_at_speed(GalleyDesign& d, std::ostream& err);

struct GalleySpeed {
    float speed_kn;
    // The target lies beyond the power at the speed ceiling.
    bool held_at_ceiling;
};

// The speed at which the power meets `target_power_hp`, left in `speed_kn` with the power fields
// at it. A crew too weak to reach the search's lowest positive speed gives 0 knots.
GalleySpeed find_galley_speed_for_power(GalleyDesign& d, std::ostream& err);

// One crew in the hull: efficiency and power, the rowers needed for a desired speed, the top
// speeds at the four exertion levels, and the offer of the summary and the file.
void run_rowing_case(common::Console& con, GalleyDesign& d, const UnitSet& units);

}  // namespace galley
