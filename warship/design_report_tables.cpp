/*
 * Prints the weight table and the assessment figures of a design that has already been worked out.
 * Little is calculated here beyond unit conversions, percentages, the shell count and the full
 * load. Divisors that may be zero are tested first, and a caution line then takes the place of the
 * figure. write_design_figures calls its four blocks in the order of the page; they keep no state
 * between them, and the error stream goes just to the hull form block, which hands it to the math
 * helpers.
 */
#include "warship/design_report_tables.h"

#include <cmath>
#include <string>

#include "common/checked_math.h"
#include "common/hull_form.h"
#include "common/saturate.h"

namespace warship {

namespace {

constexpr double feet_per_metre = 3.28;
constexpr double cm_per_inch = 2.54;
constexpr double lb_per_kg = 2.2;
constexpr double kg_per_sq_metre_per_psf = 4.9;
// Weights below half a ton would print as 0, so their rows are left out.
constexpr double shown_tons = 0.5;

// Ends three of the four figure blocks; the hull form block closes with blank lines alone.
const char* const section_end = "     +++++++++++++++++++++++++ \n\n\n";
const char* const table_indent = "                                   ";

// One row: its indent and label, the weight, and its share of the displacement. Without a
// displacement the share is left out.
void write_row(common::TextReportFile& file, const char* indent, const char* label, double weight,
               double displacement, bool blank_line_after = false) {
    file.write(indent);
    file.write(label);
    if (displacement == 0.0) {
        file.printf("%6.0f tonnes \n", weight);
    } else {
        file.printf("%6.0f tonnes =  ", weight);
        // A negative weight passes through with its sign: -2345 of 10000 prints as -23 pct.
        float pct = common::to_float(weight / displacement * 100.0);
        file.printf("%2.0f pct \n", static_cast<double>(pct));
    }
    if (blank_line_after) {
        file.write("\n");
    }
}

void write_shellfire(const ShipDesign& d, common::TextReportFile& file) {
    double caliber = d.main_caliber_in;
    // The shell weighs half the cube of the calibre in pounds, scaled by date_factor: 12 in gives
    // 864 lb, and 44000 lb to sink makes 50.9 shells.
    double shell = caliber * caliber * caliber / 2.0 * d.date_factor;
    file.write("          Shellfire needed to sink: ");
    double shells = shell != 0.0 ? d.shellfire_to_sink_lb / shell : 0.0;
    // The second test catches a quotient that overflows or is not a number, as an extremely small
    // calibre could cause. The weight in kilograms is printed in either case.
    if (shell != 0.0 && std::isfinite(shells)) {
        file.printf("%1.0f kg = ", d.shellfire_to_sink_lb / lb_per_kg);
        file.printf("%2.1f x ", shells);
        file.printf("%2.1f-cm shells \n", caliber * cm_per_inch);
    } else {
        file.printf("%1.0f kg \n", d.shellfire_to_sink_lb / lb_per_kg);
        file.write("     CAUTION: No main battery shell weight; shell count not computed \n");
    }
    file.write("               (Approximates weight of penetrating \n");
    file.write("               shell hits needed to sink ship, \n");
    file.write("               not counting critical hits) \n\n");
}

void write_displacement_summary(const ShipDesign& d, common::TextReportFile& file) {
    double dis = d.hull.normal_displacement;
    double stores = d.fuel_ammo_stores;
    double b = d.broadside_lb;
    file.write("          Estimated metacentric height, ");
    file.printf("%2.1f m \n\n", d.metacentric_height_ft / feet_per_metre);
    file.write("     Displacement summary: \n\n");
    file.write("          Light ship:            ");
    file.printf("%6.0f tonnes \n", dis - stores);
    file.write("          Standard displacement: ");
    file.printf("%6.0f tonnes \n", static_cast<double>(d.standard_displacement));
    file.write("          Normal service:        ");
    file.printf("%6.0f tonnes \n", dis);
    file.write("          Full load:             ");
    // Four fifths of the stores above broadside / 12 + displacement / 40 are added: 1000 - (500 +
    // 250) leaves 250, so 10000 becomes 10200. With smaller stores the term is negative and full
    // load drops below normal.
    file.printf("%6.0f tonnes \n\n", dis + (stores - (b / 12.0 + dis / 40.0)) * 0.8);
    file.write("          Loading submergence ");
    // Multiplied, not divided, since a metre takes more tons than a foot: 40 per foot is 131 per
    // metre.
    file.printf("%1.0f tonnes/metre \n\n", d.tons_per_foot * feet_per_metre);
    file.write(section_end);
}

void write_survivability(const ShipDesign& d, common::TextReportFile& file) {
    file.write("     Estimated overall survivability and seakeeping ability: \n\n");
    file.write("          Relative margin of stability: ");
    file.printf("%3.2f \n\n", static_cast<double>(d.stability));
    write_shellfire(d, file);
    file.write("          Torpedoes needed to sink: ");
    file.printf("%2.1f \n", static_cast<double>(d.torpedo_hits_to_sink));
    file.write("               (Approximates number of 'typical' \n");
    file.write("               torpedo hits needed to sink ship) \n\n");
    file.write("          Relative steadiness as ");
    file.printf("gun platform, %1.0f ", static_cast<double>(d.steadiness_pct));
    file.write("percent \n               (50 percent is 'average') \n\n");
    file.write("          Relative rocking effect from ");
    file.printf("firing to beam, %3.2f \n\n", static_cast<double>(d.recoil_rocking));
    file.write("          Relative quality as a seaboat: ");
    file.printf("%3.2f \n\n", static_cast<double>(d.seaboat_quality));
    file.write(section_end);
}

void write_hull_form(const ShipDesign& d, common::TextReportFile& file, std::ostream& err) {
    const common::HullForm& h = d.hull;
    file.write("     Hull form characteristics: \n\n");
    file.write("          Block coefficient: ");
    file.printf("%0.2f \n", static_cast<double>(h.block_coefficient));
    file.write("          Sharpness coefficient: ");
    file.printf("%0.2f \n", static_cast<double>(h.sharpness_coefficient));
    file.write("          Hull speed coefficient 'M' = ");
    file.printf("%3.2f \n", common::compute_m_figure(h, err));
    file.write("          'Natural speed' for length = ");
    // The root is taken of the length in feet, so this length must stay unconverted: 500 ft gives
    // 22.4 knots.
    file.printf("%2.1f knots \n", common::checked_sqrt(h.length_ft, err));
    // A ship without speed has no power to share out. All three ways out of this function leave
    // two blank lines, which keeps the next block in place.
    if (d.max_speed_kn <= 0.0f) {
        file.write("\n\n");
        return;
    }
    // Both parts can be zero at a positive speed, which would make the share 0 / 0. Adding in
    // double keeps the sum from being rounded to float.
    double power = static_cast<double>(d.wave_power) + d.friction_power;
    if (power == 0.0) {
        file.write("     CAUTION: No power at top speed; wave formation share not computed \n\n\n");
        return;
    }
    file.write("          Power going to wave formation \n");
    file.write("               at top speed: ");
    file.printf("%1.0f ", d.wave_power / power * 100.0);
    file.write("percent \n\n\n");
}

void write_freeboard_note(const ShipDesign& d, common::TextReportFile& file) {
    file.printf("(for %3.2f m ", d.freeboard_ft / feet_per_metre);
    file.write("average freeboard");
    const float threshold = static_cast<float>(0.05 / feet_per_metre);
    double freeboard = d.freeboard_ft;
    double estimate = d.estimated_freeboard_ft;
    // With an estimate of 20 ft, 20.015 ft lies inside the threshold of about 0.0152 and adds
    // nothing, while 21.64 ft adds +0.50 m. printf gives a minus sign by itself, so the plus is
    // written by hand.
    if (freeboard >= estimate + threshold || freeboard <= estimate - threshold) {
        file.write("; \n               freeboard adjustment ");
        if (freeboard > estimate) {
            file.write("+");
        }
        file.printf("%3.2f m", (freeboard - estimate) / feet_per_metre);
    }
    // The bracket opened on the first line of this function is closed in either branch. The long
    // form is for turretless ships before 1880 without a raised casemate.
    if (!d.mounting.raised_casemate && d.main_turrets == 0 && d.year_laid_down < 1880) {
        file.write("; \n               freeboard does not include \n");
        file.write("               high bulwarks or spar deck) \n\n");
    } else {
        file.write(") \n\n");
    }
}

void write_hull_strength(const ShipDesign& d, common::TextReportFile& file) {
    file.write("     Estimated hull characteristics and strength: \n\n");
    file.write("          Relative underwater volume absorbed by \n");
    file.write("               magazines and engineering spaces: ");
    file.printf("%1.0f percent \n\n", d.magazine_volume_ratio * 100.0);
    file.write("          Relative accommodation and working space: ");
    file.printf("%1.0f ", d.accommodation_ratio * 100.0);
    file.write("percent \n\n\n");
    file.write("          Displacement factor: ");
    file.printf("%1.0f ", d.displacement_factor * 100.0);
    file.write("percent \n               (Displacement relative to loading factors) \n\n\n");
    file.write("          Relative cross-sectional hull strength: ");
    file.printf("%3.2f \n", static_cast<double>(d.cross_strength));
    file.write("               (Structure weight per square \n");
    file.write("               metre of hull surface: ");
    file.printf("%1.0f kg) \n\n", d.structure_weight_psf * kg_per_sq_metre_per_psf);
    file.write("          Relative longitudinal hull strength: ");
    file.printf("%3.2f \n", static_cast<double>(d.longitudinal_strength));
    file.write("               ");
    // Continues the line whose indent was just written and ends it with a blank line, so it must
    // stay between the two strengths.
    write_freeboard_note(d, file);
    file.write("          Relative composite hull strength: ");
    file.printf("%3.2f \n\n", static_cast<double>(d.composite_strength));
    file.write(section_end);
}

}  // namespace

void write_weight_distribution(const ShipDesign& d, common::TextReportFile& file) {
    const char* const group = "          ";
    const char* const part = "               ";
    double dis = d.hull.normal_displacement;
    file.write("          Distribution of weights: \n");
    file.write(table_indent);
    file.write("                    Percent \n");
    file.write(table_indent);
    file.write("                    normal \n");
    file.write(table_indent);
    file.write("                 displacement: \n\n");
    // The caution is printed once here; write_row then leaves the share out of the rows by itself.
    if (dis == 0.0) {
        file.write("     CAUTION: Zero displacement; percentages not computed \n\n");
    }
    if (d.armament_weight >= shown_tons) {
        write_row(file, group, "Armament ......................... ", d.armament_weight, dis);
    }
    if (d.armor_weight >= shown_tons) {
        write_row(file, group, "Armor, total ..................... ", d.armor_weight, dis, true);
    }
    // The main belt weight alone decides whether the row appears, but the figure includes upper
    // and end belts: 1200 + 150 + 150 gives 1500.
    if (d.main_belt_weight >= shown_tons) {
        double belts =
            static_cast<double>(d.main_belt_weight) + d.upper_belt_weight + d.end_belt_weight;
        write_row(file, part, "Belt                          ", belts, dis);
    }
    if (d.bulkhead_weight >= shown_tons) {
        write_row(file, part, "Torpedo bulkhead              ", d.bulkhead_weight, dis);
    }
    if (d.deck_armor_weight >= shown_tons) {
        write_row(file, part, "Deck                          ", d.deck_armor_weight, dis);
    }
    if (d.conning_tower_weight >= shown_tons) {
        write_row(file, part, "C.T.                          ", d.conning_tower_weight, dis);
    }
    if (d.battery_armor_weight >= shown_tons) {
        write_row(file, part, "Armament                      ", d.battery_armor_weight, dis);
    }
    // Same test as for the armor total, so the blank line after the parts appears together with
    // the total above them.
    if (d.armor_weight >= shown_tons) {
        file.write("\n");
    }
    // The row hangs on machinery_basis, not on the weight it prints.
    if (d.machinery_basis > 0.01) {
        write_row(file, group, "Machinery ........................ ", d.machinery_weight, dis);
    }
    // From here on rows are written unconditionally, even at zero or below, so a design with a
    // negative hull weight shows it.
    write_row(file, group, "Hull and fittings; equipment ..... ", d.hull_weight, dis);
    write_row(file, group, "Fuel, ammunition, stores ......... ", d.fuel_ammo_stores, dis);
    write_row(file, group, "Miscellaneous weights ............ ", d.misc_weight, dis);
    file.write(table_indent);
    file.write("           ----- \n");
    file.write(table_indent);
    // The total is the displacement itself, not a sum of the rows, so rows left out or rounded do
    // not change it.
    file.printf("          %6.0f tonnes = ", dis);
    file.write("100 pct \n\n");
}

void write_design_figures(const ShipDesign& d, common::TextReportFile& file, std::ostream& err) {
    write_displacement_summary(d, file);
    write_survivability(d, file);
    write_hull_form(d, file, err);
    write_hull_strength(d, file);
}

}  // namespace warship
