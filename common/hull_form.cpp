/*
 * Computes hull figures from dimensions in feet and a displacement in long tons, which the last
 * three functions expect to find already stored in the hull.
 */
#include "common/hull_form.h"

#include "common/checked_math.h"

namespace common {

namespace {

constexpr double cubic_feet_per_ton = 35.0;
constexpr double feet_per_metre = 3.28;

}  // namespace

double compute_normal_displacement(const HullForm& hull) {
    double l = hull.length_ft;
    double b = hull.beam_ft;
    double t = hull.draught_ft;
    double cb = hull.block_coefficient;
    // For 500 x 50 x 20 ft and a coefficient of 0.5: 500000 / 35 x 0.5 is about 7143 tons.
    return l * b * t / cubic_feet_per_ton * cb;
}

double compute_wetted_surface_sq_ft(const HullForm& hull) {
    double l = hull.length_ft;
    double t = hull.draught_ft;
    double dis = hull.normal_displacement;
    return 1.7 * l * t + 35.0 * dis / t;
}

double compute_wave_factor(const HullForm& hull, std::ostream& err) {
    double l = hull.length_ft;
    return checked_pow(hull.normal_displacement, 0.6667, err) / l;
}

double compute_m_figure(const HullForm& hull, std::ostream& err) {
    double root = checked_pow(hull.normal_displacement, 0.333, err);
    // Also covers a negative displacement, for which checked_pow prints its message and returns 0.
    if (root == 0.0) {
        return 0.0;
    }
    return (hull.length_ft / feet_per_metre) / root;
}

}  // namespace common
