#include "space_warfare/generator_frame.h"

#include <gtest/gtest.h>

#include "common/dialogue.h"
#include "common/scripted_console.h"

namespace space_warfare {
namespace {

void print_test_notes(common::Console& con) {
    con.print("<notes>");
}

void plain_dialogue(common::Console& con) {
    float value = 0;
    common::prompt_real(con, "Value: ", value);
    con.printf("[%g]", value);
}

// The division by zero throws, so [start] must appear and [never] must not.
void stopping_dialogue(common::Console& con) {
    con.print("[start]");
    con.printf("[%g]", divide_or_stop(1.0, 0.0, "Zero test value"));
    con.print("[never]");
}

const GeneratorFrame test_frame{"Test generator: \n\n\n",
                                "For test notes, enter 'y': ", print_test_notes,
                                "Type 'x' to exit test sequence \n"};

// Ends with the notes question, because typed answers do not show up in the output that is
// compared.
const char* const opening = "\n\n\n          Test generator: \n\n\nFor test notes, enter 'y': ";
const char* const closing =
    "Type 'x' to exit test sequence \n          (any other character to repeat): \n\n";

struct FrameCase {
    const char* script;
    void (*dialogue)(common::Console&);
    // What is printed between the notes question and the exit line: the notes if accepted, the
    // blank lines, then the dialogue's own text or the caution.
    std::string middle;
    std::int16_t result;
};

TEST(GeneratorFrame, OffersNotesRunsTheDialogueAndAsksToRepeat) {
    // Covers both letter cases of y and x. An empty answer declines the notes, and at the end it
    // means repeat, with result 1. The stopping dialogue reads no value, so its script has only
    // two answers.
    const FrameCase cases[] = {
        {"n\n2.5\nx\n", plain_dialogue, "\n\n\nValue: [2.5]", 0},
        {"Y\n2.5\nX\n", plain_dialogue, "<notes>\n\n\nValue: [2.5]", 0},
        {"y\n7\n\n", plain_dialogue, "<notes>\n\n\nValue: [7]", 1},
        {"\n1\nq\n", plain_dialogue, "\n\n\nValue: [1]", 1},
        {"n\nx\n", stopping_dialogue,
         "\n\n\n[start]     CAUTION: Zero test value; results cannot be computed \n\n", 0},
    };
    for (const FrameCase& c : cases) {
        common::ScriptedConsole sc(c.script);
        EXPECT_EQ(run_generator(sc.con, test_frame, c.dialogue), c.result) << c.script;
        EXPECT_EQ(sc.output(), std::string(opening) + c.middle + closing) << c.script;
    }
}

// The script runs out at the value prompt. EndOfInput has to leave run_generator, since the repeat
// question would find no input either.
TEST(GeneratorFrame, EndOfInputIsNotCaught) {
    common::ScriptedConsole sc("n\n");
    EXPECT_THROW(run_generator(sc.con, test_frame, plain_dialogue), common::EndOfInput);
}

TEST(DivideOrStop, DividesOrNamesTheLimit) {
    EXPECT_DOUBLE_EQ(divide_or_stop(3.0, 2.0, "x"), 1.5);
    EXPECT_DOUBLE_EQ(divide_or_stop(-3.0, -0.5, "x"), 6.0);
    try {
        // Negative zero has to stop too, with the given text carried unchanged in the exception.
        divide_or_stop(1.0, -0.0, "Zero aperture");
        FAIL() << "no stop";
    } catch (const FigureNotComputable& limit) {
        EXPECT_EQ(limit.what, "Zero aperture");
    }
}

}  // namespace
}  // namespace space_warfare
