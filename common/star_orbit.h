#pragma once

#include <ostream>

namespace common {

// The star and orbit quantities shared by the zonal climate, hourly temperature and planet
// summary programs; each program keeps its own copy, one planet or one set of global values at a
// time. Luminosity and mass in Sun units, distances in AU, the period in years.
struct StarOrbit {
    float star_luminosity;
    float star_mass;
    float semi_major_axis;
    float orbital_distance_au;
    float eccentricity;
    float orbital_period;
    float precession_deg;
    float apastron_au;
    float periastron_au;
    float solar_declination_deg;
};

// A typed eccentricity of 1.0 or more is taken as a percentage (1.7 becomes 0.017).
float apply_eccentricity_percentage_rule(float typed_eccentricity);

// Star mass estimated from the luminosity (Sun units), luminosity^0.2; the planet summary
// program uses it only inside the period, so it stays in double here.
double estimate_star_mass(double star_luminosity, std::ostream& err);

// Orbital period in years from the semi-major axis in AU and the star mass in Sun units. A mass
// of 0 or less gives 0: the callers' limit check reports that planet.
float compute_orbital_period(float semi_major_axis, double star_mass, std::ostream& err);

// Farthest and nearest distance from the star, in AU.
float compute_apastron(float semi_major_axis, float eccentricity);
float compute_periastron(float semi_major_axis, float eccentricity);

}  // namespace common
