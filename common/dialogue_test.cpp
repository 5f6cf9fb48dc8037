/*
 * Drives the dialogue functions with scripted input and checks the values read, the text printed
 * and the notes on the error output. Many cases make several reads on one console, because what a
 * read leaves pending decides what the next one sees. The last test runs the readers into the end
 * of input under run_guarded.
 */
#include "common/dialogue.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "common/program.h"
#include "common/scripted_console.h"

namespace common {
namespace {

// The first read stops at 'a' and leaves "abc" pending, so the second fails without touching the
// line that holds 7.
TEST(PromptReal, LettersAfterANumberStayPendingForTheNextRead) {
    ScriptedConsole sc("12abc\n7\n");
    float first = 0.0f;
    float second = 5.0f;
    prompt_real(sc.con, "A: ", first);
    prompt_real(sc.con, "B: ", second);
    EXPECT_EQ(first, 12.0f);
    // The pending letters are no number: the value stays and only that line is lost.
    EXPECT_EQ(second, 5.0f);
    EXPECT_NE(sc.errors().find("no number"), std::string::npos);
    float third = 0.0f;
    prompt_real(sc.con, "C: ", third);
    EXPECT_EQ(third, 7.0f);
    EXPECT_EQ(sc.output(), "A: B: C: ");
}

// The number scanner skips blanks across lines, so the prompt is printed once although three lines
// go by first.
TEST(PromptReal, EmptyLinesKeepTheReadWaitingWithoutRepeatingThePrompt) {
    ScriptedConsole sc("\n\n  \n4.5\n");
    float value = 0.0f;
    prompt_real(sc.con, "Enter: ", value);
    EXPECT_EQ(value, 4.5f);
    EXPECT_EQ(sc.output(), "Enter: ");
}

// The blank after 3 goes back to the pending line, and the second prompt takes 4 without waiting
// for new input.
TEST(PromptReal, TwoNumbersOnOneLineFeedTwoPrompts) {
    ScriptedConsole sc("3 4\n");
    float a = 0.0f, b = 0.0f;
    prompt_real(sc.con, "", a);
    prompt_real(sc.con, "", b);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 4.0f);
}

// 1e300 fits a double but not a float, so it must be held at the limit rather than become
// infinity.
TEST(PromptReal, HugeValueSaturatesAtTheLargestFloat) {
    ScriptedConsole sc("1e300\n");
    float value = 0.0f;
    prompt_real(sc.con, "", value);
    EXPECT_EQ(value, FLT_MAX);
}

// 010 is octal 8 and 0x1A is 1 x 16 + 10 = 26. The last number fits a long long, so it is the
// narrowing to 32 bits that limits it.
TEST(PromptInteger, ReadsOctalHexAndSaturates) {
    ScriptedConsole sc("010\n0x1A\n70000\n-70000\n99999999999\n");
    std::int16_t a = 0, b = 0, c = 0, d = 0;
    std::int32_t e = 0;
    prompt_integer(sc.con, "", a);
    prompt_integer(sc.con, "", b);
    prompt_integer(sc.con, "", c);
    prompt_integer(sc.con, "", d);
    prompt_integer(sc.con, "", e);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 26);
    EXPECT_EQ(c, INT16_MAX);
    EXPECT_EQ(d, INT16_MIN);
    EXPECT_EQ(e, INT32_MAX);
}

// The second read gets 1900 because the first threw away the line with the letters.
TEST(PromptInteger, NoNumberKeepsTheValue) {
    ScriptedConsole sc("abc\n1900\n");
    std::int16_t year = 1850;
    prompt_integer(sc.con, "", year);
    EXPECT_EQ(year, 1850);
    prompt_integer(sc.con, "", year);
    EXPECT_EQ(year, 1900);
}

// The number read leaves " rest of line" pending, which must not become the name. The long line
// loses its carriage return and is then cut from 200 characters to 49.
TEST(PromptLine, DiscardsPendingAndKeepsAtMost49Characters) {
    std::string long_name(200, 'N');
    ScriptedConsole sc("5 rest of line\n" + long_name + "\r\nShort name\r\n");
    float value = 0.0f;
    prompt_real(sc.con, "", value);
    std::string name;
    prompt_line(sc.con, "Name: ", name);
    EXPECT_EQ(name, std::string(49, 'N'));
    EXPECT_NE(sc.errors().find("49"), std::string::npos);
    prompt_line(sc.con, "Name: ", name);
    EXPECT_EQ(name, "Short name");
}

// The empty line and the leading spaces are skipped, and the second word comes from the line
// already read.
TEST(ReadWord, FirstWordNamesTheFileAndTheSecondStaysPending) {
    ScriptedConsole sc("\n  first.txt second\n");
    EXPECT_EQ(read_word(sc.con), "first.txt");
    EXPECT_EQ(read_word(sc.con), "second");
}

// 80 characters exceed max_line_length, a limit that applies to prompt_line and not to words.
TEST(ReadWord, KeepsALongNameWhole) {
    std::string long_name(80, 'f');
    ScriptedConsole sc(long_name + "\n");
    EXPECT_EQ(read_word(sc.con), long_name);
}

TEST(Keys, EachKeyIsOneLineAndNeverTouchesPendingInput) {
    ScriptedConsole sc("Y\n\n12 34\nxyz\n");
    EXPECT_TRUE(is_yes_key(read_key(sc.con)));
    EXPECT_EQ(read_key(sc.con), '\r');
    float value = 0.0f;
    prompt_real(sc.con, "", value);
    // The key comes from the "xyz" line although " 34" is still pending from the number read, and
    // that 34 then answers the next prompt.
    EXPECT_EQ(read_key(sc.con), 'x');
    prompt_real(sc.con, "", value);
    EXPECT_EQ(value, 34.0f);
}

TEST(Keys, YesAndExitKeysInBothCases) {
    EXPECT_TRUE(is_yes_key('y'));
    EXPECT_TRUE(is_yes_key('Y'));
    EXPECT_FALSE(is_yes_key('n'));
    EXPECT_TRUE(is_exit_key('x'));
    EXPECT_TRUE(is_exit_key('X'));
    // Enter must not end a program.
    EXPECT_FALSE(is_exit_key('\r'));
}

TEST(Farewell, PrintsBlankLinesTheInvertedMarkAndAdiosWithStatusEight) {
    ScriptedConsole sc("");
    EXPECT_EQ(print_farewell(sc.con), 8);
    EXPECT_EQ(sc.output(),
              "\n\n\xAD"
              "Adios!\n\n");
    ScriptedConsole three("");
    print_farewell(three.con, "\n\n\n");
    EXPECT_EQ(three.output(),
              "\n\n\n\xAD"
              "Adios!\n\n");
}

TEST(Farewell, TranslatedToUtf8OnlyWhenAsked) {
    // Built by hand because the test needs the UTF-8 flag switched on.
    std::istringstream in;
    std::ostringstream out, err;
    StreamInput device(in);
    Console con(device, out, err, true);
    print_farewell(con);
    EXPECT_EQ(out.str(),
              "\n\n\xC2\xA1"
              "Adios!\n\n");
}

TEST(RunUntilExit, RepeatsPassesUntilXInEitherCase) {
    // 'a' and Enter each lead to another pass and X ends the loop, which makes three passes and
    // three quit questions after a single banner.
    ScriptedConsole sc("a\n\nX\n");
    int passes = 0;
    int status = run_until_exit(
        sc.con, [&] { sc.con.print("BANNER\n"); }, [&] { ++passes; }, "Quit? ");
    EXPECT_EQ(status, 8);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(sc.output(),
              "BANNER\nQuit? Quit? Quit? \n\n\xAD"
              "Adios!\n\n");
}

TEST(EndOfInput, AnyAwaitedAnswerEndsTheRunWithStatusOne) {
    struct Case {
        const char* name;
        std::function<void(Console&)> read;
    };
    const Case cases[] = {
        {"key", [](Console& con) { read_key(con); }},
        {"number",
         [](Console& con) {
             float v = 0;
             prompt_real(con, "", v);
         }},
        {"integer",
         [](Console& con) {
             std::int16_t v = 0;
             prompt_integer(con, "", v);
         }},
        {"line",
         [](Console& con) {
             std::string s;
             prompt_line(con, "", s);
         }},
        {"word", [](Console& con) { read_word(con); }},
    };
    for (const auto& c : cases) {
        // Number and word reads skip both empty lines and then meet the end, while prompt_line
        // accepts each as an answer.
        ScriptedConsole sc("\n\n");
        if (std::string(c.name) == "key") {
            // An empty line counts as the Enter key, so the input is emptied to make the first key
            // read meet the end.
            sc.in.str("");
        }
        int status = run_guarded(sc.con, [&](Console& con) {
            // The loop has no exit but the exception, so the status 1 checked below must come from
            // run_guarded.
            for (;;)
                c.read(con);
            return 8;
        });
        EXPECT_EQ(status, 1) << c.name;
        // "end of input" and its line end are 13 characters; just this tail is compared, so
        // earlier notes would not matter.
        EXPECT_EQ(sc.errors().substr(sc.errors().size() - 13), "end of input\n") << c.name;
    }
}

}  // namespace
}  // namespace common
