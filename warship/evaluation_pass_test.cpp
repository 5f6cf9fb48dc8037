/*
 * Checks the weight formulas of the evaluation pass against hand-worked numbers, then
 * settle_machinery on a whole design. The formula tests run tables of cases that sit on or next to
 * the points where a rule changes. The settle_machinery tests start from weighed_design, which
 * already has its weight groups, and compare both the stored fields and the console text. The full
 * interactive pass isn't run here.
 */
#include "warship/evaluation_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/scripted_console.h"

namespace warship {
namespace {

// Inputs first, then the expected total of fuel, ammunition and stores, and the fuel within it.
struct FuelCase {
    float displacement;
    float broadside_lb;
    float stores;
    float fuel;
};

TEST(FuelAndStores, EighthOfDisplacementOrNoFuel) {
    const FuelCase cases[] = {
        // 1250 - (10000/12 + 200) left for fuel.
        {10000.0f, 10000.0f, 1250.0f, 216.6667f},
        // Fuel would be negative: none, and stores of B/12 + D/40.
        {1000.0f, 20000.0f, 1691.6667f, 0.0f},
        // Exactly nothing left (1260/12 + 1000/50 = 125): stores keep the eighth.
        {1000.0f, 1260.0f, 125.0f, 0.0f},
    };
    for (const auto& c : cases) {
        FuelAndStores r = compute_fuel_and_stores(c.displacement, c.broadside_lb);
        EXPECT_NEAR(r.fuel_ammo_stores, c.stores, 0.01) << c.displacement;
        EXPECT_NEAR(r.fuel_weight, c.fuel, 0.01) << c.displacement;
    }
}

// The factor matters only below 5000 tons and below 1, so the cases vary it together with the
// displacement.
struct MachineryCase {
    float basis;
    float factor;
    float displacement;
    float weight;
};

// The cases at 600 and 599 expect the same weight, which pins the join between the formula and the
// fixed exponent.
TEST(MachineryWeight, HalfTheBasisScaledForSmallShips) {
    const MachineryCase cases[] = {
        {2000.0f, 0.5f, 5000.0f, 1000.0f},  // 5000 t or more: half the basis
        {2000.0f, 1.0f, 100.0f, 1000.0f},   // factor 1 or more: half the basis
        {2000.0f, 1.5f, 1000.0f, 1000.0f},
        {2000.0f, 0.5f, 2500.0f, 707.1068f},  // exponent 1 - 2500/5000 = 0.5
        {2000.0f, 0.5f, 600.0f, 543.3674f},   // exponent 1 - 600/5000 = 0.88
        {2000.0f, 0.5f, 599.0f, 543.3674f},   // below 600 the exponent is 0.88 too
        {2000.0f, 0.0f, 1000.0f, 0.0f},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_NEAR(compute_machinery_weight(c.basis, c.factor, c.displacement, err), c.weight,
                    0.01)
            << c.factor << " " << c.displacement;
        // A factor of zero gives zero weight and must not be reported as an error, unlike a
        // negative one.
        EXPECT_EQ(err.str(), "");
    }
}

// The exponent here is 1 - 1000/5000 = 0.8, and a negative base has no real power with a
// fractional exponent. The message goes to the stream passed in, and the weight comes back as
// zero.
TEST(MachineryWeight, NegativeFactorIsADomainErrorAndNoMachinery) {
    std::ostringstream err;
    EXPECT_EQ(compute_machinery_weight(2000.0f, -0.5f, 1000.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

TEST(SpecificOutput, OlderMachineryCountsHeavier) {
    // 13400 hp is 10000 kW on 1000 tonnes.
    EXPECT_NEAR(*compute_specific_output(13400.0f, 1000.0f, 1880), 11.0, 1e-6);
    // One year before the limit adds one percent, while 1890 itself adds nothing.
    EXPECT_NEAR(*compute_specific_output(13400.0f, 1000.0f, 1889), 10.1, 1e-6);
    EXPECT_NEAR(*compute_specific_output(13400.0f, 1000.0f, 1890), 10.0, 1e-6);
    EXPECT_NEAR(*compute_specific_output(13400.0f, 1000.0f, 1935), 10.0, 1e-6);
    EXPECT_FALSE(compute_specific_output(13400.0f, 0.0f, 1900).has_value());
}

// Armament comes to 10000/8 = 1250 and stores to 10000/8 = 1250, with 216.7 of that as fuel. The
// groups are computed here because settle_machinery doesn't do it, and a moving ship keeps these
// values.
ShipDesign weighed_design() {
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    d.broadside_lb = 10000.0f;
    d.year_laid_down = 1900;
    d.max_speed_kn = 20.0f;
    d.power_hp = 30000.0f;
    d.machinery_basis = 3000.0f;
    d.displacement_factor = 0.8f;
    d.cruising_radius_nm = 5000;
    d.armor_weight = 2000.0f;
    d.misc_weight = 100.0f;
    compute_weight_groups(d);
    return d;
}

TEST(SettleMachinery, MovingShipShowsItsSpecificOutput) {
    ShipDesign d = weighed_design();
    common::ScriptedConsole sc("");
    settle_machinery(sc.con, d);
    // Half of the 3000 basis; at 10000 tons the factor of 0.8 has no effect.
    EXPECT_FLOAT_EQ(d.machinery_weight, 1500.0f);
    // 30000 / 1.34 / 1500 = 14.93
    EXPECT_EQ(sc.output(), "     Machinery develops 14.9 kw/tonne \n\n\n");
    EXPECT_EQ(d.cruising_radius_nm, 5000);
    EXPECT_NEAR(d.fuel_weight, 216.6667f, 0.01);
    // 10000 - (1250 + 2000 + 1500 + 1250 + 100)
    EXPECT_NEAR(compute_hull_weight(d), 3900.0f, 0.01);
    // 10000 - 1250 + 10000/12 + 200
    EXPECT_NEAR(compute_standard_displacement(10000.0f, d.fuel_ammo_stores, d.broadside_lb),
                9783.333f, 0.01);
}

TEST(SettleMachinery, ImmobileShipHasNoMachineryFuelOrRadius) {
    // The negative speed stands for a search that stopped just under zero and must be treated like
    // a standstill.
    for (float speed : {0.0f, -0.004f}) {
        ShipDesign d = weighed_design();
        d.max_speed_kn = speed;
        common::ScriptedConsole sc("");
        settle_machinery(sc.con, d);
        EXPECT_EQ(sc.output(), "") << speed;
        EXPECT_EQ(d.machinery_weight, 0.0f);
        EXPECT_EQ(d.fuel_weight, 0.0f);
        EXPECT_EQ(d.cruising_radius_nm, 0);
        // 10000/12 + 10000/50
        EXPECT_NEAR(d.fuel_ammo_stores, 1033.333f, 0.01);
        // 10000 - (1250 + 2000 + 0 + 1033.3 + 100): the machinery and fuel given up go to the
        // hull.
        EXPECT_NEAR(compute_hull_weight(d), 5616.667f, 0.01);
        // The stores taken off equal the B/12 + D/50 added back, so the full displacement remains.
        EXPECT_NEAR(compute_standard_displacement(10000.0f, d.fuel_ammo_stores, d.broadside_lb),
                    10000.0f, 0.01);
    }
}

// The speed is still 20 knots, so this isn't the immobile branch: the line is left out, but the
// fuel stays.
TEST(SettleMachinery, NoMachineryWeightGivesNoSpecificOutput) {
    ShipDesign d = weighed_design();
    d.machinery_basis = 0.0f;
    common::ScriptedConsole sc("");
    settle_machinery(sc.con, d);
    EXPECT_EQ(sc.output(), "");
    EXPECT_EQ(d.machinery_weight, 0.0f);
    EXPECT_NEAR(d.fuel_weight, 216.6667f, 0.01);
}

TEST(SettleMachinery, OldShipCountsItsAge) {
    ShipDesign d = weighed_design();
    d.year_laid_down = 1880;
    common::ScriptedConsole sc("");
    settle_machinery(sc.con, d);
    // 30000 / 1.34 x 1.1 / 1500 = 16.42
    EXPECT_EQ(sc.output(), "     Machinery develops 16.4 kw/tonne \n\n\n");
}

// The inputs lie close to the largest float, about 3.4e38. The negative broadside makes the
// armament about -3.75e37, which offsets the stores of 3.75e37, so the hull weight ends near zero
// instead of overflowing.
TEST(WeightGroups, HugeValuesStayFinite) {
    ShipDesign d{};
    d.hull.normal_displacement = 3.0e38f;
    d.broadside_lb = -3.0e38f;
    d.armor_weight = 3.0e38f;
    compute_weight_groups(d);
    d.hull_weight = compute_hull_weight(d);
    for (float v : {d.armament_weight, d.fuel_ammo_stores, d.fuel_weight, d.hull_weight}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
}  // namespace warship
