#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/hull_form.h"

namespace galley {

// How hard the crew rows: the share of the dash power it sustains, which also divides the dash
// crew into the crew needed at that level.
struct ExertionLevel {
    double exertion_fraction;
    const char* rowers_label;
    const char* speed_format;
};

constexpr std::size_t exertion_level_count = 4;

// Dash, chase, cruise and rowing in shifts, in the order they are shown.
constexpr std::array<ExertionLevel, exertion_level_count> exertion_levels{{
    {1.0, "     20-minute dash:   ", "       20-minute dash   = %4.2f knots \n"},
    {0.75, "     2-hour chase:     ", "       2-hour chase     = %4.2f knots \n"},
    {0.6, "     8-hour cruise:    ", "       8-hour cruise    = %4.2f knots \n"},
    {0.2, "     Rowing in shifts: ", "       Rowing in shifts = %4.2f knots \n\n"},
}};

// The galley in hand, in model units: feet, long tons, knots and horsepower. Created once per run;
// each design overwrites the hull fields and each rowing case the rowing fields.
struct GalleyDesign {
    std::string ship_name;

    common::HullForm hull;
    // Long tons per inch of immersion.
    float tons_per_inch = 0;
    // Tons burden by the two old rules of measure.
    float carpenters_burden = 0;
    float custom_house_burden = 0;

    // Counts as typed; the rowers per bench need not be whole.
    float rowers = 0;
    float rowers_per_bench = 0;
    float oar_efficiency = 0;
    // At the dash rate, one rower giving a sixth of a horsepower.
    float available_power_hp = 0;
    // The desired speed, then the running speed of each search.
    float speed_kn = 0;
    float power_hp = 0;
    float wave_power = 0;
    float friction_power = 0;
    float target_power_hp = 0;
    // For the desired speed, at each exertion level.
    std::array<float, exertion_level_count> rowers_needed{};
    std::array<float, exertion_level_count> top_speed_kn{};

    std::string report_path;
};

}  // namespace galley
