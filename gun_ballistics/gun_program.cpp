/*
 * Runs the program as a dialogue loop around one state record. A gun is designed first, then each
 * round fires an interactive shot, offers to save a report and offers to change the gun. The gun,
 * the shot and the target stay in that record between rounds, so the report works on what the
 * dialogue left there.
 */
#include "gun_ballistics/gun_program.h"

#include "common/dialogue.h"
#include "common/positive_prompt.h"
#include "common/saturate.h"
#include "gun_ballistics/gun_design.h"
#include "gun_ballistics/gun_report.h"
#include "gun_ballistics/trajectory.h"

namespace gun_ballistics {

void print_gun_banner(common::Console& con, const UnitSet& units) {
    common::print_banner(con, {"\n", "          THURLOCK \n\n", units.banner_title,
                               "     Gun and shell performance, trajectories \n",
                               "     and armor penetration estimates \n\n\n"});
}

bool change_gun(common::Console& con, const UnitSet& units, GunDesign& gun) {
    con.print("\n\n");
    if (common::is_exit_key(
            common::choice_prompt(con, "     To quit, enter 'x' (any other to proceed): "))) {
        return true;
    }
    con.print("\n\n");
    if (common::is_yes_key(
            common::choice_prompt(con, "     To adjust shellform factor only, enter 'y': "))) {
        con.print("\n\n");
        // Read into the drag factor itself, as the design dialogue does: an answer without a
        // number keeps the old factor.
        common::prompt_positive_real(con,
                                     "     Enter new shellform factor: ", gun.form_drag_factor);
        // The user types a shellform factor but the model holds its reciprocal, so 0.5 becomes
        // 2.0. The prompt accepts positive numbers only, which keeps a typed zero out of this
        // division.
        gun.form_drag_factor = common::to_float(1.0 / static_cast<double>(gun.form_drag_factor));
        con.print("\n\n");
    } else {
        con.print("\n\n");
        run_gun_design(con, units, gun);
    }
    return false;
}

int run_gun_ballistics_program(common::Console& con, const UnitSet& units) {
    GunProgramState state{};
    print_gun_banner(con, units);
    run_gun_design(con, units, state.gun);
    for (;;) {
        // Set again in each round, because saving a report switches it off and the next shot must
        // talk to the user.
        state.shot.interactive = true;
        fire_shot(con, units, state);
        if (common::is_yes_key(common::choice_prompt(con,
                                                     "To save gun data to a file, enter 'y' \n"
                                                     "     (Any other to continue): "))) {
            // The report fires many shots of its own, which must run without prompts.
            state.shot.interactive = false;
            write_gun_report(con, units, state);
        }
        con.print("\n\n");
        int key = common::choice_prompt(con,
                                        "To change gun characteristics, "
                                        "or exit program, enter 'x' \n"
                                        "     (Any other to continue with same gun): ");
        if (!common::is_exit_key(key)) {
            continue;
        }
        // Only quitting ends the loop; an adjusted or new gun goes on to the next shot.
        if (change_gun(con, units, state.gun)) {
            break;
        }
    }
    return common::print_farewell(con);
}

}  // namespace gun_ballistics
