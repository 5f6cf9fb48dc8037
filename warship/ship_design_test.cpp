/*
 * Samples fields of each kind to check that a new design starts with zero numbers, clear flags and
 * empty strings.
 */
#include "warship/ship_design.h"

#include <gtest/gtest.h>

namespace warship {
namespace {

TEST(ShipDesign, StartsAllClear) {
    ShipDesign d{};
    EXPECT_TRUE(d.ship_name.empty());
    EXPECT_EQ(d.hull.length_ft, 0.0f);
    EXPECT_EQ(d.year_laid_down, 0);
    EXPECT_EQ(d.cruising_radius_nm, 0);
    EXPECT_FALSE(d.mounting.qf_main_deck);
    EXPECT_FALSE(d.flags.include_cost);
    EXPECT_TRUE(d.report_path.empty());
}

}  // namespace
}  // namespace warship
