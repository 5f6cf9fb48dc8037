/*
 * Settles top speed and power, then the cruising speed and radius, and last the machinery basis
 * and displacement factor. The user gives either power or speed and the other is calculated.
 * max_speed_kn is also the working speed of the power calculation: the cruising step sets it to
 * the cruising speed, and enter_speed_and_power then puts the top speed back and recalculates the
 * power. The previous_ fields carry answers from one pass to the next.
 */
#include "warship/speed_power.h"

#include <cstdint>

#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/cruising_radius.h"

namespace warship {

namespace {

// Powers are typed and shown in kilowatts but held as horsepower: 10000 kW is 13400 hp.
constexpr double hp_per_kw = 1.34;

// The shared power routines work on these four fields, which the code below reads after each
// calculation. Their order must match the members of PowerState.
common::PowerState running_state(ShipDesign& d) {
    return {d.max_speed_kn, d.wave_power, d.friction_power, d.power_hp};
}

// Older machinery gives less speed for the same power.
double age_factor(std::int16_t year) {
    // Used only for years before 1890, where it exceeds 1: 1880 gives 10 / 100.0 + 1.0 = 1.1.
    // Dividing by a double keeps the fraction.
    return (1890 - year) / 100.0 + 1.0;
}

// The limits must agree with the table printed in take_cruising_speed: 1919 gives 10, 1920 gives
// 12 and 1935 gives 15.
float standard_cruise_speed_kn(std::int16_t year) {
    if (year < 1920) {
        return 10.0f;
    }
    return year < 1935 ? 12.0f : 15.0f;
}

const char* const separator = "          ++++++++++++++++++++++++++++++ \n\n";

// The design power path; returns the top speed.
float take_design_power(common::Console& con, ShipDesign& d) {
    con.print("y \n\n");
    if (d.previous_power_kw != 0.0f) {
        con.printf("Previous test power was %1.0f kw \n\n",
                   static_cast<double>(d.previous_power_kw));
    }
    // An answer that holds no number keeps the power of the last pass.
    float design_kw = d.previous_power_kw;
    common::prompt_real(con, "     Enter design power (kw): ", design_kw);
    if (design_kw < 0.0f) {
        design_kw = 0.0f;
    }
    // Kept as entered, before the shaft limit and the age correction, so the next pass shows the
    // user's own figure.
    d.previous_power_kw = design_kw;
    // Drops the rest of the typed line, which would otherwise answer the next question.
    common::discard_pending_input(con);
    con.print("\n\n");
    d.target_power_hp = common::to_float(design_kw * hp_per_kw);
    if (d.target_power_hp > four_shaft_max_hp) {
        con.print("Required power exceeds 4-shaft maximum \n\n");
        d.target_power_hp = static_cast<float>(four_shaft_max_hp);
    }
    if (d.year_laid_down < 1890) {
        double target = d.target_power_hp;
        // For 1880, 13400 hp becomes 13400 / 1.1, about 12182. report_power multiplies by the same
        // factor, so the kilowatts shown are again close to those entered.
        d.target_power_hp = common::to_float(target / age_factor(d.year_laid_down));
    }
    float top_speed_kn = find_warship_speed_for_power(d, con.err());
    // No power leaves the search a step below zero speed: the ship simply does not move.
    if (top_speed_kn < 0.0f) {
        top_speed_kn = 0.0f;
        // Zero speed here makes report_power call the ship immobile and keeps the caller from
        // asking for a cruising speed.
        d.max_speed_kn = 0.0f;
    }
    return top_speed_kn;
}

// The design speed path; returns the top speed.
float take_design_speed(common::Console& con, ShipDesign& d) {
    con.print("n \n\n");
    // Zero means no power on record, so the next pass will not quote an older one.
    d.previous_power_kw = 0.0f;
    common::prompt_real(con, "     Enter maximum speed: ", d.max_speed_kn);
    common::discard_pending_input(con);
    con.print("\n\n");
    if (d.max_speed_kn < 0.0f) {
        d.max_speed_kn = 0.0f;
    }
    float top_speed_kn = d.max_speed_kn;
    compute_warship_power_at_speed(d, con.err());
    if (d.power_hp > four_shaft_max_hp) {
        con.print("Required power exceeds 4-shaft maximum \n\n");
        d.target_power_hp = static_cast<float>(four_shaft_max_hp);
        // The speed asked for is out of reach, so the top speed becomes what the maximum power can
        // give.
        top_speed_kn = find_warship_speed_for_power(d, con.err());
    }
    return top_speed_kn;
}

void report_power(common::Console& con, const ShipDesign& d) {
    if (d.max_speed_kn <= 0.0f) {
        con.print("Immobile; no power required \n\n\n");
        return;
    }
    double kw = d.power_hp / hp_per_kw;
    if (d.year_laid_down < 1890) {
        con.printf("%1.0f ", kw * age_factor(d.year_laid_down));
        con.print("kw required for ");
    } else {
        con.printf("%1.0f kw required for ", kw);
    }
    con.printf("%3.2f knots; \n", static_cast<double>(d.max_speed_kn));
    con.print("power going to bow wave formation, ");
    double wave = d.wave_power;
    double friction = d.friction_power;
    // Wave 3000 and friction 7000 give 30 percent. The test for zero avoids dividing by nothing.
    double share = wave + friction != 0.0 ? wave / (wave + friction) * 100.0 : 0.0;
    con.printf("%1.0f ", share);
    con.print("percent \n\n\n");
}

// Settles the cruising speed and computes the radius at it.
void take_cruising_speed(common::Console& con, ShipDesign& d, float top_speed_kn) {
    // An earlier cruising speed that the new top speed cannot reach is not offered.
    if (d.previous_cruise_kn > 0.0f && d.previous_cruise_kn <= top_speed_kn) {
        con.printf("Previous cruising speed, %3.2f knots \n\n",
                   static_cast<double>(d.previous_cruise_kn));
    }
    d.cruise_speed_kn = standard_cruise_speed_kn(d.year_laid_down);
    if (top_speed_kn > d.cruise_speed_kn) {
        con.print("     You may set a cruising speed, or use the \n");
        con.print("     standard cruising speed for the era: \n\n");
        con.print("          Before 1920:  10 kts \n");
        con.print("          1920-1935:    12 kts \n");
        con.print("          From 1935 on: 15 kts \n\n");
    } else {
        con.print("     You may set a cruising speed lower than top speed \n\n");
    }
    bool typed = false;
    if (common::is_yes_key(
            common::choice_prompt(con, "     To specify a cruising speed, type 'y': "))) {
        con.print("y\n\n");
        // An answer that holds no number leaves the era's speed.
        float cruise_kn = d.cruise_speed_kn;
        common::prompt_real(con, "     Enter cruising speed: ", cruise_kn);
        con.print("\n");
        // A speed above the top speed is dropped without a message, and the era's speed applies.
        if (cruise_kn <= top_speed_kn) {
            d.cruise_speed_kn = cruise_kn;
            d.max_speed_kn = cruise_kn;
            typed = true;
        }
    } else {
        con.print("n\n\n");
    }
    if (!typed) {
        // The radius is worked out at the lower of the two: an era speed of 15 with a top speed of
        // 12 gives 12.
        d.max_speed_kn = d.cruise_speed_kn <= top_speed_kn ? d.cruise_speed_kn : top_speed_kn;
    }
    // Must come before the radius, so that the design holds the power for the cruising speed and
    // not for the top speed.
    compute_warship_power_at_speed(d, con.err());
    compute_cruising_radius(con, d);
}

}  // namespace

float compute_warship_power_at_speed(ShipDesign& d, std::ostream& err) {
    return common::compute_power_at_speed(d.hull, warship_power_constants.shaft_power_factor,
                                          running_state(d), err);
}

// target_power_hp has to be set before the call.
float find_warship_speed_for_power(ShipDesign& d, std::ostream& err) {
    return common::find_speed_for_power(d.hull, warship_power_constants, d.target_power_hp,
                                        running_state(d), err);
}

// Examples: without turbines, 1900 gives 40 x 0.05 + 1.2 = 3.2 and 1910 gives 7.5. With turbines,
// 1908 gives 9, and 1920 gives 13, or 14.3 with oil. Oil counts only for turbines from 1910 on.
// Very early years can give zero or less, such as turbines in 1899.
float compute_specific_power(const ShipDesign& d) {
    int year = d.year_laid_down;
    double hp_per_ton = 0.0;
    if (!d.turbine) {
        hp_per_ton = year < 1906 ? (year - 1860) * 0.05 + 1.2 : (year - 1906) * 1.0 + 3.5;
        return common::to_float(hp_per_ton);
    }
    if (year < 1910) {
        return common::to_float((year - 1903) * 1.0 + 4.0);
    }
    hp_per_ton = year < 1950 ? (year - 1910) * 0.2 + 11.0 : 19.0;
    if (d.oil_fired) {
        hp_per_ton *= 1.1;
    }
    return common::to_float(hp_per_ton);
}

float compute_machinery_basis(float power_hp, float specific_power) {
    // Catches the zero or negative results that early years produce, so the basis is 0 and not
    // infinite or negative.
    if (specific_power <= 0.0f) {
        return 0.0f;
    }
    double power = power_hp;
    return common::to_float(power / specific_power);
}

// A displacement of 20000 over weights summing to 16000 gives 1.25, and a design without any of
// these weights gets the neutral 1. The machinery basis must be up to date.
float compute_displacement_factor(const ShipDesign& d) {
    double sum =
        static_cast<double>(d.machinery_basis) + d.broadside_lb + d.armor_weight + d.misc_weight;
    if (sum == 0.0) {
        return 1.0f;
    }
    double displacement = d.hull.normal_displacement;
    return common::to_float(displacement / sum);
}

void enter_speed_and_power(common::Console& con, ShipDesign& d) {
    con.print("\n\n\n");
    con.print(separator);
    // A negative value means that there is no earlier speed to show.
    if (d.previous_speed_kn >= 0.0f) {
        con.print("          Previous test speed was ");
        con.printf("%3.2f knots \n\n", static_cast<double>(d.previous_speed_kn));
    }
    int key = common::choice_prompt(
        con, "     To specify engine power to determine top speed, type 'y': ");
    float top_speed_kn =
        common::is_yes_key(key) ? take_design_power(con, d) : take_design_speed(con, d);

    report_power(con, d);
    if (d.max_speed_kn > 0.0f) {
        take_cruising_speed(con, d, top_speed_kn);
    } else {
        // An immobile ship must not keep the cruising figures of an earlier pass.
        d.cruise_speed_kn = 0.0f;
        d.cruising_radius_nm = 0;
    }

    d.previous_cruise_kn = d.cruise_speed_kn;
    // The cruising step has left the cruising speed here. The top speed must be back before the
    // power is recalculated, because the machinery is sized for full power.
    d.max_speed_kn = top_speed_kn;
    compute_warship_power_at_speed(d, con.err());
    d.machinery_basis = compute_machinery_basis(d.power_hp, compute_specific_power(d));
    d.displacement_factor = compute_displacement_factor(d);
    con.print(separator);
    common::pause_for_key(con);
    con.print("\n\n");
}

}  // namespace warship
