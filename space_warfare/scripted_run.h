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

// Every "CAUTION:" of the output stands at the start of a line, after its indent: none is left
// on the line of a label printed before it.
inline ::testing::AssertionResult cautions_start_lines(const std::string& output) {
    for (std::size_t at = output.find("CAUTION:"); at != std::string::npos;
         at = output.find("CAUTION:", at + 1)) {
        std::size_t start = at;
        while (start > 0 && output[start - 1] == ' ') {
            --start;
        }
        if (start > 0 && output[start - 1] != '\n') {
            const std::size_t line_start = output.rfind('\n', at) + 1;  // npos + 1 is 0
            return ::testing::AssertionFailure()
                   << "caution within a line: \""
                   << output.substr(line_start, output.find('\n', at) - line_start) << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace space_warfare
