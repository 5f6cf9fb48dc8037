/*
 * Runs the planet dialogue with a 'y' to the save offer and checks the bytes that reach the disk.
 * The fixture gives each test its own temporary folder, and the path inside it is typed as the
 * file name in the script. Files are read in binary mode so that the carriage returns stay
 * visible.
 */
#include "planet_summary/summary_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/scripted_console.h"

namespace planet_summary {
namespace {

class SummaryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/summary_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/planet.txt";
    }
    void TearDown() override {
        // The file goes first because rmdir removes only an empty folder. In the test that creates
        // no file this call simply fails and the folder is still removed.
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
    }
    // A file that cannot be opened gives an empty string, so the comparison in the test fails with
    // a readable difference.
    std::string raw_file() {
        std::string bytes;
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

// Lets the expected text be written with plain line feeds, though the report file ends its lines
// with a carriage return and a line feed.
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

// With eccentricity 0 the whole file is compared, which also shows that the apsis lines and the
// table are missing.
TEST_F(SummaryFile, CircularOrbitHasOneTemperatureLineAndNoTable) {
    common::ScriptedConsole sc("1\n1\n0\n6400\ny\nSmall world\n" + path_ + "\n");
    PlanetEstimate estimate{};
    run_planet_estimate(sc.con, estimate);
    std::string expected =
        "\n          Small world\n\n\n"
        "     Stellar luminosity, 1.00 x Sun \n\n"
        "     Semi-major axis, 1.00 AU \n"
        "     Orbital period, 1.00 years \n"
        "     Orbital eccentricity, 0.000 \n"
        "\n"
        "          Approximate surface temperature: 15.6 C \n\n"
        "\n\n\n"
        "     Diameter, 6400 km \n"
        "     Surface area, 128.7 million km^2 \n\n"
        "     Estimated characteristics: \n\n"
        "          Mass = ~ 0.09 x Earth \n"
        "          Surface gravity = ~ 0.35 g \n"
        "          Density = ~ 3.90 gm / cm^3 \n\n"
        "     Typical atmospheric surface pressure: \n\n"
        "          127 millibars (Earth = 1013 mb) \n\n"
        "     Typical ocean surface: \n\n"
        "          32 percent (Earth = 71 pct) \n\n";
    EXPECT_EQ(raw_file(), with_crlf(expected));
    // The end of the screen dialogue shows the prompts in order, name before file name; none of
    // the report text goes to the screen.
    std::string dialogue =
        "To save as a file, enter 'Y' \n\nEnter name of planet: \nEnter filename: \n\n\n\n";
    std::string out = sc.output();
    ASSERT_GE(out.size(), dialogue.size());
    EXPECT_EQ(out.substr(out.size() - dialogue.size()), dialogue);
    EXPECT_EQ(sc.errors(), "");
}

// The searched pieces run across line ends, so they also fix which line follows which. The table
// must reach periastron at half a period, 180 deg, and return to apastron after the full year.
TEST_F(SummaryFile, EllipticOrbitAddsApsidesTemperaturesAndTable) {
    common::ScriptedConsole sc("1\n1\n1.7\n12800\nY\nEarth\n" + path_ + "\n");
    PlanetEstimate estimate{};
    run_planet_estimate(sc.con, estimate);
    std::string file = raw_file();
    const char* lines[] = {
        "     Orbital eccentricity, 0.017 \r\n\r\n     Apastron at 1.017 AU \r\n",
        "     Periastron at 0.983 AU \r\n\r\n          Approximate surface temperature: \r\n\r\n",
        "               Periastron, 17.8 C \r\n               Apastron, 13.5 C \r\n\r\n",
        "               Average, 15.6 C \r\n\r\n\r\n     Orbital characteristics: \r\n\r\n",
        "      0.50 years:           0.983 AU           180 deg \r\n",
        "      1.00 years:           1.017 AU           360 deg \r\n\r\n\r\n\r\n     Diameter, "
        "12800 km \r\n",
    };
    for (const char* line : lines) {
        EXPECT_NE(file.find(line), std::string::npos) << line;
    }
}

TEST_F(SummaryFile, FileThatCannotBeCreatedIsReportedAndTheDialogueGoesOn) {
    // The fixture's folder is new and empty, so the folders in between do not exist and the
    // creation has to fail.
    std::string missing = dir_ + "/no/such/folder.txt";
    common::ScriptedConsole sc("1\n1\n0\n12800\ny\nNowhere\n" + missing + "\n");
    PlanetEstimate estimate{};
    run_planet_estimate(sc.con, estimate);
    EXPECT_NE(sc.errors().find("cannot create file " + missing), std::string::npos) << sc.errors();
    std::string out = sc.output();
    // The same ending as after a successful save: the failure appears only on the error stream.
    std::string ending = "Enter filename: \n\n\n\n";
    ASSERT_GE(out.size(), ending.size());
    EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}

}  // namespace
}  // namespace planet_summary
