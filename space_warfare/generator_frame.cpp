/*
 * Gives the generators a common shell: title, offer of notes, dialogue, and the question whether
 * to repeat. A dialogue can give up at any depth by throwing FigureNotComputable through stop_if
 * or divide_or_stop, and run_generator turns that into a caution line and carries on with the exit
 * question.
 */
#include "space_warfare/generator_frame.h"

#include "common/dialogue.h"

namespace space_warfare {

double divide_or_stop(double numerator, double denominator, std::string_view what) {
    // Negative zero compares equal to 0.0 and stops as well.
    stop_if(denominator == 0.0, what);
    return numerator / denominator;
}

void stop_if(bool condition, std::string_view what) {
    if (condition) {
        throw FigureNotComputable{std::string(what)};
    }
}

std::int16_t run_generator(common::Console& con, const GeneratorFrame& frame,
                           void (*dialogue)(common::Console&)) {
    con.print("\n\n\n");
    con.print("          ");
    con.print(frame.title_line);
    if (common::is_yes_key(common::choice_prompt(con, frame.brief_notes_offer))) {
        frame.print_notes(con);
    }
    con.print("\n\n\n");
    try {
        dialogue(con);
    } catch (const FigureNotComputable& limit) {
        con.print("     CAUTION: " + limit.what + "; results cannot be computed \n\n");
    }
    con.print(frame.exit_line);
    const int key = common::choice_prompt(con, "          (any other character to repeat): ");
    con.print("\n\n");
    // The exit key alone gives 0; an empty answer repeats.
    return common::is_exit_key(key) ? 0 : 1;
}

}  // namespace space_warfare
