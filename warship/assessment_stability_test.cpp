/*
 * Checks the stability and seakeeping formulas against figures worked out by hand, using tables of
 * cases where several inputs interact. Designs are built with only the fields a formula needs, and
 * round values make many terms equal to 1 so that a single factor stands out. Wherever an error
 * stream is passed in, the test also expects it to stay empty, which shows that the checked maths
 * reported nothing for these inputs. Computed floats are mostly compared with EXPECT_FLOAT_EQ,
 * which tolerates a few units in the last place.
 */
#include "warship/assessment_stability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace warship {
namespace {

// One design is changed step by step, so each expectation builds on the settings before it.
TEST(AssessmentStability, WeightSumCountsHeightAndCrampedMachinery) {
    ShipDesign d{};
    d.conning_tower_weight = 10.0f;
    d.armament_weight = 100.0f;
    d.battery_armor_weight = 50.0f;
    d.mount_factor = 1.0f;
    d.misc_weight = 20.0f;
    d.upper_belt_weight = 5.0f;
    d.main_belt_weight = 30.0f;
    d.end_belt_weight = 7.0f;
    d.deck_armor_weight = 40.0f;
    d.bulkhead_weight = 500.0f;  // not counted
    d.hull_weight = 300.0f;
    d.freeboard_ft = 13.0f;
    d.hull.draught_ft = 26.0f;
    d.machinery_weight = 400.0f;
    // 50 + 4 x 150 + 60 + 10 + 30 + 7 + 40 + 300 x 0.75
    d.accommodation_ratio = 1.0f;
    EXPECT_FLOAT_EQ(compute_stability_weight_sum(d), 1022.0f);
    d.accommodation_ratio = 0.5f;  // + 400 x 0.5^2
    EXPECT_FLOAT_EQ(compute_stability_weight_sum(d), 1122.0f);
    // The cramped machinery still counts here, so only the gun term changes: it falls from 600 to
    // 240, taking 1122 down to 762.
    d.mount_factor = 0.7f;  // guns low in the hull count less: 4 x 150 x 0.4
    EXPECT_FLOAT_EQ(compute_stability_weight_sum(d), 762.0f);
}

// 1000 tons, 200 x 40 ft, 10 ft freeboard as estimated, weight sum 1000: stability sqrt(2);
// 8 x sqrt(2)^0.2 x 1000 / 1200 = 7.1452 before the draught and speed factors.
struct SeakeepingCase {
    const char* what;
    // Displacement, length and beam are the same for every row, so among these inputs only draught
    // and weight sum can move the stability.
    float draught_ft, freeboard_ft, weight_sum, end_weight_factor;
    bool superfiring_aft_only;
    float max_speed_kn, friction_power, wave_power;
    float stability, seaboat_quality;
};

TEST(AssessmentStability, StabilityAndSeaboatQuality) {
    // The draught factor sqrt(0.25 / 0.3) applies to the 10 ft rows. The wave-bound hull gets
    // 7.1452 x 0.9129 x 0.0625 = 0.4077. The deep hull escapes the draught factor and reaches
    // 6.667 x 0.3025 = 2.017, just enough to test the cap of 2. High freeboard counts as 30 ft,
    // and its two roots of 3 triple the wave-bound result. Heavy ends raise the divisor from 1200
    // to 1400, which superfiring aft undoes.
    const SeakeepingCase cases[] = {
        {"wave-bound hull", 10, 10, 1000, 1, false, 10, 1, 3, 1.4142135f, 0.40766284f},
        {"immobile", 10, 10, 1000, 1, false, 0, 1, 3, 1.4142135f, 1.9730881f},
        {"just below zero speed", 10, 10, 1000, 1, false, -0.003f, 0, 0, 1.4142135f, 1.9730881f},
        {"no power shares", 10, 10, 1000, 1, false, 10, 0, 0, 1.4142135f, 1.9730881f},
        {"friction-bound hull", 10, 10, 1000, 1, false, 10, 3, 1, 1.4142135f, 1.9730881f},
        {"deep hull, capped", 20, 10, 1000, 1, false, 0, 0, 0, 1.0f, 2.0f},
        {"high freeboard", 10, 20, 1000, 1, false, 10, 1, 3, 1.4142135f, 1.2229885f},
        {"heavy ends", 10, 10, 1000, 3, false, 10, 1, 3, 1.4142135f, 0.34942529f},
        {"superfiring aft", 10, 10, 1000, 3, true, 10, 1, 3, 1.4142135f, 0.40766284f},
        {"no weight", 10, 10, 0, 1, false, 10, 1, 3, 0.0f, 0.0f},
        {"negative weight", 10, 10, -5, 1, false, 10, 1, 3, 0.0f, 0.0f},
    };
    for (const SeakeepingCase& c : cases) {
        ShipDesign d{};
        d.hull.normal_displacement = 1000.0f;
        d.hull.length_ft = 200.0f;
        d.hull.beam_ft = 40.0f;
        d.hull.draught_ft = c.draught_ft;
        d.freeboard_ft = c.freeboard_ft;
        d.estimated_freeboard_ft = 10.0f;
        // A third of this hull weight gives 100 tons, and the 60 and 40 tons below add another 100
        // at an end factor of 1, which makes up the divisor of 1200.
        d.hull_weight = 300.0f;
        d.armament_weight = 60.0f;
        d.battery_armor_weight = 40.0f;
        d.mounting.superfiring_aft_only = c.superfiring_aft_only;
        d.max_speed_kn = c.max_speed_kn;
        d.friction_power = c.friction_power;
        d.wave_power = c.wave_power;
        std::ostringstream err;
        SeakeepingFigures fig = compute_seakeeping(d, c.weight_sum, c.end_weight_factor, err);
        EXPECT_FLOAT_EQ(fig.stability, c.stability) << c.what;
        EXPECT_FLOAT_EQ(fig.seaboat_quality, c.seaboat_quality) << c.what;
        // This holds for the rows without positive weight too, because their early return happens
        // before the flag can be set.
        EXPECT_FALSE(fig.quality_left_out) << c.what;
        EXPECT_EQ(err.str(), "") << c.what;
    }
}

TEST(AssessmentStability, Ratings) {
    // Values are doubles, like the thresholds in the code, so a literal such as 1.2 meets its
    // bound exactly. Each bound is tested on the value itself and just below it.
    struct SeaboatCase {
        double quality;
        SeaboatRating rating;
    } seaboat[] = {
        {2.0, SeaboatRating::excellent},    {1.5, SeaboatRating::excellent},
        {1.49, SeaboatRating::good},        {1.2, SeaboatRating::good},
        {1.19, SeaboatRating::unrated},     {1.0, SeaboatRating::unrated},
        {0.99, SeaboatRating::poor},        {0.7, SeaboatRating::poor},
        {0.69, SeaboatRating::unseaworthy}, {0.0, SeaboatRating::unseaworthy},
    };
    for (const SeaboatCase& c : seaboat) {
        EXPECT_EQ(rate_seaboat(c.quality), c.rating) << c.quality;
    }
    // The bounds belong to the upper band: 70 is already steady, and 30 is no longer unsteady.
    struct SteadinessCase {
        double pct;
        SteadinessRating rating;
    } steadiness[] = {
        {100, SteadinessRating::steady},    {70, SteadinessRating::steady},
        {69.9, SteadinessRating::unrated},  {30, SteadinessRating::unrated},
        {29.9, SteadinessRating::unsteady}, {0, SteadinessRating::unsteady},
    };
    for (const SteadinessCase& c : steadiness) {
        EXPECT_EQ(rate_steadiness(c.pct), c.rating) << c.pct;
    }
}

TEST(AssessmentStability, SteadinessOption) {
    EXPECT_EQ(clamp_steadiness_pct(150.0f), 100.0f);
    EXPECT_EQ(clamp_steadiness_pct(-5.0f), 0.0f);
    EXPECT_EQ(clamp_steadiness_pct(42.0f), 42.0f);
    // The three calls cover the ends and the middle of the scale, with factors of 4/3, 1 and 2/3.
    EXPECT_FLOAT_EQ(apply_steadiness_option(1.5f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(apply_steadiness_option(1.5f, 50.0f), 1.5f);
    EXPECT_FLOAT_EQ(apply_steadiness_option(1.5f, 100.0f), 1.0f);

    std::ostringstream err;
    EXPECT_FLOAT_EQ(compute_metacentric_height_ft(80.0f, 1.0f, err), 3.5777087f);  // 80^1.5/200
    // A stability of 0.5 must give zero and anything lower a negative height, because the caller
    // treats zero or less as capsizing.
    EXPECT_FLOAT_EQ(compute_metacentric_height_ft(80.0f, 0.5f, err), 0.0f);
    EXPECT_LT(compute_metacentric_height_ft(80.0f, 0.4f, err), 0.0f);

    // A quality of 2.0 doubles 30 percent; nothing above 100 percent.
    EXPECT_FLOAT_EQ(compute_effective_steadiness_pct(30.0f, 2.0f), 60.0f);
    // The product would be 120 percent, so this exercises the upper limit.
    EXPECT_FLOAT_EQ(compute_effective_steadiness_pct(80.0f, 1.5f), 100.0f);
    // A typed zero stays zero however good the seaboat quality is.
    EXPECT_FLOAT_EQ(compute_effective_steadiness_pct(0.0f, 1.3f), 0.0f);

    // At 50 percent and above the quality must come back unchanged; below that it scales down
    // linearly, reaching zero at 0 percent.
    EXPECT_FLOAT_EQ(adjust_seaboat_quality(1.1f, 60.0f), 1.1f);
    EXPECT_FLOAT_EQ(adjust_seaboat_quality(1.1f, 50.0f), 1.1f);
    EXPECT_FLOAT_EQ(adjust_seaboat_quality(1.1f, 25.0f), 0.55f);
    EXPECT_FLOAT_EQ(adjust_seaboat_quality(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(err.str(), "");
}

// 8000 lb on 10000 tons, 16 ft freeboard on an 80 ft beam:
// 0.8 x 0.2 x (10000^0.33 / 80 x 3)^2 x 7.5 = 0.73662.
TEST(AssessmentStability, RecoilRocking) {
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    d.hull.beam_ft = 80.0f;
    d.freeboard_ft = 16.0f;
    d.broadside_lb = 8000.0f;
    // Any count other than zero avoids the halving that is tested further down.
    d.main_turrets = 4;
    std::ostringstream err;
    // Stability 1 and steadiness 50 percent make the divisor 1, so this is the bare rocking figure
    // the later expectations are scaled from.
    EXPECT_FLOAT_EQ(*compute_recoil_rocking(d, 1.0f, 50.0f, err), 0.7366205f);
    // Steadiness 80 percent: / (1 - 30 / 150); stability 2: halved.
    EXPECT_FLOAT_EQ(*compute_recoil_rocking(d, 1.0f, 80.0f, err), 0.7366205f / 0.8f);
    EXPECT_FLOAT_EQ(*compute_recoil_rocking(d, 2.0f, 50.0f, err), 0.7366205f / 2.0f);
    d.main_turrets = 0;
    EXPECT_FLOAT_EQ(*compute_recoil_rocking(d, 1.0f, 50.0f, err), 0.7366205f / 2.0f);
    // Zero stability must yield an empty optional rather than a division by zero.
    EXPECT_FALSE(compute_recoil_rocking(d, 0.0f, 50.0f, err).has_value());
    EXPECT_EQ(err.str(), "");
}

// (10 ft x 200 tons per foot + 8000) / 2 = 5000 before stability, strength and magazines.
TEST(AssessmentStability, ShellfireToSink) {
    // Compared with the neutral first row, the others move a single factor, except two that raise
    // the stability as well. In one of these, sqrt(4) x 0.5 cancels back to 5000; in the other,
    // negative strength gives 0 even though the stability is 2.
    struct Case {
        float magazine, composite, stability, date_factor, shellfire;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 5000.0f}, {1.25f, 1.0f, 1.0f, 1.0f, 3200.0f},  // / 1.5625
        {0.8f, 1.0f, 1.0f, 1.0f, 6250.0f},                                      // / 0.8
        {1.0f, 1.0f, 0.9f, 1.0f, 3280.5f},                                      // x 0.9^4
        {1.0f, 0.5f, 4.0f, 1.0f, 5000.0f},                                      // x sqrt(4) x 0.5
        {1.0f, -0.1f, 2.0f, 1.0f, 0.0f},  // an overloaded hull
        {1.0f, 1.0f, 0.0f, 1.0f, 0.0f},   //
        {1.0f, 1.0f, 1.0f, 0.7f, 3500.0f},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.hull.normal_displacement = 8000.0f;
        d.freeboard_ft = 10.0f;
        d.tons_per_foot = 200.0f;
        d.date_factor = c.date_factor;
        std::ostringstream err;
        EXPECT_FLOAT_EQ(compute_shellfire_to_sink_lb(d, c.magazine, c.composite, c.stability, err),
                        c.shellfire)
            << c.magazine << " " << c.composite << " " << c.stability;
        EXPECT_EQ(err.str(), "");
    }
}

// 10000 lb to sink, a 75 ft beam, 2-inch bulkhead, 300 ft long:
// (1 + 1 + 1 x 10000 / 35000 x 1.5) x 300 / 375 = 1.942857.
TEST(AssessmentStability, TorpedoHitsToSink) {
    // Unlike the shellfire figure, the hits are divided by the magazine ratio only once, so a
    // ratio of 2 halves them. A ratio of 0 returns zero hits before any division.
    struct Case {
        float magazine, stability, submerged_tube_factor, date_factor, hits;
    } cases[] = {
        {1.0f, 1.0f, 0.0f, 1.0f, 1.9428571f},  {2.0f, 1.0f, 0.0f, 1.0f, 0.97142857f},
        {1.0f, 0.9f, 0.0f, 1.0f, 1.2747085f},   // x 0.9^4
        {1.0f, 3.0f, 0.0f, 1.0f, 1.9428571f},   // no gain above 1
        {1.0f, 1.0f, 0.25f, 1.0f, 1.4571428f},  //
        {1.0f, 1.0f, 0.0f, 0.5f, 0.97142857f},  //
        {1.0f, 1.0f, 1.5f, 1.0f, 0.0f},         // tubes filling the hull leave none
        {0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        // With these dimensions and 10000 lb of shellfire, every base raised to a power is exactly
        // 1, so the exponents do not affect the sum. What remains is 2.428571 x 0.8.
        d.hull.length_ft = 300.0f;
        d.hull.beam_ft = 75.0f;
        d.bulkhead_in = 2.0f;
        d.submerged_tube_factor = c.submerged_tube_factor;
        d.date_factor = c.date_factor;
        std::ostringstream err;
        // The shellfire is passed as a fixed number, so the date factor acts only inside this
        // function, and 0.5 exactly halves the hits.
        EXPECT_FLOAT_EQ(compute_torpedo_hits_to_sink(d, 10000.0f, c.magazine, c.stability, err),
                        c.hits)
            << c.magazine << " " << c.stability << " " << c.submerged_tube_factor;
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace warship
