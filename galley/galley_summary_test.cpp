/*
 * Checks the screen summary and the saved specification file for a trireme whose figures are
 * filled in without running the dialogue. Each test answers the save question through a
 * ScriptedConsole and then compares the screen text, the raw bytes on disk, or both. The fixture
 * gives each test its own temporary directory, so the tests do not see each other's files.
 */
#include "galley/galley_summary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/scripted_console.h"
#include "galley/galley_hull_form.h"

namespace galley {
namespace {

// The trireme of 120 x 16 x 3.5 feet with 170 rowers, three to a bench, after a rowing case.
GalleyDesign rowed_trireme() {
    // Stands in for the hull dialogue and a rowing case, so it must leave the fields just as they
    // do, including their units.
    GalleyDesign d{};
    d.ship_name = "Trireme";
    d.hull.length_ft = 120.0f;
    d.hull.beam_ft = 16.0f;
    d.hull.draught_ft = 3.5f;
    d.hull.block_coefficient = 0.52f;
    // 120 x 16 x 3.5 / 35 x 0.52, the value the dialogue would reach.
    d.hull.normal_displacement = 99.84f;
    // The formula gives about 0.346 for this hull, so the floor applies. It must be set before the
    // figures are computed, because the wave coefficient uses it.
    d.hull.sharpness_coefficient = 0.35f;
    std::ostringstream err;
    GalleyHullFigures f = compute_galley_hull_figures(d.hull, err);
    d.hull.wave_coefficient = f.wave_coefficient;
    // Stored in hundreds of square feet, as the file writer multiplies by 100 again.
    d.hull.wetted_surface = f.wetted_surface_sq_ft / 100.0f;
    d.tons_per_inch = f.tons_per_inch;
    d.carpenters_burden = f.carpenters_burden;
    d.custom_house_burden = f.custom_house_burden;
    d.rowers = 170.0f;
    d.rowers_per_bench = 3.0f;
    // In the order of exertion_levels. The first three lie just above a rounding step, so 7.675027
    // must print as 7.68 and 7.035012 as 7.04.
    d.top_speed_kn = {7.675027f, 7.035012f, 6.565001f, 4.609957f};
    return d;
}

// Report files end their lines with carriage return and line feed, so expected text written with
// plain line feeds is converted before comparing.
std::string with_crlf(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

bool ends_with(const std::string& text, const std::string& tail) {
    // The length test has to come first: with a longer tail the subtraction would wrap around and
    // compare would throw.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class SpecificationFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array is needed because mkdtemp replaces the X characters in place with the
        // name it picked.
        char pattern[] = "/tmp/galley_summary_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/trireme.txt";
    }
    void TearDown() override {
        // The file goes first, since rmdir removes empty directories only. In tests that write no
        // file this call fails without effect.
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
    }
    std::string raw_file() const {
        std::string bytes;
        // Opened in binary so that carriage returns reach the comparison. A file that does not
        // exist yields an empty string, which lets a test check that nothing was saved.
        if (std::FILE* in = std::fopen(path_.c_str(), "rb")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
                bytes.append(buffer, n);
            }
            std::fclose(in);
        }
        return bytes;
    }

    std::string dir_;
    std::string path_;
};

// Shared by the imperial and metric tests, because speeds are in knots in both.
const std::string speeds_in_file =
    "     Maximum speeds for 170 rowers; average 3.0 per bench: \n\n"
    "          20-min dash      = 7.68 knots \n"
    "           2-hr chase      = 7.04 knots \n"
    "          8-hr cruise      = 6.57 knots \n"
    "          Rowing in shifts = 4.61 knots \n\n";

TEST_F(SpecificationFile, ImperialSummaryAndFile) {
    common::ScriptedConsole sc("y\n" + path_ + "\n");
    GalleyDesign d = rowed_trireme();
    print_galley_summary(sc.con, d, imperial);
    // The screen rounds 99.84 to 100 tons, while the file below keeps one decimal and shows 99.8.
    EXPECT_EQ(sc.output(),
              "\n\nTrireme \n\n     100 tons normal displacement \n\n"
              "Waterline dimensions: \n"
              "     L:   120 feet\n"
              "     B:  16.0 feet\n"
              "     D:   3.5 feet\n"
              "     (0.52 block coefficient) \n\n"
              "     Maximum speeds for 170 rowers, average 3.0 per bench: \n\n"
              "           20-min dash      = 7.68 knots \n"
              "           2-hr chase       = 7.04 knots \n"
              "           8-hr cruise      = 6.57 knots \n"
              "           Rowing in shifts = 4.61 knots \n\n"
              "     To save specifications to file, type 'y': "
              "\n\nEnter file name for ship or type: \n\n");
    // The typed path must remain in the design after saving.
    EXPECT_EQ(d.report_path, path_);
    // 120 x 16 x sqrt(0.52) / 35 / 12 tons per inch; 1.7 x 120 x 3.5 + 35 x 99.84 / 3.5 sq ft;
    // 'M' = (120 / 3.28) / 99.84^0.333.
    EXPECT_EQ(raw_file(), with_crlf("Trireme \n\n"
                                    "Dimensions on waterline: \n"
                                    "     Length, 120 ft x Beam, 16.0 ft x Depth, 3.5 ft \n\n"
                                    "     99.8 tons normal displacement (submergence 3.30 "
                                    "tons/inch) \n"
                                    "               wetted surface: 1712 square feet \n"
                                    "               block coefficient: 0.52 \n"
                                    "               sharpness coefficient: 0.35 \n"
                                    "               'M' = 7.90 \n\n"
                                    "     60.5 tons burden, carpenters' measure \n"
                                    "     150.3 tons burden, custom-house measure \n\n" +
                                    speeds_in_file));
}

TEST_F(SpecificationFile, MetricSummaryAndFileShowMetres) {
    common::ScriptedConsole sc("Y\n" + path_ + "\n");
    GalleyDesign d = rowed_trireme();
    // 3382 square feet: 314 square metres on the screen, 315 in the file.
    d.hull.wetted_surface = 33.82f;
    print_galley_summary(sc.con, d, metric);
    std::string out = sc.output();
    EXPECT_NE(out.find("     100 tons normal displacement \n\n"
                       "Waterline dimensions: \n"
                       "     L:  36.6 m\n"
                       "     B:   4.88 m\n"
                       "     D:   1.07 m\n"),
              std::string::npos);
    // Lengths are divided by 3.28, so 120 feet gives 36.6, and 3.30 tons per inch becomes 1.30 per
    // centimetre. Displacement, 'M' and both burdens keep the imperial figures.
    EXPECT_EQ(raw_file(), with_crlf("Trireme \n\n"
                                    "Dimensions on waterline: \n"
                                    "     Length, 36.6 m x Beam, 4.88 m x Depth, 1.07 m \n\n"
                                    "     99.8 tonnes normal displacement (submergence 1.30 "
                                    "tons/cm) \n"
                                    "               wetted surface: 315 square metres \n"
                                    "               block coefficient: 0.52 \n"
                                    "               sharpness coefficient: 0.35 \n"
                                    "               'M' = 7.90 \n\n"
                                    "     60.5 tons burden, carpenters' measure \n"
                                    "     150.3 tons burden, custom-house measure \n\n" +
                                    speeds_in_file));
}

TEST_F(SpecificationFile, SavingTwiceOverwrites) {
    GalleyDesign d = rowed_trireme();
    common::ScriptedConsole first("y\n" + path_ + "\n");
    print_galley_summary(first.con, d, imperial);
    // Changing just the name is enough to tell which of the two saves the file holds.
    d.ship_name = "Bireme";
    common::ScriptedConsole second("y\n" + path_ + "\n");
    print_galley_summary(second.con, d, imperial);
    std::string bytes = raw_file();
    // Searching backwards from position 0 can match at the very start alone, so this tests how the
    // file begins.
    EXPECT_EQ(bytes.rfind("Bireme \r\n\r\nDimensions", 0), 0u);
    EXPECT_EQ(bytes.find("Trireme"), std::string::npos);
}

TEST_F(SpecificationFile, AnyOtherKeyAsksForNoFile) {
    // The path is in the script although no prompt should read it; if the file question were asked
    // by mistake, a file would appear and the last check would fail.
    common::ScriptedConsole sc("n\n" + path_ + "\n");
    GalleyDesign d = rowed_trireme();
    print_galley_summary(sc.con, d, imperial);
    std::string out = sc.output();
    EXPECT_TRUE(
        ends_with(out, "4.61 knots \n\n     To save specifications to file, type 'y': \n\n"));
    EXPECT_EQ(out.find("Enter file name"), std::string::npos);
    EXPECT_EQ(raw_file(), "");
}

TEST_F(SpecificationFile, FileThatCannotBeCreatedIsReported) {
    // The parent folders do not exist, so creating the file has to fail.
    std::string missing = dir_ + "/no/such/folder.txt";
    common::ScriptedConsole sc("y\n" + missing + "\n");
    GalleyDesign d = rowed_trireme();
    print_galley_summary(sc.con, d, imperial);
    EXPECT_NE(sc.errors().find(missing), std::string::npos);
    std::string out = sc.output();
    // The failure is reported on the error stream, while the screen shows the same closing blank
    // lines as after a successful save.
    EXPECT_TRUE(ends_with(out, "type 'y': \n\nEnter file name for ship or type: \n\n"));
}

}  // namespace
}  // namespace galley
