#pragma once

#include <cstdint>

#include "common/console.h"
#include "gun_ballistics/gun_records.h"
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

// The longest flight the step count may show: 3276.7 s.
constexpr std::int32_t max_flight_steps = 32767;

// One 0.1 s step of the shell's flight under gravity and drag; an interactive shot prints a
// trace line every 5 s and at the landing.
void step_trajectory(common::Console& con, const UnitSet& units, const GunDesign& gun,
                     ShotState& shot);

// Steps a whole flight from the muzzle back to the gun's altitude. An interactive shot asks its
// elevation, traces the flight, prints its results and runs the penetration dialogue; a silent
// one uses the elevation already set and prints nothing.
void fire_shot(common::Console& con, const UnitSet& units, GunProgramState& state);

// One line of the flight's trace: time, deceleration, speed, angle, altitude and range.
void print_trace_line(common::Console& con, const UnitSet& units, const ShotState& shot);

// True when the flight was cut off at max_flight_steps before it came down.
bool is_flight_cut_off(const ShotState& shot);

// "At ... degrees elevation = ... range - \n\n" after the leading blanks.
void print_range_line(common::Console& con, const UnitSet& units, const ShotState& shot);

}  // namespace gun_ballistics
