/*
 * Runs the revision menu against scripted keystrokes and compares the console text and the
 * resulting weights. Each test starts from a design whose weights a pass has already scaled,
 * together with a different unadjusted pair, so a restored value can be told from a stale one. The
 * scripts must answer the questions in menu order, including those asked inside the entry steps.
 */
#include "warship/design_cycle.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"

namespace warship {
namespace {

// The armour total is consistent with its parts, 2000 + 742 = 2742, so a changed total shows that
// the menu summed again.
ShipDesign adjusted_design() {
    ShipDesign d{};
    d.broadside_lb = 5500.0f;
    d.battery_armor_weight = 742.0f;
    d.hull_armor_weight = 2000.0f;
    d.armor_weight = 2742.0f;
    d.misc_weight = 120.0f;
    return d;
}

TEST(RevisionMenu, DecliningEverythingPutsTheUnadjustedWeightsBack) {
    ShipDesign d = adjusted_design();
    UnadjustedWeights unadjusted{10000.0f, 1000.0f};
    // Four refusals, one of them in upper case, then an empty line, which also counts as a no.
    common::ScriptedConsole sc("n\nn\nn\nN\n\n");
    run_revision_menu(sc.con, d, unadjusted);
    EXPECT_EQ(sc.output(),
              "\n\n\n\n"
              "          To revise hull dimensions \n"
              "          or block coefficient, type 'y': \n\n"
              "          To change construction date, type 'y': \n\n"
              "          To modify armament, type 'y': \n\n"
              "          To modify armor, type 'y': \n\n"
              "          To modify miscellaneous weights, type 'y': \n\n");
    EXPECT_EQ(d.broadside_lb, 10000.0f);
    EXPECT_EQ(d.battery_armor_weight, 1000.0f);
    // Hull 2000 plus the restored battery 1000.
    EXPECT_EQ(d.armor_weight, 3000.0f);
    EXPECT_EQ(d.misc_weight, 120.0f);
}

TEST(RevisionMenu, NewMiscellaneousWeightShowsThePreviousOne) {
    ShipDesign d = adjusted_design();
    UnadjustedWeights unadjusted{10000.0f, 1000.0f};
    // The upper-case 'Y' is accepted and echoed as a lower-case one.
    common::ScriptedConsole sc("n\nn\nn\nn\nY\n250\n");
    run_revision_menu(sc.con, d, unadjusted);
    const std::string tail =
        "          To modify miscellaneous weights, type 'y': y\n\n"
        "          Enter new miscellaneous weights \n"
        "               (previous value, 120 tons): \n\n";
    ASSERT_GE(sc.output().size(), tail.size());
    EXPECT_EQ(sc.output().substr(sc.output().size() - tail.size()), tail);
    EXPECT_EQ(d.misc_weight, 250.0f);
}

TEST(RevisionMenu, BeltExtentOnlyDoesNotOfferTheBatteryArmour) {
    ShipDesign d = adjusted_design();
    d.main_belt_weight = 1000.0f;
    d.deck_armor_weight = 1000.0f;
    d.belt_extent = 1.0f;
    UnadjustedWeights unadjusted{10000.0f, 1000.0f};
    // Halving the belt extent only: the hull armour revision answers 0.
    common::ScriptedConsole sc("n\nn\nn\ny\ny\n50\nn\n");
    run_revision_menu(sc.con, d, unadjusted);
    EXPECT_NE(sc.output().find("To modify armor, type 'y': y\n\n"), std::string::npos);
    EXPECT_EQ(sc.output().find("battery armor"), std::string::npos);
    // Half of the 1000 belt leaves 500; with 1000 of deck and the restored 1000 of battery armour
    // that makes 2500.
    EXPECT_NE(sc.output().find("before date adjustments = 2500 tonnes"), std::string::npos);
    EXPECT_EQ(d.broadside_lb, 10000.0f);
    EXPECT_EQ(d.armor_weight, 2500.0f);
}

TEST(RevisionMenu, NewDimensionsShowTheCurrentOnesAndTheNewHullForm) {
    ShipDesign d = adjusted_design();
    d.ship_name = "Test";
    // These feet divide by 3.28 into the 180.0 x 25.0 x 8.5 metres expected below.
    d.hull.length_ft = 590.4f;
    d.hull.beam_ft = 82.0f;
    d.hull.draught_ft = 27.88f;
    d.hull.block_coefficient = 0.55f;
    d.hull.normal_displacement = 21210.34f;
    UnadjustedWeights unadjusted{10000.0f, 1000.0f};
    // The 'y' after 0.45 is taken within the hull steps; the four 'n' then answer date, armament,
    // armour and miscellaneous weights.
    common::ScriptedConsole sc("y\n100\n12\n4\n0.45\ny\nn\nn\nn\nn\n");
    run_revision_menu(sc.con, d, unadjusted);
    const std::string head =
        "\n\n\n\n"
        "          To revise hull dimensions \n"
        "          or block coefficient, type 'y': y\n\n"
        "          Current dimensions: 180.0 x 25.0 x 8.5 \n"
        "                Displacement, 21210 tonnes; 0.55 block coefficient \n\n\n"
        "Enter new dimensions: \n\n"
        "     Length:      Beam:      Depth: ";
    EXPECT_EQ(sc.output().substr(0, head.size()), head);
    EXPECT_NE(sc.output().find("Submergence 709 tonnes/metre \n\n\n"
                               "          To change construction date"),
              std::string::npos);
    // In feet, 328 x 39.36 x 13.12 / 35 x 0.45.
    EXPECT_NEAR(d.hull.normal_displacement, 2177.746f, 0.001);
    // Only the hull changes; the armament stays as its own steps left it.
    EXPECT_EQ(d.broadside_lb, 10000.0f);
}

}  // namespace
}  // namespace warship
