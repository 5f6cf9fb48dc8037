#pragma once

#include <array>
#include <ostream>

#include "common/report_file.h"

namespace common {

constexpr double degrees_per_radian = 57.3;

// The orbit on the ellipse month by month, indexed by month 1 to 12 (entry 0 is unused):
// distance from the star in units of the semi-major axis, and the sun's declination in degrees.
struct MonthlyOrbit {
    std::array<float, 13> month_distance;
    std::array<float, 13> month_declination;
};

// The orbit whose months are computed: the eccentricity in force (the climate model's current
// one while it spins up), the orientation of the major axis (0 in the planet summary), the
// period in years and the semi-major axis in AU.
struct OrbitShape {
    float eccentricity;
    float precession_deg;
    float orbital_period;
    float semi_major_axis;
};

// Where the planet is at the end of a month: distance from the star in units of the semi-major
// axis, and its direction seen from the star in degrees (0 toward apastron).
struct OrbitPosition {
    float month_distance;
    float position_angle_deg;
};

// The planet moves uniformly about the empty focus of the ellipse, 30 degrees a month.
OrbitPosition compute_orbit_position(const OrbitShape& shape, int month);

// The sun's declination in degrees for a position on the orbit; the year starts at the northern
// winter solstice.
float compute_month_declination(float position_angle_deg, float precession_deg,
                                float inclination_deg);

// The orbit position table of a results file: a header line, then one row per month with the
// time in years, the distance in AU and the position in degrees.
void write_orbit_table_header(TextReportFile& file);
void write_orbit_table_row(TextReportFile& file, const OrbitShape& shape, int month,
                           const OrbitPosition& position);

// Fills the monthly orbit for the eccentricity and axial inclination in force; while
// orbit_table_to_file is set it also writes the orbit position table to the file.
void compute_orbit_table(const OrbitShape& shape, float inclination_deg, MonthlyOrbit& orbit,
                         bool orbit_table_to_file, TextReportFile& file);

// Writes the orbit position table of an orbit whose major axis points to the start of the year
// (precession 0); stores nothing.
void write_orbit_table(TextReportFile& file, float eccentricity, float orbital_period,
                       float semi_major_axis);

}  // namespace common
