/*
 * Checks the search for the parameter block on plain strings, then the file name dialogue against
 * real files in a temporary directory. The dialogue tests write their files through the fixture,
 * script the names and keys, and compare the result, the output and the path kept in the design.
 */
#include "warship/ship_data_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/dialogue.h"
#include "common/scripted_console.h"

namespace warship {
namespace {

namespace fs = std::filesystem;

struct MarkerCase {
    const char* text;
    bool found;
    int next;  // the character after the 'M' when found
};

TEST(FindParameterBlock, StopsAtTheFirstBracket) {
    // Only the first bracket of either kind decides. "Ship [x]" fails although a proper marker
    // follows, and "[Mx" succeeds although it is no parameter heading, since one letter is all
    // that is compared.
    const MarkerCase cases[] = {
        {"Report\n[Machine-readable parameters", true, 'a'},
        {"<Machine", true, 'a'},
        {"[M", true, common::CharSource::end},
        {"Ship [x] name\n[Machine-readable", false, 0},
        {"Ship <HMS> name\n[Machine-readable", false, 0},
        {"Ship [Mx name first", true, 'x'},
        {"no marker at all\n", false, 0},
        {"[", false, 0},
        {"", false, 0},
        {"M[", false, 0},
    };
    for (const auto& c : cases) {
        common::TextSource src(c.text);
        EXPECT_EQ(find_parameter_block(src), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(src.get(), c.next) << c.text;
        }
    }
}

class ShipDataFileOffer : public ::testing::Test {
  protected:
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
    // pointer to a literal.
    void SetUp() override {
        char pattern[] = "/tmp/halvern_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        // Binary mode keeps the "\r\n" of the test texts as written. The temporary stream closes
        // at the end of the statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path dir_;
};

TEST_F(ShipDataFileOffer, MissingFileThenFileWithBlock) {
    std::string good = write("good.txt", "Report\r\n[Machine-readable parameters: \r\n");
    std::string missing = (dir_ / "missing.txt").string();
    common::ScriptedConsole sc(missing + "\ny\n" + good + "\n");
    ShipDesign d{};
    EXPECT_TRUE(read_ship_data_file(sc.con, d));
    EXPECT_EQ(d.report_path, good);
    // What follows the prompts is the reader's own account of the design read.
    EXPECT_EQ(sc.output().rfind("     Enter filename of ship or type: \n"
                                "     Not a valid ship data file; to try again, enter 'y': y\n\n"
                                "     Enter filename of ship or type: \n",
                                0),
              0u);
}

TEST_F(ShipDataFileOffer, InvalidFilesAreReportedAlike) {
    std::string plain = write("plain.txt", "A ship without any block\n");
    std::string wrong = write("wrong.txt", "Name [Dreadnought]\n[Machine-readable\n");
    // In order: no bracket at all, a first bracket without 'M' before a proper marker, a
    // directory, and a path that does not exist.
    const std::string names[] = {plain, wrong, dir_.string(), (dir_ / "none").string()};
    for (const auto& name : names) {
        // Any key but 'y' gives up and a new design follows.
        common::ScriptedConsole sc(name + "\nn\n");
        ShipDesign d{};
        EXPECT_FALSE(read_ship_data_file(sc.con, d)) << name;
        EXPECT_EQ(sc.output(),
                  "     Enter filename of ship or type: \n"
                  "     Not a valid ship data file; to try again, enter 'y': \n\n")
            << name;
    }
}

TEST_F(ShipDataFileOffer, CapitalYTriesAgainAndTwoWordsLeaveTheSecondPending) {
    // Two characters are the smallest file that is accepted.
    std::string good = write("good.txt", "<M");
    common::ScriptedConsole sc("nothing-here\nY\n" + good + " extra\n");
    ShipDesign d{};
    EXPECT_TRUE(read_ship_data_file(sc.con, d));
    EXPECT_NE(sc.output().find("enter 'y': y\n\n"), std::string::npos);
    EXPECT_EQ(d.report_path, good);
    // The file name takes one word, so "extra" is still waiting and becomes the answer to the next
    // prompt, which finds no number in it.
    float value = 0;
    common::prompt_real(sc.con, "", value);
    EXPECT_NE(sc.errors().find("no number"), std::string::npos);
}

}  // namespace
}  // namespace warship
