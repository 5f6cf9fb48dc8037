/*
 * Checks the belt threshold against worked figures, then writes whole gun reports through a
 * scripted console and compares file bytes and screen output. A report test fills a
 * GunProgramState, scripts the file name and the designation, and searches the results for fixed
 * text. The fixture supplies a temporary folder and reads back one fixed file in it, so a script
 * that is to yield readable text must name path().
 */
#include "gun_ballistics/gun_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/scripted_console.h"

namespace gun_ballistics {
namespace {

namespace fs = std::filesystem;

TEST(BeltThreshold, HighestWholeStepAtOrBelowThePenetration) {
    struct Case {
        float penetration_cm;
        double step_cm;
        float expected_cm;
    };
    const Case cases[] = {
        {31.0f, 5.08, 30.48f},  // six steps of 2 inches
        {5.07f, 5.08, 0.0f},
        {10.0f, 5.0, 10.0f},  // a penetration of exactly two steps takes both
        {9.99f, 5.0, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(find_belt_threshold(c.penetration_cm, c.step_cm), c.expected_cm)
            << c.penetration_cm;
    }
}

// A penetration far beyond any plate: the steps stop changing the threshold, and the count ends.
TEST(BeltThreshold, EndsWhereTheStepNoLongerCounts) {
    float threshold = find_belt_threshold(FLT_MAX, 5.08);
    // Floats from 2^27 = 134217728 upward are at least 16 apart, so adding 5.08, less than half a
    // gap, rounds back to the same value. Just below 2^27 the gap is 8 and a step still moves the
    // sum, which puts the stopping point above 1e8.
    EXPECT_GT(threshold, 1e8f);
    EXPECT_EQ(threshold + 5.08f, threshold);
}

std::string read_bytes(const fs::path& path) {
    // Binary mode keeps the "\r\n" line ends that the tests compare. A file that cannot be opened
    // gives an empty string, so the searches for expected text then fail.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class GunReportFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process share the name in turn, since TearDown removes the
        // folder after each.
        dir_ = fs::temp_directory_path() /
               ("gun_report_test_" + std::to_string(static_cast<long>(::getpid())));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes a report for the gun and target with the given console script after the name.
    std::string write_report(GunProgramState& state, const UnitSet& units,
                             common::ScriptedConsole& sc) {
        write_gun_report(sc.con, units, state);
        return read_bytes(dir_ / "gun.txt");
    }
    std::string path() const { return (dir_ / "gun.txt").string(); }

    fs::path dir_;
};

// 8-inch gun with a 100 lb shell at 1300 fps, lighter than 512 / 3 pounds: no barrel-length
// line. The belt is inclined by 10 degrees.
TEST_F(GunReportFile, LightShellAndInclinedBelt) {
    GunProgramState state;
    state.gun.caliber_in = 8.0f;
    state.gun.shell_weight_lb = 100.0f;
    state.gun.muzzle_velocity_ms = 396.34146f;
    state.gun.barrel_length_calibers = 7.5291696f;
    state.gun.muzzle_energy_mj = 3.5636694f;
    state.gun.relative_muzzle_energy = 0.080112956f;
    // A quarter of the 0.45 used for the 16-inch gun below: (8 / 16)^2 = 0.25.
    state.gun.drag_area_factor = 0.1125f;
    state.gun.form_drag_factor = 2.0f;
    // The state holds the inclination in radians; the report's heading must turn it back into 10
    // degrees.
    state.target.belt_inclination = 10.0f / 57.3f;
    state.target.armor_quality = 0.75f;
    common::ScriptedConsole sc(path() + " extra\nMark I\n");
    std::string file = write_report(state, imperial, sc);

    // A search by rfind from position 0 can match only at the start, so a result of 0 means the
    // file begins with this text.
    EXPECT_EQ(file.rfind("\r\n          Mark I \r\n\r\n\r\n"
                         "     Caliber = 8.0 inch (20.3 cm) \r\n"
                         "     Shell weight = 100 lbs (45 kg) \r\n"
                         "     Muzzle velocity = 1300 fps (396 m/s) \r\n\r\n"
                         "     Relative ballistic performance: 0.50 \r\n\r\n"
                         "     Muzzle energy = 3.564 megajoules = 1313.2 foot-tons \r\n\r\n"
                         "     Relative muzzle energy: 0.08 \r\n\r\n"
                         "\r\n"
                         "     Elevation          Range        Time      Velocity   Fall Angle "
                         "\r\n\r\n",
                         0),
              0u);
    EXPECT_NE(file.find("\r\n\r\n          Armor Penetration - Belt Inclined 10 degrees \r\n\r\n"
                        "               (Relative armor quality, 0.75) \r\n\r\n"),
              std::string::npos);
    // The state does hold a barrel length, 7.53 calibers. The line is left out because 100 lb is
    // below 512 / 3 = 170.7 lb, where 512 is the caliber of 8 inches cubed.
    EXPECT_EQ(file.find("Barrel length"), std::string::npos);
    // The pending word after the name is dropped before the designation.
    EXPECT_EQ(sc.output(), "\n\nEnter file name for gun type: \nEnter gun mark or designation: " +
                               std::string(1566, '.'));
    EXPECT_FALSE(state.shot.interactive);
}

TEST_F(GunReportFile, FileThatCannotBeCreatedFiresNoShots) {
    GunProgramState state;
    state.gun.muzzle_velocity_ms = 762.0f;
    // SetUp does not create the folder "missing", so the file cannot be created. The designation
    // is still asked, as the expected output shows.
    common::ScriptedConsole sc((dir_ / "missing" / "gun.txt").string() + "\nMark 7\n");
    write_gun_report(sc.con, imperial, state);
    EXPECT_EQ(sc.output(), "\n\nEnter file name for gun type: \nEnter gun mark or designation: ");
    EXPECT_NE(sc.errors().find("cannot create file"), std::string::npos);
    // Firing a shot takes at least one step and leaves its count in the state, so 0 shows that
    // none was fired.
    EXPECT_EQ(state.shot.step_count, 0);
}

// An armour quality near 2e-5 makes every penetration enormous; the report still ends quickly.
TEST_F(GunReportFile, TinyArmorQualityEnds) {
    GunProgramState state;
    state.gun.caliber_in = 16.0f;
    state.gun.shell_weight_lb = 2700.0f;
    state.gun.muzzle_velocity_ms = 762.22156f;
    state.gun.drag_area_factor = 0.45f;
    state.gun.form_drag_factor = 1.0f;
    // Penetration grows as the quality to the power of about -4/3, so 2e-5 multiplies it by some
    // 1.8 million: about 1.5e8 cm at this muzzle velocity, beyond the point where a 5 cm step
    // still changes a float.
    state.target.armor_quality = 2e-5f;
    common::ScriptedConsole sc(path() + "\nTest\n");
    auto start = std::chrono::steady_clock::now();
    std::string file = write_report(state, metric, sc);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(file.find("Maximum range = "), std::string::npos);
    // This and the next search cover the whole file, the designation included, so the scripted
    // name must not contain these letters.
    EXPECT_EQ(file.find("inf"), std::string::npos);
    EXPECT_EQ(file.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace gun_ballistics
