/*
 * Checks the strength figures one function at a time, on small designs that set the fields the
 * formula under test reads. Most tests loop over a table of cases, build a fresh design for each
 * row and stream the row's inputs into the assertion, so that a failure names its row. Expected
 * values are worked out by hand, with limits probed on and just beside the edge. Where a string
 * stream is checked at the end, it must stay empty, meaning that the checked arithmetic had
 * nothing to report.
 */
#include "warship/assessment_strength.h"

#include <gtest/gtest.h>

#include <sstream>

namespace warship {
namespace {

// Each limit is tried at its exact value and slightly below it. The negative row shows that such a
// figure is rated like any other low one and not rejected.
TEST(AssessmentStrength, SpaceRatingLimitsBelongToTheUpperBand) {
    struct Case {
        double figure;
        SpaceRating rating;
    } cases[] = {
        {1.2, SpaceRating::roomy},
        {1.19, SpaceRating::unrated},
        {0.9, SpaceRating::unrated},
        {0.899, SpaceRating::cramped},
        {0.5, SpaceRating::cramped},
        {0.499, SpaceRating::extremely_cramped},
        {-1.0, SpaceRating::extremely_cramped},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rate_space(c.figure), c.rating) << c.figure;
    }
}

// One base design opens nothing, and each row changes a copy of it, so a row's result comes from
// its own change. The superfiring and oil rows pin down that those two flags have no say.
TEST(AssessmentStrength, OpensRemarksOnTheDesignsOwnConditions) {
    ShipDesign base{};
    // Any other extent would open the remarks by itself and hide the condition that a row is meant
    // to test.
    base.belt_extent = 1.0f;
    // A fifth of this basis is 400, the limit that the last two rows straddle with 399 and 400.
    base.machinery_basis = 2000.0f;
    base.machinery_weight = 1000.0f;
    // The year and the two turrets already meet the other conditions for grouped guns, so the flag
    // alone opens the remarks. The two later grouped rows each break one of them.
    base.year_laid_down = 1900;
    base.main_turrets = 2;
    EXPECT_FALSE(opens_remarks(base));
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(ShipDesign&);
        bool opens;
    } cases[] = {
        {"secondary on main deck", [](ShipDesign& d) { d.mounting.secondary_main_deck = true; },
         true},
        {"QF on main deck", [](ShipDesign& d) { d.mounting.qf_main_deck = true; }, true},
        {"armored gunboat", [](ShipDesign& d) { d.mounting.armored_gunboat = true; }, true},
        {"aft turrets apart", [](ShipDesign& d) { d.mounting.aft_turrets_separated = true; }, true},
        {"guns grouped", [](ShipDesign& d) { d.mounting.main_guns_grouped = true; }, true},
        {"guns grouped before 1895",
         [](ShipDesign& d) {
             d.mounting.main_guns_grouped = true;
             d.year_laid_down = 1894;
         },
         false},
        {"guns grouped in one turret",
         [](ShipDesign& d) {
             d.mounting.main_guns_grouped = true;
             d.main_turrets = 1;
         },
         false},
        {"superfiring aft", [](ShipDesign& d) { d.mounting.superfiring_aft_only = true; }, false},
        {"oil fired", [](ShipDesign& d) { d.oil_fired = true; }, false},
        {"short belt", [](ShipDesign& d) { d.belt_extent = 0.9f; }, true},
        {"light machinery", [](ShipDesign& d) { d.machinery_weight = 399.0f; }, true},
        {"machinery at a fifth", [](ShipDesign& d) { d.machinery_weight = 400.0f; }, false},
    };
    for (const Case& c : cases) {
        // The copy is taken inside the loop; changes made to the base would pile up from row to
        // row.
        ShipDesign d = base;
        c.change(d);
        EXPECT_EQ(opens_remarks(d), c.opens) << c.what;
    }
}

// (1250 - 350 + 5000 x 0.8 + 1000 x 3 + 100) / (10000 x 0.94) = 8000 / 9400.
TEST(AssessmentStrength, MagazineSpaceWithBulkheadAndTubes) {
    // The loads stay fixed, so only the corrections move the ratio: tubes at 0.2 divide 0.851 by
    // 0.8, and the bulkhead then multiplies by 1.25. A 0.09 in bulkhead is under the limit and
    // changes nothing, while a 20 ft beam or a tube factor of 1.0 leaves the plain ratio and sets
    // its flag.
    struct Case {
        float beam_ft, bulkhead_in, submerged_tube_factor;
        float ratio;
        bool bulkhead_left_out, tubes_left_out;
    } cases[] = {
        {100.0f, 0.0f, 0.0f, 0.85106385f, false, false},
        {100.0f, 0.0f, 0.2f, 1.0638298f, false, false},
        {100.0f, 1.0f, 0.2f, 1.3297873f, false, false},  // x 100 / 80
        {100.0f, 0.09f, 0.0f, 0.85106385f, false, false},
        {20.0f, 1.0f, 0.0f, 0.85106385f, true, false},
        {15.0f, 1.0f, 0.0f, 0.85106385f, true, false},
        {100.0f, 0.0f, 1.0f, 0.85106385f, false, true},
        {100.0f, 0.0f, 1.5f, 0.85106385f, false, true},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.hull.normal_displacement = 10000.0f;
        d.fuel_ammo_stores = 1250.0f;
        d.fuel_weight = 350.0f;
        d.broadside_lb = 5000.0f;
        d.machinery_weight = 1000.0f;
        d.misc_weight = 100.0f;
        d.hull.beam_ft = c.beam_ft;
        d.bulkhead_in = c.bulkhead_in;
        d.submerged_tube_factor = c.submerged_tube_factor;
        MagazineSpace space = compute_magazine_space(d);
        EXPECT_FLOAT_EQ(space.ratio, c.ratio) << c.beam_ft << " " << c.bulkhead_in;
        EXPECT_EQ(space.bulkhead_left_out, c.bulkhead_left_out) << c.beam_ft;
        EXPECT_EQ(space.tubes_left_out, c.tubes_left_out) << c.submerged_tube_factor;
    }
}

TEST(AssessmentStrength, BeltReachesFurtherWhenTheEndsAreAsThick) {
    ShipDesign d{};
    // With an extent of 1.0 the result is the multiplier itself: 1.5 for equal thickness, 1.0 for
    // thinner ends.
    d.belt_extent = 1.0f;
    d.main_belt_in = 9.0f;
    d.end_belt_in = 9.0f;
    EXPECT_DOUBLE_EQ(belt_reach(d), 1.5);
    d.end_belt_in = 4.0f;
    EXPECT_DOUBLE_EQ(belt_reach(d), 1.0);
}

TEST(AssessmentStrength, FreeboardEstimateAndArmorShift) {
    std::ostringstream err;
    // 10000^0.2 = 6.3096 ft; x 2.4.
    EXPECT_FLOAT_EQ(estimate_freeboard_ft(10000.0f, err), 15.142976f);
    // (16 - 12) / 16 x (1000 / 0.5 / 2).
    EXPECT_FLOAT_EQ(*compute_freeboard_armor_shift(16.0, 12.0, 1000.0f, 0.5f), 250.0f);
    // Raising the freeboard turns the sign: (12 - 20) / 16 = -0.5, times 1000.
    EXPECT_FLOAT_EQ(*compute_freeboard_armor_shift(12.0, 20.0, 1000.0f, 0.5f), -500.0f);
    // A zero mount factor is a divisor, so the result is empty and not a zero shift.
    EXPECT_FALSE(compute_freeboard_armor_shift(16.0, 12.0, 1000.0f, 0.0f).has_value());
    EXPECT_EQ(err.str(), "");
}

// 4000^0.75 x 0.5 = 251.49 tons of complement space.
TEST(AssessmentStrength, AccommodationCountsTheBulwarksOfOldBroadsideShips) {
    // The first row meets all three bulwark conditions and gains 6 ft. Each later row breaks one
    // of them, by year, turrets or casemate, and falls back to the plain 10 ft.
    struct Case {
        std::int16_t year, main_turrets;
        bool raised_casemate;
        float ratio;
    } cases[] = {
        {1870, 0, false, 1.2724332f},  // (10 + 6) x 300 / 15
        {1880, 0, false, 0.7952707f},  // 10 x 300 / 15
        {1870, 2, false, 0.7952707f},
        {1870, 0, true, 0.7952707f},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.hull.normal_displacement = 4000.0f;
        d.freeboard_ft = 10.0f;
        d.tons_per_foot = 300.0f;
        d.year_laid_down = c.year;
        d.main_turrets = c.main_turrets;
        d.mounting.raised_casemate = c.raised_casemate;
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_accommodation_ratio(d, err), c.ratio) << c.year;
    }
}

TEST(AssessmentStrength, HullAgeFactor) {
    EXPECT_FLOAT_EQ(compute_hull_age_factor(1870), 0.7f);
    EXPECT_FLOAT_EQ(compute_hull_age_factor(1850), 0.5f);
    // The years 1899 and 1900 sit on both sides of the limit, and 1945 shows that later hulls gain
    // nothing above 1.0.
    EXPECT_FLOAT_EQ(compute_hull_age_factor(1899), 0.99f);
    EXPECT_FLOAT_EQ(compute_hull_age_factor(1900), 1.0f);
    EXPECT_FLOAT_EQ(compute_hull_age_factor(1945), 1.0f);
}

TEST(AssessmentStrength, GunDistributionFactor) {
    // A secondary battery in four turrets has a spread of zero, so the seventh row differs from
    // the sixth only by the 0.03 no longer taken off. The last row's total is already
    // date-adjusted: 1000 x 0.7 / 700 is a full share, and a tenth of it comes off.
    struct Case {
        float main_lb, secondary_lb, third_lb, broadside_lb, date_factor;
        std::int16_t main_turrets, secondary_turrets;
        float factor;
    } cases[] = {
        {0, 0, 0, 0, 1.0f, 0, 0, 1.0f},                 // no guns: no shares
        {1000, 0, 0, 1000, 1.0f, 4, 0, 1.0f},           // four turrets change nothing
        {1000, 0, 0, 1000, 1.0f, 2, 0, 1.1892071f},     // 2^0.25
        {1000, 0, 0, 1000, 1.0f, 1, 0, 1.4142135f},     // 4^0.25
        {1000, 0, 0, 1000, 1.0f, 0, 0, 0.9f},           // no turrets
        {500, 300, 200, 1000, 1.0f, 2, 0, 1.0446036f},  // 1 + 0.1892 x 0.5 - 0.03 - 0.02
        {500, 300, 200, 1000, 1.0f, 2, 4, 1.0746036f},  // secondary turrets: no change
        {1000, 0, 0, 700, 0.7f, 0, 0, 0.9f},            // shares of the adjusted broadside
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.main_broadside_lb = c.main_lb;
        d.secondary_broadside_lb = c.secondary_lb;
        d.third_broadside_lb = c.third_lb;
        d.broadside_lb = c.broadside_lb;
        d.date_factor = c.date_factor;
        d.main_turrets = c.main_turrets;
        d.secondary_turrets = c.secondary_turrets;
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_gun_distribution_factor(d, err), c.factor)
            << c.main_lb << " " << c.main_turrets;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(AssessmentStrength, EndWeightFactor) {
    // The last row sets both flags and expects the grouped figure, which fixes the order of the
    // branches.
    struct Case {
        bool separated, grouped;
        float factor;
    } cases[] = {
        {false, false, 2.1f},  // (2 x 1.2 - 1) x 1.5
        {true, false, 1.8f},   // 1.2 x 1.5
        {false, true, 1.44f},  // 0.8 x 1.2 x 1.5
        {true, true, 1.44f},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.mount_factor = 1.2f;
        d.mounting.aft_turrets_separated = c.separated;
        d.mounting.main_guns_grouped = c.grouped;
        EXPECT_FLOAT_EQ(compute_end_weight_factor(d, 1.5f), c.factor) << c.separated << c.grouped;
    }
}

TEST(AssessmentStrength, StrengthsWithoutADivisorAreLeftOut) {
    ShipDesign d{};
    d.hull.length_ft = 100.0f;
    d.hull.beam_ft = 20.0f;
    d.hull.draught_ft = 5.0f;
    d.hull.normal_displacement = 100.0f;
    // Wetted surface and tons per foot are not set, so a zero freeboard removes the last part of
    // the surface and the structure weight has no divisor.
    d.freeboard_ft = 0.0f;
    d.hull_weight = 30.0f;
    std::ostringstream err;
    EXPECT_FALSE(compute_structure_weight_psf(d).has_value());
    // Weights that cancel the displacement leave no loaded displacement.
    d.conning_tower_weight = -100.0f;
    // A factor of 1.0 makes the -100 tons cancel the displacement exactly. The section is sqrt(20
    // x 5) = 10, so the empty result comes from the load and not from the section.
    d.mount_factor = 1.0f;
    EXPECT_FALSE(compute_cross_strength(d, 10.0f, 1.0f, 1.0f, err).has_value());
    // 100 - 25 x 3 - 12.5 x 1 x 2 = 0.
    d.end_belt_weight = -25.0f;
    // The conning tower weight set above does no harm here, since longitudinal strength does not
    // read it.
    d.armament_weight = -12.5f;
    EXPECT_FALSE(compute_longitudinal_strength(d, 1.0f, 1.0f, err).has_value());
    EXPECT_EQ(err.str(), "");
}

TEST(AssessmentStrength, CompositeStrengthFollowsTheWeaker) {
    // Two negative strengths still have a positive ratio: -0.5 is the greater, so the result is -1
    // x 0.5^0.25. Equal strengths have a ratio of 1 and come back unchanged.
    struct Case {
        float cross, longitudinal, composite;
    } cases[] = {
        {2.0f, 1.0f, 1.1892071f},     // 1 x 2^0.25
        {1.0f, 2.0f, 1.0717734f},     // 1 x 2^0.1
        {1.5f, 1.5f, 1.5f},           //
        {0.0f, 1.0f, 0.0f},           // no cross strength
        {1.0f, 0.0f, 0.0f},           // no longitudinal strength
        {0.0f, 0.0f, 0.0f},           // no hull
        {-0.5f, -1.0f, -0.8408964f},  // an overloaded hull stays negative
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_composite_strength(c.cross, c.longitudinal, err), c.composite)
            << c.cross << " " << c.longitudinal;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(AssessmentStrength, HullVerdict) {
    // The displacement is 10000 tons throughout. At exactly 0.5 the hull is strained, as 0.125 x
    // 10000 = 1250 clears the broadside of 500. A composite of -0.2 cubes to -0.008, and -80 is
    // below even a zero broadside.
    struct Case {
        float composite, broadside_lb;
        HullVerdict verdict;
    } cases[] = {
        {1.0f, 6000.0f, HullVerdict::sound},
        {0.8f, 1000.0f, HullVerdict::strained},  // 0.512 x 10000 above the broadside
        {0.45f, 500.0f, HullVerdict::fails},     // 911 tons still above it
        {0.5f, 500.0f, HullVerdict::strained},
        {0.8f, 6000.0f, HullVerdict::fails_under_gunfire},  // 5120 below it
        {-0.2f, 0.0f, HullVerdict::fails_under_gunfire},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(judge_hull_strength(c.composite, 10000.0f, c.broadside_lb, err), c.verdict)
            << c.composite << " " << c.broadside_lb;
    }
}

}  // namespace
}  // namespace warship
