/*
 * Computes a planet's period and its extreme distances from the star, working in double and
 * storing single-precision results through to_float, so an overflow ends at FLT_MAX.
 */
#include "common/star_orbit.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace common {

float apply_eccentricity_percentage_rule(float typed_eccentricity) {
    if (typed_eccentricity >= 1.0f) {
        double e = typed_eccentricity;
        return to_float(e * 0.01);
    }
    return typed_eccentricity;
}

double estimate_star_mass(double star_luminosity, std::ostream& err) {
    return checked_pow(star_luminosity, 0.2, err);
}

float compute_orbital_period(float semi_major_axis, double star_mass, std::ostream& err) {
    double a = semi_major_axis;
    // The square root of the axis cubed is the period in years around one solar mass; an axis of 4
    // gives 8.
    float numerator = to_float(checked_sqrt(checked_pow(a, 3.0, err), err));
    double root_of_mass = checked_sqrt(star_mass, err);
    // Keeps a zero root, from a mass of zero or a rejected negative one, from becoming a divisor.
    if (root_of_mass <= 0.0) {
        return 0.0f;
    }
    return to_float(numerator / root_of_mass);
}

float compute_apastron(float semi_major_axis, float eccentricity) {
    double a = semi_major_axis;
    double e = eccentricity;
    return to_float(a + e * a);
}

float compute_periastron(float semi_major_axis, float eccentricity) {
    double a = semi_major_axis;
    double e = eccentricity;
    return to_float(a - e * a);
}

}  // namespace common
