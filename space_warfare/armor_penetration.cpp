#include "space_warfare/armor_penetration.h"

#include <cmath>

#include "common/saturate.h"
#include "space_warfare/generator_frame.h"

namespace space_warfare {

float adjust_impact_temperature(double temperature_k) {
    if (temperature_k >= 2850.0) {
        return common::to_float(temperature_k);
    }
    if (temperature_k > 150.0) {
        return common::to_float(temperature_k + (2850.0 - temperature_k) / 2.0);
    }
    return common::to_float(10.0 * temperature_k);
}

ArmorPenetration armor_penetration_model(float equivalent_armor_radius_cm, float radius_cm,
                                         bool hot_impact) {
    // A negative radius would only reach the laws below as a negative base of a fractional power.
    stop_if(!(radius_cm > 0.0f), "Zero or negative impactor radius");
    const double r = radius_cm;
    const double radius_ratio = static_cast<double>(equivalent_armor_radius_cm) / r;
    ArmorPenetration p{};
    p.first_thickness_cm = common::to_float(radius_ratio * radius_ratio);
    stop_if(p.first_thickness_cm == 0.0f, "Zero impact momentum");
    const double th0 = p.first_thickness_cm;
    p.armor_thickness_cm = p.first_thickness_cm;
    p.plug_radius_cm = radius_cm;
    // Both bases r / th0 and th / r are positive here, so the powers stay in their domain.
    if (hot_impact) {
        if (th0 >= r) {
            p.armor_thickness_cm = common::to_float(th0 * std::pow(r / th0, 0.6667));
            const double th = p.armor_thickness_cm;
            p.plug_radius_cm = common::to_float(r * std::pow(th / r, 1.0));
        }
    } else {
        p.armor_thickness_cm = common::to_float(th0 * std::pow(r / th0, 0.3333));
        const double th = p.armor_thickness_cm;
        p.plug_radius_cm = common::to_float(r * std::pow(th / r, 0.25));
    }
    return p;
}

}  // namespace space_warfare
