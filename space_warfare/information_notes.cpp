/*
 * Shows explanatory notes page by page, either from a menu or called directly by a generator's
 * frame. The public print functions fetch a topic's pages and hand them to print_topic, which does
 * the printing and waiting. The menu turns a key into one of those functions and comes back to its
 * list after each topic until the user chooses to return. The missile and coilgun topics first
 * offer the general kinetic-weapon notes, so these can be read on the way to either.
 */
#include "space_warfare/information_notes.h"

#include <string_view>

#include "common/dialogue.h"
#include "space_warfare/information_notes_pages.h"

namespace space_warfare {

namespace {

constexpr std::string_view blank_screen = "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";

// Each page scrolls the last one away and waits for a key; the key itself means nothing.
void print_topic(common::Console& con, const NoteTopic& topic) {
    // A topic with no pages prints just the final blank screen and waits for nothing.
    for (std::size_t i = 0; i < topic.count; ++i) {
        const NotePage& page = topic.pages[i];
        // The page itself says how many blank screens go before it; zero puts it directly below
        // the previous text.
        for (int run = 0; run < page.blank_screens; ++run) {
            con.print(blank_screen);
        }
        con.print(page.text);
        common::pause_for_key(con, page.pause);
    }
    // Clears the last page after its key, so that the caller continues on an empty screen.
    con.print(blank_screen);
}

// The second line of the question is passed in because it names the other section that has the
// same notes, and that differs between the two callers. Any answer but yes prints nothing more.
void offer_kinetic_weapon_notes(common::Console& con, std::string_view where_else) {
    con.print("\n\n\n");
    con.print("For general notes on kinetic-energy weapons, enter 'y' \n");
    if (common::is_yes_key(common::choice_prompt(con, where_else))) {
        print_kinetic_weapon_notes(con);
    }
}

// The letters shown here must agree with topic_of_key, except r, which the menu loop handles
// itself.
void print_notes_options(common::Console& con) {
    con.print("     Available information notes options: \n\n");
    con.print("          Introductory user notes   - enter 'i' \n\n");
    con.print("          Kinetic weapons (general) - enter 'k' \n");
    con.print("          Kinetic-kill missiles     - enter 'm' \n");
    con.print("          Coilguns                  - enter 'c' \n\n");
    con.print("          Beam weapon               - enter 'b' \n");
    con.print("          Nuclear warheads          - enter 'n' \n\n");
    con.print("          Armor protection          - enter 'a' \n");
    con.print("          Fire control              - enter 'f' \n\n\n");
    con.print("          Return to main program    - enter 'r' \n\n");
}

// The topic of a notes menu key, or nullptr for a key that selects none.
void (*topic_of_key(int key))(common::Console&) {
    // Upper and lower case are listed in pairs because the key arrives as typed.
    switch (key) {
        case 'i':
        case 'I':
            return print_general_user_notes;
        case 'k':
        case 'K':
            return print_kinetic_weapon_notes;
        case 'm':
        case 'M':
            return print_kinetic_missile_notes;
        case 'c':
        case 'C':
            return print_coilgun_notes;
        case 'b':
        case 'B':
            return print_beam_weapon_notes;
        case 'n':
        case 'N':
            return print_nuclear_weapon_notes;
        case 'a':
        case 'A':
            return print_armor_protection_notes;
        case 'f':
        case 'F':
            return print_fire_control_notes;
        default:
            return nullptr;
    }
}

}  // namespace

// Loops until r or R is entered. Other keys lead either to a topic or to the error message, and
// both end by showing the options again.
void run_information_notes_menu(common::Console& con) {
    con.print("\n\n\n");
    con.print("     Notes and explanations - notes on individual topics \n");
    con.print("     are also provided in the simulation sections. \n\n");
    for (;;) {
        print_notes_options(con);
        const int key = common::choice_prompt(con, "     Enter selection: ");
        // Tested before the lookup, since topic_of_key gives nullptr for r and the key would be
        // reported as no option.
        if (key == 'r' || key == 'R') {
            con.print("\n\n\n");
            return;
        }
        // The pointer is declared in the condition, so it can be called only in the branch where
        // it is not null.
        if (void (*topic)(common::Console&) = topic_of_key(key)) {
            topic(con);
            con.print("\n\n\n");
        } else {
            con.print("No such option - try again! \n\n");
            // Holds the message on the screen until a key is typed; otherwise the list of options
            // would follow at once.
            common::pause_for_key(con, "Type any key to continue: ");
            con.print("\n\n");
        }
    }
}

void print_general_user_notes(common::Console& con) {
    print_topic(con, general_user_note_pages());
}

void print_kinetic_weapon_notes(common::Console& con) {
    print_topic(con, kinetic_weapon_note_pages());
}

// The offer comes first, so the general pages, if wanted, are read before the missile pages;
// declining it still shows the missile pages.
void print_kinetic_missile_notes(common::Console& con) {
    offer_kinetic_weapon_notes(con,
                               "     (These notes also available in the section on coilguns): ");
    print_topic(con, kinetic_missile_note_pages());
}

// Same order as the missile notes, with the prompt pointing to the missile section instead.
void print_coilgun_notes(common::Console& con) {
    offer_kinetic_weapon_notes(
        con, "     (These notes also available in the section on kinetic missiles): ");
    print_topic(con, coilgun_note_pages());
}

void print_beam_weapon_notes(common::Console& con) {
    print_topic(con, beam_weapon_note_pages());
}

void print_nuclear_weapon_notes(common::Console& con) {
    print_topic(con, nuclear_weapon_note_pages());
}

void print_armor_protection_notes(common::Console& con) {
    print_topic(con, armor_protection_note_pages());
}

// Also serves as the notes function in the fire control generator's frame, so its signature has to
// match GeneratorFrame::print_notes.
void print_fire_control_notes(common::Console& con) {
    print_topic(con, fire_control_note_pages());
}

}  // namespace space_warfare
