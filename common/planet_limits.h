#pragma once

#include <string_view>

#include "common/console.h"

namespace common {

// The star, orbit and planet values beyond which the orbit and bulk formulas divide by zero or
// leave the ellipse. A planet that breaks one is not computed.
enum class PlanetLimit {
    star_luminosity,  // greater than 0
    star_mass,        // greater than 0
    semi_major_axis,  // greater than 0 AU
    orbital_period,   // greater than 0 years
    eccentricity,     // between -1 and 1, after the percentage rule
    periastron,       // the nearer apsis greater than 0 AU
    diameter,         // diameter ratio greater than 0
};

bool is_within_planet_limit(PlanetLimit limit, float value);

// The caution line for a value that breaks its limit, with its own line end.
std::string_view planet_limit_caution(PlanetLimit limit);

// True when the value keeps its limit; otherwise prints the caution line and gives false.
bool check_planet_limit(Console& con, PlanetLimit limit, float value);

}  // namespace common
