/*
 * Derives machinery, fuel and cruising speed from the year laid down, and lightens the guns and
 * battery armour of ships before 1890. Entry puts at most one machinery question and sets both
 * machinery flags on every path, so a new date leaves nothing over from the old one. The later
 * adjustment reads the stored year and scales the weights in place; they must be unadjusted when
 * it starts, or the reduction compounds.
 */
#include "warship/construction_date.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"

namespace warship {

namespace {

constexpr double lb_per_kg = 2.2;

void ask_turbine(common::Console& con, ShipDesign& d) {
    d.oil_fired = false;
    con.print("\n\n");
    int key = common::choice_prompt(con,
                                    "     If ship has turbine machinery, type 'y' \n"
                                    "     (any other for triple-expansion machinery): ");
    d.turbine = common::is_yes_key(key);
    if (d.turbine) {
        common::echo_answer(con, "y");
        con.print("\n\n          Turbine machinery installed \n\n");
    } else {
        con.print("\n\n          Triple-expansion machinery installed \n\n");
    }
    con.print("\n\n");
}

void ask_oil_firing(common::Console& con, ShipDesign& d) {
    d.turbine = true;
    con.print("\n\n");
    int key = common::choice_prompt(con,
                                    "     If ship uses oil fuel only, type 'y' \n"
                                    "     (any other for coal firing): ");
    d.oil_fired = common::is_yes_key(key);
    if (d.oil_fired) {
        common::echo_answer(con, "y");
        con.print("\n\n          Oil firing \n\n");
    } else {
        con.print("\n\n          Coal firing \n\n");
    }
    con.print("\n\n");
}

}  // namespace

float era_cruise_speed_kn(std::int16_t year) {
    if (year < 1920) {
        return 10.0f;
    }
    if (year < 1935) {
        return 12.0f;
    }
    return 15.0f;
}

float compute_date_factor(std::int16_t year) {
    if (year >= 1890) {
        return 1.0f;
    }
    int years_before = 1890 - year;
    // 1860 gives 1 - 30 / 66.7 = 0.5502. The factor turns negative for 1823 and earlier.
    return common::to_float(1.0 - years_before / 66.7);
}

std::int16_t enter_construction_date(common::Console& con, ShipDesign& d) {
    common::prompt_integer(con, "Enter year laid down: ", d.year_laid_down);
    // Drops what is left of the line, as in "1934 laid down", so that it cannot answer the
    // machinery question.
    common::discard_pending_input(con);
    con.print("\n");
    // The replacement year 1900 falls in the first era below, so no question follows.
    if (d.year_laid_down < 1850) {
        d.year_laid_down = 1900;
        con.print("Date invalid; set to 1900 \n\n");
    }
    std::int16_t year = d.year_laid_down;
    if (year < 1903) {
        d.turbine = false;
        d.oil_fired = false;
    } else if (year < 1910) {
        ask_turbine(con, d);
    } else if (year < 1920) {
        ask_oil_firing(con, d);
    } else {
        d.turbine = true;
        d.oil_fired = true;
    }
    d.cruise_speed_kn = era_cruise_speed_kn(year);
    return year;
}

void apply_date_adjustment(common::Console& con, ShipDesign& d) {
    // Stored before the early return, so later ships get a factor of 1.0 too.
    d.date_factor = compute_date_factor(d.year_laid_down);
    if (d.year_laid_down >= 1890) {
        return;
    }
    con.print("For ships before 1890, guns are smaller and lighter; \n");
    con.print("     broadside and battery armor is reduced \n\n");
    double factor = d.date_factor;
    d.broadside_lb = common::to_float(d.broadside_lb * factor);
    con.printf("     Date-adjusted weight of broadside, %1.0f kg \n\n", d.broadside_lb / lb_per_kg);
    // Armour shrinks by the square root only, 0.742 for 1860, while the broadside takes the full
    // 0.5502. A negative factor is reported to the console's error stream.
    d.battery_armor_weight =
        common::to_float(d.battery_armor_weight * common::checked_sqrt(factor, con.err()));
    // The total is rebuilt from its two parts, so this must follow the battery reduction; hull
    // armour is not reduced.
    d.armor_weight =
        common::to_float(static_cast<double>(d.hull_armor_weight) + d.battery_armor_weight);
    con.printf("     Date-adjusted weight of armor, %2.0f tonnes; \n\n",
               static_cast<double>(d.armor_weight));
}

}  // namespace warship
