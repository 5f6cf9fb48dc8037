/*
 * Turns the raw weight of each gun battery's armour into its mounted weight, according to turrets,
 * open mounts or shields and the year laid down. The weigh and recompute functions read the basis
 * from the design's weight field and overwrite it with the result, so the field needs a fresh
 * basis before each call: a second call would scale a weight already scaled. They also write back
 * capped guns per mount, reduced shield thicknesses and shields-only flags, which keeps the design
 * in step with its weights. The light battery's weight is returned instead, from a design that
 * stays unchanged.
 */
#include "warship/battery_armor_weights.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace warship {

namespace {

constexpr double open_guns_per_mount_cap = 5.0;

float scaled(float weight, double factor) {
    return common::to_float(weight * factor);
}

// Caps the guns per mount and returns the weight with the taper of the capped mount.
float tapered(float weight, float& guns_per_mount, double cap) {
    // The cap is stored through the reference before the taper is taken, so design and weight
    // agree: 6 guns under a cap of 5 are stored as 5 and weigh 1 - 3 / 6 = 0.5 of the basis.
    guns_per_mount = capped_guns_per_mount(guns_per_mount, cap);
    return scaled(weight, mount_taper(guns_per_mount));
}

// Shields only, the basis scaled down to the greatest shield thickness.
float capped_shield_weight(float weight, float& thickness_in, double cap_in) {
    // The old thickness is the divisor, so it is saved before the cap overwrites it. The basis is
    // linear in thickness: 100 tons at 6 in with a cap of 3 in become 100 x 3 / 6 x 0.25 = 12.5
    // tons. Callers come here only with a thickness above the cap, hence not zero.
    double t = thickness_in;
    thickness_in = static_cast<float>(cap_in);
    return common::to_float(weight * cap_in / t * shield_factor);
}

}  // namespace

bool laid_down_between(const ShipDesign& d, int first_year, int last_year) {
    return d.year_laid_down >= first_year && d.year_laid_down <= last_year;
}

float battery_weight_basis(std::int16_t guns, float thickness_in, float caliber_in,
                           std::ostream& err) {
    double t = thickness_in;
    return common::to_float(guns * t * common::checked_pow(caliber_in, 1.2, err));
}

float capped_guns_per_mount(float guns_per_mount, double cap) {
    return guns_per_mount > cap ? static_cast<float>(cap) : guns_per_mount;
}

float mount_taper(float guns_per_mount) {
    double g = guns_per_mount;
    // Two guns per mount are neutral, a single gun costs 7/6 and five guns 0.5. The result reaches
    // 0 at 8 guns and is negative beyond, so callers cap the guns first.
    return common::to_float(1.0 - (g - 2.0) / 6.0);
}

float armor_share_mount_factor(const ShipDesign& d) {
    double total = d.battery_armor_weight;
    // Only the main battery's share carries the mounting factor's excess over 1.
    float factor = common::to_float((d.mount_factor - 1.0) * d.main_armor_weight / total + 1.0);
    // One deduction even when both flags are set: 100 of 500 tons takes off 0.3 x 0.2 = 0.06.
    if (d.mounting.secondary_main_deck || d.mounting.secondary_open_barbettes) {
        factor = common::to_float(factor - 0.3 * d.secondary_armor_weight / total);
    }
    if (d.mounting.qf_main_deck) {
        factor = common::to_float(factor - 0.3 * d.third_armor_weight / total);
    }
    return factor;
}

bool main_battery_needs_gunboat_answer(const ShipDesign& d) {
    // Armour of exactly 3 in still counts as a shield and needs no answer.
    return d.main_turrets == 0 && d.main_armor_in > main_shield_cap_in && d.year_laid_down >= 1880;
}

void weigh_main_battery(ShipDesign& d) {
    MountingFlags& m = d.mounting;
    float& w = d.main_armor_weight;
    if (d.main_turrets != 0) {
        d.main_guns_per_mount =
            capped_guns_per_mount(d.main_guns_per_mount, turret_guns_per_mount_cap);
        double taper = mount_taper(d.main_guns_per_mount);
        w = common::to_float(w * taper * d.mount_factor);
    } else if (main_battery_needs_gunboat_answer(d)) {
        // The flag must be settled before this call. A gunboat keeps its full thickness and takes
        // the open-mount taper; other ships are cut to 3 in and a quarter of the weight.
        if (m.armored_gunboat) {
            w = tapered(w, d.main_guns_per_mount, open_guns_per_mount_cap);
        } else {
            w = capped_shield_weight(w, d.main_armor_in, main_shield_cap_in);
            m.main_shields_only = true;
        }
    } else if (d.year_laid_down < 1880) {
        w = tapered(w, d.main_guns_per_mount, open_guns_per_mount_cap);
    } else {
        // Only armour of 3 in or less from 1880 on gets here, so the thickness needs no cut.
        w = scaled(w, shield_factor);
        m.main_shields_only = true;
    }
}

float light_battery_armor_weight(const ShipDesign& d, std::ostream& err) {
    double basis = battery_weight_basis(d.light_guns, d.light_armor_in, d.light_caliber_in, err);
    return common::to_float(basis * shield_factor);
}

void weigh_turreted_secondaries(ShipDesign& d) {
    d.secondary_armor_weight =
        tapered(d.secondary_armor_weight, d.secondary_guns_per_mount, turret_guns_per_mount_cap);
    if (d.mounting.secondary_open_barbettes) {
        d.secondary_armor_weight = scaled(d.secondary_armor_weight, 0.6);
    }
}

void recompute_secondary_shield_armor(ShipDesign& d) {
    MountingFlags& m = d.mounting;
    float& w = d.secondary_armor_weight;
    if (laid_down_between(d, 1880, 1919)) {
        if (m.secondary_main_deck) {
            d.secondary_guns_per_mount =
                capped_guns_per_mount(d.secondary_guns_per_mount, open_guns_per_mount_cap);
            double taper = mount_taper(d.secondary_guns_per_mount);
            w = common::to_float(w * taper * 0.75);
        } else if (m.secondary_shields_only && d.secondary_armor_in <= secondary_shield_cap_in) {
            w = scaled(w, shield_factor);
        } else {
            w = tapered(w, d.secondary_guns_per_mount, open_guns_per_mount_cap);
        }
    } else if (d.year_laid_down < 1880) {
        w = tapered(w, d.secondary_guns_per_mount, open_guns_per_mount_cap);
    } else {
        // The branches above took the years up to 1919, so this is 1920 onwards. 80 tons at 4 in
        // become 80 x 2 / 4 x 0.25 = 10 tons, and 2 in is stored.
        if (d.secondary_armor_in > secondary_shield_cap_in) {
            w = capped_shield_weight(w, d.secondary_armor_in, secondary_shield_cap_in);
        } else {
            w = scaled(w, shield_factor);
        }
        m.secondary_shields_only = true;
    }
}

void recompute_tertiary_shield_armor(ShipDesign& d) {
    MountingFlags& m = d.mounting;
    float& w = d.third_armor_weight;
    // Tested before the year, so small guns with thin armour count as shielded in every era.
    if (d.third_caliber_in <= 4.5 && d.third_armor_in <= aa_shield_cap_in) {
        w = scaled(w, shield_factor);
        m.third_shields_only = true;
    } else if (laid_down_between(d, 1880, 1913)) {
        w = scaled(w, m.qf_main_deck ? 0.375 : 0.5);
    } else if (d.year_laid_down < 1880) {
        w = scaled(w, 0.5);
    } else {
        // From 1914 on. Guns above 4.5 in may also come here with 1 in or less, which must not be
        // scaled up to the cap.
        if (d.third_armor_in > aa_shield_cap_in) {
            double t = d.third_armor_in;
            w = common::to_float(w * aa_shield_cap_in / t);
            d.third_armor_in = static_cast<float>(aa_shield_cap_in);
        }
        w = scaled(w, shield_factor);
        m.third_shields_only = true;
    }
}

}  // namespace warship
