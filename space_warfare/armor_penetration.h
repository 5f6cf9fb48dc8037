#pragma once

namespace space_warfare {

// Heating temperature in K as the armour response sees it: a cold impact still warms the contact
// zone, a moderate one is drawn toward 2850 K, a hot one is kept as it is.
float adjust_impact_temperature(double temperature_k);

// Main armour thickness and the radius of the armour plug that takes the force, both in cm.
struct ArmorPenetration {
    float first_thickness_cm;
    float armor_thickness_cm;
    float plug_radius_cm;
};

// The thickness that stops an impactor of radius_cm whose momentum needs 1-cm armour of
// equivalent_armor_radius_cm; a hot impact spreads its force over a wider plug. Stops with a
// caution when the radius or the momentum is zero.
ArmorPenetration armor_penetration_model(float equivalent_armor_radius_cm, float radius_cm,
                                         bool hot_impact);

}  // namespace space_warfare
