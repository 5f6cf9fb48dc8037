#include "warship/battery_armor.h"

#include <string>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/armament.h"
#include "warship/hull_armor.h"

namespace warship {

namespace {

constexpr double cm_per_inch = 2.54;
constexpr double turret_guns_per_mount_cap = 4.0;
constexpr double open_guns_per_mount_cap = 5.0;

bool has_armor(float thickness_in) {
    return thickness_in >= least_armor_in;
}

// A key question: 'y' or 'Y' is echoed "y" and taken as yes; any other key is no.
bool ask_yes(common::Console& con, const char* question) {
    if (common::is_yes_key(common::choice_prompt(con, question))) {
        common::echo_answer(con, "y");
        return true;
    }
    return false;
}

bool in_years(const ShipDesign& d, int first, int last) {
    return d.year_laid_down >= first && d.year_laid_down <= last;
}

float scaled(float weight, double factor) {
    return common::to_float(weight * factor);
}

// Caps the guns per mount and returns the weight with the taper of the capped mount.
float tapered(float weight, float& guns_per_mount, double cap) {
    guns_per_mount = capped_guns_per_mount(guns_per_mount, cap);
    return scaled(weight, mount_taper(guns_per_mount));
}

// Shields only, the basis scaled down to the greatest shield thickness.
float capped_shield_weight(float weight, float& thickness_in, double cap_in) {
    double t = thickness_in;
    thickness_in = static_cast<float>(cap_in);
    return common::to_float(weight * cap_in / t * shield_factor);
}

// A turretless main battery from 1880 with more than a shield's thickness is either an armoured
// gunboat or is cut down to shields.
bool asks_gunboat(const ShipDesign& d) {
    return d.main_turrets == 0 && d.main_armor_in > main_shield_cap_in && d.year_laid_down >= 1880;
}

// The main battery weight from its basis; the gunboat answer is the stored flag.
void weigh_main_battery(ShipDesign& d) {
    MountingFlags& m = d.mounting;
    float& w = d.main_armor_weight;
    if (d.main_turrets != 0) {
        d.main_guns_per_mount =
            capped_guns_per_mount(d.main_guns_per_mount, turret_guns_per_mount_cap);
        double taper = mount_taper(d.main_guns_per_mount);
        w = common::to_float(w * taper * d.mount_factor);
    } else if (asks_gunboat(d)) {
        if (m.armored_gunboat) {
            w = tapered(w, d.main_guns_per_mount, open_guns_per_mount_cap);
        } else {
            w = capped_shield_weight(w, d.main_armor_in, main_shield_cap_in);
            m.main_shields_only = true;
        }
    } else if (d.year_laid_down < 1880) {
        w = tapered(w, d.main_guns_per_mount, open_guns_per_mount_cap);
    } else {
        w = scaled(w, shield_factor);
        m.main_shields_only = true;
    }
}

void weigh_turreted_secondaries(ShipDesign& d) {
    d.secondary_armor_weight =
        tapered(d.secondary_armor_weight, d.secondary_guns_per_mount, turret_guns_per_mount_cap);
    if (d.mounting.secondary_open_barbettes) {
        d.secondary_armor_weight = scaled(d.secondary_armor_weight, 0.6);
    }
}

void clear_battery_weights(ShipDesign& d) {
    d.main_armor_weight = 0.0f;
    d.secondary_armor_weight = 0.0f;
    d.third_armor_weight = 0.0f;
    d.battery_armor_weight = 0.0f;
}

// Sums the four batteries, shifts the mounting factor by their shares and prints the total.
void finish_battery_armor(common::Console& con, ShipDesign& d, const char* lead) {
    d.battery_armor_weight =
        common::to_float(static_cast<double>(d.main_armor_weight) + d.secondary_armor_weight +
                         d.third_armor_weight + d.light_armor_weight);
    bool early_broadside =
        d.year_laid_down < 1880 && d.main_turrets == 0 && d.secondary_turrets == 0;
    // Armour on guns of no weight leaves no shares to shift the factor by.
    if (!early_broadside && d.battery_armor_weight != 0.0f) {
        d.mount_factor = armor_share_mount_factor(d);
    }
    if (d.battery_armor_weight >= 0.5) {
        con.print(lead);
        con.printf(
            "Preliminary battery armor weight \n"
            "     (including barbettes if present) = %1.0f tonnes \n\n\n",
            static_cast<double>(d.battery_armor_weight));
    }
}

void enter_main_battery_armor(common::Console& con, ShipDesign& d) {
    d.main_armor_weight =
        battery_weight_basis(d.main_guns, d.main_armor_in, d.main_caliber_in, con.err());
    bool asked = asks_gunboat(d);
    if (asked) {
        con.print(
            "          Except for armored gunboats \n"
            "               (restricted to end-on fire only) \n"
            "               guns not in turrets ");
        if (d.year_laid_down < 1895) {
            con.print("or barbettes ");
        }
        con.print(
            "are limited \n"
            "               to 7.6-cm gun shields \n\n");
        d.mounting.armored_gunboat =
            ask_yes(con, "          If this ship is an armored gunboat, type 'y': ");
    }
    weigh_main_battery(d);
    if (asked) {
        if (!d.mounting.armored_gunboat) {
            con.print("\n\n     Armor set to 7.6 cm \n\n");
        }
        con.print("\n\n");
    }
    con.printf("Main battery armor = %2.0f tonnes \n\n", static_cast<double>(d.main_armor_weight));
}

void enter_secondary_battery_armor(common::Console& con, ShipDesign& d) {
    if (d.secondary_guns == 0) {
        d.secondary_armor_weight = 0.0f;
        return;
    }
    prompt_thickness(con, "     Secondary battery armor thickness: ", d.secondary_armor_in);
    if (!has_armor(d.secondary_armor_in)) {
        d.secondary_armor_weight = 0.0f;
        if (d.secondary_turrets == 0 && in_years(d, 1880, 1919)) {
            con.print("\n");
            if (ask_yes(con, "          If secondary guns are in main-deck battery, type 'y': ")) {
                d.mounting.secondary_main_deck = true;
            }
            con.print("\n\n");
        }
        return;
    }
    con.print("\n");
    d.secondary_armor_weight = battery_weight_basis(d.secondary_guns, d.secondary_armor_in,
                                                    d.secondary_caliber_in, con.err());
    if (d.secondary_turrets != 0) {
        weigh_turreted_secondaries(d);
    } else {
        enter_secondary_shield_armor(con, d);
    }
    con.printf("Secondary battery armor = %2.0f tonnes \n\n",
               static_cast<double>(d.secondary_armor_weight));
}

void enter_third_battery_armor(common::Console& con, ShipDesign& d) {
    if (d.third_guns == 0) {
        d.third_armor_weight = 0.0f;
        return;
    }
    const std::string name = third_battery_name(d.year_laid_down);
    prompt_thickness(con, "     " + name + " battery armor thickness: ", d.third_armor_in);
    if (!has_armor(d.third_armor_in)) {
        d.third_armor_weight = 0.0f;
        if (in_years(d, 1880, 1913)) {
            con.print("\n");
            if (ask_yes(con, "          If QF guns are in main-deck battery, type 'y': ")) {
                d.mounting.qf_main_deck = true;
            }
            con.print("\n\n");
        }
        return;
    }
    con.print("\n");
    d.third_armor_weight =
        battery_weight_basis(d.third_guns, d.third_armor_in, d.third_caliber_in, con.err());
    enter_tertiary_shield_armor(con, d);
    con.print(name);
    con.printf(" battery armor = %2.0f tonnes \n\n", static_cast<double>(d.third_armor_weight));
}

void enter_light_battery_armor(common::Console& con, ShipDesign& d) {
    if (d.light_guns == 0) {
        d.light_armor_weight = 0.0f;
        return;
    }
    prompt_thickness(con,
                     "     Fourth (light) battery armor thickness \n"
                     "          (limited to 5.1-cm shields only): ",
                     d.light_armor_in);
    if (d.light_armor_in > light_shield_cap_in) {
        d.light_armor_in = light_shield_cap_in;
    }
    if (!has_armor(d.light_armor_in)) {
        d.light_armor_weight = 0.0f;
        return;
    }
    con.print("\n");
    d.light_armor_weight =
        scaled(battery_weight_basis(d.light_guns, d.light_armor_in, d.light_caliber_in, con.err()),
               shield_factor);
    con.printf("Fourth (light) battery armor = %2.0f tonnes \n\n",
               static_cast<double>(d.light_armor_weight));
}

bool is_armored(std::int16_t guns, float thickness_in) {
    return guns != 0 && has_armor(thickness_in);
}

}  // namespace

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
    return common::to_float(1.0 - (g - 2.0) / 6.0);
}

float armor_share_mount_factor(const ShipDesign& d) {
    double total = d.battery_armor_weight;
    float factor = common::to_float((d.mount_factor - 1.0) * d.main_armor_weight / total + 1.0);
    if (d.mounting.secondary_main_deck || d.mounting.secondary_open_barbettes) {
        factor = common::to_float(factor - 0.3 * d.secondary_armor_weight / total);
    }
    if (d.mounting.qf_main_deck) {
        factor = common::to_float(factor - 0.3 * d.third_armor_weight / total);
    }
    return factor;
}

void enter_battery_armor(common::Console& con, ShipDesign& d) {
    MountingFlags& m = d.mounting;
    m.qf_main_deck = false;
    m.secondary_main_deck = false;
    m.armored_gunboat = false;
    m.third_shields_only = false;
    m.secondary_shields_only = false;
    m.main_shields_only = false;
    d.mount_factor = d.mount_factor_base;

    prompt_thickness(con, "     Main battery armor thickness: ", d.main_armor_in);
    if (!has_armor(d.main_armor_in)) {
        clear_battery_weights(d);
        con.print("\n\n");
        return;
    }
    con.print("\n");
    enter_main_battery_armor(con, d);
    enter_secondary_battery_armor(con, d);
    enter_third_battery_armor(con, d);
    enter_light_battery_armor(con, d);
    finish_battery_armor(con, d, "\n");
}

void enter_secondary_shield_armor(common::Console& con, ShipDesign& d) {
    if (in_years(d, 1880, 1919)) {
        bool above = ask_yes(con,
                             "          If secondary guns are above main-deck level \n"
                             "               (therefore greater armor weight, \n"
                             "               unless behind shields only), type 'y': ");
        if (above && d.secondary_armor_in <= secondary_shield_cap_in) {
            if (ask_yes(con,
                        "\n\n          If secondary guns are behind open shields, type 'y': ")) {
                d.mounting.secondary_shields_only = true;
            }
            con.print("\n\n");
        }
        if (!above) {
            d.mounting.secondary_main_deck = true;
        }
        recompute_secondary_shield_armor(d);
        con.print("\n\n");
    } else {
        if (d.year_laid_down >= 1920 && d.secondary_armor_in > secondary_shield_cap_in) {
            con.print(
                "\n     Non-turreted secondaries restricted to \n"
                "          5.1-cm gun shields; armor set to 5.1 cm \n\n");
        }
        recompute_secondary_shield_armor(d);
    }
}

void enter_tertiary_shield_armor(common::Console& con, ShipDesign& d) {
    bool light_shields = d.third_caliber_in <= 4.5 && d.third_armor_in <= aa_shield_cap_in;
    if (!light_shields) {
        if (in_years(d, 1880, 1913)) {
            if (!ask_yes(con,
                         "          If QF guns are above main-deck level \n"
                         "               (therefore greater armor weight), type 'y': ")) {
                d.mounting.qf_main_deck = true;
            }
            con.print("\n\n");
        } else if (d.year_laid_down >= 1914 && d.third_armor_in > aa_shield_cap_in) {
            con.print(
                "\n     AA guns restricted to 2.5-cm gun shields; \n"
                "          armor set to 2.5 cm \n\n");
        }
    }
    recompute_tertiary_shield_armor(d);
}

void recompute_battery_armor(common::Console& con, ShipDesign& d) {
    if (!has_armor(d.main_armor_in)) {
        clear_battery_weights(d);
        return;
    }
    std::ostream& err = con.err();
    d.main_armor_weight =
        battery_weight_basis(d.main_guns, d.main_armor_in, d.main_caliber_in, err);
    weigh_main_battery(d);

    d.secondary_armor_weight = 0.0f;
    if (is_armored(d.secondary_guns, d.secondary_armor_in)) {
        d.secondary_armor_weight = battery_weight_basis(d.secondary_guns, d.secondary_armor_in,
                                                        d.secondary_caliber_in, err);
        if (d.secondary_turrets != 0) {
            weigh_turreted_secondaries(d);
        } else {
            recompute_secondary_shield_armor(d);
        }
    }

    d.third_armor_weight = 0.0f;
    if (is_armored(d.third_guns, d.third_armor_in)) {
        d.third_armor_weight =
            battery_weight_basis(d.third_guns, d.third_armor_in, d.third_caliber_in, err);
        recompute_tertiary_shield_armor(d);
    }

    d.light_armor_weight = 0.0f;
    if (is_armored(d.light_guns, d.light_armor_in)) {
        d.light_armor_weight =
            scaled(battery_weight_basis(d.light_guns, d.light_armor_in, d.light_caliber_in, err),
                   shield_factor);
    }
    finish_battery_armor(con, d, "");
}

void recompute_secondary_shield_armor(ShipDesign& d) {
    MountingFlags& m = d.mounting;
    float& w = d.secondary_armor_weight;
    if (in_years(d, 1880, 1919)) {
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
    if (d.third_caliber_in <= 4.5 && d.third_armor_in <= aa_shield_cap_in) {
        w = scaled(w, shield_factor);
        m.third_shields_only = true;
    } else if (in_years(d, 1880, 1913)) {
        w = scaled(w, m.qf_main_deck ? 0.375 : 0.5);
    } else if (d.year_laid_down < 1880) {
        w = scaled(w, 0.5);
    } else {
        if (d.third_armor_in > aa_shield_cap_in) {
            double t = d.third_armor_in;
            w = common::to_float(w * aa_shield_cap_in / t);
            d.third_armor_in = static_cast<float>(aa_shield_cap_in);
        }
        w = scaled(w, shield_factor);
        m.third_shields_only = true;
    }
}

void print_current_battery_armor(common::Console& con, const ShipDesign& d) {
    const MountingFlags& m = d.mounting;
    if (!has_armor(d.main_armor_in)) {
        con.print("     No current battery armor \n\n");
        return;
    }
    con.printf("\n     Battery armor: \n          Main, %2.1f cm ", d.main_armor_in * cm_per_inch);
    if (m.main_shields_only) {
        con.print("shields ");
    }
    if (has_armor(d.secondary_armor_in)) {
        con.printf("/ secondary, %2.1f cm ", d.secondary_armor_in * cm_per_inch);
        if (m.secondary_shields_only) {
            con.print("shields ");
        }
    }
    con.print("\n          ");
    bool third_listed = has_armor(d.third_armor_in);
    if (third_listed) {
        con.print(third_battery_name(d.year_laid_down));
        con.printf(", %2.1f cm ", d.third_armor_in * cm_per_inch);
        if (m.third_shields_only) {
            con.print("shields ");
        }
    }
    if (has_armor(d.light_armor_in)) {
        if (third_listed) {
            con.print("/ ");
        }
        con.printf("light guns, %2.1f cm shields ", d.light_armor_in * cm_per_inch);
    }
    con.print(" \n\n");
}

void compute_armor_total(common::Console& con, ShipDesign& d) {
    d.armor_weight =
        common::to_float(static_cast<double>(d.hull_armor_weight) + d.battery_armor_weight);
    if (d.armor_weight >= 0.5) {
        con.printf(
            "Total preliminary weight of armor \n"
            "before date adjustments = %1.0f tonnes \n\n\n",
            static_cast<double>(d.armor_weight));
    }
}

}  // namespace warship
