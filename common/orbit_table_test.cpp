/*
 * Checks the orbit geometry, the monthly arrays and the printed table. The geometry tests call
 * compute_orbit_position directly with worked ellipses, and the array tests go through
 * compute_orbit_table with the file output off. The table tests use the OrbitTableFile fixture,
 * which opens a results file in a temporary folder, lets the code write to it, then closes it and
 * compares the text. The orbits used include a circle, a strongly eccentric ellipse and a nearly
 * circular one with precession.
 */
#include "common/orbit_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <sstream>
#include <string>

namespace common {
namespace {

// A results file in a folder of its own, read back as text.
class OrbitTableFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/orbit_table_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/orbit.txt";
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a file
        // that did not open.
        ASSERT_TRUE(file_.open(path_, err_));
    }
    void TearDown() override {
        // The file goes first, because rmdir removes only an empty folder.
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
    }
    std::string written() {
        // Closing first makes sure the whole table is on disk before it is read. The file stays
        // closed afterwards, so a test calls this once, after its last write, and keeps the text.
        file_.close();
        // The marker keeps a missing file apart from an empty one, which matters to the test that
        // expects no output.
        return read_regular_file(path_).value_or("(missing)");
    }

    std::string dir_;
    std::string path_;
    std::ostringstream err_;
    // Declared after err_ and therefore destroyed before it, while the stream handed to open still
    // exists.
    TextReportFile file_;
};

TEST(OrbitPosition, WorkedEllipses) {
    struct Case {
        float eccentricity;
        float precession_deg;
        int month;
        double distance;
        double position_deg;
    };
    // Distances in units of the semi-major axis; positions as the table rounds them.
    const Case cases[] = {
        {0.0f, 0.0f, 1, 1.0, 30},         {0.0f, 0.0f, 6, 1.0, 180},
        {0.0f, 0.0f, 12, 1.0, 360},       {0.3f, 0.0f, 1, 1.278, 16},
        {0.3f, 0.0f, 2, 1.209, 35},       {0.3f, 0.0f, 3, 1.090, 57},
        {0.3f, 0.0f, 4, 0.929, 86},       {0.3f, 0.0f, 5, 0.771, 127},
        {0.3f, 0.0f, 6, 0.700, 180},      {0.3f, 0.0f, 12, 1.300, 360},
        {0.017f, 190.0f, 12, 0.983, 190}, {0.017f, 190.0f, 6, 1.017, 10},
        {0.017f, 0.0f, 6, 0.983, 180},    {0.017f, 0.0f, 12, 1.017, 360},
    };
    for (const Case& c : cases) {
        // Period and axis are 1 because the position depends on neither; they only scale the table
        // rows.
        OrbitShape shape{c.eccentricity, c.precession_deg, 1.0f, 1.0f};
        OrbitPosition position = compute_orbit_position(shape, c.month);
        // The tolerances are half of the last digit given: 0.0005 for three decimals, 0.5 for
        // whole degrees. For e = 0.3 in month 1 the empty focus is 0.91 / 1.26 = 0.722 away, which
        // leaves 1.278 to the star.
        EXPECT_NEAR(position.month_distance, c.distance, 0.0005)
            << c.eccentricity << " month " << c.month;
        EXPECT_NEAR(position.position_angle_deg, c.position_deg, 0.5)
            << c.eccentricity << " month " << c.month;
    }
}

TEST(OrbitPosition, RoundingPastTheTopOfTheArcSineIsClamped) {
    // Here rho sin(theta) / d comes out about 9e-8 above 1.
    OrbitShape shape{0.5772f, 0.0f, 1.0f, 1.0f};
    for (int month = 1; month <= 12; ++month) {
        OrbitPosition position = compute_orbit_position(shape, month);
        // asin of anything above 1 is NaN, so a finite angle in every month shows that the clamp
        // is in effect.
        EXPECT_TRUE(std::isfinite(position.position_angle_deg)) << month;
    }
    OrbitPosition fifth = compute_orbit_position(shape, 5);
    // At this eccentricity the planet stands square to the major axis as seen from the star in
    // month 5. The angle is pi / 2, and pi / 2 times 57.3 is 90.007 rather than 90.
    EXPECT_NEAR(fifth.position_angle_deg, 90.007, 0.001);
    EXPECT_NEAR(fifth.month_distance, 0.6668150, 1e-6);
}

TEST(MonthlyOrbit, CircularUprightAndInclinedDeclinations) {
    // About -20.4, -11.8, 0, 11.7, 20.4, 23.5, 20.4, 11.8, 0, -11.7, -20.3, -23.5: the 57.3
    // degrees per radian move them a few hundredths off the sines of whole degrees.
    const double expected[13] = {0,      -20.356, -11.759, -0.011,  11.740,  20.345, 23.500,
                                 20.359, 11.763,  0.016,   -11.735, -20.343, -23.500};
    OrbitShape circular{0.0f, 0.0f, 1.0f, 1.0f};
    MonthlyOrbit orbit{};
    // Never opened: with the table flag false, compute_orbit_table leaves the file alone.
    TextReportFile unopened;
    compute_orbit_table(circular, 23.5f, orbit, false, unopened);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_NEAR(orbit.month_declination[month], expected[month], 0.001) << month;
        EXPECT_NEAR(orbit.month_distance[month], 1.0, 1e-6) << month;
    }
    // The same orbit is filled again, so zeros here also show that the earlier declinations were
    // overwritten. An upright axis multiplies each sine by 0, which allows an exact comparison.
    compute_orbit_table(circular, 0.0f, orbit, false, unopened);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(orbit.month_declination[month], 0.0f) << month;
    }
}

TEST(MonthlyOrbit, PeriastronAtTheSummerSolsticeWithoutPrecession) {
    OrbitShape shape{0.3f, 0.0f, 1.0f, 1.0f};
    MonthlyOrbit orbit{};
    TextReportFile unopened;
    compute_orbit_table(shape, 23.5f, orbit, false, unopened);
    // Month 6 lies at the near end of the ellipse, 1 - e = 0.7, and month 12 at the far end, 1 + e
    // = 1.3. The declination peaks in the same months with opposite signs.
    EXPECT_NEAR(orbit.month_distance[6], 0.7, 1e-6);
    EXPECT_NEAR(orbit.month_declination[6], 23.5, 0.001);
    EXPECT_NEAR(orbit.month_distance[12], 1.3, 1e-6);
    EXPECT_NEAR(orbit.month_declination[12], -23.5, 0.001);
}

TEST_F(OrbitTableFile, CircularOrbitTable) {
    write_orbit_table(file_, 0.0f, 1.0f, 1.0f);
    std::string expected =
        "      Time                  Distance           Position \n\n"
        "      0.08 years:           1.000 AU            30 deg \n"
        "      0.17 years:           1.000 AU            60 deg \n"
        "      0.25 years:           1.000 AU            90 deg \n"
        "      0.33 years:           1.000 AU           120 deg \n"
        "      0.42 years:           1.000 AU           150 deg \n"
        "      0.50 years:           1.000 AU           180 deg \n"
        "      0.58 years:           1.000 AU           210 deg \n"
        "      0.67 years:           1.000 AU           240 deg \n"
        "      0.75 years:           1.000 AU           270 deg \n"
        "      0.83 years:           1.000 AU           300 deg \n"
        "      0.92 years:           1.000 AU           330 deg \n"
        "      1.00 years:           1.000 AU           360 deg \n";
    // The whole text is compared, so column widths, the blank before each line end and the empty
    // line under the header are all fixed by this test.
    EXPECT_EQ(written(), expected);
}

TEST_F(OrbitTableFile, RowsScaleWithAxisAndPeriod) {
    // 2 AU around the Sun: a period of 2^1.5 years.
    OrbitShape shape{0.3f, 0.0f, 2.828427f, 2.0f};
    MonthlyOrbit orbit{};
    compute_orbit_table(shape, 0.0f, orbit, true, file_);
    std::string text = written();
    // Month 1 is 2.828427 / 12 = 0.24 years, and its distance is 1.278 axis units times 2 AU,
    // printed as 2.555. The angle stays at 16 degrees, since scaling does not turn the orbit.
    EXPECT_NE(text.find("      0.24 years:           2.555 AU            16 deg \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("      1.41 years:           1.400 AU           180 deg \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("      2.83 years:           2.600 AU           360 deg \n"),
              std::string::npos)
        << text;
}

TEST_F(OrbitTableFile, SilentWhileTheTableIsNotAskedFor) {
    MonthlyOrbit orbit{};
    compute_orbit_table(OrbitShape{0.017f, 190.0f, 1.0f, 1.0f}, 23.5f, orbit, false, file_);
    // Not even the header may appear while the flag is false.
    EXPECT_EQ(written(), "");
    // The arrays are still filled when nothing is written.
    EXPECT_NEAR(orbit.month_distance[12], 0.983, 0.0005);
}

}  // namespace
}  // namespace common
