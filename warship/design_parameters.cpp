/*
 * Writes a design as a block of labelled text records and reads such a block back into a
 * ShipDesign. Writer and reader mirror each other: the same counts and thresholds decide which
 * figures a record holds, and the reader steps over separators by fixed character counts, so a
 * change to one side's layout needs the same change on the other. Reading first clears what a
 * block may leave out, then takes hull, batteries, torpedoes and armour in file order, deriving
 * broadsides, mount factors and weights on the way. Later groups use earlier ones, such as the
 * year and hull size.
 */
#include "warship/design_parameters.h"

#include "common/saturate.h"
#include "warship/armament.h"
#include "warship/battery_armor.h"
#include "warship/construction_date.h"
#include "warship/hull_armor.h"
#include "warship/hull_form_dialogue.h"
#include "warship/parameter_block_reader.h"

namespace warship {

namespace {

constexpr double lb_per_kg = 2.2;
// Thinner than this in inches counts as no armour. Both writer and reader test it to decide
// whether the rest of a belt or battery armour record is present.
constexpr double present_in = 0.1;

// The reader tells the engines apart by the first letter alone: 'O' and 'T' set flags and any
// other letter leaves a reciprocating engine, so these initials must stay distinct.
const char* engine_text(const ShipDesign& d) {
    if (!d.turbine) {
        return "Reciprocating ";
    }
    return d.oil_fired ? "Oil-fired turbine or equivalent " : "Turbine, coal fired ";
}

// The first letter of a flag line is the key in the matching read_flags table, for example 'C' for
// "Central positioning of guns". A reworded line must keep its initial.
void write_flag_line(common::TextReportFile& file, bool set, const char* line) {
    if (set) {
        file.write(line);
    }
}

void write_machinery_records(const ShipDesign& d, common::TextReportFile& file) {
    const common::HullForm& h = d.hull;
    // Each number is followed by a separator whose width the reader relies on; the words after
    // "--" are passed over with the rest of the line.
    file.printf("%3.2f x ", static_cast<double>(h.length_ft));
    file.printf("%3.2f x ", static_cast<double>(h.beam_ft));
    file.printf("%3.2f; ", static_cast<double>(h.draught_ft));
    file.printf("%3.2f ", static_cast<double>(d.freeboard_ft));
    file.write("-- Dimensions \n");
    file.printf("%3.2f ", static_cast<double>(h.block_coefficient));
    file.write("-- Block coefficient \n");
    file.printf("%4i ", d.year_laid_down);
    file.write("-- Year laid down \n");
    file.printf("%3.2f / ", static_cast<double>(d.max_speed_kn));
    file.printf("%1li / ", static_cast<long>(d.cruising_radius_nm));
    file.printf("%3.2f; ", static_cast<double>(d.cruise_speed_kn));
    file.write(engine_text(d));
    file.write("-- Speed / radius / cruise \n");
    file.printf("%2.0f tons ", static_cast<double>(d.misc_weight));
    file.write("-- Miscellaneous weights \n");
}

void write_battery_records(const ShipDesign& d, common::TextReportFile& file) {
    const MountingFlags& m = d.mounting;
    file.printf("%1i ", d.main_guns);
    file.printf("x %3.2f; ", static_cast<double>(d.main_caliber_in));
    file.printf("%1i", d.main_turrets);
    // The superfiring figure exists only with two turrets or more, and read_main_battery applies
    // the same test before looking for it.
    if (d.main_turrets > 1) {
        file.printf("; %1i ", d.superfiring_turrets);
        file.write("-- Main battery; turrets; superfiring \n");
    } else {
        file.write(" -- Main battery; turrets \n");
    }
    write_flag_line(file, m.armored_gunboat, "  Armored gunboat \n");
    write_flag_line(file, m.main_guns_grouped, "  Central positioning of guns \n");
    write_flag_line(file, m.main_shields_only, "  Gun-shields \n");
    write_flag_line(file, m.main_open_barbettes, "  Open barbettes \n");
    write_flag_line(file, m.raised_casemate, "  Raised casemate battery \n");
    write_flag_line(file, m.superfiring_aft_only, "  Superfiring turret aft only \n");
    write_flag_line(file, m.aft_turrets_separated, "  Tiger/Kongo aft turrets arrangement \n");
    // Ends the flag list. It is written even when no flag is set, because the reader looks for a
    // flag list after the main battery every time.
    file.write("   : \n");

    file.printf("%1i ", d.secondary_guns);
    // With no guns the record is just the count and a label; no flag list and no ':' line follow,
    // and the reader expects none.
    if (d.secondary_guns > 0) {
        file.printf("x %3.2f; ", static_cast<double>(d.secondary_caliber_in));
        file.printf("%1i ", d.secondary_turrets);
        file.write("-- Secondary battery; turrets \n");
        write_flag_line(file, m.secondary_shields_only, "  Gun-shields \n");
        write_flag_line(file, m.secondary_main_deck, "  Main deck battery \n");
        write_flag_line(file, m.secondary_open_barbettes, "  Open barbettes \n");
        file.write("   : \n");
    } else {
        file.write("-- No secondary battery \n");
    }

    file.printf("%1i ", d.third_guns);
    if (d.third_guns > 0) {
        file.printf("x %3.2f ", static_cast<double>(d.third_caliber_in));
        file.write("-- Tertiary (QF/AA) battery \n");
        write_flag_line(file, m.third_shields_only, "  Gun-shields \n");
        write_flag_line(file, m.qf_main_deck, "  Main deck battery \n");
        file.write("   : \n");
    } else {
        file.write("-- No tertiary (QF/AA) battery \n");
    }

    file.printf("%1i ", d.light_guns);
    if (d.light_guns > 0) {
        file.printf("x %3.2f ", static_cast<double>(d.light_caliber_in));
        file.write("-- Fourth (light) battery \n");
    } else {
        file.write("-- No fourth (light) battery \n");
    }

    file.printf("%1i ", d.torpedo_tubes);
    if (d.torpedo_tubes > 0) {
        file.printf("/ %1i ", d.submerged_tubes);
        file.printf("/ %4.2f ", static_cast<double>(d.torpedo_diameter_in));
        file.write("-- TT / submerged / size \n");
    } else {
        file.write("-- No torpedo armament \n");
    }
}

void write_armor_records(const ShipDesign& d, common::TextReportFile& file) {
    file.printf("%3.2f ", static_cast<double>(d.main_belt_in));
    if (d.main_belt_in >= present_in) {
        file.printf("/ %3.2f ", static_cast<double>(d.end_belt_in));
        file.printf("/ %3.2f ", static_cast<double>(d.upper_belt_in));
        file.printf("/ %3.2f; ", static_cast<double>(d.bulkhead_in));
        // Held as a fraction but written as a whole percentage: 0.96 becomes 96.
        file.printf("%1.0f ", d.belt_extent * 100.0);
        file.write("-- Belt armor; relative extent \n");
    } else {
        file.write("-- No belt armor \n");
    }
    file.printf("%3.2f / ", static_cast<double>(d.deck_in));
    file.printf("%3.2f ", static_cast<double>(d.conning_tower_in));
    file.write("-- Deck / CT \n");
    file.printf("%3.2f ", static_cast<double>(d.main_armor_in));
    if (d.main_armor_in >= present_in) {
        file.printf("/ %3.2f ", static_cast<double>(d.secondary_armor_in));
        file.printf("/ %3.2f ", static_cast<double>(d.third_armor_in));
        file.printf("/ %3.2f ", static_cast<double>(d.light_armor_in));
        file.write("-- Battery armor \n\n\n");
    } else {
        file.write("-- No battery armor \n\n\n");
    }
}

// A shell is taken as half the cube of the calibre, in pounds for inches: 14 in gives 2744 / 2 =
// 1372 lb, so ten guns make 13720 lb. The product stays in double until the last step.
float battery_broadside(std::int16_t guns, float caliber_in) {
    double c = caliber_in;
    return common::to_float(guns * (c * c * c / 2.0));
}

float guns_per_mount(std::int16_t guns, std::int16_t mounts) {
    // Guns without turrets are treated as one group, which also avoids dividing by zero: 4 guns on
    // 0 mounts give 4, while 10 on 5 give 2.
    if (mounts == 0) {
        return guns;
    }
    return common::to_float(static_cast<double>(guns) / mounts);
}

// Has to run before any record is read. Flags and engine type are only ever switched on by the
// reader, and several records may be absent, so values of a design held earlier in the same record
// would otherwise survive.
void reset_unrecorded(ShipDesign& d) {
    d.previous_cruise_kn = -1.0f;
    d.misc_weight = 0.0f;
    d.torpedo_tubes = 0;
    d.submerged_tubes = 0;
    d.light_guns = 0;
    d.above_water_tube_factor = 0.0f;
    d.submerged_tube_factor = 0.0f;
    d.torpedo_diameter_in = 0.0f;
    d.light_caliber_in = 0.0f;
    d.light_armor_in = 0.0f;
    d.main_belt_weight = 0.0f;
    d.end_belt_weight = 0.0f;
    d.upper_belt_weight = 0.0f;
    d.bulkhead_weight = 0.0f;
    d.deck_armor_weight = 0.0f;
    d.conning_tower_weight = 0.0f;
    d.mounting = MountingFlags{};
    d.turbine = false;
    d.oil_fired = false;
}

void read_hull_and_machinery(common::Console& con, ShipDesign& d, BlockReader& in) {
    common::HullForm& h = d.hull;
    in.read(h.length_ft);
    // A read stops right after its number. Skipping two characters then passes " x" or "; ", and a
    // number that can't be read leaves its field as it was.
    in.skip(2);
    in.read(h.beam_ft);
    in.skip(2);
    in.read(h.draught_ft);
    in.skip(2);
    in.read(d.freeboard_ft);
    in.skip_line();
    in.read(h.block_coefficient);
    in.skip_line();
    // Derived from the dimensions and block coefficient just read, as the block has no
    // displacement record; the hull form step comes after it.
    h.normal_displacement = common::to_float(common::compute_normal_displacement(h));
    compute_warship_hull_form(con, d);
    // A recorded freeboard counts as a chosen one.
    d.chosen_freeboard_ft = d.freeboard_ft;

    in.read(d.year_laid_down);
    in.skip_line();
    // Follows from the year, not from the file: 1912 gives 10 knots and 1925 gives 12. The
    // recorded cruising speed goes to previous_cruise_kn below.
    d.cruise_speed_kn = era_cruise_speed_kn(d.year_laid_down);

    in.read(d.previous_speed_kn);
    in.skip(2);
    in.read(d.previous_radius_nm);
    // The character after the radius tells two layouts apart. In "5000 / 10.00; T" it is a space,
    // so a cruising speed follows; in "4100; T" it is ';' and the speed stays at -1. Both branches
    // end just before the engine's first letter.
    if (in.get() != ';') {
        in.skip(1);
        in.read(d.previous_cruise_kn);
        in.skip(2);
    } else {
        in.skip(1);
    }
    int engine = in.get();
    if (engine == 'T') {
        d.turbine = true;
    } else if (engine == 'O') {
        d.turbine = true;
        d.oil_fired = true;
    }
    in.skip_line();

    // A '+' means the separator line came at once and there is no miscellaneous record. Otherwise
    // the character belongs to the number and goes back. The last skip_line passes the separator
    // in both cases.
    if (in.get() != '+') {
        in.unget();
        in.read(d.misc_weight);
        in.skip_line();
    }
    in.skip_line();
}

void read_main_battery(ShipDesign& d, BlockReader& in) {
    MountingFlags& m = d.mounting;
    in.read(d.main_guns);
    in.skip(2);
    in.read(d.main_caliber_in);
    d.main_broadside_lb = battery_broadside(d.main_guns, d.main_caliber_in);
    in.skip(2);
    in.read(d.main_turrets);
    d.main_guns_per_mount = guns_per_mount(d.main_guns, d.main_turrets);
    if (d.main_turrets > 1) {
        in.skip(2);
        in.read(d.superfiring_turrets);
    } else {
        d.superfiring_turrets = 0;
    }
    in.skip_line();
    in.read_flags({{'A', &m.armored_gunboat},
                   {'C', &m.main_guns_grouped},
                   {'G', &m.main_shields_only},
                   {'O', &m.main_open_barbettes},
                   {'R', &m.raised_casemate},
                   {'S', &m.superfiring_aft_only},
                   {'T', &m.aft_turrets_separated}});

    // Later rules replace earlier ones and do not multiply with them. Open barbettes give 0.7, but
    // one superfiring turret of five gives 1 + 0.3 x 1 / 5 = 1.06 even with open barbettes.
    d.mount_factor = 1.0f;
    if (m.main_open_barbettes) {
        d.mount_factor = 0.7f;
    }
    // Superfiring turrets are read only with two turrets or more.
    if (d.superfiring_turrets != 0) {
        d.mount_factor = common::to_float(1.0 + 0.3 * d.superfiring_turrets /
                                                    static_cast<double>(d.main_turrets));
    }
    // A turretless ship laid down before 1880 takes this rule last: 1.0 with a raised casemate,
    // else 0.7. The year must already have been read.
    if (d.main_turrets == 0 && d.year_laid_down < 1880) {
        d.mount_factor = m.raised_casemate ? 1.0f : 0.7f;
    }
    d.mount_factor_base = d.mount_factor;
}

// A battery or torpedo record holds its other figures only for a count above 0, as the writer
// decides; a count of 0 or below reads as none.
void read_other_batteries(ShipDesign& d, BlockReader& in) {
    MountingFlags& m = d.mounting;
    in.read(d.secondary_guns);
    if (d.secondary_guns > 0) {
        in.skip(2);
        in.read(d.secondary_caliber_in);
        d.secondary_broadside_lb = battery_broadside(d.secondary_guns, d.secondary_caliber_in);
        in.skip(2);
        in.read(d.secondary_turrets);
        d.secondary_guns_per_mount = guns_per_mount(d.secondary_guns, d.secondary_turrets);
        in.skip_line();
        in.read_flags({{'G', &m.secondary_shields_only},
                       {'M', &m.secondary_main_deck},
                       {'O', &m.secondary_open_barbettes}});
    } else {
        // reset_unrecorded leaves these secondary fields alone, so the zeros here are what removes
        // an earlier design's battery.
        d.secondary_caliber_in = 0.0f;
        d.secondary_turrets = 0;
        d.secondary_guns_per_mount = 0.0f;
        d.secondary_broadside_lb = 0.0f;
        in.skip_line();
    }

    in.read(d.third_guns);
    if (d.third_guns > 0) {
        in.skip(2);
        in.read(d.third_caliber_in);
        d.third_broadside_lb = battery_broadside(d.third_guns, d.third_caliber_in);
        in.skip_line();
        in.read_flags({{'G', &m.third_shields_only}, {'M', &m.qf_main_deck}});
    } else {
        d.third_caliber_in = 0.0f;
        d.third_broadside_lb = 0.0f;
        in.skip_line();
    }

    // Older files may stop the battery group before the fourth battery or the torpedoes.
    if (in.get() == '+') {
        // One '+' of the separator is now used up. read_torpedoes meets the next one and returns
        // too, and read_design_parameters then skips the rest of that line.
        return;
    }
    in.unget();
    in.read(d.light_guns);
    if (d.light_guns > 0) {
        in.skip(2);
        in.read(d.light_caliber_in);
        d.light_broadside_lb = battery_broadside(d.light_guns, d.light_caliber_in);
    } else {
        d.light_broadside_lb = 0.0f;
        d.light_caliber_in = 0.0f;
    }
    in.skip_line();
}

void read_torpedoes(ShipDesign& d, BlockReader& in) {
    if (in.get() == '+') {
        return;
    }
    in.unget();
    in.read(d.torpedo_tubes);
    if (d.torpedo_tubes > 0) {
        in.skip(2);
        in.read(d.submerged_tubes);
        in.skip(2);
        in.read(d.torpedo_diameter_in);
        // Both factors need the tube counts, the diameter and the hull dimensions, so they come
        // after all of those reads.
        d.above_water_tube_factor = above_water_tube_factor(d);
        d.submerged_tube_factor = submerged_tube_factor(d);
    } else {
        d.submerged_tubes = 0;
        d.above_water_tube_factor = 0.0f;
        d.submerged_tube_factor = 0.0f;
        d.torpedo_diameter_in = 0.0f;
    }
    in.skip_line();
}

double shell_weight(float caliber_in) {
    double c = caliber_in;
    return c * c * c / 2.0;
}

void read_hull_armor(common::Console& con, ShipDesign& d, BlockReader& in) {
    in.read(d.main_belt_in);
    if (d.main_belt_in >= present_in) {
        d.no_belt = false;
        in.skip(2);
        in.read(d.end_belt_in);
        in.skip(2);
        in.read(d.upper_belt_in);
        in.skip(2);
        in.read(d.bulkhead_in);
        in.skip(2);
        // An unreadable percentage leaves the extent unchanged; 96 becomes 0.96.
        if (auto extent = common::scan_real(in)) {
            d.belt_extent = common::to_float(*extent / 100.0);
        }
    } else {
        // The thin value itself stays in main_belt_in, for example 0.09, while the other belt
        // figures are cleared and the extent returns to 1.
        d.no_belt = true;
        d.end_belt_in = 0.0f;
        d.upper_belt_in = 0.0f;
        d.bulkhead_in = 0.0f;
        d.belt_extent = 1.0f;
    }
    in.skip_line();
    in.read(d.deck_in);
    in.skip(2);
    in.read(d.conning_tower_in);
    in.skip_line();
    recompute_hull_armor(con, d);
}

// The last group read. It does not skip to the end of the line, so a file that stops right after
// the last needed number still counts as whole.
void read_battery_armor(ShipDesign& d, BlockReader& in) {
    in.read(d.main_armor_in);
    if (d.main_armor_in >= present_in) {
        in.skip(2);
        in.read(d.secondary_armor_in);
        in.skip(2);
        in.read(d.third_armor_in);
        // The light value is written always but means something only with light guns.
        if (d.light_guns != 0) {
            in.skip(2);
            in.read(d.light_armor_in);
        }
    } else {
        d.secondary_armor_in = 0.0f;
        d.third_armor_in = 0.0f;
        d.light_armor_in = 0.0f;
    }
}

}  // namespace

void read_design_parameters(common::Console& con, ShipDesign& d, common::CharSource& src) {
    BlockReader in(src);
    reset_unrecorded(d);
    // Passes the rest of the marker line and the blank line under it.
    in.skip_line();
    in.skip_line();
    read_hull_and_machinery(con, d, in);
    read_main_battery(d, in);
    read_other_batteries(d, in);
    read_torpedoes(d, in);

    // Summed in double from counts and calibres: 10 guns of 14 in and 16 of 6 in make 13720 + 1728
    // = 15448 lb, printed as 7022 kg.
    double broadside = d.main_guns * shell_weight(d.main_caliber_in) +
                       d.secondary_guns * shell_weight(d.secondary_caliber_in) +
                       d.third_guns * shell_weight(d.third_caliber_in) +
                       d.light_guns * shell_weight(d.light_caliber_in);
    d.broadside_lb = common::to_float(broadside);
    con.print("Preliminary broadside weight = ");
    con.printf("%1.0f kg \n\n\n", d.broadside_lb / lb_per_kg);
    // Finishes the separator line, whether or not the battery group stopped early on its '+'
    // signs.
    in.skip_line();

    read_hull_armor(con, d, in);
    read_battery_armor(d, in);
    recompute_battery_armor(con, d);
    d.armor_weight =
        common::to_float(static_cast<double>(d.hull_armor_weight) + d.battery_armor_weight);
    // Running out of text is reported but does not reject the design; fields that were not reached
    // keep what they held.
    if (in.ended()) {
        con.print("     CAUTION: Ship data file ends inside its parameters; ");
        con.print("values not found keep their earlier settings \n\n");
    }
}

void write_design_parameters(const ShipDesign& d, common::TextReportFile& file) {
    // The opening words are what find_parameter_block looks for, and the empty line after them is
    // one of the two lines the reader skips.
    file.write("[Machine-readable parameters: Halvern v. 1.2.1] \n\n");
    write_machinery_records(d, file);
    file.write("++++++++++ \n");
    write_battery_records(d, file);
    file.write("++++++++++ \n");
    write_armor_records(d, file);
    file.write("     (Note: For portability, values are stored in Anglo-American units) \n\n\n");
}

}  // namespace warship
