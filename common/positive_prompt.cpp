/*
 * Repeats a prompt until the value is above 0, passing the same variable each time so a kept value
 * is tested too.
 */
#include "common/positive_prompt.h"

#include "common/dialogue.h"

namespace common {

void prompt_positive_real(Console& con, std::string_view prompt, float& value,
                          std::string_view refusal) {
    for (;;) {
        prompt_real(con, prompt, value);
        if (value > 0.0f) {
            return;
        }
        con.print(refusal);
        discard_pending_input(con);
    }
}

}  // namespace common
