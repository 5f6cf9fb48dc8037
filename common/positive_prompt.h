#pragma once

#include <string_view>

#include "common/console.h"

namespace common {

// The line printed when a value of 0 or less is refused.
constexpr std::string_view positive_value_refusal =
    "     The value must be greater than 0; please enter it again. \n";

// Reads a real number as prompt_real does, for a value that later steps divide by: a value of 0 or
// less (typed, or kept because the answer held no number) is refused with one line, pending input
// is discarded so that the next read waits for a new line, and the prompt is asked again.
void prompt_positive_real(Console& con, std::string_view prompt, float& value,
                          std::string_view refusal = positive_value_refusal);

}  // namespace common
