/*
 * Writes the report on one gun: its data, a range table, an armor penetration table and the
 * maximum range. Both tables set an elevation in the shared shot record, fire a shot and read the
 * results back from the same record, so figures must be taken before the next shot. The target's
 * inclination and armor quality are read from the state, not asked for. The caller has to switch
 * the shot's interactive flag off first, as nothing here does so.
 */
#include "gun_ballistics/gun_report.h"

#include <string>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "gun_ballistics/gun_design.h"
#include "gun_ballistics/penetration.h"
#include "gun_ballistics/trajectory.h"

namespace gun_ballistics {

using common::to_float;

namespace {

// Caution when any silent shot stayed in the air past the longest flight the step count shows.
struct CutOffCount {
    int shots = 0;
    void note(const ShotState& shot) {
        if (is_flight_cut_off(shot)) {
            ++shots;
        }
    }
};

// Works from model units: caliber in inches, weight in pounds, velocity in m/s. Each of these
// lines shows its value in two units, with the factors and the format taken from the unit set.
void write_gun_data(const UnitSet& units, const GunDesign& gun, const std::string& designation,
                    common::TextReportFile& file, std::ostream& err) {
    double cal = gun.caliber_in;
    double weight = gun.shell_weight_lb;
    double velocity = gun.muzzle_velocity_ms;
    file.write("\n");
    file.printf("          %s \n\n\n", designation.c_str());
    file.printf(units.caliber_line_format, cal * units.caliber_first_per_inch,
                cal * units.caliber_second_per_inch);
    file.printf(units.weight_line_format, weight / units.weight_first_lb_per_unit,
                weight / units.weight_second_lb_per_unit);
    file.printf(units.velocity_line_format, velocity * units.velocity_first_per_ms,
                velocity * units.velocity_second_per_ms);
    file.write("     Relative ballistic performance: ");
    // Turns the stored drag factor back into the shellform factor the user knows: 1.25 prints as
    // 0.80.
    file.printf("%4.2f \n\n", 1.0 / static_cast<double>(gun.form_drag_factor));
    file.write("     ");
    file.write(format_muzzle_energy(gun.muzzle_energy_mj));
    file.write("     Relative muzzle energy: ");
    file.printf("%4.2f \n\n", static_cast<double>(gun.relative_muzzle_energy));
    // The weight is in pounds for both builds by now, so the divisor is 3 for both. A 16-inch gun
    // needs 4096 / 3, about 1365 lb, to get a length line; an 8-inch gun with a 100 lb shell stays
    // below 170.7 lb and gets none.
    if (weight >= common::checked_pow(cal, 3.0, err) / 3.0) {
        // A length the user typed is stated as a fact; one estimated from the velocity is labelled
        // typical.
        file.write(gun.length_given ? "     Barrel length: " : "     Typical barrel length: ");
        file.printf("%1.0f calibers \n\n\n", static_cast<double>(gun.barrel_length_calibers));
    } else {
        file.write("\n");
    }
}

void write_range_table(common::Console& con, const UnitSet& units, GunProgramState& state,
                       common::TextReportFile& file, CutOffCount& cut_off) {
    file.write("     Elevation          Range");
    file.write(units.range_table_header);
    // A reference into the state, so the elevation set here reaches fire_shot and its results show
    // up here.
    ShotState& shot = state.shot;
    shot.elevation_deg = 2.5f;
    do {
        fire_shot(con, units, state);
        cut_off.note(shot);
        double range = static_cast<double>(shot.range_m) * units.range_shown_per_m;
        // Above 50 the range rounds to at least one hundred, so no row shows a range of zero. A
        // skipped shot has still been counted if it was cut off.
        if (range > 50.0) {
            file.printf("     %5.1f deg", static_cast<double>(shot.elevation_deg));
            file.write("      ");
            // Prints whole hundreds followed by two literal zeros: 23456 gives 235 and then 00,
            // read as 23500.
            file.printf("%4.0f00 ", range / 100.0);
            file.write(units.range_table_unit);
            // Steps last 0.1 s, so 453 steps print as 45.3 sec.
            file.printf("   %5.1f sec", shot.step_count / 10.0);
            file.printf(units.range_table_velocity_format,
                        static_cast<double>(shot.velocity_ms) * units.velocity_shown_per_ms);
            // The flight angle is held in radians; 57.3 converts it to degrees.
            file.printf("   %5.1f deg \n", static_cast<double>(shot.flight_angle) * 57.3);
        }
        // Elevations go 2.5, 5 and so on to 15, then 20, 25 and so on to 50, thirteen shots in
        // all. The limit of 14.99 makes 15 the first elevation to take the wider step.
        double step = static_cast<double>(shot.elevation_deg) <= 14.99 ? 2.5 : 5.0;
        shot.elevation_deg = to_float(static_cast<double>(shot.elevation_deg) + step);
    } while (static_cast<double>(shot.elevation_deg) <= 50.0);
}

void write_armor_heading(const UnitSet& units, const TargetArmor& target, float muzzle_cm,
                         common::TextReportFile& file) {
    file.write("\n\n");
    file.write("          ");
    file.write("Armor Penetration - ");
    if (target.belt_inclination != 0.0f) {
        file.write("Belt Inclined ");
        file.printf("%1.0f degrees \n\n", static_cast<double>(target.belt_inclination) * 57.3);
    } else {
        file.write("Vertical Belt Armor \n\n");
    }
    file.write("               ");
    file.printf("(Relative armor quality, %4.2f) \n\n", static_cast<double>(target.armor_quality));
    file.write("               ");
    file.printf(units.max_penetration_format,
                static_cast<double>(muzzle_cm) / units.penetration_cm_per_unit);
}

// Carries the armor table from row to row. The belt threshold moves down and the deck threshold
// moves up, each by one step whenever a row reports it.
struct ArmorTableState {
    float belt_threshold_cm = 0.0f;
    float deck_threshold_cm = 0.0f;
    float largest_range_m = 0.0f;
    float largest_range_elevation_deg = 0.0f;
};

// Uses the velocity and angle that the last shot left in the state, so it must follow fire_shot.
// The belt's inclination adds to the angle of fall.
float belt_penetration(GunProgramState& state, std::ostream& err) {
    const ShotState& shot = state.shot;
    return compute_penetration(
        state.target, shot.velocity_ms,
        static_cast<double>(shot.flight_angle) + static_cast<double>(state.target.belt_inclination),
        state.gun.shell_weight_lb, state.gun.caliber_in, err);
}

void write_armor_row(const UnitSet& units, const ShotState& shot, float belt_cm, float deck_cm,
                     ArmorTableState& table, common::TextReportFile& file) {
    // Belt penetration is awaited from above and deck penetration from below, hence the opposite
    // comparisons.
    bool belt_reached = belt_cm <= table.belt_threshold_cm;
    bool deck_reached = deck_cm >= table.deck_threshold_cm;
    // Most shots of the fine sweep cross neither threshold and leave no row.
    if (!belt_reached && !deck_reached) {
        return;
    }
    file.printf("     %5.1f deg", static_cast<double>(shot.elevation_deg));
    file.write("      ");
    file.printf("%4.0f00 ", static_cast<double>(shot.range_m) * units.range_shown_per_m / 100.0);
    file.write(units.armor_table_unit);
    double belt_shown = static_cast<double>(belt_cm) / units.penetration_cm_per_unit;
    double deck_shown = static_cast<double>(deck_cm) / units.penetration_cm_per_unit;
    if (belt_reached) {
        file.printf(units.armor_belt_format, belt_shown);
        // Moves by a single step even if the penetration fell by several; the following shots then
        // write rows until the threshold has caught up.
        table.belt_threshold_cm =
            to_float(static_cast<double>(table.belt_threshold_cm) - units.belt_step_cm);
        if (deck_reached) {
            file.write("     ");
            file.printf(units.armor_deck_format, deck_shown);
            table.deck_threshold_cm =
                to_float(static_cast<double>(table.deck_threshold_cm) + units.deck_step_cm);
        } else {
            file.write("\n");
        }
    } else {
        // Fills the belt column so that the deck figure stays in its own column.
        file.write("  ...      ");
        file.printf(units.armor_deck_format, deck_shown);
        table.deck_threshold_cm =
            to_float(static_cast<double>(table.deck_threshold_cm) + units.deck_step_cm);
    }
}

ArmorTableState write_armor_table(common::Console& con, const UnitSet& units,
                                  GunProgramState& state, common::TextReportFile& file,
                                  CutOffCount& cut_off) {
    file.write("     Elevation          Range");
    file.write("            Belt       Deck \n\n");
    ShotState& shot = state.shot;

    ArmorTableState table;
    // This shot at 1 degree only sets the first belt threshold; it gets no row and does not count
    // towards the largest range.
    shot.elevation_deg = 1.0f;
    fire_shot(con, units, state);
    cut_off.note(shot);
    // Starts at the highest whole step not above the penetration at 1 degree, so the first belt
    // row appears once the penetration has dropped to that step.
    table.belt_threshold_cm =
        find_belt_threshold(belt_penetration(state, con.err()), units.belt_step_cm);
    table.deck_threshold_cm = to_float(units.deck_step_cm);
    table.largest_range_m = 0.0f;

    shot.elevation_deg = 1.0025f;
    // Each elevation is 1.0025 times the last, which takes more than 1,500 shots to get from 1 to
    // 50 degrees. The steps are fine at low angles and grow to about 0.12 degrees near the top.
    do {
        fire_shot(con, units, state);
        cut_off.note(shot);
        // The strict comparison keeps the lowest elevation when several shots reach the same
        // range.
        if (shot.range_m > table.largest_range_m) {
            table.largest_range_m = shot.range_m;
            table.largest_range_elevation_deg = shot.elevation_deg;
        }
        float belt_cm = belt_penetration(state, con.err());
        float deck_cm =
            compute_penetration(state.target, shot.velocity_ms, deck_obliquity(shot.flight_angle),
                                state.gun.shell_weight_lb, state.gun.caliber_in, con.err());
        write_armor_row(units, shot, belt_cm, deck_cm, table, file);
        // The sweep's ratio is applied in single precision.
        shot.elevation_deg = shot.elevation_deg * 1.0025f;
        // One dot for each shot shows the user that the long sweep is moving.
        con.print(".");
    } while (static_cast<double>(shot.elevation_deg) <= 50.0);
    return table;
}

}  // namespace

// The count stops once a step no longer changes the threshold, which only a penetration far
// beyond any plate can reach.
float find_belt_threshold(float penetration_cm, double step_cm) {
    float threshold = 0.0f;
    // With a step of 5 and a penetration of 52 the threshold climbs to 50 and stops, since 55 is
    // too much. A penetration below one step gives 0.
    while (static_cast<double>(threshold) + step_cm <= static_cast<double>(penetration_cm)) {
        float next = to_float(static_cast<double>(threshold) + step_cm);
        // In single precision 16777216 + 1 rounds back to 16777216, so without this check the loop
        // would never end for a larger penetration.
        if (next == threshold) {
            break;
        }
        threshold = next;
    }
    return threshold;
}

void write_gun_report_body(common::Console& con, const UnitSet& units, GunProgramState& state,
                           const std::string& gun_designation, common::TextReportFile& file) {
    // One count serves both tables, so the caution at the end covers all the silent shots.
    CutOffCount cut_off;
    write_gun_data(units, state.gun, gun_designation, file, con.err());
    write_range_table(con, units, state, file, cut_off);

    // The shell's path is level at the muzzle, so the belt is struck at its own inclination.
    float muzzle_cm = compute_penetration(state.target, state.gun.muzzle_velocity_ms,
                                          state.target.belt_inclination, state.gun.shell_weight_lb,
                                          state.gun.caliber_in, con.err());
    write_armor_heading(units, state.target, muzzle_cm, file);

    ArmorTableState table = write_armor_table(con, units, state, file, cut_off);
    file.write("\n\n");
    file.write("     ");
    file.write("Maximum range = ");
    file.printf("%1.0f00 ",
                static_cast<double>(table.largest_range_m) * units.range_shown_per_m / 100.0);
    file.printf(units.max_range_format, static_cast<double>(table.largest_range_elevation_deg));

    // The caution goes to the console and not into the report file.
    if (cut_off.shots > 0) {
        con.printf(
            "\n     CAUTION: %d shots exceed 3276.7 seconds of flight; "
            "cut off in the air \n",
            cut_off.shots);
    }
}

void write_gun_report(common::Console& con, const UnitSet& units, GunProgramState& state) {
    con.print("\n\n");
    std::string report_path;
    common::TextReportFile file;
    bool opened =
        common::open_report_file(con, "Enter file name for gun type: ", report_path, file);
    con.print("\n");
    // Whatever followed the file name is dropped before the designation is read.
    std::string gun_designation;
    // Asked even when the file could not be opened, so the dialogue takes the same answers either
    // way.
    common::prompt_line(con, "Enter gun mark or designation: ", gun_designation);
    if (!opened) {
        // The file could not be created (already said on the error output): no shots for it.
        return;
    }
    write_gun_report_body(con, units, state, gun_designation, file);
    file.close();
}

}  // namespace gun_ballistics
