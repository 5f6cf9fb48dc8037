/*
 * Turns a ship design into a plain-text report. write_design_report asks for a path, opens the
 * file and runs the section writers one after another; they append to the same open file, so the
 * order of the calls is the layout of the page. The section helpers take the design as const and
 * convert its feet, inches, pounds and horsepower to metric at the moment of printing. Cost and
 * remarks are included according to flags in the design.
 */
#include "warship/design_report.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "warship/armament.h"
#include "warship/design_parameters.h"
#include "warship/design_report_remarks.h"
#include "warship/design_report_tables.h"

namespace warship {

namespace {

constexpr double feet_per_metre = 3.28;
constexpr double cm_per_inch = 2.54;
// The factor is rounded and the printed figures depend on that: 15448 lb comes out as 7022 kg,
// where 2.2046 would give 7007.
constexpr double lb_per_kg = 2.2;
constexpr double hp_per_kw = 1.34;
constexpr double present_in = 0.1;

// The float is widened to double for the comparison. The float nearest to 0.1 lies just above the
// double 0.1, so a plate of exactly 0.1 in counts as present, while 0.09 in drops its line from
// the report.
bool present(float thickness_in) {
    return thickness_in >= present_in;
}

double cm(float inches) {
    return inches * cm_per_inch;
}

void write_heading(const ShipDesign& d, common::TextReportFile& file) {
    const common::HullForm& h = d.hull;
    file.write("\n");
    file.printf("%s, laid down %4i \n\n", d.ship_name.c_str(), d.year_laid_down);
    file.write("     ");
    file.printf("Length, %2.1f m x ", h.length_ft / feet_per_metre);
    file.printf("Beam, %2.1f m x ", h.beam_ft / feet_per_metre);
    file.printf("Depth, %2.1f m \n", h.draught_ft / feet_per_metre);
    file.printf("          %1.0f ", static_cast<double>(h.normal_displacement));
    file.write("tonnes normal displacement ");
    file.printf("(%1.0f tonnes standard) \n\n", static_cast<double>(d.standard_displacement));
}

void write_ship_type_lines(const ShipDesign& d, common::TextReportFile& file) {
    const MountingFlags& m = d.mounting;
    const char* const indent = "               ";
    if (m.main_open_barbettes) {
        file.write(indent);
        file.write("Barbette ship \n");
    }
    // From 1895 on a grouped main battery is no longer a ship type; write_arrangement_notes then
    // mentions it as a remark instead, if there is more than one turret.
    if (m.main_guns_grouped && d.main_turrets != 0 && d.year_laid_down < 1895) {
        file.write(indent);
        file.write("Central citadel ship \n");
    }
    if (!d.no_belt && d.main_turrets == 0 && d.year_laid_down < 1880) {
        file.write(indent);
        // A raised casemate is tested first and wins over the gun count. After it, 6 main and 6
        // secondary guns with a main calibre of 7.0 in make a central battery ship, while a
        // thirteenth gun or a calibre of 6.9 in makes a broadside ship.
        if (m.raised_casemate) {
            file.write("Casemate ironclad \n");
        } else if (d.main_guns + d.secondary_guns <= 12 && d.main_caliber_in >= 7.0) {
            file.write("Central battery ironclad \n");
        } else {
            file.write("Broadside ironclad \n");
        }
    }
    if (m.armored_gunboat) {
        file.write(indent);
        file.write("Armored gunboat \n");
    }
}

const char* mount_word(bool open_barbettes, std::int16_t mounts) {
    if (open_barbettes) {
        return mounts > 1 ? "barbettes" : "barbette";
    }
    return mounts > 1 ? "turrets" : "turret";
}

void write_batteries(const ShipDesign& d, common::TextReportFile& file) {
    const MountingFlags& m = d.mounting;
    file.write("     Main battery:      ");
    file.printf("%2i x %4.1f-cm ", d.main_guns, cm(d.main_caliber_in));
    // The test for zero also protects the remainder below, since an integer remainder by zero is
    // undefined.
    if (d.main_turrets != 0) {
        file.printf("(%1i ", d.main_turrets);
        // An even split prints the stored guns per mount, not the quotient: 10 guns in 2 turrets
        // with a stored 4 gives (2 x 4). With 3 guns in 2 turrets it reads (2 turrets).
        if (d.main_guns % d.main_turrets == 0) {
            file.printf("x %1.0f", static_cast<double>(d.main_guns_per_mount));
        } else {
            file.write(mount_word(m.main_open_barbettes, d.main_turrets));
        }
        if (d.superfiring_turrets != 0) {
            file.printf("; %1i ", d.superfiring_turrets);
            file.write("superfiring) \n");
        } else {
            file.write(") \n");
        }
    } else {
        file.write("\n");
    }

    if (d.secondary_guns > 0) {
        file.write("     Secondary battery: ");
        file.printf("%2i x %4.1f-cm ", d.secondary_guns, cm(d.secondary_caliber_in));
        if (d.secondary_turrets != 0) {
            file.printf("(%1i ", d.secondary_turrets);
            if (d.secondary_guns % d.secondary_turrets == 0) {
                file.write("x ");
                file.printf("%1.0f", static_cast<double>(d.secondary_guns_per_mount));
            } else {
                file.write(mount_word(m.secondary_open_barbettes, d.secondary_turrets));
            }
            file.write(") \n");
        } else {
            file.write("\n");
        }
        if (m.secondary_open_barbettes) {
            file.write("          Secondary guns in open barbettes \n");
        }
    }

    if (d.third_guns > 0) {
        // The same guns change name with the year: third battery up to 1879, QF from 1880 to 1913,
        // AA from 1914. The labels are padded to one width to keep the gun counts in a column.
        if (d.year_laid_down < 1880) {
            file.write("     Third battery:     ");
        } else if (d.year_laid_down < 1914) {
            file.write("     QF battery:        ");
        } else {
            file.write("     AA battery:        ");
        }
        file.printf("%2i x %4.1f-cm \n", d.third_guns, cm(d.third_caliber_in));
    }
    if (d.light_guns > 0) {
        file.write("     Light battery:     ");
        file.printf("%2i x %4.1f-cm \n", d.light_guns, cm(d.light_caliber_in));
    }
}

void write_broadside_and_torpedoes(const ShipDesign& d, common::TextReportFile& file) {
    file.write("\n          Weight of broadside: ");
    file.printf("%1.0f kg \n\n", d.broadside_lb / lb_per_kg);
    if (d.torpedo_tubes == 0) {
        return;
    }
    file.write("     ");
    file.printf("%1i TT, %3.1f cm ", d.torpedo_tubes, cm(d.torpedo_diameter_in));
    if (d.submerged_tubes != 0) {
        if (d.submerged_tubes == d.torpedo_tubes) {
            file.write("(submerged)");
        } else {
            file.printf("(%1i submerged)", d.submerged_tubes);
        }
    }
    file.write("\n\n");
}

void write_hull_armor(const ShipDesign& d, common::TextReportFile& file) {
    // Without a belt the upper belt and torpedo bulkhead lines are left out too, whatever
    // thicknesses the design holds.
    if (!d.no_belt) {
        file.printf("     Main belt, %2.1f ", cm(d.main_belt_in));
        file.write("cm; ");
        // Equality is tested before presence, and it is an exact float comparison, so full length
        // needs both fields to hold the very same value.
        if (d.end_belt_in == d.main_belt_in) {
            file.write("full length \n");
        } else if (present(d.end_belt_in)) {
            file.write("bow and stern, ");
            file.printf("%2.1f ", cm(d.end_belt_in));
            file.write("cm \n");
        } else {
            file.write("ends unarmored \n");
        }
        if (present(d.upper_belt_in)) {
            file.write("     Upper belt, ");
            file.printf("%2.1f cm \n", cm(d.upper_belt_in));
        }
        if (present(d.bulkhead_in)) {
            file.write("     Torpedo bulkhead, ");
            file.printf("%2.1f cm \n", cm(d.bulkhead_in));
        }
    }
    // The hull counts as unarmored when it has neither deck armor nor a belt; a conning tower does
    // not change that and still gets its own line.
    if (present(d.deck_in)) {
        file.write("     Armor deck, average ");
        file.printf("%2.1f cm \n", cm(d.deck_in));
    } else if (d.no_belt) {
        file.write("     Hull unarmored \n");
    }
    if (present(d.conning_tower_in)) {
        file.write("     Conning tower, ");
        file.printf("%2.1f cm \n", cm(d.conning_tower_in));
    }
}

void write_battery_armor(const ShipDesign& d, common::TextReportFile& file) {
    const MountingFlags& m = d.mounting;
    // Main armor decides for the whole block: without it the secondary, third and light
    // thicknesses are not printed either, and a single line end closes the section.
    if (!present(d.main_armor_in)) {
        file.write("\n");
        return;
    }
    file.write("\n     Battery armor: \n          ");
    file.printf("Main, %2.1f cm ", cm(d.main_armor_in));
    if (m.main_shields_only) {
        file.write("shields ");
    }
    if (present(d.secondary_armor_in)) {
        file.write("/ secondary, ");
        file.printf("%2.1f cm ", cm(d.secondary_armor_in));
        if (m.secondary_shields_only) {
            file.write("shields ");
        }
    }
    file.write("\n          ");
    // Remembered so that the light guns get a separating slash just when a third battery stands
    // before them on the line.
    bool third_written = present(d.third_armor_in);
    if (third_written) {
        file.write(third_battery_name(d.year_laid_down));
        file.write(", ");
        file.printf("%2.1f cm ", cm(d.third_armor_in));
        if (m.third_shields_only) {
            file.write("shields ");
        }
    }
    if (present(d.light_armor_in)) {
        if (third_written) {
            file.write("/ ");
        }
        file.write("light guns, ");
        file.printf("%2.1f cm ", cm(d.light_armor_in));
        file.write("shields ");
    }
    file.write(" \n\n");
}

void write_speed_and_radius(const ShipDesign& d, common::TextReportFile& file) {
    if (d.max_speed_kn >= 0.01) {
        file.write("     Maximum speed for ");
        file.printf("%1.0f ", compute_power_kw(d.power_hp, d.year_laid_down));
        file.write(d.turbine ? "shaft kw" : "indicated kw");
        file.printf(" = %3.2f knots \n", static_cast<double>(d.max_speed_kn));
    } else {
        file.write("     Immobile floating battery \n\n");
    }
    if (d.cruising_radius_nm > 0) {
        file.write("          Approximate cruising radius, ");
        file.printf("%1li nm / ", static_cast<long>(d.cruising_radius_nm));
        // A ship no faster than its cruising speed has its radius quoted at top speed, with a
        // decimal: 9.5 knots against a cruising speed of 10.
        if (d.max_speed_kn > d.cruise_speed_kn) {
            file.printf("%1.0f knots \n\n", static_cast<double>(d.cruise_speed_kn));
        } else {
            file.printf("%2.1f knots \n\n", static_cast<double>(d.max_speed_kn));
        }
    } else if (d.max_speed_kn > 0.0f) {
        file.write("          Very limited cruising radius \n\n");
    }
}

void write_complement(const ShipDesign& d, common::TextReportFile& file, std::ostream& err) {
    // The range is 0.5 to 0.65 times the displacement to the power 0.75: 25920 gives about 2043,
    // hence 1021-1328.
    double scale = common::checked_pow(d.hull.normal_displacement, 0.75, err);
    file.write("     Typical complement: ");
    file.printf("%1.0f-", scale * 0.5);
    file.printf("%1.0f ", scale * 0.65);
    file.write("\n\n\n");
}

}  // namespace

double compute_power_kw(float power_hp, std::int16_t year_laid_down) {
    double kw = power_hp / hp_per_kw;
    // One percent is added for each year before 1890: 13400 hp is 10000 kW, and a ship of 1880
    // shows 11000. Dividing by 100.0 keeps the fraction, which integer division would drop.
    if (year_laid_down < 1890) {
        int years_before = 1890 - year_laid_down;
        return kw * (years_before / 100.0 + 1.0);
    }
    return kw;
}

void write_design_particulars(const ShipDesign& d, common::TextReportFile& file,
                              std::ostream& err) {
    write_heading(d, file);
    write_ship_type_lines(d, file);
    write_batteries(d, file);
    write_broadside_and_torpedoes(d, file);
    write_hull_armor(d, file);
    write_battery_armor(d, file);
    write_speed_and_radius(d, file);
    write_complement(d, file, err);
}

// The design is not const because the path entered at the prompt is kept in report_path.
void write_design_report(common::Console& con, ShipDesign& d) {
    common::TextReportFile file;
    if (!common::open_report_file(con, "\n\nEnter file name for ship or type: ", d.report_path,
                                  file)) {
        return;
    }
    write_design_particulars(d, file, con.err());
    if (d.flags.include_cost) {
        write_estimated_cost(d, file);
    }
    if (d.flags.remarks_present) {
        write_design_remarks(d, file);
    }
    write_weight_distribution(d, file);
    write_design_figures(d, file, con.err());
    write_design_parameters(d, file);
    file.write("     +++++++++++++++++++++++++++++++++++++++++++++++++++++++ \n\n");
    file.close();
}

}  // namespace warship
