/*
 * Prints a banner, offers the general user notes once, then loops over a menu that turns a typed
 * key into a call on one of the generators or on the notes menu. Input and output both pass
 * through the one console reference, which is handed on to whatever is called. A generator decides
 * through its return value whether it runs again, and the menu is shown afresh once it is done.
 * The exit key is the only case that returns from the loop, so running out of input has to be
 * handled by the caller.
 */
#include "space_warfare/calculator_menu.h"

#include <cstdint>

#include "common/dialogue.h"
#include "space_warfare/armor_protection.h"
#include "space_warfare/beam_weapon.h"
#include "space_warfare/coilgun.h"
#include "space_warfare/fire_control.h"
#include "space_warfare/information_notes.h"
#include "space_warfare/kinetic_warhead.h"
#include "space_warfare/nuclear_warhead.h"

namespace space_warfare {

namespace {

void print_calculator_banner(common::Console& con) {
    common::print_banner(con, {
                                  "\n\n",
                                  "     Arvantis, ",
                                  "beta v. 1.0 \n\n",
                                  "     Rough estimates of weapons, protection and fire control \n",
                                  "     for warships in space, from a few typed values; \n",
                                  "     every figure is a first approximation only. \n\n\n",
                              });
}

void print_menu(common::Console& con) {
    con.print("     Available specification simulation options: \n\n");
    con.print("          Kinetic warhead   - enter 'k' \n");
    con.print("          Coilgun           - enter 'c' \n\n");
    con.print("          Beam weapon       - enter 'b' \n");
    con.print("          Nuclear warhead   - enter 'n' \n\n");
    con.print("          Armor protection  - enter 'a' \n");
    con.print("          Fire control      - enter 'f' \n\n");
    con.print("          Information notes - enter 'i' \n\n\n");
    con.print("          Exit program      - enter 'x' \n\n");
}

// Runs the generator again each time it asks to, then leaves three line ends.
void repeat_generator(common::Console& con, std::int16_t (*generator)(common::Console&)) {
    // The call sits in the condition, so the generator runs at least once and the empty body is
    // enough. A return of 0 ends the loop; another value starts the next run with no menu in
    // between.
    while (generator(con) != 0) {
    }
    con.print("\n\n\n");
}

}  // namespace

int run_space_warfare_calculator(common::Console& con) {
    print_calculator_banner(con);
    // Only a yes key opens the notes. Everything else, a blank line included, falls through to the
    // menu.
    if (common::is_yes_key(
            common::choice_prompt(con,
                                  "To read general user notes, enter 'y' \n"
                                  "     (any other to go directly to simulations): "))) {
        print_general_user_notes(con);
    }
    con.print("\n\n\n");
    for (;;) {
        print_menu(con);
        const int key = common::choice_prompt(con, "     Enter selection: ");
        switch (key) {
            case 'k':
            case 'K':
                repeat_generator(con, run_kinetic_warhead_generator);
                break;
            case 'c':
            case 'C':
                repeat_generator(con, run_coilgun_generator);
                break;
            case 'b':
            case 'B':
                repeat_generator(con, run_beam_weapon_generator);
                break;
            case 'n':
            case 'N':
                repeat_generator(con, run_nuclear_warhead_generator);
                break;
            case 'a':
            case 'A':
                repeat_generator(con, run_armor_protection_generator);
                break;
            case 'f':
            case 'F':
                repeat_generator(con, run_fire_control_generator);
                break;
            case 'i':
            case 'I':
                run_information_notes_menu(con);
                // The notes menu is called directly, not through repeat_generator, so the three
                // line ends that set off the next menu are printed here.
                con.print("\n\n\n");
                break;
            case 'x':
            case 'X':
                // The farewell's return value becomes the calculator's exit status, which the
                // tests expect to be 8.
                return common::print_farewell(con, "\n\n\n");
            default:
                con.print("No such option - try again! \n\n");
                break;
        }
    }
}

}  // namespace space_warfare
