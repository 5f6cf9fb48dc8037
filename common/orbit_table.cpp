/*
 * Computes where a planet stands on its ellipse at the end of each month and turns that into
 * distances, declinations and table rows. compute_orbit_position does the geometry, and its angle,
 * which still includes the precession, feeds compute_month_declination, which takes the precession
 * out again. compute_orbit_table stores all twelve months and writes rows on request, while
 * write_orbit_table only writes. Angles are converted with the shared degrees_per_radian of 57.3,
 * so results differ slightly from exact trigonometry.
 */
#include "common/orbit_table.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/saturate.h"

namespace common {

OrbitPosition compute_orbit_position(const OrbitShape& shape, int month) {
    double e = shape.eccentricity;
    double precession = shape.precession_deg;
    float orbit_angle_deg = to_float(30.0 * month + precession);
    double theta = orbit_angle_deg / degrees_per_radian;
    double cos_theta = std::cos(theta);
    double sin_theta = std::sin(theta);

    // Only an eccentricity of 1 or more, which the callers' limit check refuses, can bring the
    // denominator to 0.
    double denominator = 1.0 + e * cos_theta;
    float empty_focus_distance = 0.0f;
    // This is the polar equation of the ellipse about the empty focus. With e = 0.3 and theta near
    // 180 degrees it gives 0.91 / 0.7 = 1.3, which leaves 0.7 to the star.
    if (denominator > 0.0) {
        empty_focus_distance = to_float((1.0 - e * e) / denominator);
    }
    double rho = empty_focus_distance;

    // The two focal distances add up to twice the semi-major axis.
    OrbitPosition position{};
    position.month_distance = to_float(2.0 - rho);
    double d = position.month_distance;

    double sine = 0.0;
    // The sine rule in the triangle of the two foci and the planet gives the angle at the star; it
    // divides by d, so d must be positive.
    if (d > 0.0) {
        // Rounding alone can carry this a few units of 1e-8 past 1.
        sine = clamp_unit(rho * sin_theta / d);
    }
    float position_rad = to_float(std::asin(sine));
    // The star lies 2e from the empty focus toward the periastron direction.
    if (rho * cos_theta < -2.0 * e) {
        // asin covers only -90 to 90 degrees, so a planet beyond the star needs the supplementary
        // angle. For e = 0.3 in month 5 the sine is about 0.80, asin gives 53 degrees and the
        // position becomes 127.
        position_rad = to_float(3.1416 - position_rad);
    }
    // Moves the angle into a full turn. Month 12 without precession falls just short of 2 pi,
    // because 360 / 57.3 is 6.2827, so its sine is slightly negative and the position reads 360,
    // not 0.
    if (position_rad < 0.0f) {
        double negative_rad = position_rad;
        position_rad = to_float(negative_rad + 6.2832f);
    }
    double radians = position_rad;
    position.position_angle_deg = to_float(radians * degrees_per_radian);
    return position;
}

float compute_month_declination(float position_angle_deg, float precession_deg,
                                float inclination_deg) {
    double p = position_angle_deg;
    double precession = precession_deg;
    double inclination = inclination_deg;
    // Without precession, position 180 gives sin(450 degrees) = 1, the full inclination at
    // midyear, and position 360 gives the full negative value.
    return to_float(std::sin((p - precession + 270.0) / degrees_per_radian) * inclination);
}

void write_orbit_table_header(TextReportFile& file) {
    file.write("      Time                  ");
    file.write("Distance           Position \n\n");
}

void write_orbit_table_row(TextReportFile& file, const OrbitShape& shape, int month,
                           const OrbitPosition& position) {
    double period = shape.orbital_period;
    double distance = position.month_distance;
    double axis = shape.semi_major_axis;
    file.printf(" %9.2f years: ", month * period / 12.0);
    file.write("       ");
    file.printf("%8.3f AU ", distance * axis);
    file.write("          ");
    file.printf("%3.0f deg \n", static_cast<double>(position.position_angle_deg));
}

void compute_orbit_table(const OrbitShape& shape, float inclination_deg, MonthlyOrbit& orbit,
                         bool orbit_table_to_file, TextReportFile& file) {
    if (orbit_table_to_file) {
        write_orbit_table_header(file);
    }
    // Entry 0 of both arrays is left as the caller had it.
    for (int month = 1; month <= 12; ++month) {
        OrbitPosition position = compute_orbit_position(shape, month);
        orbit.month_distance[month] = position.month_distance;
        orbit.month_declination[month] = compute_month_declination(
            position.position_angle_deg, shape.precession_deg, inclination_deg);
        // With the flag off the file is never touched, so an unopened one may be passed.
        if (orbit_table_to_file) {
            write_orbit_table_row(file, shape, month, position);
        }
    }
}

void write_orbit_table(TextReportFile& file, float eccentricity, float orbital_period,
                       float semi_major_axis) {
    OrbitShape shape{eccentricity, 0.0f, orbital_period, semi_major_axis};
    write_orbit_table_header(file);
    for (int month = 1; month <= 12; ++month) {
        write_orbit_table_row(file, shape, month, compute_orbit_position(shape, month));
    }
}

}  // namespace common
