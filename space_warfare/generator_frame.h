#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.h"

namespace space_warfare {

// Raised where a figure would divide by zero or leave its domain at a limit the generator does
// not replace; the frame prints one caution line and goes straight to the repeat question.
// The frame prints the caution where the output stands, so a dialogue raises it before it prints
// the label of the figure that needs it: the caution then starts a line of its own.
struct FigureNotComputable {
    std::string what;  // e.g. "Zero wavelength"
};

// numerator / denominator, or FigureNotComputable{what} when the denominator is zero.
double divide_or_stop(double numerator, double denominator, std::string_view what);
// Stops with FigureNotComputable{what} when the condition holds.
void stop_if(bool condition, std::string_view what);

// The texts that tell one generator's frame from another's.
struct GeneratorFrame {
    std::string_view title_line;
    std::string_view brief_notes_offer;
    void (*print_notes)(common::Console&);
    std::string_view exit_line;
};

// One run of a generator: opening lines, brief-notes offer, the dialogue, the repeat-or-exit
// question. Returns 1 to run the same generator again, 0 to go back to the menu.
std::int16_t run_generator(common::Console& con, const GeneratorFrame& frame,
                           void (*dialogue)(common::Console&));

}  // namespace space_warfare
