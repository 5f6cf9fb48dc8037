/*
 * Fills two tables of prompts, format strings and conversion factors, so that code reading a
 * UnitSet can follow the same steps for either system of units. The factors of 1.0 show what the
 * model holds: inches, pounds, metres per second, metres and centimetres. A format string and the
 * factor that feeds it form a pair, and changing one alone would put a wrong figure beside the
 * unit name. Both tables are built once, at namespace scope, and are constant afterwards.
 */
#include "gun_ballistics/unit_set.h"

namespace gun_ballistics {

namespace {

UnitSet make_imperial_units() {
    UnitSet u;
    u.banner_title = "     Brannoch, beta v. 1.1 \n\n";

    u.caliber_prompt = "Enter caliber of gun (inches): ";
    u.caliber_typed_per_inch = 1.0;
    u.typical_weight_format = "%1.0f lbs \n";
    // The divisors fall along the row, so the weights they give rise. The metric row has the
    // kilogram conversion folded in: its first entry is 8.0 * 2.204 = 17.632.
    u.typical_weight_divisors = {8.0, 3.5, 2.42, 2.0, 1.85, 1.517};
    u.after_weight_prompt = "\n\n\n";
    u.early_gun_divisor = 3.0;
    // Here 220.4 lb / 2.204 = 100 kg. The metric set divides by 1.0 instead and converts later
    // through typed_weight_to_lb: 100 kg * 2.204 = 220.4 lb.
    u.dialogue_weight_per_kg = 2.204;
    u.typed_weight_to_lb = 1.0;
    u.derived_velocity_format = "%1.0f fps \n\n\n";
    u.typical_velocity_rows =
        "          1860s-70s:      1100-1400 fps \n"
        "          1880s:          1900 fps \n\n"
        "          20th c. 'slow': 2400 fps \n"
        "          20th c. 'fast': 2850 fps \n\n";
    u.velocity_prompt = "Enter muzzle velocity (feet per second): ";
    u.velocity_typed_per_ms = 3.28;
    u.velocity_shown_per_ms = 3.28;

    u.range_shown_per_m = 1.094;
    // The two literal zeros mean the argument must be in hundreds: 125 prints as 12500.
    u.range_line_format = "%3.0f00 yards range - \n\n";
    u.zero_range_line_format = "At %4.2f deg elevation = zero yards range - \n\n";
    u.impact_velocity_format = "     Impact velocity = %4.0f    feet per second \n";
    u.trace_speed_format = "%4.0f ft/sec;   ";
    u.trace_altitude_per_m = 3.28;
    // Half of the divisor below, the point under which the scaled figure rounds to nothing: 49 ft
    // / 100 = 0.49 would print as "000". The zero text stands in for that and fills the same five
    // columns.
    u.trace_altitude_threshold = 50.0;
    u.trace_altitude_divisor = 100.0;
    u.trace_altitude_format = "%3.0f00 ft up;   ";
    u.trace_zero_altitude = "    0 ft up;   ";
    u.trace_range_format = "%3.0f00 yds \n";
    u.trace_zero_range = " zero yds \n";

    u.penetration_cm_per_unit = 2.54;
    u.penetration_format = "%5.2f inches \n";

    u.caliber_line_format = "     Caliber = %3.1f inch (%3.1f cm) \n";
    u.caliber_first_per_inch = 1.0;
    u.caliber_second_per_inch = 2.54;
    u.weight_line_format = "     Shell weight = %1.0f lbs (%1.0f kg) \n";
    u.weight_first_lb_per_unit = 1.0;
    u.weight_second_lb_per_unit = 2.204;
    u.velocity_line_format = "     Muzzle velocity = %1.0f fps (%1.0f m/s) \n\n";
    u.velocity_first_per_ms = 3.28;
    u.velocity_second_per_ms = 1.0;
    u.range_table_header = "        Time      Velocity   Fall Angle \n\n";
    u.range_table_unit = "yards";
    u.range_table_velocity_format = "   %4.0f fps";
    u.max_penetration_format = "Maximum penetration: %4.2f inches \n\n\n";
    // Two inches of belt and one inch of deck, in centimetres, so the whole-number armor formats
    // lose nothing to rounding.
    u.belt_step_cm = 5.08;
    u.deck_step_cm = 2.54;
    u.armor_table_unit = "yards        ";
    u.armor_belt_format = "%3.0f in";
    u.armor_deck_format = "%3.0f in \n";
    u.max_range_format = "yards at %3.1f deg elevation \n\n\n\n";
    return u;
}

UnitSet make_metric_units() {
    UnitSet u;
    u.banner_title = "     Brannoch, beta v. 1.1 (metric version) \n\n";

    u.caliber_prompt = "Enter caliber of gun (cm): ";
    u.caliber_typed_per_inch = 2.54;
    u.typical_weight_format = "%1.0f kg \n";
    u.typical_weight_divisors = {17.632, 7.714, 5.334, 4.408, 4.077, 3.3334};
    u.after_weight_prompt = "\n\n";
    u.early_gun_divisor = 6.612;
    u.dialogue_weight_per_kg = 1.0;
    u.typed_weight_to_lb = 2.204;
    u.derived_velocity_format = "%1.0f m/s \n\n\n";
    // The imperial rows divided by 3.28 and rounded to tens: 2850 / 3.28 = 868.9, shown as 870.
    u.typical_velocity_rows =
        "          1860s-70s:      340-430 m/s \n"
        "          1880s:          580 m/s \n\n"
        "          20th c. 'slow': 730 m/s \n"
        "          20th c. 'fast': 870 m/s \n\n";
    u.velocity_prompt = "Enter muzzle velocity (meters per second): ";
    u.velocity_typed_per_ms = 1.0;
    u.velocity_shown_per_ms = 1.0;

    u.range_shown_per_m = 1.0;
    u.range_line_format = "%3.0f00 meters range - \n\n";
    u.zero_range_line_format = "At %4.2f deg elevation = zero meters range - \n\n";
    u.impact_velocity_format = "     Impact velocity = %4.0f    meters per second \n";
    u.trace_speed_format = "%4.0f m/sec;   ";
    u.trace_altitude_per_m = 1.0;
    u.trace_altitude_threshold = 5.0;
    u.trace_altitude_divisor = 10.0;
    u.trace_altitude_format = "%4.0f0 m alt;   ";
    u.trace_zero_altitude = "    0 m alt;   ";
    u.trace_range_format = "%3.0f00 m \n";
    u.trace_zero_range = " zero m \n";

    u.penetration_cm_per_unit = 1.0;
    u.penetration_format = "%5.2f cm \n";

    u.caliber_line_format = "     Caliber = %3.1f cm (%3.1f inch) \n";
    u.caliber_first_per_inch = 2.54;
    u.caliber_second_per_inch = 1.0;
    u.weight_line_format = "     Shell weight = %1.0f kg (%1.0f lbs) \n";
    u.weight_first_lb_per_unit = 2.204;
    u.weight_second_lb_per_unit = 1.0;
    u.velocity_line_format = "     Muzzle velocity = %1.0f m/s (%1.0f fps) \n\n";
    u.velocity_first_per_ms = 1.0;
    u.velocity_second_per_ms = 3.28;
    // One more leading space than the imperial header, because "meters" is one letter longer than
    // "yards".
    u.range_table_header = "         Time      Velocity   Fall Angle \n\n";
    u.range_table_unit = "meters";
    u.range_table_velocity_format = "   %4.0f m/s";
    u.max_penetration_format = "Maximum penetration: %4.2f cm \n\n\n";
    u.belt_step_cm = 5.0;
    u.deck_step_cm = 2.0;
    u.armor_table_unit = "meters       ";
    u.armor_belt_format = "%3.0f cm";
    u.armor_deck_format = "%3.0f cm \n";
    u.max_range_format = "meters at %3.1f deg elevation \n\n\n\n";
    return u;
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without them a
// namespace-scope const would be private to its file. Static initializers elsewhere must not rely
// on them being filled already.
const UnitSet imperial = make_imperial_units();
const UnitSet metric = make_metric_units();

}  // namespace gun_ballistics
