#pragma once

#include <string_view>

namespace hourly_temperature {

// The temperature scale of a build. The model holds every temperature in kelvin whatever the
// scale; the scale decides the degrees that are typed and shown, its own ice thresholds and
// albedo floor, and whether the planetary case ends with one more run of days.
struct TemperatureScale {
    std::string_view banner_title;
    // Second line of the zonal temperature prompt.
    std::string_view zone_temperature_prompt_tail;
    char unit_letter;
    // Typed degrees x become kelvin as (x - degrees_at_zero) * kelvin_per_degree + kelvin_offset,
    // and kelvin K are shown as (K - kelvin_offset) * degrees_per_kelvin + degrees_at_zero.
    double degrees_at_zero;
    double kelvin_per_degree;
    double degrees_per_kelvin;
    // Upper bound of the polar band of the albedo floor.
    double freezing_point_k;
    // Lower polar band, and below it frozen ground responds faster.
    double ice_point_k;
    double ice_albedo;
    bool final_run_in_planetary_case;
};

constexpr double kelvin_offset = 273.0;

// 5/9 and 1.8 are single-precision constants of the fahrenheit scale.
constexpr TemperatureScale fahrenheit{"Quillane, v. 1.1 ",
                                      "latitude and season (deg F): ",
                                      'F',
                                      32.0,
                                      0.5555556f,
                                      1.8f,
                                      273.0,
                                      260.0,
                                      0.6,
                                      false};

constexpr TemperatureScale celsius{"Quillane (Celsius), v. 1.1 ",
                                   "latitude and season (deg C): ",
                                   'C',
                                   0.0,
                                   1.0,
                                   1.0,
                                   263.0,
                                   253.0,
                                   0.8,
                                   true};

// Typed degrees of the scale to kelvin.
double to_kelvin(const TemperatureScale& scale, double degrees);
// Kelvin to the degrees shown by the scale.
double to_shown_degrees(const TemperatureScale& scale, double kelvin);

}  // namespace hourly_temperature
