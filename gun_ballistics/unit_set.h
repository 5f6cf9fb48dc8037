#pragma once

#include <array>

namespace gun_ballistics {

// What one build asks, shows and writes, and how it converts; the model's units never change.
// Figures shown are model values times a factor or divided by a divisor, so the build whose unit
// is the model's own has 1.0 there.
struct UnitSet {
    const char* banner_title = "";

    // Gun design dialogue.
    const char* caliber_prompt = "";
    double caliber_typed_per_inch = 1.0;
    const char* typical_weight_format = "";
    std::array<double, 6> typical_weight_divisors{};
    const char* after_weight_prompt = "";
    // The barrel-length method is offered from cal^3 / this divisor, in the unit typed.
    double early_gun_divisor = 1.0;
    // Divides the weight as held during the dialogue into kilograms.
    double dialogue_weight_per_kg = 1.0;
    // Turns the weight as typed into pounds once the dialogue's pause is over.
    double typed_weight_to_lb = 1.0;
    const char* derived_velocity_format = "";
    const char* typical_velocity_rows = "";
    const char* velocity_prompt = "";
    double velocity_typed_per_ms = 1.0;

    // Velocities on the screen and in the report's range table.
    double velocity_shown_per_ms = 1.0;

    // Shot results and trace.
    double range_shown_per_m = 1.0;
    const char* range_line_format = "";
    const char* zero_range_line_format = "";
    const char* impact_velocity_format = "";
    const char* trace_speed_format = "";
    double trace_altitude_per_m = 1.0;
    double trace_altitude_threshold = 0.0;
    double trace_altitude_divisor = 1.0;
    const char* trace_altitude_format = "";
    const char* trace_zero_altitude = "";
    const char* trace_range_format = "";
    const char* trace_zero_range = "";

    // Penetration, held in centimetres.
    double penetration_cm_per_unit = 1.0;
    const char* penetration_format = "";

    // Gun report.
    const char* caliber_line_format = "";
    double caliber_first_per_inch = 1.0;
    double caliber_second_per_inch = 1.0;
    const char* weight_line_format = "";
    double weight_first_lb_per_unit = 1.0;
    double weight_second_lb_per_unit = 1.0;
    const char* velocity_line_format = "";
    double velocity_first_per_ms = 1.0;
    double velocity_second_per_ms = 1.0;
    const char* range_table_header = "";
    const char* range_table_unit = "";
    const char* range_table_velocity_format = "";
    const char* max_penetration_format = "";
    double belt_step_cm = 1.0;
    double deck_step_cm = 1.0;
    const char* armor_table_unit = "";
    const char* armor_belt_format = "";
    const char* armor_deck_format = "";
    const char* max_range_format = "";
};

// Thurlock: inches, pounds, feet per second, yards.
extern const UnitSet imperial;
// Thurlockm: centimetres, kilograms, metres per second, metres.
extern const UnitSet metric;

}  // namespace gun_ballistics
