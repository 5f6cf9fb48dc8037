/*
 * Takes one crew through a finished hull: the crew's power follows from its size and bench
 * efficiency, the power model gives the demand at a speed, and a search turns that model round to
 * find top speeds. The GalleyDesign carries all results, and its speed, wave, friction and power
 * fields are working state that each evaluation on the design overwrites. So the order in the
 * dialogue matters: efficiency comes before available power, and the rowers table, which reads the
 * power at the desired speed, comes before the top speeds, whose searches replace that power.
 */
#include "galley/rowing_case.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/positive_prompt.h"
#include "common/saturate.h"
#include "galley/galley_summary.h"

namespace galley {

namespace {

double at(float value) {
    return static_cast<double>(value);
}

// The state refers to the design's own fields, so what the power model writes through it lands in
// the design.
common::PowerState running_state(GalleyDesign& d) {
    return {d.speed_kn, d.wave_power, d.friction_power, d.power_hp};
}

// Power at a speed without touching the design's running fields.
float power_at(const common::HullForm& hull, float speed_kn, std::ostream& err) {
    float speed = speed_kn;
    float wave = 0;
    float friction = 0;
    float power = 0;
    return common::compute_power_at_speed(hull, galley_power_constants.shaft_power_factor,
                                          {speed, wave, friction, power}, err);
}

// The last speed above zero on the downward grid of the search: one step further, the speed is
// negative and the friction term leaves its domain.
float lowest_positive_search_speed() {
    // In exact arithmetic 6.5 / 0.005 is 1300 steps and the walk would end on 0. Rounding each
    // step to single precision shifts the grid, so the last positive speed is found by walking,
    // not by division.
    float speed = common::to_float(galley_power_constants.start_speed_kn);
    for (;;) {
        float next = common::to_float(at(speed) - galley_power_constants.speed_step_kn);
        // The second test ends the loop if a step becomes too small to change the float.
        if (next <= 0.0f || next == speed) {
            return speed;
        }
        speed = next;
    }
}

// Leaves the running fields at a speed the search did not reach by stepping.
float settle_at(GalleyDesign& d, float speed_kn, std::ostream& err) {
    // The speed must be set first, because the power call reads it from the design.
    d.speed_kn = speed_kn;
    compute_galley_power_at_speed(d, err);
    return d.speed_kn;
}

const char* const no_resistance_caution =
    "CAUTION: No resistance at this speed; wave ratio not computed \n";

void print_wave_ratio(common::Console& con, const GalleyDesign& d) {
    std::optional<double> ratio = compute_wave_ratio(d.wave_power, d.friction_power);
    if (ratio) {
        con.print("     wave ratio is: ");
        con.printf("%3.2f \n\n\n", *ratio);
    } else {
        con.print("     ");
        con.print(no_resistance_caution);
        con.print("\n\n");
    }
}

void print_dash_wave_ratio(common::Console& con, const GalleyDesign& d) {
    std::optional<double> ratio = compute_wave_ratio(d.wave_power, d.friction_power);
    if (ratio) {
        con.print("           (wave ratio is: ");
        con.printf("%3.2f) \n", *ratio);
    } else {
        con.print("           ");
        con.print(no_resistance_caution);
    }
}

void take_desired_speed(common::Console& con, GalleyDesign& d) {
    common::prompt_real(con, "     Enter desired speed: ", d.speed_kn);
    // The comparison is made in double precision, where the float nearest 0.1 lies slightly above
    // 0.1, so a typed 0.1 is accepted.
    if (d.speed_kn < 0.1) {
        d.speed_kn = 6.5f;
        con.print("(Error entry, speed set to 6.5 kts) \n");
    }
}

void print_rowers_required(common::Console& con, GalleyDesign& d) {
    con.printf("     Rowers required for %2.1f knots: \n\n", at(d.speed_kn));
    // This is compute_available_power solved for the rowers: 12 hp at an efficiency of 0.8 needs
    // 12 x 6 / 0.8 = 90 at the dash, and a level with a fraction of 0.75 needs 120.
    float dash_crew = common::to_float(at(d.power_hp) * 6.0 / at(d.oar_efficiency));
    for (std::size_t level = 0; level < exertion_level_count; ++level) {
        d.rowers_needed[level] =
            common::to_float(at(dash_crew) / exertion_levels[level].exertion_fraction);
        con.print(exertion_levels[level].rowers_label);
        con.printf("%1.0f rowers \n", at(d.rowers_needed[level]));
    }
    con.print("\n\n");
}

void print_maximum_speeds(common::Console& con, GalleyDesign& d) {
    con.printf("     Maximum speeds for %1.0f rowers: \n\n", at(d.rowers));
    for (std::size_t level = 0; level < exertion_level_count; ++level) {
        // Each target starts from the crew's full dash power, which the search leaves alone, so
        // the levels do not build on one another.
        d.target_power_hp =
            common::to_float(at(d.available_power_hp) * exertion_levels[level].exertion_fraction);
        GalleySpeed found = find_galley_speed_for_power(d, con.err());
        d.top_speed_kn[level] = found.speed_kn;
        if (found.held_at_ceiling) {
            con.print("       CAUTION: Top speed beyond 100 knots; held at 100 knots \n");
        }
        con.printf(exertion_levels[level].speed_format, at(d.top_speed_kn[level]));
        // The wave and friction fields still belong to the speed just found; the next level's
        // search replaces them.
        if (level == 0) {
            print_dash_wave_ratio(con, d);
        }
    }
}

}  // namespace

float compute_oar_efficiency(float rowers_per_bench, std::ostream& err) {
    double per_bench = rowers_per_bench;
    // Three rowers per bench give 2.2795 / 3, or about 0.76. A value of 0 would make this 0 / 0,
    // so callers must pass a positive number.
    return common::to_float(common::checked_pow(per_bench, 0.75, err) / per_bench);
}

float compute_available_power(float rowers, float oar_efficiency) {
    return common::to_float(at(rowers) / 6.0 * at(oar_efficiency));
}

std::optional<double> compute_wave_ratio(float wave_power, float friction_power) {
    double wave = wave_power;
    double total = wave + at(friction_power);
    // Without this test a hull at rest would give 0 / 0.
    if (total == 0.0) {
        return std::nullopt;
    }
    return wave / total;
}

float compute_galley_power_at_speed(GalleyDesign& d, std::ostream& err) {
    return common::compute_power_at_speed(d.hull, galley_power_constants.shaft_power_factor,
                                          running_state(d), err);
}

GalleySpeed find_galley_speed_for_power(GalleyDesign& d, std::ostream& err) {
    const float target = d.target_power_hp;
    // A crew that gives no power, or too little to move the hull one step of the grid, stays
    // still instead of letting the search step below zero speed.
    if (target <= 0.0f) {
        return {settle_at(d, 0.0f, err), false};
    }
    float lowest = lowest_positive_search_speed();
    if (target < power_at(d.hull, lowest, err)) {
        return {settle_at(d, 0.0f, err), false};
    }
    // A hull without resistance needs 0 hp even at the ceiling, so a positive target ends here and
    // never reaches the stepping search.
    if (target > power_at(d.hull, speed_ceiling_kn, err)) {
        return {settle_at(d, speed_ceiling_kn, err), true};
    }
    float speed =
        common::find_speed_for_power(d.hull, galley_power_constants, target, running_state(d), err);
    return {speed, false};
}

void run_rowing_case(common::Console& con, GalleyDesign& d, const UnitSet& units) {
    con.print("\n\n");
    common::prompt_positive_real(con, "     Enter number of rowers: ", d.rowers);
    con.print("\n");
    common::prompt_positive_real(con,
                                 "     Enter average number of rowers per bench \n"
                                 "          (need not be an integer; e.g., \n"
                                 "          a '3 + 2' quinquereme averages 2.5): ",
                                 d.rowers_per_bench);

    d.oar_efficiency = compute_oar_efficiency(d.rowers_per_bench, con.err());
    con.print("\n");
    con.print("Efficiency factor for ");
    con.printf("%2.1f rowers per bench is ", at(d.rowers_per_bench));
    con.printf("%2.0f percent \n\n", 100.0 * at(d.oar_efficiency));
    d.available_power_hp = compute_available_power(d.rowers, d.oar_efficiency);

    take_desired_speed(con, d);
    d.power_hp = compute_galley_power_at_speed(d, con.err());
    con.print("\n");
    // Only the printed figure changes unit; the field stays in horsepower for the rowers table.
    con.printf(units.power_required_format, d.power_hp / units.hp_per_power_unit);
    print_wave_ratio(con, d);

    print_rowers_required(con, d);
    print_maximum_speeds(con, d);

    int key = common::choice_prompt(con,
                                    "     To repeat specifications or "
                                    "save design to a file, type 'y': ");
    if (common::is_yes_key(key)) {
        print_galley_summary(con, d, units);
    } else {
        con.print("\n\n");
    }
}

}  // namespace galley
