/*
 * Runs the whole calculator against a scripted console and compares what it prints and returns. A
 * script holds one answer per line, used up in the order the prompts appear, so a prompt added or
 * dropped in a generator shifts the meaning of all the answers after it. The expected output is
 * built by joining the constants for banner, menu, notes menu and farewell in the order a session
 * shows them. Typed keys are not echoed, so they don't appear in the expected text.
 */
#include "space_warfare/calculator_menu.h"

#include <gtest/gtest.h>

#include "common/program.h"
#include "common/scripted_console.h"

namespace space_warfare {
namespace {

// Covers everything up to the first menu when the notes are declined: the banner, the offer of the
// notes, and the three line ends the calculator prints after that question.
const std::string banner =
    "\n\n     Arvantis, beta v. 1.0 \n\n"
    "     Rough estimates of weapons, protection and fire control \n"
    "     for warships in space, from a few typed values; \n"
    "     every figure is a first approximation only. \n\n\n"
    "To read general user notes, enter 'y' \n"
    "     (any other to go directly to simulations): \n\n\n";

const std::string menu =
    "     Available specification simulation options: \n\n"
    "          Kinetic warhead   - enter 'k' \n"
    "          Coilgun           - enter 'c' \n\n"
    "          Beam weapon       - enter 'b' \n"
    "          Nuclear warhead   - enter 'n' \n\n"
    "          Armor protection  - enter 'a' \n"
    "          Fire control      - enter 'f' \n\n"
    "          Information notes - enter 'i' \n\n\n"
    "          Exit program      - enter 'x' \n\n"
    "     Enter selection: ";

// The literal is split after the escape because a hex escape takes in as many hex digits as
// follow, and the 'A' and 'd' of the next word would be read as part of it.
const std::string farewell =
    "\n\n\n\xAD"
    "Adios!\n\n";

// The last three line ends here come from leaving the notes menu; the calculator adds three more
// of its own, which the test appends separately.
const std::string notes_menu =
    "\n\n\n     Notes and explanations - notes on individual topics \n"
    "     are also provided in the simulation sections. \n\n"
    "     Available information notes options: \n\n"
    "          Introductory user notes   - enter 'i' \n\n"
    "          Kinetic weapons (general) - enter 'k' \n"
    "          Kinetic-kill missiles     - enter 'm' \n"
    "          Coilguns                  - enter 'c' \n\n"
    "          Beam weapon               - enter 'b' \n"
    "          Nuclear warheads          - enter 'n' \n\n"
    "          Armor protection          - enter 'a' \n"
    "          Fire control              - enter 'f' \n\n\n"
    "          Return to main program    - enter 'r' \n\n"
    "     Enter selection: \n\n\n";

struct MenuCase {
    const char* script;
    std::string output;
};

TEST(CalculatorMenu, DispatchesKeysOfEitherCase) {
    // The first line of each script answers the notes question and the rest are menu selections.
    // In the third script 'n' declines the notes, 'z' and the blank line are each refused with a
    // fresh menu, and 'x' leaves.
    const MenuCase cases[] = {
        {"n\nx\n", banner + menu + farewell},
        {"\nq\nx\n", banner + menu + "No such option - try again! \n\n" + menu + farewell},
        {"n\nz\n\nx\n", banner + menu + "No such option - try again! \n\n" + menu +
                            "No such option - try again! \n\n" + menu + farewell},
        // The notes menu comes back to the generator menu on 'r'.
        {"n\ni\nr\nI\nR\nx\n",
         banner + menu + notes_menu + "\n\n\n" + menu + notes_menu + "\n\n\n" + menu + farewell},
    };
    for (const MenuCase& c : cases) {
        common::ScriptedConsole sc(c.script);
        EXPECT_EQ(run_space_warfare_calculator(sc.con), 8) << c.script;
        EXPECT_EQ(sc.output(), c.output) << c.script;
    }
}

TEST(CalculatorMenu, GeneralNotesOfferedAtStart) {
    // The three pages, each turned by any key, then the menu.
    const std::string prompt_end = "     (any other to go directly to simulations): ";
    // After the yes key, the answers 'x', 'X' and 'k' only turn pages. The final 'x' is the first
    // key to reach the menu, which shows that keys with a meaning there have none inside the
    // notes.
    for (const char* yes : {"y", "Y"}) {
        common::ScriptedConsole sc(std::string(yes) + "\nx\nX\nk\nx\n");
        EXPECT_EQ(run_space_warfare_calculator(sc.con), 8);
        const std::string out = sc.output();
        const std::size_t start = out.find(prompt_end);
        ASSERT_NE(start, std::string::npos);
        // Declining the notes would give just three line ends at this point, so fifteen in a row
        // show that the first page was opened.
        EXPECT_EQ(out.substr(start + prompt_end.size(), 15), "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
        EXPECT_NE(out.find("Type any character to proceed: \n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                           "\n\n\n" +
                           menu + farewell),
                  std::string::npos);
    }
}

struct GeneratorKey {
    char key;
    const char* answers;  // one run, ending in 'x' at the repeat question
    const char* title;
};

// Both cases of a letter get a row, so that a missing case label would show up. The answers must
// match the prompts of their generator exactly: one too few would let the 'x' meant for the menu
// be taken by the generator.
const GeneratorKey generator_keys[] = {
    {'k', "n\n1\n1\ny\nx\n", "Kinetic warhead specification generator: \n\n\n"},
    {'K', "n\n1\n1\ny\nx\n", "Kinetic warhead specification generator: \n\n\n"},
    {'c', "n\ny\n1\n1\n0\n\nx\n", "Coilgun specification generator: \n\n\n"},
    {'C', "n\ny\n1\n1\n0\n\nx\n", "Coilgun specification generator: \n\n\n"},
    {'b', "n\n1\n10\n500\n100\n1000\n0\nx\n", "Beam weapon specification generator: \n\n\n"},
    {'B', "n\n1\n10\n500\n100\n1000\n0\nx\n", "Beam weapon specification generator: \n\n\n"},
    {'n', "n\n1\n1\n\n10\nx\n", "Nuclear warhead specification generator: \n\n\n"},
    {'N', "n\n1\n1\n\n10\nx\n", "Nuclear warhead specification generator: \n\n\n"},
    {'a', "n\nn\nn\n1000\n10\n90\n0\nx\n", "Armor protection specification generator: \n\n\n"},
    {'A', "n\ny\n16\ny\n1740\n10\nx\n", "Armor protection specification generator: \n\n\n"},
    {'f', "n\nn\n1000\nn\n1500\nn\n0\nn\nx\n",
     "Scan / track / fire control specification generator: \n\n\n"},
    {'F', "n\nn\n1000\nn\n1500\nn\n0\nn\nx\n",
     "Scan / track / fire control specification generator: \n\n\n"},
};

const std::string repeat_question = "          (any other character to repeat): \n\n";

TEST(CalculatorMenu, GeneratorKeysOfEitherCaseRunTheirGeneratorThenShowTheMenu) {
    for (const GeneratorKey& g : generator_keys) {
        // The script declines the notes, picks the generator, plays one run through to its repeat
        // question, and uses the last 'x' to leave the menu.
        common::ScriptedConsole sc(std::string("n\n") + g.key + "\n" + g.answers + "x\n");
        EXPECT_EQ(run_space_warfare_calculator(sc.con), 8) << g.key;
        const std::string out = sc.output();
        // A position of 0 ties the match to the start of the output, so nothing may come between
        // the first menu and the generator's title.
        EXPECT_EQ(out.find(banner + menu + "\n\n\n          " + g.title), 0u) << g.key;
        // The length is compared first because the subtraction is unsigned and would wrap round on
        // output shorter than the farewell.
        EXPECT_TRUE(out.size() > farewell.size() &&
                    out.compare(out.size() - farewell.size(), farewell.size(), farewell) == 0)
            << g.key;
        // The three line ends between the repeat question and the menu are those repeat_generator
        // prints once its loop has ended.
        EXPECT_NE(out.find(repeat_question + "\n\n\n" + menu + farewell), std::string::npos)
            << g.key;
    }
}

TEST(CalculatorMenu, AnyOtherKeyAtTheRepeatQuestionRunsTheGeneratorAgainAtOnce) {
    // Nuclear warhead twice ('q' repeats), then 'X' back to the menu, then 'x' out.
    common::ScriptedConsole sc("n\nn\nn\n1\n1\n\n10\nq\nn\n1\n1\n\n10\nX\nx\n");
    EXPECT_EQ(run_space_warfare_calculator(sc.con), 8);
    const std::string out = sc.output();
    const std::string title = "          Nuclear warhead specification generator: \n\n\n";
    const std::size_t first = out.find(title);
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = out.find(title, first + 1);
    ASSERT_NE(second, std::string::npos);
    // Exactly two titles are allowed, since 'X' must end the repeats just as 'x' does.
    EXPECT_EQ(out.find(title, second + 1), std::string::npos);
    // Looks back from the second title over three line ends to the repeat question. A menu printed
    // between the two runs would break this match.
    EXPECT_EQ(out.substr(second - repeat_question.size() - 3, repeat_question.size() + 3),
              repeat_question + "\n\n\n");
    EXPECT_TRUE(out.find(repeat_question + "\n\n\n" + menu + farewell) != std::string::npos);
}

TEST(CalculatorMenu, EndOfInputEndsWithStatusOne) {
    // The script runs dry at the second menu, so the output stops there without a farewell and the
    // guard turns the end of input into status 1.
    common::ScriptedConsole sc("n\nq\n");
    EXPECT_EQ(common::run_guarded(sc.con, run_space_warfare_calculator), 1);
    EXPECT_EQ(sc.output(), banner + menu + "No such option - try again! \n\n" + menu);
    EXPECT_EQ(sc.errors(), "end of input\n");
}

}  // namespace
}  // namespace space_warfare
