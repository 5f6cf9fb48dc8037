/*
 * Turns the weights and dimensions of a ship design into magazine space, freeboard, accommodation
 * and hull strength figures, without changing the design. The magazine ratio enters the end weight
 * factor, which goes into longitudinal strength, while structure weight and gun distribution go
 * into cross strength. The hull age factor scales both strengths, the composite joins them and the
 * verdict is drawn from it, so the caller must pass results on in that order. Sums run in double
 * and are rounded to float at set steps; moving a rounding can change the last digits.
 */
#include "warship/assessment_strength.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace warship {

namespace {

// Freeboard to which the battery armour weights are reckoned.
constexpr double reference_freeboard_ft = 16.0;

// Narrowest beam that leaves room beside a torpedo bulkhead.
constexpr double bulkhead_beam_ft = 20.0;

// Share of the broadside that one battery fires, date-adjusted like the total.
double broadside_share(float battery_broadside_lb, const ShipDesign& d) {
    double total = d.broadside_lb;
    if (total == 0.0) {
        return 0.0;
    }
    double battery = battery_broadside_lb;
    // The battery weight is unadjusted while the total already holds the date factor, so it is
    // multiplied in here: 1000 lb at 0.7 against a total of 700 lb is a share of 1.0.
    return battery * d.date_factor / total;
}

// Turrets spread the weight of their guns; fewer turrets concentrate it.
double turret_spread(std::int16_t turrets, std::ostream& err) {
    // The turret count is the divisor, so callers branch on zero first. Two turrets give 2^0.25 -
    // 1 = 0.189, four give 0 and eight give about -0.159.
    return common::checked_pow(4.0 / turrets, 0.25, err) - 1.0;
}

}  // namespace

bool opens_remarks(const ShipDesign& d) {
    const MountingFlags& m = d.mounting;
    if (m.secondary_main_deck || m.qf_main_deck || m.armored_gunboat || m.aft_turrets_separated) {
        return true;
    }
    if (m.main_guns_grouped && d.year_laid_down >= 1895 && d.main_turrets > 1) {
        return true;
    }
    if (d.belt_extent != 1.0f) {
        return true;
    }
    return d.machinery_weight < d.machinery_basis / 5.0;
}

MagazineSpace compute_magazine_space(const ShipDesign& d) {
    MagazineSpace space{};
    double stores = d.fuel_ammo_stores;
    double dis = d.hull.normal_displacement;
    double volume = dis * 0.94;
    if (volume == 0.0) {
        return space;
    }
    double load =
        (stores - d.fuel_weight) + d.broadside_lb * 0.8 + d.machinery_weight * 3.0 + d.misc_weight;
    float m = common::to_float(load / volume);
    if (d.bulkhead_in >= 0.1) {
        double beam = d.hull.beam_ft;
        if (beam > bulkhead_beam_ft) {
            // The correction grows steeply as the beam nears the limit: a beam of 100 ft
            // multiplies the ratio by 1.25, one of 25 ft by 5.
            m = common::to_float(m * beam / (beam - bulkhead_beam_ft));
        } else {
            space.bulkhead_left_out = true;
        }
    }
    double free_volume = 1.0 - d.submerged_tube_factor;
    // A factor of 1.0 would divide by zero and a larger one would turn the ratio negative, so the
    // ratio then stays uncorrected and the flag reports it.
    if (free_volume > 0.0) {
        m = common::to_float(m / free_volume);
    } else {
        space.tubes_left_out = true;
    }
    space.ratio = m;
    return space;
}

SpaceRating rate_space(double figure) {
    if (figure >= 1.2) {
        return SpaceRating::roomy;
    }
    // Must come before the 0.9 test, which figures below 0.5 would also meet.
    if (figure < 0.5) {
        return SpaceRating::extremely_cramped;
    }
    if (figure < 0.9) {
        return SpaceRating::cramped;
    }
    return SpaceRating::unrated;
}

double belt_reach(const ShipDesign& d) {
    double extent = d.belt_extent;
    return d.end_belt_in != d.main_belt_in ? extent : 1.5 * extent;
}

float estimate_freeboard_ft(float normal_displacement, std::ostream& err) {
    return common::to_float(common::checked_pow(normal_displacement, 0.2, err) * 2.4);
}

std::optional<float> compute_freeboard_armor_shift(double from_ft, double to_ft,
                                                   float battery_armor_weight, float mount_factor) {
    if (mount_factor == 0.0f) {
        return std::nullopt;
    }
    double armor = battery_armor_weight;
    return common::to_float((from_ft - to_ft) / reference_freeboard_ft *
                            (armor / mount_factor / 2.0));
}

bool has_bulwark_freeboard(const ShipDesign& d) {
    return d.main_turrets == 0 && !d.mounting.raised_casemate && d.year_laid_down < 1880;
}

float compute_accommodation_ratio(const ShipDesign& d, std::ostream& err) {
    double f = d.freeboard_ft;
    if (has_bulwark_freeboard(d)) {
        f += 6.0;
    }
    float space = common::to_float(f * d.tons_per_foot / 15.0);
    space = common::to_float(space * (1.0 - d.above_water_tube_factor));
    double complement = common::checked_pow(d.hull.normal_displacement, 0.75, err) * 0.5;
    if (complement == 0.0) {
        return 0.0f;
    }
    return common::to_float(space / complement);
}

float compute_hull_age_factor(std::int16_t year_laid_down) {
    if (year_laid_down < 1900) {
        return common::to_float(1.0 - (1900 - year_laid_down) / 100.0);
    }
    return 1.0f;
}

std::optional<float> compute_structure_weight_psf(const ShipDesign& d) {
    double l = d.hull.length_ft;
    double f = d.freeboard_ft;
    double surface = d.hull.wetted_surface * 100.0 + 2.0 * l * f + 35.0 * d.tons_per_foot;
    if (surface == 0.0) {
        return std::nullopt;
    }
    double hull = d.hull_weight;
    return common::to_float(hull * 2240.0 / surface);
}

float compute_gun_distribution_factor(const ShipDesign& d, std::ostream& err) {
    double main_share = broadside_share(d.main_broadside_lb, d);
    // Without turrets a tenth of the share comes off, and turret_spread is not called with a zero
    // divisor.
    float u = d.main_turrets != 0
                  ? common::to_float(turret_spread(d.main_turrets, err) * main_share)
                  : common::to_float(main_share * -0.1);
    double secondary_share = broadside_share(d.secondary_broadside_lb, d);
    if (d.secondary_turrets != 0) {
        u = common::to_float(u + turret_spread(d.secondary_turrets, err) * secondary_share);
    } else {
        u = common::to_float(u - secondary_share * 0.1);
    }
    u = common::to_float(u - broadside_share(d.third_broadside_lb, d) * 0.1);
    return common::to_float(u + 1.0);
}

std::optional<float> compute_cross_strength(const ShipDesign& d, float structure_weight_psf,
                                            float gun_distribution_factor, float hull_age_factor,
                                            std::ostream& err) {
    double dis = d.hull.normal_displacement;
    double b = d.hull.beam_ft;
    double section =
        common::checked_sqrt(b * (static_cast<double>(d.hull.draught_ft) + d.freeboard_ft), err);
    double top_weight = static_cast<double>(d.broadside_lb) + d.armament_weight +
                        d.battery_armor_weight + d.conning_tower_weight;
    double loaded =
        dis + top_weight * gun_distribution_factor * d.mount_factor + d.power_hp / 100.0;
    // Section and displacement are divisors below, and a zero loaded displacement would make the
    // ratio loaded / dis a zero divisor too.
    if (section == 0.0 || dis == 0.0 || loaded == 0.0) {
        return std::nullopt;
    }
    // With 10 lb per square foot, a section of 10 and a load that doubles the displacement, this
    // is 0.6 x 1 / 2 = 0.3 before the age factor.
    return common::to_float(0.6 * (structure_weight_psf / section) / (loaded / dis) *
                            hull_age_factor);
}

float compute_end_weight_factor(const ShipDesign& d, float magazine_volume_ratio) {
    double mount = d.mount_factor;
    float e = 0.0f;
    // Grouping is tested first and so wins when both flags are set. A mount factor of 1.2 gives
    // 0.96 grouped, 1.2 separated and 1.4 otherwise.
    if (d.mounting.main_guns_grouped) {
        e = common::to_float(0.8 * mount);
    } else if (d.mounting.aft_turrets_separated) {
        e = d.mount_factor;
    } else {
        e = common::to_float(2.0 * mount - 1.0);
    }
    return common::to_float(static_cast<double>(e) * magazine_volume_ratio);
}

std::optional<float> compute_longitudinal_strength(const ShipDesign& d, float end_weight_factor,
                                                   float hull_age_factor, std::ostream& err) {
    double l = d.hull.length_ft;
    double depth = static_cast<double>(d.hull.draught_ft) + d.freeboard_ft;
    if (depth == 0.0) {
        return std::nullopt;
    }
    double ends =
        d.hull.normal_displacement + d.end_belt_weight * 3.0 +
        (static_cast<double>(d.armament_weight) + d.battery_armor_weight) * end_weight_factor * 2.0;
    // Length over depth is squared, so doubling the depth quarters the bending and gives four
    // times the strength for the same weights. A zero length ends in the check below.
    double bending = common::checked_pow(l / depth, 2.0, err) * ends;
    if (bending == 0.0) {
        return std::nullopt;
    }
    double hull = d.hull_weight;
    return common::to_float(850.0 * hull / bending * hull_age_factor);
}

float compute_composite_strength(float cross, float longitudinal, std::ostream& err) {
    double c = cross;
    double l = longitudinal;
    if (c == 0.0 || l == 0.0) {
        return 0.0f;
    }
    // The weaker strength is raised by a small power of the ratio, and the power is larger when
    // the longitudinal one is weaker. Cross 0.29 and longitudinal 0.89 give 0.29 x 3.07^0.1, about
    // 0.32.
    if (c > l) {
        return common::to_float(l * common::checked_pow(c / l, 0.25, err));
    }
    return common::to_float(c * common::checked_pow(l / c, 0.1, err));
}

HullVerdict judge_hull_strength(float composite, float normal_displacement, float broadside_lb,
                                std::ostream& err) {
    double k = composite;
    if (k >= 1.0) {
        return HullVerdict::sound;
    }
    bool gunfire = common::checked_pow(k, 3.0, err) * normal_displacement < broadside_lb;
    // Tested before the 0.5 limit, so a hull that misses both is reported under gunfire. A
    // composite of 1.0 or more has already returned, whatever its broadside.
    if (gunfire) {
        return HullVerdict::fails_under_gunfire;
    }
    return k < 0.5 ? HullVerdict::fails : HullVerdict::strained;
}

}  // namespace warship
