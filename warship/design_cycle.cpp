/*
 * Carries one ship design from entry to exit: the figures come from a file or from questions, then
 * evaluation passes and revision menus alternate until the user types 'x'. Every step works on the
 * same ShipDesign. run_design_cycle also holds a copy of the broadside and battery armour weight,
 * taken before the first pass. The menu renews that copy when a value is entered anew and
 * otherwise puts it back into the design, so the next pass starts from unadjusted figures.
 */
#include "warship/design_cycle.h"

#include "common/dialogue.h"
#include "common/format.h"
#include "common/saturate.h"
#include "warship/armament.h"
#include "warship/battery_armor.h"
#include "warship/construction_date.h"
#include "warship/evaluation_pass.h"
#include "warship/hull_armor.h"
#include "warship/hull_form_dialogue.h"
#include "warship/ship_data_file.h"

namespace warship {

namespace {

// Turns stored feet into printed metres: a length of 590.4 ft shows as 180.0.
constexpr double feet_per_metre = 3.28;

// A yes-or-no question of the revision menu; an accepted answer is echoed.
bool ask_yes(common::Console& con, std::string_view question) {
    if (common::is_yes_key(common::choice_prompt(con, question))) {
        common::echo_answer(con, "y");
        return true;
    }
    return false;
}

void take_unadjusted(const ShipDesign& d, UnadjustedWeights& unadjusted) {
    unadjusted.broadside_lb = d.broadside_lb;
    unadjusted.battery_armor_weight = d.battery_armor_weight;
}

// The old figures are printed before the entry step overwrites them. Hull form and then hull
// armour are worked out again for the new hull; the broadside and battery armour wait for the
// armament question.
void revise_dimensions(common::Console& con, ShipDesign& d) {
    con.print("\n\n          Current dimensions: ");
    con.printf("%2.1f x ", d.hull.length_ft / feet_per_metre);
    con.printf("%2.1f x ", d.hull.beam_ft / feet_per_metre);
    con.printf("%2.1f \n ", d.hull.draught_ft / feet_per_metre);
    con.print("               Displacement, ");
    con.printf("%1.0f tonnes; ", static_cast<double>(d.hull.normal_displacement));
    con.printf("%3.2f ", static_cast<double>(d.hull.block_coefficient));
    con.print("block coefficient \n\n\n");
    con.print("Enter new dimensions: \n\n");
    enter_warship_hull_dimensions(con, d);
    compute_warship_hull_form(con, d);
    recompute_hull_armor(con, d);
}

void revise_date(common::Console& con, ShipDesign& d) {
    con.print("\n\n          Previous date was ");
    con.printf("%1i \n\n", d.year_laid_down);
    con.print("          Note: Date change may result in anachronistic ships! \n\n");
    con.print("     ");
    d.year_laid_down = enter_construction_date(con, d);
}

void revise_armament(common::Console& con, ShipDesign& d, UnadjustedWeights& unadjusted) {
    con.print("\n\n");
    print_current_armament(con, d);
    con.print("\n\n");
    enter_armament(con, d);
    // Saved right after entry, before a pass can scale it. Without this, a later menu with the
    // armament declined would bring back the broadside of the guns just replaced.
    unadjusted.broadside_lb = d.broadside_lb;
    con.print("\n\n");
    print_current_battery_armor(con, d);
    enter_battery_armor(con, d);
    unadjusted.battery_armor_weight = d.battery_armor_weight;
    if (ask_yes(con, "          To modify hull armor, type 'y': ")) {
        con.print("\n\n");
        revise_hull_armor(con, d);
    } else {
        con.print("\n\n");
    }
    // Needed whichever way the hull armour question went, because the battery armour above has
    // been entered anew.
    compute_armor_total(con, d);
}

// The armament stays; the armour may be revised, the battery armour only after a full hull
// armour entry.
void revise_armor_only(common::Console& con, ShipDesign& d, UnadjustedWeights& unadjusted) {
    // Undoes the last pass: a broadside of 10000 scaled down to 5500 goes back to 10000, so the
    // next pass scales 10000 and not 5500.
    d.broadside_lb = unadjusted.broadside_lb;
    d.battery_armor_weight = unadjusted.battery_armor_weight;
    con.print("\n\n");
    if (!ask_yes(con, "          To modify armor, type 'y': ")) {
        con.print("\n\n");
        // Even a plain 'no' has to rebuild the total, since the battery part was just restored:
        // hull 2000 plus battery 1000 gives 3000, whatever the total was after the pass.
        d.armor_weight =
            common::to_float(static_cast<double>(d.hull_armor_weight) + d.battery_armor_weight);
        return;
    }
    con.print("\n\n");
    // A result of 1 opens the battery armour question. Any other, such as the 0 of a change to the
    // belt extent alone, goes straight to the total with the restored battery weight.
    if (revise_hull_armor(con, d) == 1) {
        con.print("\n\n");
        if (ask_yes(con, "          To modify battery armor, type 'y': ")) {
            con.print("\n\n");
            print_current_battery_armor(con, d);
            enter_battery_armor(con, d);
            unadjusted.battery_armor_weight = d.battery_armor_weight;
        }
        con.print("\n\n");
    }
    compute_armor_total(con, d);
}

void revise_misc_weight(common::Console& con, ShipDesign& d) {
    con.print("\n\n          Enter new miscellaneous weights \n");
    con.print("               ");
    // The text is built first because prompt_real is handed misc_weight itself to fill.
    std::string prompt =
        common::format("(previous value, %2.0f tons): ", static_cast<double>(d.misc_weight));
    common::prompt_real(con, prompt, d.misc_weight);
    con.print("\n\n");
}

// E1 and E2: true when the user ends the design.
bool ask_end_of_design(common::Console& con) {
    // Starting another design and leaving the program share one key; the choice between them is
    // left to the caller of run_design_cycle.
    int key = common::choice_prompt(con,
                                    "     To begin another design or to exit program, type 'x' \n"
                                    "     (any other to make revisions to this design): ");
    if (common::is_exit_key(key)) {
        common::echo_answer(con, "x");
        con.print("\n");
        return true;
    }
    return false;
}

}  // namespace

void enter_new_design(common::Console& con, ShipDesign& d) {
    // The -1 values mean that no freeboard, speed, cruise or radius has been given yet; a design
    // read from a file puts recorded figures in these fields instead.
    d.chosen_freeboard_ft = -1.0f;
    d.previous_speed_kn = -1.0f;
    d.previous_cruise_kn = -1.0f;
    d.previous_radius_nm = -1;
    con.print("\n\n     Enter all hull dimensions in metres: \n\n");
    enter_warship_hull_dimensions(con, d);
    compute_warship_hull_form(con, d);
    d.year_laid_down = enter_construction_date(con, d);
    con.print("          ++++++++++++++++++++++++++++++ \n\n\n");
    con.print("     Armament and armor; enter calibers and thickness in centimetres: \n\n\n");
    enter_armament(con, d);
    enter_hull_armor(con, d);
    enter_battery_armor(con, d);
    common::prompt_real(con,
                        "     Enter any miscellaneous weights \n"
                        "          (aircraft, special fittings, cargo, etc.): ",
                        d.misc_weight);
    con.print("\n\n");
}

void run_revision_menu(common::Console& con, ShipDesign& d, UnadjustedWeights& unadjusted) {
    con.print("\n\n\n\n");
    if (ask_yes(con,
                "          To revise hull dimensions \n"
                "          or block coefficient, type 'y': ")) {
        revise_dimensions(con, d);
    } else {
        con.print("\n\n");
    }
    if (ask_yes(con, "          To change construction date, type 'y': ")) {
        revise_date(con, d);
    }
    con.print("\n\n");
    if (ask_yes(con, "          To modify armament, type 'y': ")) {
        revise_armament(con, d, unadjusted);
    } else {
        // Declining the armament question is not a no-op: this branch is what puts the unadjusted
        // weights back.
        revise_armor_only(con, d, unadjusted);
    }
    if (ask_yes(con, "          To modify miscellaneous weights, type 'y': ")) {
        revise_misc_weight(con, d);
    } else {
        con.print("\n\n");
    }
}

void run_design_cycle(common::Console& con, ShipDesign& d) {
    common::prompt_line(con, "\n\n     Enter ship name or type: ", d.ship_name);
    con.print("\n\n\n");
    bool design_loaded = false;
    // Cleared ahead of both ways of entry, since enter_new_design does not set it.
    d.previous_power_kw = 0.0f;
    int key =
        common::choice_prompt(con, "     To read ship specifications from a file, type 'y': ");
    if (common::is_yes_key(key)) {
        common::echo_answer(con, "y");
        con.print("\n\n");
        design_loaded = read_ship_data_file(con, d);
    }
    con.print("\n\n");
    // A refused file question and a read that returned false both end here, with the design
    // entered by hand.
    if (!design_loaded) {
        enter_new_design(con, d);
    }
    UnadjustedWeights unadjusted;
    // Must come after entry and before the first pass, which scales these two weights in place.
    take_unadjusted(d, unadjusted);
    compute_armor_total(con, d);
    common::pause_for_key(con);
    con.print("\n\n");
    for (;;) {
        run_evaluation_pass(con, d);
        if (ask_end_of_design(con)) {
            return;
        }
        run_revision_menu(con, d, unadjusted);
    }
}

}  // namespace warship
