#pragma once

namespace galley {

// What the user sees of a build: the unit of the dimensions, power, areas and immersion, and the
// texts that name them. The model itself always works in feet, long tons, knots and horsepower.
struct UnitSet {
    const char* banner;
    const char* dimension_heading;
    // Feet in one typed unit of length.
    double feet_per_length_unit;

    const char* dialogue_displacement_format;
    const char* displacement_line_format;

    // Square feet in one shown unit of area, on the screen and in the file (the file's figure
    // differs from the screen's in the metric build).
    double sq_feet_per_area_unit;
    const char* wetted_surface_format;
    double file_sq_feet_per_area_unit;
    const char* file_area_label;

    // Shown units of immersion in one inch.
    double immersion_units_per_inch;
    const char* submergence_format;
    const char* file_submergence_format;

    // Horsepower in one shown unit of power.
    double hp_per_power_unit;
    const char* power_required_format;

    const char* summary_length_format;
    const char* summary_beam_format;
    const char* summary_depth_format;

    const char* file_length_format;
    const char* file_beam_format;
    const char* file_depth_format;
    const char* file_displacement_label;
};

// Metres, kilowatts, square metres and centimetres; displacements stay long tons under the word
// "tonnes".
constexpr UnitSet metric{
    "Pellowen, beta v. 1.0 - Metric version \n\n",
    "     (All dimensions in metres, on waterline): \n\n",
    3.28,
    "%2.1f tonnes) \n\n",
    "is %2.1f tonnes \n\n",
    10.76,
    "%1.0f square metres \n",
    10.75,
    "square metres \n",
    2.54,
    "Submergence %3.2f tonnes/cm \n\n",
    "%3.2f tons/cm) \n",
    1.34,
    "     %2.1f kw required \n",
    "     L: %5.1f m\n",
    "     B: %6.2f m\n",
    "     D: %6.2f m\n",
    "Length, %2.1f m x ",
    "Beam, %3.2f m x ",
    "Depth, %3.2f m \n\n",
    "tonnes normal displacement ",
};

// Feet, horsepower, square feet and inches: the model's own units.
constexpr UnitSet imperial{
    "Pellowen, beta v. 1.0 \n\n",
    "     (All dimensions on waterline): \n\n",
    1.0,
    "%2.1f tons) \n\n",
    "is %2.1f tons \n\n",
    1.0,
    "%1.0f square feet \n",
    1.0,
    "square feet \n",
    1.0,
    "Submergence %3.2f tons/inch \n\n",
    "%3.2f tons/inch) \n",
    1.0,
    "     %2.1f horsepower required \n",
    "     L: %5.0f feet\n",
    "     B: %5.1f feet\n",
    "     D: %5.1f feet\n",
    "Length, %2.0f ft x ",
    "Beam, %2.1f ft x ",
    "Depth, %2.1f ft \n\n",
    "tons normal displacement ",
};

}  // namespace galley
