#include "common/positive_prompt.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"

namespace {

struct PositiveCase {
    const char* script;
    float start;
    float expected;
    int refusals;
    bool note_on_err;
};

class PositivePromptTest : public ::testing::TestWithParam<PositiveCase> {};

TEST_P(PositivePromptTest, RefusesZeroAndNegativeValues) {
    const PositiveCase& c = GetParam();
    common::ScriptedConsole sc(c.script);
    float value = c.start;
    common::prompt_positive_real(sc.con, "Q: ", value);
    EXPECT_EQ(value, c.expected);

    std::string expected_output = "Q: ";
    for (int i = 0; i < c.refusals; ++i) {
        expected_output += std::string(common::positive_value_refusal) + "Q: ";
    }
    EXPECT_EQ(sc.output(), expected_output);
    EXPECT_EQ(!sc.errors().empty(), c.note_on_err);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PositivePromptTest,
    ::testing::Values(
        // An ordinary value is taken at once; what follows it stays pending.
        PositiveCase{"16\n", 0.0f, 16.0f, 0, false}, PositiveCase{"0.5 7\n", 0.0f, 0.5f, 0, false},
        // Zero and negatives are refused, the rest of their line is dropped with them.
        PositiveCase{"0 5\n3\n", 1.0f, 3.0f, 1, false},
        PositiveCase{"-2\n0\n1e-3\n", 1.0f, 1e-3f, 2, false},
        // A non-number keeps a positive value left from before.
        PositiveCase{"abc\n", 2.5f, 2.5f, 0, true},
        // A non-number on a value still at 0 cannot stand: it is asked again.
        PositiveCase{"abc\n4\n", 0.0f, 4.0f, 1, true},
        // Beyond single precision the value saturates and is still positive.
        PositiveCase{"1e60\n", 0.0f, 3.40282347e38f, 0, false}));

TEST(PositivePrompt, EndOfInputEndsTheRead) {
    common::ScriptedConsole sc("0\n-1\n");
    float value = 0.0f;
    EXPECT_THROW(common::prompt_positive_real(sc.con, "Q: ", value), common::EndOfInput);
}

TEST(PositivePrompt, CustomRefusalLine) {
    common::ScriptedConsole sc("0\n2\n");
    float value = 0.0f;
    common::prompt_positive_real(sc.con, "Q: ", value, "no\n");
    EXPECT_EQ(sc.output(), "Q: no\nQ: ");
    EXPECT_EQ(value, 2.0f);
}

}  // namespace
