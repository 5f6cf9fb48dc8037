/*
 * Holds the formulas and rating thresholds for stability, seaboat quality, steadiness, recoil and
 * the hits needed to sink. The functions leave the design unchanged and return their results, so
 * the caller decides what to store and passes adjusted figures into the next call. The weight sum
 * feeds the stability, which in turn enters the seaboat quality, the recoil and both sinking
 * estimates. Intermediate values are computed in double and narrowed through common::to_float,
 * while roots and powers go through checked helpers that receive the error stream.
 */
#include "warship/assessment_stability.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace warship {

namespace {

// A ship whose power goes all into the bow wave keeps this share of its quality at most.
constexpr double speed_quality_cap = 0.3025;

double seaboat_speed_factor(const ShipDesign& d, std::ostream& err) {
    double friction = d.friction_power;
    double total = friction + d.wave_power;
    // A ship without speed, or without power to share between friction and wave, keeps only
    // the capped share.
    if (d.max_speed_kn <= 0.0f || total == 0.0) {
        return speed_quality_cap;
    }
    double r = friction / total;
    // The square meets the cap at 0.55, since 0.55 x 0.55 = 0.3025, so there is no jump. Friction
    // 1 against wave 3 gives 0.25 squared, or 0.0625; friction 3 against wave 1 gives the cap.
    return r < 0.55 ? common::checked_pow(r, 2.0, err) : speed_quality_cap;
}

}  // namespace

float compute_stability_weight_sum(const ShipDesign& d) {
    double top = static_cast<double>(d.armament_weight) + d.battery_armor_weight;
    double draught = d.hull.draught_ft;
    // A freeboard of 13 ft on a draught of 26 ft weights the hull by 0.75. With no draught the
    // hull weight drops out instead of dividing by zero.
    double hull_height = draught != 0.0 ? d.freeboard_ft / draught * 1.5 : 0.0;
    // The mount factor sets how high the guns count: 1.0 gives their weight the full multiplier of
    // 4, while 0.7 leaves 4 x 0.4 = 1.6.
    float w =
        common::to_float(5.0 * d.conning_tower_weight + 4.0 * top * (2.0 * d.mount_factor - 1.0) +
                         3.0 * d.misc_weight + 2.0 * d.upper_belt_weight + d.main_belt_weight +
                         d.end_belt_weight + d.deck_armor_weight + d.hull_weight * hull_height);
    // The surcharge grows with the square of the shortfall, from nothing at a ratio of 1.0 to a
    // quarter of the machinery weight at 0.5.
    if (d.accommodation_ratio < 1.0f) {
        double cramped = 1.0 - d.accommodation_ratio;
        w = common::to_float(w + d.machinery_weight * cramped * cramped);
    }
    return w;
}

SeakeepingFigures compute_seakeeping(const ShipDesign& d, float stability_weight_sum,
                                     float end_weight_factor, std::ostream& err) {
    SeakeepingFigures fig{};
    double w = stability_weight_sum;
    double dis = d.hull.normal_displacement;
    double l = d.hull.length_ft;
    double b = d.hull.beam_ft;
    double t = d.hull.draught_ft;
    // These values end up as divisors, or under a root, below. The early return leaves both
    // figures at zero and quality_left_out false.
    if (w <= 0.0 || t == 0.0 || l == 0.0 || b == 0.0) {
        return fig;
    }
    fig.stability = common::to_float(common::checked_sqrt(dis * b / t / w * 0.5, err));
    // With superfiring aft only, the armament and its armor count once, whatever end factor was
    // passed in.
    double end_factor = d.mounting.superfiring_aft_only ? 1.0 : end_weight_factor;
    float fs = d.freeboard_ft;
    // Freeboard above a third of the beam counts more than its height: 20 ft on a 40 ft beam
    // becomes 20 x 20 / 13.33 = 30 ft. At the threshold itself the value is unchanged.
    if (fs > b / 3.0) {
        fs = common::to_float(static_cast<double>(fs) * fs / (b / 3.0));
    }
    double freeboard = fs;
    double ends = dis + d.end_belt_weight * 3.0 + d.hull_weight / 3.0 +
                  (static_cast<double>(d.armament_weight) + d.battery_armor_weight) * end_factor;
    // Both values are divisors below. The stability computed above is kept, and the flag tells the
    // caller that only the quality is absent.
    if (ends == 0.0 || d.estimated_freeboard_ft == 0.0f) {
        fig.quality_left_out = true;
        return fig;
    }
    // The shape terms are neutral when the beam is a fifth of the length and the freeboard a
    // twentieth of it. Weight towards the ends enlarges the divisor and so lowers the quality.
    float q =
        common::to_float(8.0 * common::checked_sqrt(freeboard / d.estimated_freeboard_ft, err) *
                         common::checked_pow(fig.stability * (b / l) * 5.0, 0.2, err) *
                         common::checked_sqrt(freeboard / l * 20.0, err) * dis / ends);
    // A shallow hull loses quality: 10 ft of draught on a 40 ft beam gives 0.25 and a factor of
    // sqrt(0.25 / 0.3), about 0.91.
    if (t / b < 0.3) {
        q = common::to_float(q * common::checked_sqrt(t / b / 0.3, err));
    }
    q = common::to_float(q * seaboat_speed_factor(d, err));
    fig.seaboat_quality = q > 2.0f ? 2.0f : q;
    return fig;
}

SeaboatRating rate_seaboat(double quality) {
    if (quality >= 1.5) {
        return SeaboatRating::excellent;
    }
    if (quality >= 1.2) {
        return SeaboatRating::good;
    }
    if (quality >= 1.0) {
        return SeaboatRating::unrated;
    }
    return quality >= 0.7 ? SeaboatRating::poor : SeaboatRating::unseaworthy;
}

float clamp_steadiness_pct(float typed_pct) {
    if (typed_pct > 100.0f) {
        return 100.0f;
    }
    return typed_pct < 0.0f ? 0.0f : typed_pct;
}

// The factor runs from 4/3 at 0 percent to 2/3 at 100 percent, so the percentage should already be
// clamped.
float apply_steadiness_option(float stability, float steadiness_pct) {
    double s = steadiness_pct;
    return common::to_float(stability * ((50.0 - s) / 150.0 + 1.0));
}

// The stability term is 1 at a stability of 1.0, zero at 0.5 and negative below that, which is
// what signals capsizing.
float compute_metacentric_height_ft(float beam_ft, float stability, std::ostream& err) {
    double s = stability;
    return common::to_float(common::checked_pow(beam_ft, 1.5, err) * ((s - 0.5) / 0.5) / 200.0);
}

float compute_effective_steadiness_pct(float typed_pct, float seaboat_quality) {
    float pct = common::to_float(static_cast<double>(typed_pct) * seaboat_quality);
    return pct > 100.0f ? 100.0f : pct;
}

SteadinessRating rate_steadiness(double effective_pct) {
    if (effective_pct >= 70.0) {
        return SteadinessRating::steady;
    }
    return effective_pct < 30.0 ? SteadinessRating::unsteady : SteadinessRating::unrated;
}

// Below 50 percent the quality falls in proportion, so 25 percent halves it and 0 percent removes
// it entirely.
float adjust_seaboat_quality(float seaboat_quality, float effective_pct) {
    if (effective_pct >= 50.0f) {
        return seaboat_quality;
    }
    double q = seaboat_quality;
    return common::to_float(q * (effective_pct / 50.0));
}

std::optional<float> compute_recoil_rocking(const ShipDesign& d, float stability,
                                            float effective_pct, std::ostream& err) {
    double dis = d.hull.normal_displacement;
    double b = d.hull.beam_ft;
    if (stability <= 0.0f || dis == 0.0 || b == 0.0) {
        return std::nullopt;
    }
    double roll = common::checked_pow(dis, 0.33, err) / b * 3.0;
    float rocking = common::to_float(d.broadside_lb / dis * (d.freeboard_ft / b) *
                                     common::checked_pow(roll, 2.0, err) * 7.5);
    if (d.main_turrets == 0) {
        rocking = common::to_float(rocking / 2.0);
    }
    double s = stability;
    // Higher steadiness shrinks the divisor and increases the rocking. At 100 percent it is still
    // two thirds of the stability, so the effective percentage must stay capped for the divisor to
    // remain positive.
    return common::to_float(rocking / (s * (1.0 + (50.0 - effective_pct) / 150.0)));
}

float compute_shellfire_to_sink_lb(const ShipDesign& d, float magazine_volume_ratio,
                                   float composite_strength, float stability, std::ostream& err) {
    double m = magazine_volume_ratio;
    double k = composite_strength;
    double s = stability;
    float sink = 0.0f;
    // Negative composite strength leaves the result at zero, whatever the other factors are.
    if (k >= 0.0) {
        double immersion = static_cast<double>(d.freeboard_ft) * d.tons_per_foot;
        sink = common::to_float((immersion + d.hull.normal_displacement) / 2.0);
        // Both branches give 1 at a stability of 1.0, but the penalty is far steeper than the
        // gain: 0.9 leaves about 66 percent, while 4.0 only doubles the figure.
        if (s > 1.0) {
            sink = common::to_float(sink * common::checked_sqrt(s, err));
        } else {
            sink = common::to_float(sink * common::checked_pow(s, 4.0, err));
        }
        if (k < 1.0) {
            sink = common::to_float(sink * k);
        }
    }
    // Ratios above 1 are penalised by their square, so 1.25 leaves 64 percent, while 0.8 raises
    // the figure by a quarter. Zero skips the division.
    if (m > 1.0) {
        sink = common::to_float(sink / (m * m));
    } else if (m != 0.0) {
        sink = common::to_float(sink / m);
    }
    return common::to_float(static_cast<double>(sink) * d.date_factor);
}

float compute_torpedo_hits_to_sink(const ShipDesign& d, float shellfire_to_sink_lb,
                                   float magazine_volume_ratio, float stability,
                                   std::ostream& err) {
    double sink = shellfire_to_sink_lb;
    double m = magazine_volume_ratio;
    double l = d.hull.length_ft;
    double b = d.hull.beam_ft;
    if (m == 0.0 || l + b == 0.0) {
        return 0.0f;
    }
    double bulkhead = d.bulkhead_in;
    // The sum combines shellfire, beam and bulkhead terms. Dividing by the magazine ratio and
    // scaling by length over length plus beam then favours long, narrow hulls.
    float hits = common::to_float(
        (common::checked_pow(sink / 10000.0, 0.333, err) + common::checked_pow(b / 75.0, 2.0, err) +
         common::checked_pow(bulkhead / 2.0, 0.333, err) * (sink / 35000.0) * (b / 50.0)) /
        m * (l / (l + b)));
    if (stability < 1.0f) {
        hits = common::to_float(hits * common::checked_pow(stability, 4.0, err));
    }
    // Tubes that would take the whole underwater volume leave no hits to count, not fewer than
    // none.
    double free_volume = 1.0 - d.submerged_tube_factor;
    hits = common::to_float(hits * (free_volume > 0.0 ? free_volume : 0.0));
    return common::to_float(static_cast<double>(hits) * d.date_factor);
}

}  // namespace warship
