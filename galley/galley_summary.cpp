/*
 * Shows a finished design on the screen and, on request, saves it as a text file. The screen
 * summary asks the question, the next function gets the file name and opens the file, and the last
 * one formats the lines. They expect the hull figures and the results of a rowing case to be in
 * the design already. Apart from the report path, the design is only read.
 */
#include "galley/galley_summary.h"

#include "common/dialogue.h"
#include "common/hull_form.h"

namespace galley {

namespace {

double at(float value) {
    return static_cast<double>(value);
}

}  // namespace

void print_galley_summary(common::Console& con, GalleyDesign& d, const UnitSet& units) {
    const common::HullForm& hull = d.hull;
    double unit = units.feet_per_length_unit;
    con.print("\n\n");
    con.printf("%s \n\n     ", d.ship_name.c_str());
    // The word is "tons" in both builds here.
    con.printf("%2.0f tons ", at(hull.normal_displacement));
    con.print("normal displacement \n\n");
    con.print("Waterline dimensions: \n");
    // Dimensions are held in feet, so they are divided down to the build's unit before its own
    // format prints them.
    con.printf(units.summary_length_format, hull.length_ft / unit);
    con.printf(units.summary_beam_format, hull.beam_ft / unit);
    con.printf(units.summary_depth_format, hull.draught_ft / unit);
    con.printf("     (%3.2f block coefficient) \n\n", at(hull.block_coefficient));
    con.print("     Maximum speeds for ");
    con.printf("%1.0f rowers, ", at(d.rowers));
    con.printf("average %2.1f per bench: \n\n", at(d.rowers_per_bench));
    // The indexes follow the order of exertion_levels, so reordering that table would put speeds
    // under the wrong labels here and in the file.
    con.printf("           20-min dash      = %4.2f knots \n", at(d.top_speed_kn[0]));
    con.printf("           2-hr chase       = %4.2f knots \n", at(d.top_speed_kn[1]));
    con.printf("           8-hr cruise      = %4.2f knots \n", at(d.top_speed_kn[2]));
    con.printf("           Rowing in shifts = %4.2f knots \n\n", at(d.top_speed_kn[3]));
    int key = common::choice_prompt(con, "     To save specifications to file, type 'y': ");
    if (common::is_yes_key(key)) {
        write_galley_specification(con, d, units);
    }
    con.print("\n\n");
}

void write_galley_specification(common::Console& con, GalleyDesign& d, const UnitSet& units) {
    con.print("\n\n");
    common::TextReportFile file;
    // The path is stored in the design, which is why the design is not const here. If the file
    // cannot be opened, nothing is written and the dialogue simply goes on.
    if (common::open_report_file(con, "Enter file name for ship or type: ", d.report_path, file)) {
        write_specification_lines(file, d, units, con.err());
        file.close();
    }
}

void write_specification_lines(common::TextReportFile& file, const GalleyDesign& d,
                               const UnitSet& units, std::ostream& err) {
    const common::HullForm& hull = d.hull;
    double unit = units.feet_per_length_unit;
    file.printf("%s \n\n", d.ship_name.c_str());
    file.write("Dimensions on waterline: \n");
    file.write("     ");
    file.printf(units.file_length_format, hull.length_ft / unit);
    file.printf(units.file_beam_format, hull.beam_ft / unit);
    file.printf(units.file_depth_format, hull.draught_ft / unit);

    // The displacement is not converted, just labelled: 99.84 appears as 99.8 in both builds.
    file.printf("     %2.1f ", at(hull.normal_displacement));
    file.write(units.file_displacement_label);
    file.write("(submergence ");
    file.printf(units.file_submergence_format, d.tons_per_inch / units.immersion_units_per_inch);

    file.write("               wetted surface: ");
    // The field holds hundreds of square feet, so it is multiplied back first. The divisor is the
    // file's own and differs from the one on the screen: in metric, 3382 square feet shows as 315
    // here and 314 there.
    file.printf("%1.0f ", hull.wetted_surface * 100.0 / units.file_sq_feet_per_area_unit);
    file.write(units.file_area_label);
    file.write("               block coefficient: ");
    file.printf("%0.2f \n", at(hull.block_coefficient));
    file.write("               sharpness coefficient: ");
    file.printf("%0.2f \n", at(hull.sharpness_coefficient));
    file.write("               'M' = ");
    // Worked out again from the hull, as the design has no field for it.
    file.printf("%3.2f \n\n", common::compute_m_figure(hull, err));

    file.printf("     %2.1f tons burden, ", at(d.carpenters_burden));
    file.write("carpenters' measure \n");
    file.printf("     %2.1f tons burden, ", at(d.custom_house_burden));
    file.write("custom-house measure \n\n");

    file.write("     Maximum speeds for ");
    file.printf("%1.0f rowers; ", at(d.rowers));
    file.printf("average %2.1f per bench: \n\n", at(d.rowers_per_bench));
    file.write("          ");
    file.printf("20-min dash      = %4.2f knots \n", at(d.top_speed_kn[0]));
    file.write("          ");
    // The extra leading space lines the 2 up with the last digit of 20 in the row above.
    file.printf(" 2-hr chase      = %4.2f knots \n", at(d.top_speed_kn[1]));
    file.write("          ");
    file.printf("8-hr cruise      = %4.2f knots \n", at(d.top_speed_kn[2]));
    file.write("          ");
    file.printf("Rowing in shifts = %4.2f knots \n\n", at(d.top_speed_kn[3]));
}

}  // namespace galley
