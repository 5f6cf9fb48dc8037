/*
 * Estimates how far a ship can steam on its usable fuel, and lets the user change that radius by
 * trading hull weight for fuel. The estimate takes ammunition and stores off the combined weight,
 * converts the remaining fuel to miles, applies machinery and era factors and rounds last. The
 * review shows the stored radius beside the previous one, then moves fuel, stores, hull weight and
 * displacement factor together. It ends by storing the current radius as the previous one, for the
 * next review to compare with.
 */
#include "warship/cruising_radius.h"

#include "common/dialogue.h"
#include "common/saturate.h"

namespace warship {

namespace {

// Radius of a ship that burns all its usable fuel, counted as such when the radius is changed.
constexpr double very_limited_radius_nm = 35.0;

// Each factor truncates the radius at once, as the radius is held in whole miles.
std::int32_t scale_radius(std::int32_t radius_nm, double factor) {
    return common::to_int32(radius_nm * factor);
}

}  // namespace

std::int32_t round_radius_nm(std::int64_t radius_nm) {
    // Adding half a step before the integer division rounds: 5049 + 50 = 5099 gives 5000. In 64
    // bits the addition cannot wrap for a radius at the 32-bit limit.
    return common::saturate_int32((radius_nm + 50) / 100 * 100);
}

std::int32_t cruising_radius_for(const ShipDesign& d) {
    double speed = d.max_speed_kn;
    double power = d.power_hp;
    if (speed <= 0.0 || power <= 0.0) {
        return 0;
    }
    double stores = d.fuel_ammo_stores;
    double broadside = d.broadside_lb;
    double displacement = d.hull.normal_displacement;
    // With 1250 tons in all, a 6000 lb broadside takes 500 and a displacement of 10000 tons takes
    // 250, leaving 500 x 1.8 = 900 tons.
    float usable_fuel = common::to_float((stores - (broadside / 12.0 + displacement / 40.0)) * 1.8);
    // Ammunition and stores may exceed the combined weight; the radius is then 0, not negative.
    if (usable_fuel < 0.0f) {
        usable_fuel = 0.0f;
    }
    double fuel = usable_fuel;
    std::int32_t radius = common::to_int32(fuel / power * 7000.0 * (speed / 10.0));
    int year = d.year_laid_down;
    if (!d.turbine) {
        // Neutral at 1910, with 1/70 less for each earlier year: 1880 gives 0.571.
        radius = scale_radius(radius, 1.0 - (1910 - year) / 70.0);
    } else {
        // The turbine factors join without a jump: 1.5 at 1920 from both formulas, and 2.0 at
        // 1950, where growth stops. 1935 gives 15 / 60 + 1.5 = 1.75.
        if (year >= 1950) {
            radius = scale_radius(radius, 2.0);
        } else if (year < 1920) {
            radius = scale_radius(radius, (year - 1910) / 20.0 + 1.0);
        } else {
            radius = scale_radius(radius, (year - 1920) / 60.0 + 1.5);
        }
        if (d.oil_fired) {
            radius = scale_radius(radius, 1.4);
        }
    }
    return round_radius_nm(radius);
}

void compute_cruising_radius(common::Console&, ShipDesign& d) {
    d.cruising_radius_nm = cruising_radius_for(d);
}

void revise_cruising_radius(common::Console& con, ShipDesign& d) {
    std::int32_t radius = d.cruising_radius_nm;
    if (radius > 0) {
        con.printf("Cruising radius: %1li ", static_cast<long>(radius));
        con.print("nautical miles at ");
        float speed = d.max_speed_kn > d.cruise_speed_kn ? d.cruise_speed_kn : d.max_speed_kn;
        con.printf("%1.0f knots \n", static_cast<double>(speed));
    } else {
        con.print("     Very limited cruising radius \n");
    }
    // A negative previous radius means there is none to show, while 0 is a real value, shown as
    // "very limited".
    if (d.previous_radius_nm >= 0 && d.previous_radius_nm != radius) {
        con.print("          Previous radius was ");
        if (d.previous_radius_nm > 0) {
            con.printf("%1li nm \n\n", static_cast<long>(d.previous_radius_nm));
        } else {
            con.print("very limited \n\n");
        }
    } else {
        con.print("\n");
    }
    con.print("     Cruising radius affects displacement \n");
    con.print("     factor, hence hull strength and \n");
    con.print("     seakeeping ability, etc. -- \n\n");
    if (common::is_yes_key(
            common::choice_prompt(con, "     To modify cruising radius, type 'y': "))) {
        con.print("y\n\n");
        // An answer that holds no number keeps the radius and the fuel as they are.
        float new_radius =
            radius > 0 ? static_cast<float>(radius) : static_cast<float>(very_limited_radius_nm);
        common::prompt_real(
            con, "     Enter new cruising radius (round to multiple of 100 nm): ", new_radius);
        common::discard_pending_input(con);
        con.print("\n\n");
        // A ship cannot carry less than no fuel.
        if (new_radius < 0.0f) {
            new_radius = 0.0f;
        }
        double typed = new_radius;
        // The fuel follows the typed figure, not the rounded one. A radius of 0 cannot be a
        // divisor, so 35 nm stands in for it: typing 70 doubles the fuel.
        double ratio = radius > 0 ? typed / radius : typed / very_limited_radius_nm;
        d.cruising_radius_nm = round_radius_nm(common::to_int32(typed));
        double fuel = d.fuel_weight;
        // The change is rounded to a float once, and the same amount goes onto fuel and stores and
        // off the hull.
        float change = common::to_float(fuel * ratio - fuel);
        double delta = change;
        d.fuel_weight = common::to_float(fuel + delta);
        d.fuel_ammo_stores = common::to_float(d.fuel_ammo_stores + delta);
        d.hull_weight = common::to_float(d.hull_weight - delta);
        double displacement = d.hull.normal_displacement;
        if (displacement != 0.0) {
            double factor = d.displacement_factor;
            // 800 more tons of fuel at 10000 tons turn 0.9 into 0.9 x 9200 / 10000 = 0.828.
            d.displacement_factor =
                common::to_float(factor * (displacement - delta) / displacement);
        }
        con.printf("     New effective displacement factor: %1.0f percent",
                   static_cast<double>(d.displacement_factor) * 100.0);
    }
    d.previous_radius_nm = d.cruising_radius_nm;
    con.print("\n\n\n");
    con.print("          ++++++++++++++++++++++++++++++ \n\n");
}

}  // namespace warship
