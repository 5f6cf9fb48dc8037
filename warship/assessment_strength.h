#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "warship/ship_design.h"

namespace warship {

// How roomy a space is for its purpose, from a relative figure near 1.0.
enum class SpaceRating { unrated, roomy, cramped, extremely_cramped };

// Hull strength verdict from the composite strength.
enum class HullVerdict { sound, strained, fails, fails_under_gunfire };

// The magazine space figure with the corrections that the design's limits left out.
struct MagazineSpace {
    float ratio = 0;
    // A torpedo bulkhead in a beam of 20 ft or less leaves no room beside it.
    bool bulkhead_left_out = false;
    // Submerged tubes that take the whole underwater volume or more.
    bool tubes_left_out = false;
};

// Conditions on which the report's remarks comment, judged before any figure.
bool opens_remarks(const ShipDesign& d);

MagazineSpace compute_magazine_space(const ShipDesign& d);

// Rating of compartmentation (1 / magazine ratio) and of accommodation; the limits belong to the
// upper band.
SpaceRating rate_space(double figure);

// Fraction of the length that the belt protects.
double belt_reach(const ShipDesign& d);

// Average freeboard in feet expected for a displacement in long tons.
float estimate_freeboard_ft(float normal_displacement, std::ostream& err);

// Battery armour in long tons moved to the hull when the freeboard is lowered from one height to
// another, with 16 ft as the reference; none without a mounting factor.
std::optional<float> compute_freeboard_armor_shift(double from_ft, double to_ft,
                                                   float battery_armor_weight, float mount_factor);

// A broadside or central battery ship whose freeboard is to the upper deck, below its bulwarks.
bool has_bulwark_freeboard(const ShipDesign& d);

// Relative accommodation and working space at the design's freeboard.
float compute_accommodation_ratio(const ShipDesign& d, std::ostream& err);

float compute_hull_age_factor(std::int16_t year_laid_down);

// Pounds of hull per square foot of wetted surface, topsides and deck; none without a surface.
std::optional<float> compute_structure_weight_psf(const ShipDesign& d);

// How the guns' weight is spread over turrets: 1.0 for four turrets, more for fewer.
float compute_gun_distribution_factor(const ShipDesign& d, std::ostream& err);

// None when the loaded displacement comes to zero.
std::optional<float> compute_cross_strength(const ShipDesign& d, float structure_weight_psf,
                                            float gun_distribution_factor, float hull_age_factor,
                                            std::ostream& err);

// Share of the armament and battery armour weight towards the ends, times the magazine ratio.
float compute_end_weight_factor(const ShipDesign& d, float magazine_volume_ratio);

std::optional<float> compute_longitudinal_strength(const ShipDesign& d, float end_weight_factor,
                                                   float hull_age_factor, std::ostream& err);

// The weaker of the two strengths dominates; a zero strength gives zero.
float compute_composite_strength(float cross, float longitudinal, std::ostream& err);

HullVerdict judge_hull_strength(float composite, float normal_displacement, float broadside_lb,
                                std::ostream& err);

}  // namespace warship
