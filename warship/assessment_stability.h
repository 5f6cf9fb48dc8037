#pragma once

#include <optional>
#include <ostream>

#include "warship/ship_design.h"

namespace warship {

enum class SeaboatRating { unrated, excellent, good, poor, unseaworthy };

enum class SteadinessRating { unrated, steady, unsteady };

// Stability and seaboat quality before the steadiness option.
struct SeakeepingFigures {
    float stability = 0;
    float seaboat_quality = 0;
    // The displacement with the weights towards the ends came to zero.
    bool quality_left_out = false;
};

// Height-weighted sum of the weights, in long tons; the machinery counts more in a cramped hull.
float compute_stability_weight_sum(const ShipDesign& d);

// From the weight sum, the freeboard and the end weight factor of the strength assessment;
// both 0.0 when the weight sum is not positive.
SeakeepingFigures compute_seakeeping(const ShipDesign& d, float stability_weight_sum,
                                     float end_weight_factor, std::ostream& err);

SeaboatRating rate_seaboat(double quality);

// The typed steadiness within 0 to 100 percent.
float clamp_steadiness_pct(float typed_pct);

// Steadiness traded against the margin of stability: 50 percent leaves it unchanged.
float apply_steadiness_option(float stability, float steadiness_pct);

// Feet; 0 or less means the ship capsizes.
float compute_metacentric_height_ft(float beam_ft, float stability, std::ostream& err);

// The typed steadiness as the seaboat quality lets the ship reach it, at most 100 percent.
float compute_effective_steadiness_pct(float typed_pct, float seaboat_quality);

SteadinessRating rate_steadiness(double effective_pct);

// An unsteady ship keeps the sea less well.
float adjust_seaboat_quality(float seaboat_quality, float effective_pct);

// Rocking from firing to beam; none when the ship has no stability to resist it.
std::optional<float> compute_recoil_rocking(const ShipDesign& d, float stability,
                                            float effective_pct, std::ostream& err);

// Pounds of penetrating shell hits needed to sink; needs a magazine ratio other than 0.
float compute_shellfire_to_sink_lb(const ShipDesign& d, float magazine_volume_ratio,
                                   float composite_strength, float stability, std::ostream& err);

// Needs a magazine ratio other than 0.
float compute_torpedo_hits_to_sink(const ShipDesign& d, float shellfire_to_sink_lb,
                                   float magazine_volume_ratio, float stability, std::ostream& err);

}  // namespace warship
