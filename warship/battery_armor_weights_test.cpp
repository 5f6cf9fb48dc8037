/*
 * Checks the armour formulas on plain values: the weight basis, the capped guns per mount fed into
 * the taper, and the mounting factor shifted by armour shares. Errors go to a string stream, so
 * both silence and the exact message can be compared.
 */
#include "warship/battery_armor_weights.h"

#include <gtest/gtest.h>

#include <sstream>

#include "warship/armament.h"

namespace warship {
namespace {

TEST(BatteryArmorFormulas, BasisTaperAndCaps) {
    std::ostringstream err;
    // 8 x 12.008 in x 12.008^1.2.
    EXPECT_NEAR(battery_weight_basis(8, inches_from_cm(30.5f), inches_from_cm(30.5f), err),
                1896.337f, 0.01);
    EXPECT_EQ(battery_weight_basis(0, 12.0f, 12.0f, err), 0.0f);
    // The stream served both calls above, so neither the normal case nor zero guns may report
    // anything.
    EXPECT_EQ(err.str(), "");
    struct Case {
        float guns_per_mount;
        double cap;
        float taper;
    } cases[] = {{1.0f, 4.0, 7.0f / 6.0f}, {2.0f, 4.0, 1.0f},  {3.0f, 4.0, 5.0f / 6.0f},
                 {6.0f, 4.0, 2.0f / 3.0f}, {12.0f, 5.0, 0.5f}, {3.5f, 5.0, 0.75f}};
    // Capping comes first, as in the weighing code: 6 guns capped at 4 give 1 - 2 / 6 = 2/3.
    for (const Case& c : cases) {
        float capped = capped_guns_per_mount(c.guns_per_mount, c.cap);
        EXPECT_FLOAT_EQ(mount_taper(capped), c.taper) << c.guns_per_mount;
    }
}

TEST(BatteryArmorFormulas, NegativeCalibreGivesNoBasis) {
    std::ostringstream err;
    EXPECT_EQ(battery_weight_basis(4, 2.0f, -3.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

TEST(BatteryArmorFormulas, MountingFactorByArmourShares) {
    ShipDesign d{};
    d.mount_factor = 1.2f;
    d.main_armor_weight = 300.0f;
    d.secondary_armor_weight = 100.0f;
    d.third_armor_weight = 100.0f;
    d.battery_armor_weight = 500.0f;
    // 1 + 0.2 x 300 / 500.
    EXPECT_FLOAT_EQ(armor_share_mount_factor(d), 1.12f);
    // The flags add up on one design: 1.12 - 0.3 x 100 / 500 = 1.06, then the third battery takes
    // off another 0.06.
    d.mounting.secondary_open_barbettes = true;
    EXPECT_FLOAT_EQ(armor_share_mount_factor(d), 1.06f);
    d.mounting.qf_main_deck = true;
    EXPECT_FLOAT_EQ(armor_share_mount_factor(d), 1.0f);
}

}  // namespace
}  // namespace warship
