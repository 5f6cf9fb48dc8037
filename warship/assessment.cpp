/*
 * Judges a finished design step by step, printing each figure with its verdict and storing it in
 * the ShipDesign for the steps after it. The order matters: the magazine ratio is needed by the
 * belt check and the hull strength, and the freeboard chosen at the prompt changes weights that
 * the strength figures use. Verdicts are also kept as flags, with remarks_present raised beside
 * each one set here. A failure verdict does not stop the run; only a hull without positive
 * dimensions does. The end weight factor is handed on to the seakeeping half.
 */
#include "warship/assessment.h"

#include <optional>

#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/assessment_seakeeping.h"
#include "warship/assessment_strength.h"

namespace warship {

namespace {

// Used both to show feet as metres and to turn a typed answer back into feet, so the two
// directions agree: 5 m becomes 16.4 ft and prints as 5.00 m again.
constexpr double ft_per_m = 3.28;

// Least average freeboard a hull is given, in feet.
constexpr double least_freeboard_ft = 0.1;

const char* const design_failure = "DESIGN FAILURE !!  ";
const char* const separator = "          ++++++++++++++++++++++++++++++ \n\n";

// Clears the verdicts of an earlier pass, since the steps below only ever raise them.
// remarks_present starts from opens_remarks instead of false, because the design may already call
// for remarks. Flags not listed, such as include_cost, keep their value.
void open_flags(ShipDesign& d) {
    DesignFlags& f = d.flags;
    f.remarks_present = opens_remarks(d);
    f.sinks_from_armor = false;
    f.cannot_carry_guns = false;
    f.end_on_fire_only = false;
    f.hull_fails_loads = false;
    f.hull_strained = false;
    f.capsizes = false;
    f.low_stability = false;
    f.unseaworthy = false;
}

void judge_displacement(common::Console& con, ShipDesign& d) {
    double dis = d.hull.normal_displacement;
    // A strict comparison, so a ship exactly at the limit passes: a broadside of 16384 lb needs
    // 4096, and a displacement of 4000 fails. This check and the armour check are independent, and
    // one design can fail both.
    if (dis < d.broadside_lb / 4.0) {
        d.flags.cannot_carry_guns = true;
        d.flags.remarks_present = true;
        con.print(design_failure);
        con.print("Ship lacks displacement ");
        con.print("to carry armament! \n\n");
    }
    if (d.armor_weight > d.hull.normal_displacement) {
        d.flags.sinks_from_armor = true;
        d.flags.remarks_present = true;
        con.print(design_failure);
        con.print("Ship will sink from weight of armor! \n\n");
    }
}

void assess_magazine_space(common::Console& con, ShipDesign& d) {
    MagazineSpace space = compute_magazine_space(d);
    if (space.bulkhead_left_out) {
        con.print("     CAUTION: Beam too narrow for torpedo bulkhead; bulkhead not counted \n\n");
    }
    if (space.tubes_left_out) {
        con.print("     CAUTION: Submerged tubes fill the hull; tube space not counted \n\n");
    }
    // Stored before the early returns below, because the belt check and the end weight factor read
    // it whether or not the space gets a rating.
    d.magazine_volume_ratio = space.ratio;
    double m = space.ratio;
    con.print("     ");
    con.print("Relative volume taken up by magazines \n");
    con.print("          ");
    con.print("and engineering spaces: ");
    con.printf("%1.0f percent \n\n", m * 100.0);
    // Guards the reciprocal below against division by zero.
    if (m == 0.0) {
        con.print(
            "     CAUTION: No magazine or engineering space; compartmentation not rated \n\n");
        return;
    }
    // The ratio says how much of the hull is filled, so a larger value is worse. Its reciprocal
    // puts it on the scale used for accommodation, where larger is roomier: 0.8 filled becomes
    // 1.25.
    SpaceRating rating = rate_space(1.0 / m);
    if (rating == SpaceRating::unrated) {
        return;
    }
    d.flags.remarks_present = true;
    con.print("          ");
    switch (rating) {
        case SpaceRating::roomy:
            con.print("Roomy; good compartmentation \n\n");
            break;
        case SpaceRating::extremely_cramped:
            con.print("Extremely cramped; ");
            con.print("lacks adequate ");
            con.print("compartmentation \n\n");
            break;
        default:
            con.print("Cramped; ");
            con.print("poor compartmentation \n\n");
            break;
    }
}

void assess_belt_coverage(common::Console& con, ShipDesign& d) {
    // A reach equal to the ratio counts as full cover, so 0.60 against 0.60 stays silent and 0.55
    // against 0.60 draws the remark. This relies on assess_magazine_space having set the ratio in
    // the same pass.
    if (d.no_belt || belt_reach(d) >= d.magazine_volume_ratio) {
        return;
    }
    con.print("          ");
    con.print("Main belt does not fully ");
    con.print("protect magazines \n");
    con.print("               ");
    con.print("and engineering spaces \n\n");
    d.flags.remarks_present = true;
}

// Moves battery armour weight to the hull (or back) for a change of freeboard.
void shift_battery_armor(ShipDesign& d, float shift) {
    // The battery armour is part of the total armour, so both fall by the same amount and the hull
    // gains it, leaving armour plus hull unchanged apart from rounding. A shift of 50 takes
    // battery armour from 1500 to 1450; a negative shift moves weight the other way.
    double a = shift;
    d.battery_armor_weight = common::to_float(d.battery_armor_weight - a);
    d.armor_weight = common::to_float(d.armor_weight - a);
    d.hull_weight = common::to_float(d.hull_weight + a);
}

// Adjusts the battery armour in two stages, from 16 ft to the estimate and then from the estimate
// to the freeboard chosen. The second stage works on the weight the first has already changed.
// Each pass expects the unadjusted armour weights on entry; calling this again on its own result
// would move the weight twice.
void choose_freeboard(common::Console& con, ShipDesign& d) {
    float estimate = estimate_freeboard_ft(d.hull.normal_displacement, con.err());
    d.freeboard_ft = estimate;
    d.estimated_freeboard_ft = estimate;
    std::optional<float> first =
        compute_freeboard_armor_shift(16.0, estimate, d.battery_armor_weight, d.mount_factor);
    if (first) {
        shift_battery_armor(d, *first);
    } else {
        con.print(
            "     CAUTION: Zero mounting factor; battery armor not adjusted for freeboard \n\n");
    }
    con.print("Estimated average freeboard: ");
    con.printf("%3.2f m ", estimate / ft_per_m);
    // Must be read before the new choice overwrites it further down. Zero or a negative value
    // means no earlier choice, and a choice equal to the estimate is not worth repeating.
    if (d.chosen_freeboard_ft > 0.0f && d.chosen_freeboard_ft != estimate) {
        con.print("(previous test, ");
        con.printf("%3.2f m) \n\n", d.chosen_freeboard_ft / ft_per_m);
    } else {
        con.print("\n\n");
    }
    if (has_bulwark_freeboard(d)) {
        con.print("     Freeboard is to upper deck, ");
        con.print("not including high bulwarks \n");
        con.print("     of broadside or central ");
        con.print("battery ships \n\n");
    }
    con.print("     Freeboard may be modified; ");
    con.print("higher freeboard improves \n");
    con.print("     longitudinal hull strength ");
    con.print("and seakeeping ability, \n");
    con.print("     but reduces stability ");
    con.print("and cross-sectional hull strength -- \n\n");
    // An answer that holds no number takes the estimate.
    float typed_m = common::to_float(estimate / ft_per_m);
    common::prompt_real(con, "     Enter desired average freeboard: ", typed_m);
    common::discard_pending_input(con);
    float chosen = common::to_float(typed_m * ft_per_m);
    // Catches zero, negative and tiny answers alike: 0.02 m is 0.066 ft and is raised to 0.1 ft,
    // while 0.05 m is 0.164 ft and stands.
    if (chosen < least_freeboard_ft) {
        chosen = common::to_float(least_freeboard_ft);
    }
    std::optional<float> second =
        compute_freeboard_armor_shift(estimate, chosen, d.battery_armor_weight, d.mount_factor);
    d.freeboard_ft = chosen;
    // No second caution is needed when this is empty: the mounting factor has not changed since
    // the first stage, which has already reported it.
    if (second) {
        shift_battery_armor(d, *second);
    }
    d.chosen_freeboard_ft = chosen;
    con.print("\n\n");
}

void assess_accommodation(common::Console& con, ShipDesign& d) {
    // Comes after choose_freeboard because the space depends on the freeboard just chosen. The
    // ratio is rated as it is, without the reciprocal used for the magazines, since more is better
    // here.
    d.accommodation_ratio = compute_accommodation_ratio(d, con.err());
    double a = d.accommodation_ratio;
    con.print("\n");
    con.print("     Accommodation and working space, ");
    con.printf("%1.0f percent \n\n", a * 100.0);
    SpaceRating rating = rate_space(a);
    if (rating == SpaceRating::unrated) {
        return;
    }
    d.flags.remarks_present = true;
    con.print("          ");
    switch (rating) {
        case SpaceRating::roomy:
            con.print("Roomy accommodation \n\n");
            break;
        case SpaceRating::extremely_cramped:
            con.print("Caution: ");
            con.print("Very cramped ship with ");
            con.print("excessively poor ");
            con.print("habitability; \n");
            con.print("          ");
            con.print("lacks suitable ");
            con.print("working space. \n\n");
            break;
        default:
            con.print("Cramped accommodation \n\n");
            break;
    }
}

// A sound hull leaves the flags alone. A strained hull is only a warning, while the remaining
// verdicts count as design failures; failing under gunfire prints the failure text and then a
// further note about the guns.
void print_hull_verdict(common::Console& con, ShipDesign& d, HullVerdict verdict) {
    switch (verdict) {
        case HullVerdict::sound:
            return;
        case HullVerdict::strained:
            d.flags.hull_strained = true;
            d.flags.remarks_present = true;
            con.print("WARNING:  ");
            con.print("Hull structure strained ");
            con.print("by open sea conditions! \n");
            con.print("     (Advisable for light ");
            con.print("fast combatants only) \n\n");
            return;
        default:
            d.flags.hull_fails_loads = true;
            d.flags.remarks_present = true;
            con.print(design_failure);
            con.print("Hull structure insufficient ");
            con.print("to carry required loads! \n\n");
            if (verdict == HullVerdict::fails_under_gunfire) {
                con.print("Accurate gunfire impossible due to ");
                con.print("hull strain when guns are fired \n\n");
            }
            return;
    }
}

// Returns the end weight factor, which the seakeeping half reads too.
float assess_hull_strength(common::Console& con, ShipDesign& d) {
    float age = compute_hull_age_factor(d.year_laid_down);
    // The result has to be in place before the cross-sectional strength, which takes it as an
    // argument. When there is none, zero is stored so that a figure from an earlier pass cannot
    // slip into that calculation.
    if (std::optional<float> psf = compute_structure_weight_psf(d)) {
        d.structure_weight_psf = *psf;
    } else {
        con.print("     CAUTION: Zero hull surface; structure weight not computed \n");
        d.structure_weight_psf = 0.0f;
    }
    float u = compute_gun_distribution_factor(d, con.err());
    if (std::optional<float> cross =
            compute_cross_strength(d, d.structure_weight_psf, u, age, con.err())) {
        d.cross_strength = *cross;
        con.print("     Cross-sectional hull strength factor: ");
        con.printf("%3.2f \n", static_cast<double>(d.cross_strength));
    } else {
        d.cross_strength = 0.0f;
        con.print(
            "     CAUTION: Zero loaded displacement; cross-sectional strength not computed \n");
    }
    float e = compute_end_weight_factor(d, d.magazine_volume_ratio);
    if (std::optional<float> longitudinal = compute_longitudinal_strength(d, e, age, con.err())) {
        d.longitudinal_strength = *longitudinal;
        con.print("     Longitudinal hull strength factor: ");
        con.printf("%3.2f \n", static_cast<double>(d.longitudinal_strength));
    } else {
        d.longitudinal_strength = 0.0f;
        con.print("     CAUTION: Zero loaded displacement; longitudinal strength not computed \n");
    }
    con.print("          ");
    con.printf("(for %3.2f m average freeboard) \n\n", d.freeboard_ft / ft_per_m);
    // Combines both strengths even if one could not be computed; that one then enters as the zero
    // stored above.
    d.composite_strength =
        compute_composite_strength(d.cross_strength, d.longitudinal_strength, con.err());
    con.print("     Composite hull strength factor: ");
    con.printf("%3.2f \n\n", static_cast<double>(d.composite_strength));
    print_hull_verdict(con, d,
                       judge_hull_strength(d.composite_strength, d.hull.normal_displacement,
                                           d.broadside_lb, con.err()));
    return e;
}

// Asking for values above zero also turns away NaN, for which every such comparison is false.
bool has_assessable_hull(const ShipDesign& d) {
    return d.hull.normal_displacement > 0.0f && d.hull.length_ft > 0.0f && d.hull.beam_ft > 0.0f &&
           d.hull.draught_ft > 0.0f;
}

// Only a damaged ship data file brings a hull without dimensions this far.
void clear_assessment(ShipDesign& d) {
    // Resets the computed figures only. The weights and chosen_freeboard_ft are left as they were,
    // and the flags have already been reset by open_flags.
    d.freeboard_ft = 0.0f;
    d.estimated_freeboard_ft = 0.0f;
    d.magazine_volume_ratio = 0.0f;
    d.accommodation_ratio = 0.0f;
    d.structure_weight_psf = 0.0f;
    d.cross_strength = 0.0f;
    d.longitudinal_strength = 0.0f;
    d.composite_strength = 0.0f;
    d.stability = 0.0f;
    d.seaboat_quality = 0.0f;
    d.steadiness_pct = 0.0f;
    d.metacentric_height_ft = 0.0f;
    d.recoil_rocking = 0.0f;
    d.shellfire_to_sink_lb = 0.0f;
    d.torpedo_hits_to_sink = 0.0f;
}

}  // namespace

void assess_design(common::Console& con, ShipDesign& d) {
    // Runs before the hull check, so a design that is turned away does not keep the verdicts of
    // its last assessment.
    open_flags(d);
    if (!has_assessable_hull(d)) {
        con.print("     CAUTION: Zero or negative dimensions; design not assessed \n\n");
        clear_assessment(d);
        return;
    }
    judge_displacement(con, d);
    assess_magazine_space(con, d);
    assess_belt_coverage(con, d);
    choose_freeboard(con, d);
    assess_accommodation(con, d);
    float end_weight_factor = assess_hull_strength(con, d);
    // Takes one answer of its own between the freeboard and the steadiness, so a scripted run
    // needs a line for it.
    common::pause_for_key(con);
    common::discard_pending_input(con);
    con.print("\n\n\n");
    con.print(separator);
    assess_seakeeping(con, d, end_weight_factor);
}

}  // namespace warship
