#include "gun_ballistics/penetration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/positive_prompt.h"
#include "common/scripted_console.h"

namespace gun_ballistics {
namespace {

// The 16-inch gun's super-heavy shell at its muzzle velocity.
constexpr double muzzle_ms = 762.2215576171875;

double penetration(double obliquity, double quality) {
    std::ostringstream err;
    double cm = armor_penetration_model(muzzle_ms, obliquity, 2700.0, 16.0, quality, err);
    EXPECT_EQ(err.str(), "");
    return cm;
}

// Worked from the formulas: m = 2700 / 2.204 kg, r = 20.32 cm, R1 = sqrt(m) x u x c x 9.852,
// pen = (R1 / r)^(2 x 0.6667) x r^0.3333.
TEST(ArmorPenetration, WorkedFigures) {
    struct Case {
        double obliquity;
        double quality;
        double expected_cm;
    };
    const Case cases[] = {
        {0.0, 1.0, 82.860794},   // 32.62 inches at the muzzle
        {0.3, 1.0, 77.963196},   // c = cos 0.3
        {0.5, 0.83, 89.254593},  // a face-hardened plate, shell not decapped
        {1.15, 1.0, 25.112782},  // the allowance band starts here with a factor of 1
        {1.5599, 1.0, 0.31164694}, {1.56, 1.0, 0.19765511},  // no allowance from 1.56 on
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(penetration(c.obliquity, c.quality), c.expected_cm, c.expected_cm * 1e-6)
            << c.obliquity;
    }
}

TEST(ArmorPenetration, AllowanceIsContinuousAt115ButNotAt156) {
    EXPECT_NEAR(penetration(1.15 + 1e-9, 1.0) / penetration(1.15, 1.0), 1.0, 1e-6);
    // Just below 1.56 the cosine is multiplied by almost 1.394: 1.394^(4/3) = 1.5576.
    EXPECT_NEAR(penetration(1.56 - 1e-7, 1.0) / penetration(1.56, 1.0), 1.5576, 1e-3);
}

TEST(ArmorPenetration, HalfQualityMultipliesByTwoToTheFourThirds) {
    EXPECT_NEAR(penetration(0.0, 0.5) / penetration(0.0, 1.0), std::pow(2.0, 1.3334), 1e-5);
}

// Beyond a right angle the cosine is negative; only its size counts, and no allowance applies
// there, so 1.7 rad equals -(pi - 1.7) rad, which lies outside the band too.
TEST(ArmorPenetration, ObliquityBeyondARightAngle) {
    double beyond = penetration(1.7, 1.0);
    EXPECT_NEAR(beyond, 5.3915162, 1e-5);
    EXPECT_NEAR(beyond, penetration(-(M_PI - 1.7), 1.0), 1e-5);
    EXPECT_GT(penetration(M_PI - 1.7, 1.0), beyond);
}

TEST(ArmorPenetration, NoVelocityPenetratesNothing) {
    std::ostringstream err;
    EXPECT_EQ(armor_penetration_model(0.0, 0.2, 2700.0, 16.0, 1.0, err), 0.0f);
    EXPECT_EQ(err.str(), "");
}

TEST(ArmorPenetration, ComputeLeavesTheResultInTheTarget) {
    TargetArmor target;
    target.armor_quality = 1.0f;
    std::ostringstream err;
    float cm = compute_penetration(target, muzzle_ms, 0.0, 2700.0, 16.0, err);
    EXPECT_EQ(target.penetration_cm, cm);
    EXPECT_NEAR(cm, 82.860794, 1e-4);
}

GunProgramState sixteen_inch_shot() {
    GunProgramState state;
    state.gun.caliber_in = 16.0f;
    state.gun.shell_weight_lb = 2700.0f;
    state.shot.elevation_deg = 30.0f;
    state.shot.range_m = 33637.0f;
    state.shot.velocity_ms = 500.0f;
    state.shot.flight_angle = 0.6f;
    return state;
}

struct DialogueCase {
    const UnitSet* units;
    const char* script;
    float belt_inclination;
    const char* expected_tail;
};

class PenetrationDialogue : public ::testing::TestWithParam<DialogueCase> {};

// 500 m/s at a fall of 0.6 rad: belt obliquity 0.6 (vertical) or 0.6 + 20 / 57.3, deck
// 1.571 - 0.6 = 0.971.
TEST_P(PenetrationDialogue, AsksTheTargetAndShowsBeltAndDeck) {
    const DialogueCase& c = GetParam();
    common::ScriptedConsole sc(c.script);
    GunProgramState state = sixteen_inch_shot();
    state.target.belt_inclination = 0.5f;
    run_penetration_dialogue(sc.con, *c.units, state);
    EXPECT_FLOAT_EQ(state.target.belt_inclination, c.belt_inclination);
    EXPECT_FLOAT_EQ(state.target.armor_quality, 1.0f);
    std::string out = sc.output();
    ASSERT_GE(out.size(), std::string(c.expected_tail).size());
    EXPECT_EQ(out.substr(out.size() - std::string(c.expected_tail).size()), c.expected_tail);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, PenetrationDialogue,
    ::testing::Values(DialogueCase{&imperial, "n\n1.0\n", 0.0f,
                                   "Enter relative armor quality: \n\n\n"
                                   "          At 30.00 degrees elevation = 36800 yards range - \n\n"
                                   "     Belt penetration, 14.39 inches \n"
                                   "     Deck penetration,  8.67 inches \n\n\n"},
                      DialogueCase{
                          &metric, "Y\n20\n1.0\n", 20.0f / 57.3f,
                          "Enter relative armor quality: \n\n\n"
                          "          At 30.00 degrees elevation = 33600 meters range - \n\n"
                          "     Belt penetration, 22.97 cm \n"
                          "     Deck penetration, 22.03 cm \n\n\n"}));

TEST(PenetrationDialogue, InclinedBeltQuestionAndRefusedQuality) {
    common::ScriptedConsole sc("y\n20\n0\n-1\n1.0\n");
    GunProgramState state = sixteen_inch_shot();
    run_penetration_dialogue(sc.con, imperial, state);
    std::string out = sc.output();
    std::string refusal(common::positive_value_refusal);
    EXPECT_EQ(out.rfind("For inclined belt penetration, enter 'y' \n"
                        "     (Any other for vertical belt): \n\n"
                        "Enter inclination of target belt (deg): \n\n\n"
                        "     Stopping power of armor varies by period, \n",
                        0),
              0u);
    EXPECT_NE(out.find("Enter relative armor quality: " + refusal +
                       "Enter relative armor quality: " + refusal +
                       "Enter relative armor quality: \n\n\n"),
              std::string::npos);
}

}  // namespace
}  // namespace gun_ballistics
