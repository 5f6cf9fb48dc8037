/*
 * Weighs the armour of a warship hull: belts, torpedo bulkhead, deck and conning tower.
 * Thicknesses are typed in centimetres, held in inches in the ShipDesign, and weighed as area
 * times thickness times a plate constant; the conning tower goes by displacement instead of area.
 * First entry fills thicknesses and weights, recomputing weighs the stored thicknesses again, and
 * revising either rescales the belts or repeats the entry. The hull form and tons_per_foot must be
 * set beforehand. Stored belt weights already include belt_extent, so a new extent needs either
 * fresh full-extent weights or the old extent divided out.
 */
#include "warship/hull_armor.h"

#include <cmath>
#include <limits>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/armament.h"

namespace warship {

namespace {

constexpr double cm_per_inch = 2.54;

// The limit itself counts as armour; zero, negative and NaN thicknesses do not.
bool has_armor(float thickness_in) {
    return thickness_in >= least_armor_in;
}

double centimetres(float inches) {
    return inches * cm_per_inch;
}

// Leaves out the torpedo bulkhead, which belt_extent does not scale either.
float belt_weights(const ShipDesign& d) {
    return common::to_float(static_cast<double>(d.main_belt_weight) + d.end_belt_weight +
                            d.upper_belt_weight);
}

// Adds in double and rounds to single once, at the end. It must run after any change to a part's
// weight, since hull_armor_weight is stored and not derived on reading.
void sum_hull_armor(ShipDesign& d) {
    d.hull_armor_weight = common::to_float(
        static_cast<double>(d.main_belt_weight) + d.end_belt_weight + d.upper_belt_weight +
        d.bulkhead_weight + d.deck_armor_weight + d.conning_tower_weight);
}

// Totals under half a ton would round to 0 in the "%1.0f" format, so they print nothing.
void print_preliminary_total(common::Console& con, const ShipDesign& d) {
    if (d.hull_armor_weight >= 0.5) {
        con.printf("Preliminary hull armor weight = %1.0f tonnes \n\n\n",
                   static_cast<double>(d.hull_armor_weight));
    }
}

// Needs an up-to-date hull_armor_weight, so it follows sum_hull_armor.
void refresh_armor_weight(ShipDesign& d) {
    d.armor_weight =
        common::to_float(static_cast<double>(d.hull_armor_weight) + d.battery_armor_weight);
}

float scaled(float weight, double factor) {
    return common::to_float(weight * factor);
}

// Multiplies the stored weights in place, so a second call with the same factor compounds. Callers
// pass either the extent on freshly weighed belts or the ratio of new to old extent.
void scale_belt_weights(ShipDesign& d, double factor) {
    d.main_belt_weight = scaled(d.main_belt_weight, factor);
    d.end_belt_weight = scaled(d.end_belt_weight, factor);
    d.upper_belt_weight = scaled(d.upper_belt_weight, factor);
}

// Prints the weight of one part after its thickness was entered, or leaves the part without
// armour.
float enter_part_weight(common::Console& con, float area_sq_ft, float thickness_in,
                        const char* label) {
    // The caller stores this zero, which wipes the weight left by an earlier entry.
    if (!has_armor(thickness_in)) {
        return 0.0f;
    }
    float weight = plate_weight(area_sq_ft, thickness_in);
    con.print(label);
    con.printf("%2.0f tonnes \n\n", static_cast<double>(weight));
    return weight;
}

void ask_belt_extent(common::Console& con, ShipDesign& d) {
    con.print(
        "\n\nRelative extent of belt armor -- (allows for short or shallow belt) \n\n"
        "     Note: applies primarily to ships before 1890, \n"
        "     and to some World War II era ships \n\n"
        "     Extent of belt armor is expressed as \n"
        "          percentage compared to 'typical' extent \n"
        "          (i.e., 100 pct is 'typical' battleship-era \n"
        "          armor coverage -- not armor over \n"
        "          the entire hull) \n\n");
    common::prompt_real(con,
                        "     Enter relative extent of \n"
                        "     belt armor coverage (percent): ",
                        d.belt_extent);
    common::discard_pending_input(con);
    // Turns a percentage into the ratio that the weights are multiplied by: 150 becomes 1.5.
    d.belt_extent = belt_extent_from_answer(d.belt_extent);
}

// Reached only with an armoured main belt. The weights printed for the three belts are at full
// extent, because the extent is asked after them; the stored weights are scaled afterwards.
void enter_belts(common::Console& con, ShipDesign& d) {
    std::ostream& err = con.err();
    // An earlier entry may have set this, and the listing skips the belt and bulkhead lines while
    // it is true.
    d.no_belt = false;
    d.main_belt_weight = plate_weight(belt_area_sq_ft(d.hull, err), d.main_belt_in);
    con.printf("Main belt = %2.0f tonnes \n\n", static_cast<double>(d.main_belt_weight));

    prompt_thickness(con, "     Forward and aft belt thickness: ", d.end_belt_in);
    con.print("\n");
    d.end_belt_weight =
        enter_part_weight(con, end_belt_area_sq_ft(d.hull, err), d.end_belt_in, "Fore/aft belt = ");

    prompt_thickness(con, "     Upper belt thickness: ", d.upper_belt_in);
    con.print("\n");
    d.upper_belt_weight =
        enter_part_weight(con, upper_belt_area_sq_ft(d.hull), d.upper_belt_in, "Upper belt = ");

    ask_belt_extent(con, d);
    // Must come after all three belts are weighed and before the bulkhead, which keeps its full
    // weight.
    scale_belt_weights(d, d.belt_extent);
    con.print("\n");

    // Ships laid down before 1900 get no bulkhead question, and values from an earlier entry are
    // cleared so that they do not reach the total.
    if (d.year_laid_down >= 1900) {
        prompt_thickness(con, "     Torpedo bulkhead thickness: ", d.bulkhead_in);
        con.print("\n");
        d.bulkhead_weight = enter_part_weight(con, bulkhead_area_sq_ft(d.hull), d.bulkhead_in,
                                              "Torpedo bulkhead = ");
    } else {
        d.bulkhead_in = 0.0f;
        d.bulkhead_weight = 0.0f;
    }
}

// The old end and upper belt thicknesses stay: nothing reads them while the hull has no belt.
void clear_belts(ShipDesign& d) {
    d.no_belt = true;
    d.bulkhead_in = 0.0f;
    d.main_belt_weight = 0.0f;
    d.end_belt_weight = 0.0f;
    d.upper_belt_weight = 0.0f;
    d.bulkhead_weight = 0.0f;
    // Back to full coverage, so that an extent from a former belt does not linger in the design.
    d.belt_extent = 1.0f;
}

}  // namespace

// A run of 0.65 length plus 0.7 beam, doubled, times a height of 1.2 x sqrt(beam). For 600 x 90 ft
// that is 906 x 11.38, about 10314 sq ft.
float belt_area_sq_ft(const common::HullForm& hull, std::ostream& err) {
    double l = hull.length_ft;
    double b = hull.beam_ft;
    return common::to_float(2.0 * (0.65 * l + 0.7 * b) * 1.2 * common::checked_sqrt(b, err));
}

// Covers the 0.35 of the length that the main belt's 0.65 leaves over, at the same height.
float end_belt_area_sq_ft(const common::HullForm& hull, std::ostream& err) {
    double l = hull.length_ft;
    double b = hull.beam_ft;
    return common::to_float(2.0 * 0.35 * l * 1.2 * common::checked_sqrt(b, err));
}

// Same run as the main belt, but with a fixed height of 8 ft: 906 x 8 = 7248 sq ft for 600 x 90
// ft.
float upper_belt_area_sq_ft(const common::HullForm& hull) {
    double l = hull.length_ft;
    double b = hull.beam_ft;
    return common::to_float(2.0 * (0.65 * l + 0.7 * b) * 8.0);
}

// Runs along 0.65 of the length at full draught: 2 x 0.65 x 600 x 28 = 21840 sq ft.
float bulkhead_area_sq_ft(const common::HullForm& hull) {
    double l = hull.length_ft;
    double t = hull.draught_ft;
    return common::to_float(2.0 * 0.65 * l * t);
}

// A long ton of sea water fills about 35 cubic feet, so 50 tons per foot of immersion means a
// waterplane of 1750 sq ft. This undoes the division by 35 made when tons_per_foot is computed.
float deck_area_sq_ft(float tons_per_foot) {
    return common::to_float(35.0 * tons_per_foot);
}

float plate_weight(float area_sq_ft, float thickness_in) {
    double area = area_sq_ft;
    return common::to_float(area * thickness_in * armor_tons_per_sq_ft_in);
}

// Grows with the 0.67 power of displacement and linearly with thickness: at 10000 tons each inch
// weighs 10 tons, at 25000 tons about 18.5.
float conning_tower_weight(float displacement, float thickness_in, std::ostream& err) {
    double d = displacement;
    return common::to_float(common::checked_pow(d / 10000.0, 0.67, err) * 10.0 * thickness_in);
}

float belt_extent_from_answer(float answer) {
    if (answer > 2.0) {
        return common::to_float(answer / 100.0);
    }
    return answer;
}

void prompt_thickness(common::Console& con, std::string_view prompt, float& thickness_in) {
    // NaN marks that no number was read; zero would not do, as it is a real answer that removes
    // the armour.
    float cm = std::numeric_limits<float>::quiet_NaN();
    common::prompt_real(con, prompt, cm);
    if (!std::isnan(cm)) {
        thickness_in = inches_from_cm(cm);
    }
    common::discard_pending_input(con);
}

// Asks for each part in a fixed order and stores thicknesses and weights. It updates
// hull_armor_weight but not armor_weight.
void enter_hull_armor(common::Console& con, ShipDesign& d) {
    prompt_thickness(con, "     Main belt thickness: ", d.main_belt_in);
    con.print("\n");
    if (has_armor(d.main_belt_in)) {
        enter_belts(con, d);
    } else {
        clear_belts(d);
    }

    prompt_thickness(con, "     Average armor deck thickness: ", d.deck_in);
    con.print("\n");
    d.deck_armor_weight =
        enter_part_weight(con, deck_area_sq_ft(d.tons_per_foot), d.deck_in, "Armor deck = ");

    prompt_thickness(con, "     Conning tower armor thickness: ", d.conning_tower_in);
    con.print("\n");
    if (has_armor(d.conning_tower_in)) {
        d.conning_tower_weight =
            conning_tower_weight(d.hull.normal_displacement, d.conning_tower_in, con.err());
        con.printf("Conning tower = %2.0f tonnes \n\n",
                   static_cast<double>(d.conning_tower_weight));
    } else {
        d.conning_tower_weight = 0.0f;
    }

    con.print("\n\n");
    sum_hull_armor(d);
    print_preliminary_total(con, d);
}

// A part below the armour limit is skipped, not zeroed, so its stored weight must already be zero.
// A thin main belt skips the other belts and the bulkhead too, whatever their thicknesses.
void recompute_hull_armor(common::Console& con, ShipDesign& d) {
    std::ostream& err = con.err();
    if (has_armor(d.main_belt_in)) {
        d.main_belt_weight = plate_weight(belt_area_sq_ft(d.hull, err), d.main_belt_in);
        if (has_armor(d.end_belt_in)) {
            d.end_belt_weight = plate_weight(end_belt_area_sq_ft(d.hull, err), d.end_belt_in);
        }
        if (has_armor(d.upper_belt_in)) {
            d.upper_belt_weight = plate_weight(upper_belt_area_sq_ft(d.hull), d.upper_belt_in);
        }
        // The belts above were just weighed at full extent, so repeated calls give the same
        // result.
        scale_belt_weights(d, d.belt_extent);
        if (has_armor(d.bulkhead_in)) {
            d.bulkhead_weight = plate_weight(bulkhead_area_sq_ft(d.hull), d.bulkhead_in);
        }
    }
    if (has_armor(d.deck_in)) {
        d.deck_armor_weight = plate_weight(deck_area_sq_ft(d.tons_per_foot), d.deck_in);
    }
    if (has_armor(d.conning_tower_in)) {
        d.conning_tower_weight =
            conning_tower_weight(d.hull.normal_displacement, d.conning_tower_in, err);
    }
    sum_hull_armor(d);
    print_preliminary_total(con, d);
    refresh_armor_weight(d);
}

// Offers the short route only when there are belts to rescale. The route that returns 1 leaves
// armor_weight as it was; the one that returns 0 refreshes it.
int revise_hull_armor(common::Console& con, ShipDesign& d) {
    bool extent_only = false;
    if (belt_weights(d) >= 0.5) {
        int key = common::choice_prompt(con,
                                        "\n\n          To modify only relative extent \n"
                                        "          of belt armor coverage, enter 'y': ");
        extent_only = common::is_yes_key(key);
    }
    if (!extent_only) {
        con.print("\n\n");
        print_current_hull_armor(con, d);
        enter_hull_armor(con, d);
        return 1;
    }
    common::echo_answer(con, "y");
    // The prompt writes straight into d.belt_extent, so the old ratio has to be saved first.
    float old_extent = d.belt_extent;
    con.printf("\n\n     Current relative belt armor coverage, %1.0f \n\n", old_extent * 100.0);
    common::prompt_real(con,
                        "     Enter new relative extent of belt armor (percent): ", d.belt_extent);
    common::discard_pending_input(con);
    d.belt_extent = belt_extent_from_answer(d.belt_extent);
    // Belts of half a ton have a non-zero extent; the test only keeps a stray record from
    // dividing by zero.
    if (old_extent != 0.0f) {
        // The weights still contain the old extent, so the ratio replaces it: going from 150 to 75
        // percent multiplies by 0.75 / 1.5 = 0.5.
        scale_belt_weights(d, static_cast<double>(d.belt_extent) / old_extent);
    }
    sum_hull_armor(d);
    refresh_armor_weight(d);
    con.print("\n");
    return 0;
}

void print_current_hull_armor(common::Console& con, const ShipDesign& d) {
    con.print("     Current hull armor: \n\n");
    if (!d.no_belt) {
        con.printf("     Main belt, %2.1f cm; ", centimetres(d.main_belt_in));
        // Exact comparison works here because equal answers in centimetres convert to the same
        // float.
        if (d.end_belt_in == d.main_belt_in) {
            con.print("full length \n");
        } else if (has_armor(d.end_belt_in)) {
            con.printf("bow and stern, %2.1f cm \n", centimetres(d.end_belt_in));
        } else {
            con.print("ends unarmored \n");
        }
        if (has_armor(d.upper_belt_in)) {
            con.printf("     Upper belt, %2.1f cm \n", centimetres(d.upper_belt_in));
        }
        // An answer of 100 is stored as exactly 1.0, so full coverage prints no extent lines.
        if (d.belt_extent != 1.0f) {
            con.print("          (Relative extent of belt armor, \n");
            con.printf("          %1.0f percent of 'typical' coverage) \n", d.belt_extent * 100.0);
        }
        if (has_armor(d.bulkhead_in)) {
            con.printf("     Torpedo bulkhead, %2.1f cm \n", centimetres(d.bulkhead_in));
        }
    }
    if (has_armor(d.deck_in)) {
        con.printf("     Armor deck, average %2.1f cm \n", centimetres(d.deck_in));
    } else if (d.no_belt) {
        // Speaks of belt and deck only; a conning tower line may still follow.
        con.print("     Hull unarmored \n");
    }
    if (has_armor(d.conning_tower_in)) {
        con.printf("     Conning tower, %2.1f cm \n", centimetres(d.conning_tower_in));
    }
    con.print("\n");
}

}  // namespace warship
