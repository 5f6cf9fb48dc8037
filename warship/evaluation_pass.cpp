/*
 * Takes a design through one evaluation, from the date adjustment to the offer of the summary. The
 * compute functions are pure arithmetic on doubles, narrowed by common::to_float on return where
 * the result is a float, while the steps around them store the results in the shared ShipDesign.
 * Later steps read what earlier ones stored: hull weight and standard displacement need the stores
 * that settle_machinery may have replaced.
 */
#include "warship/evaluation_pass.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/assessment.h"
#include "warship/construction_date.h"
#include "warship/cruising_radius.h"
#include "warship/design_summary.h"
#include "warship/speed_power.h"

namespace warship {

// The total is an eighth of the displacement, and fuel is what remains after B/12 + D/50. With D =
// 10000 and B = 10000 that is 1250 - 1033.3 = 216.7.
FuelAndStores compute_fuel_and_stores(float normal_displacement, float broadside_lb) {
    double dis = normal_displacement;
    double b = broadside_lb;
    FuelAndStores result{};
    result.fuel_ammo_stores = common::to_float(dis / 8.0);
    double stores = result.fuel_ammo_stores;
    result.fuel_weight = common::to_float(stores - (b / 12.0 + dis / 50.0));
    // Strictly below zero: a remainder of exactly zero keeps the eighth. With D = 1000 and B =
    // 20000 the remainder is 125 - 1686.7, so the total becomes 1666.7 + 25 = 1691.7.
    if (result.fuel_weight < 0.0) {
        result.fuel_weight = 0.0f;
        result.fuel_ammo_stores = common::to_float(b / 12.0 + dis / 40.0);
    }
    return result;
}

float compute_immobile_stores(float normal_displacement, float broadside_lb) {
    double dis = normal_displacement;
    double b = broadside_lb;
    return common::to_float(b / 12.0 + dis / 50.0);
}

float compute_machinery_weight(float machinery_basis, float displacement_factor,
                               float normal_displacement, std::ostream& err) {
    double basis = machinery_basis;
    double factor = displacement_factor;
    double dis = normal_displacement;
    // Returning here keeps the exponent below positive, as it would reach zero at 5000, and keeps
    // a factor above 1 from adding weight.
    if (dis >= 5000.0 || factor >= 1.0) {
        return common::to_float(basis / 2.0);
    }
    // The formula gives 1 - 600/5000 = 0.88 at 600, so the constant for smaller ships joins it
    // without a jump.
    double exponent = dis >= 600.0 ? 1.0 - dis / 5000.0 : 0.88;
    return common::to_float(basis / 2.0 * common::checked_pow(factor, exponent, err));
}

std::optional<double> compute_specific_output(float power_hp, float machinery_weight,
                                              std::int16_t year_laid_down) {
    // Guards the divisions below; the caller then prints no output line.
    if (machinery_weight == 0.0f) {
        return std::nullopt;
    }
    double kw = power_hp / 1.34;
    double weight = machinery_weight;
    if (year_laid_down < 1890) {
        // Each year before 1890 adds one percent: 1880 gives a factor of 1.1.
        int age = 1890 - year_laid_down;
        return kw * (age / 100.0 + 1.0) / weight;
    }
    return kw / weight;
}

// Needs the other weight groups stored first. Nothing stops the remainder from going negative when
// they outweigh the displacement.
float compute_hull_weight(const ShipDesign& d) {
    double others = static_cast<double>(d.armament_weight) + d.armor_weight + d.machinery_weight +
                    d.fuel_ammo_stores + d.misc_weight;
    return common::to_float(d.hull.normal_displacement - others);
}

// Takes off all fuel and stores, then adds back B/12 + D/50. For an immobile ship the two are
// equal, so the result is the normal displacement.
float compute_standard_displacement(float normal_displacement, float fuel_ammo_stores,
                                    float broadside_lb) {
    double dis = normal_displacement;
    double b = broadside_lb;
    return common::to_float(dis - fuel_ammo_stores + b / 12.0 + dis / 50.0);
}

void compute_weight_groups(ShipDesign& d) {
    d.armament_weight = common::to_float(d.broadside_lb / 8.0);
    FuelAndStores fuel = compute_fuel_and_stores(d.hull.normal_displacement, d.broadside_lb);
    d.fuel_ammo_stores = fuel.fuel_ammo_stores;
    d.fuel_weight = fuel.fuel_weight;
}

// A negative speed (a search that ended just below zero) counts as immobile too.
void settle_machinery(common::Console& con, ShipDesign& d) {
    d.machinery_weight = compute_machinery_weight(d.machinery_basis, d.displacement_factor,
                                                  d.hull.normal_displacement, con.err());
    if (d.max_speed_kn > 0.0f) {
        // A moving ship without machinery weight gets no line but keeps its fuel and radius.
        if (auto k = compute_specific_output(d.power_hp, d.machinery_weight, d.year_laid_down)) {
            con.print("     Machinery develops ");
            con.printf("%2.1f ", *k);
            con.print("kw/tonne \n\n\n");
        }
        return;
    }
    // Overwrites the values from compute_weight_groups, so this must run after it and before the
    // hull weight is taken.
    d.cruising_radius_nm = 0;
    d.machinery_weight = 0.0f;
    d.fuel_weight = 0.0f;
    d.fuel_ammo_stores = compute_immobile_stores(d.hull.normal_displacement, d.broadside_lb);
}

namespace {

void print_standard_displacement(common::Console& con, const ShipDesign& d) {
    con.print("     Standard displacement, ");
    con.printf("%1.0f tonnes \n\n", static_cast<double>(d.standard_displacement));
    con.print("          (by Washington Treaty convention; \n");
    con.print("          full ammunition and stores, \n");
    con.print("          but without fuel or boiler \n");
    con.print("          feed water) \n\n");
}

}  // namespace

void run_evaluation_pass(common::Console& con, ShipDesign& d) {
    // Comes first because the weight groups are worked out from the adjusted broadside.
    apply_date_adjustment(con, d);
    compute_weight_groups(d);
    enter_speed_and_power(con, d);
    d.previous_speed_kn = d.max_speed_kn;
    settle_machinery(con, d);
    d.hull_weight = compute_hull_weight(d);
    // An immobile ship has just had its radius set to zero, so there is none to revise.
    if (d.max_speed_kn > 0.0f) {
        revise_cruising_radius(con, d);
    }
    d.standard_displacement = compute_standard_displacement(d.hull.normal_displacement,
                                                            d.fuel_ammo_stores, d.broadside_lb);
    print_standard_displacement(con, d);
    assess_design(con, d);
    con.print("\n\n");
    int key = common::choice_prompt(
        con, "     To repeat specifications or save design to a file, type 'y': ");
    if (common::is_yes_key(key)) {
        common::echo_answer(con, "y");
        print_design_summary(con, d);
    }
    con.print("\n\n");
    con.print("          ++++++++++++++++++++++++++++++ \n\n\n\n");
}

}  // namespace warship
