/*
 * Helpers for tests that feed a script to a console dialogue and then search what it printed.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/scripted_console.h"

namespace space_warfare {

// What one scripted run of a generator printed and returned.
struct ScriptedRun {
    std::string output;
    std::string errors;
    // Holds -1 only until run_scripted stores the generator's return value.
    std::int16_t result = -1;
};

// The console lives only for this call, so its texts are copied into the result after the
// generator has returned.
inline ScriptedRun run_scripted(std::int16_t (*generator)(common::Console&),
                                const std::string& script) {
    common::ScriptedConsole sc(script);
    ScriptedRun run;
    run.result = generator(sc.con);
    run.output = sc.output();
    run.errors = sc.errors();
    return run;
}

// Every text of the list appears in the output, in that order.
inline ::testing::AssertionResult prints_in_order(const std::string& output,
                                                  const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = output.find(text, from);
        if (at == std::string::npos) {
            return ::testing::AssertionFailure()
                   << "missing (in order): \"" << text << "\"\n--- output ---\n"
                   << output;
        }
        // Searching resumes behind the match, so texts may not overlap: "ab" then "b" fails on the
        // output "ab". An empty list succeeds.
        from = at + text.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool prints(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

}  // namespace space_warfare
