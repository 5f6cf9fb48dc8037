/*
 * Checks the note pages and the printing code around them: the layout of the pages, the exact
 * prompts, and the full console output of the topics and the menu. A test feeds scripted answers
 * to a console, runs a print function or the menu, and compares the captured output with text
 * rebuilt from the same pages, so rewording inside a page needs no change here. Page counts,
 * prompts and two closing lines are written out by hand, so a change to those does.
 */
#include "space_warfare/information_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_console.h"
#include "space_warfare/information_notes_pages.h"
#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// Has to match the run of fifteen newlines that blank_screens counts.
const std::string blank_screen(15, '\n');

struct TopicCase {
    const char* name;
    NoteTopic (*pages)();
    // Null for the missile and coilgun notes, which ask a question before their pages and so need
    // more than one key per page.
    void (*print)(common::Console&);
    char menu_key;
    // Kept by hand, apart from the count in the NoteTopic, so that a page lost or added by mistake
    // shows up.
    std::size_t count;
};

const TopicCase topics[] = {
    {"general", general_user_note_pages, print_general_user_notes, 'i', 3},
    {"kinetic weapons", kinetic_weapon_note_pages, print_kinetic_weapon_notes, 'k', 3},
    {"kinetic missiles", kinetic_missile_note_pages, nullptr, 'm', 2},
    {"coilguns", coilgun_note_pages, nullptr, 'c', 2},
    {"beam weapons", beam_weapon_note_pages, print_beam_weapon_notes, 'b', 5},
    {"nuclear weapons", nuclear_weapon_note_pages, print_nuclear_weapon_notes, 'n', 4},
    {"armor protection", armor_protection_note_pages, print_armor_protection_notes, 'a', 9},
    {"fire control", fire_control_note_pages, print_fire_control_notes, 'f', 6},
};

// Splits at the newlines and drops them. The text must end in '\n', so that find succeeds for the
// last line too and from then lands on text.size(). Two newlines in a row give an empty line:
// "a\n\n" yields "a" and "", which count as two lines of the screen.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// What a topic prints when every pause is answered: its pages, then one more blank screen.
std::string expected_topic(const NoteTopic& topic) {
    // Two pages with blank_screens at 1 give three runs, or 45 newlines, besides the texts and
    // prompts. The answers typed are not part of the expected output.
    std::string out;
    for (std::size_t i = 0; i < topic.count; ++i) {
        for (int run = 0; run < topic.pages[i].blank_screens; ++run) {
            out += blank_screen;
        }
        out += std::string(topic.pages[i].text) + std::string(topic.pages[i].pause);
    }
    return out + blank_screen;
}

// Builds one answer per pause: keys(3, "x") is "x\nx\nx\n".
std::string keys(std::size_t count, const char* key = "r") {
    std::string script;
    for (std::size_t i = 0; i < count; ++i) {
        script += std::string(key) + "\n";
    }
    return script;
}

TEST(InformationNotes, PagesFitTheScreen) {
    for (const TopicCase& t : topics) {
        const NoteTopic topic = t.pages();
        ASSERT_EQ(topic.count, t.count) << t.name;
        for (std::size_t i = 0; i < topic.count; ++i) {
            const std::string_view text = topic.pages[i].text;
            // Has to be fatal, since back() and front() below are undefined when there is no text.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), '\n') << t.name << " page " << i + 1;
            const std::vector<std::string> lines = lines_of(text);
            EXPECT_LE(lines.size(), 21u) << t.name << " page " << i + 1;
            // With position 0, rfind can match at the start alone, so a result of 0 means that the
            // line begins with these ten spaces.
            EXPECT_EQ(lines.front().rfind("          ", 0), 0u) << t.name << " page " << i + 1;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), 75u) << line;
                EXPECT_TRUE(line.empty() || line.rfind("     ", 0) == 0) << line;
            }
        }
    }
}

TEST(InformationNotes, PauseTextsAndFixedLines) {
    const NoteTopic general = general_user_note_pages();
    EXPECT_EQ(general.pages[0].pause, "Type any character to continue: ");
    EXPECT_EQ(general.pages[1].pause, "type any character to continue: ");
    EXPECT_EQ(general.pages[2].pause, "Type any character to proceed: ");
    for (const TopicCase& t : topics) {
        const NoteTopic topic = t.pages();
        // The general topic is recognised by the address of its array, which is the same on each
        // call; its own prompts are compared above.
        for (std::size_t i = 0; i < topic.count && topic.pages != general.pages; ++i) {
            EXPECT_EQ(topic.pages[i].pause, "Type any key to continue: ") << t.name;
        }
    }
    const NoteTopic nuclear = nuclear_weapon_note_pages();
    const std::string_view last = nuclear.pages[3].text;
    const std::string_view mistakes = "     However, mistakes are entirely my own! \n\n\n";
    EXPECT_EQ(last.substr(last.size() - mistakes.size()), mistakes);
    const NoteTopic armor = armor_protection_note_pages();
    const std::string_view end = armor.pages[8].text;
    const std::string_view farewell = "          That's it!  Be careful out there! \n\n";
    EXPECT_EQ(end.substr(end.size() - farewell.size()), farewell);
}

TEST(InformationNotes, TopicsPrintEveryPageAndIgnoreThePauseKeys) {
    for (const TopicCase& t : topics) {
        if (t.print == nullptr) {
            continue;
        }
        // Keys that mean something elsewhere only turn the page here.
        common::ScriptedConsole sc(keys(t.count, "x"));
        t.print(sc.con);
        EXPECT_EQ(sc.output(), expected_topic(t.pages())) << t.name;
    }
    // The beam notes' credit comes two blank screens after the walk-through.
    const NoteTopic beam = beam_weapon_note_pages();
    EXPECT_EQ(beam.pages[4].blank_screens, 2);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(beam.pages[i].blank_screens, 1);
    }
}

TEST(InformationNotes, MissileAndCoilgunNotesOfferTheGeneralKineticNotes) {
    const std::string offer = "\n\n\nFor general notes on kinetic-energy weapons, enter 'y' \n";
    const std::string missile_where =
        "     (These notes also available in the section on coilguns): ";
    const std::string coilgun_where =
        "     (These notes also available in the section on kinetic missiles): ";
    const std::string kinetic = expected_topic(kinetic_weapon_note_pages());
    const std::string missile = expected_topic(kinetic_missile_note_pages());
    const std::string coilgun = expected_topic(coilgun_note_pages());
    // Taking up the offer costs five keys after the 'y', three for the kinetic pages and two for
    // the topic's own; declining leaves two. An empty answer counts as declining. Where the two
    // topics meet, 30 newlines are expected: the closing run of the first and the opening run of
    // the second.
    const struct {
        void (*print)(common::Console&);
        const char* script;
        std::string output;
    } cases[] = {
        {print_kinetic_missile_notes, "y\n1\n2\n3\n4\n5\n",
         offer + missile_where + kinetic + missile},
        {print_kinetic_missile_notes, "Y\n1\n2\n3\n4\n5\n",
         offer + missile_where + kinetic + missile},
        {print_kinetic_missile_notes, "n\n1\n2\n", offer + missile_where + missile},
        {print_coilgun_notes, "y\n1\n2\n3\n4\n5\n", offer + coilgun_where + kinetic + coilgun},
        {print_coilgun_notes, "\n1\n2\n", offer + coilgun_where + coilgun},
    };
    for (const auto& c : cases) {
        common::ScriptedConsole sc(c.script);
        c.print(sc.con);
        EXPECT_EQ(sc.output(), c.output) << c.script;
    }
}

// Kept apart from the options because the menu prints it once, on entry, while the options come
// back after a topic or a rejected key.
const std::string notes_heading =
    "\n\n\n     Notes and explanations - notes on individual topics \n"
    "     are also provided in the simulation sections. \n\n";

const std::string notes_options =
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
    "     Enter selection: ";

TEST(InformationNotes, MenuKeysOfEitherCase) {
    for (const TopicCase& t : topics) {
        const NoteTopic topic = t.pages();
        std::string pages = expected_topic(topic);
        // The pauses are answered with 'r', the key that leaves the menu, to show that a pause
        // takes it as an ordinary key. For 'm' the whole script is m, n, r, r, R.
        std::string answers = keys(topic.count);
        if (t.print == nullptr) {
            // Decline the general kinetic notes.
            answers = "n\n" + answers;
            const std::string where = t.menu_key == 'm' ? "coilguns" : "kinetic missiles";
            pages =
                "\n\n\nFor general notes on kinetic-energy weapons, enter 'y' \n"
                "     (These notes also available in the section on " +
                where + "): " + pages;
        }
        // Runs the lower-case key and then its capital: 'i' is 105, and 105 - 97 + 65 gives 73,
        // which is 'I'.
        for (char key : {t.menu_key, static_cast<char>(t.menu_key - 'a' + 'A')}) {
            common::ScriptedConsole sc(std::string(1, key) + "\n" + answers + "R\n");
            run_information_notes_menu(sc.con);
            EXPECT_EQ(sc.output(),
                      notes_heading + notes_options + pages + "\n\n\n" + notes_options + "\n\n\n")
                << key;
        }
    }
}

TEST(InformationNotes, MenuRejectsOtherKeysAndLeavesOnR) {
    // The z and the x are refused, the r after each answers the pause, and the last r leaves. So
    // the options are expected three times but the heading once.
    common::ScriptedConsole sc("z\nr\nx\nr\nr\n");
    run_information_notes_menu(sc.con);
    const std::string rejected = "No such option - try again! \n\nType any key to continue: \n\n";
    EXPECT_EQ(sc.output(), notes_heading + notes_options + rejected + notes_options + rejected +
                               notes_options + "\n\n\n");
}

}  // namespace
}  // namespace space_warfare
