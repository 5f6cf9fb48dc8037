/*
 * Takes the armour thickness of a ship's main, secondary, third and light guns from the console,
 * turns it into weights in the ShipDesign and adds them up. For the first three batteries a basis
 * goes into the weight field, and a weighing step then scales that field in place by the flags in
 * d.mounting. The main battery comes first, since without armour there the other batteries are
 * neither asked about nor weighed. The recompute path repeats the weighing from stored thicknesses
 * and flags, so the questions must leave behind everything the weighing reads. The armour total
 * adds the hull's weight to the battery sum, so it has to run after both are known.
 */
#include "warship/battery_armor.h"

#include <string>

#include "common/dialogue.h"
#include "common/saturate.h"
#include "warship/armament.h"
#include "warship/hull_armor.h"

namespace warship {

namespace {

// Thicknesses are stored in inches; the listing converts them to centimetres with this.
constexpr double cm_per_inch = 2.54;

// Decides between armoured and bare guns for entry, recompute and listing alike, so the three
// agree on which thin plates count as none.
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

void clear_battery_weights(ShipDesign& d) {
    d.main_armor_weight = 0.0f;
    d.secondary_armor_weight = 0.0f;
    d.third_armor_weight = 0.0f;
    d.battery_armor_weight = 0.0f;
}

// Sums the four batteries, shifts the mounting factor by their shares and prints the total.
void finish_battery_armor(common::Console& con, ShipDesign& d, const char* lead) {
    // The cast on the first term makes the whole sum run in double; it is narrowed to float once,
    // at the end.
    d.battery_armor_weight =
        common::to_float(static_cast<double>(d.main_armor_weight) + d.secondary_armor_weight +
                         d.third_armor_weight + d.light_armor_weight);
    // Before 1880, with turrets in neither battery, the mounting factor stays as it was on entry:
    // a turretless ship of 1875 on 0.7 keeps 0.7.
    bool early_broadside =
        d.year_laid_down < 1880 && d.main_turrets == 0 && d.secondary_turrets == 0;
    // Armour on guns of no weight leaves no shares to shift the factor by.
    if (!early_broadside && d.battery_armor_weight != 0.0f) {
        d.mount_factor = armor_share_mount_factor(d);
    }
    // The threshold controls the printing alone; a smaller total is still stored.
    if (d.battery_armor_weight >= 0.5) {
        con.print(lead);
        con.printf(
            "Preliminary battery armor weight \n"
            "     (including barbettes if present) = %1.0f tonnes \n\n\n",
            static_cast<double>(d.battery_armor_weight));
    }
}

// Writes the basis first, settles the gunboat question, then lets weigh_main_battery scale the
// basis by the answer. Weighing again without a new basis would scale an already scaled weight.
void enter_main_battery_armor(common::Console& con, ShipDesign& d) {
    d.main_armor_weight =
        battery_weight_basis(d.main_guns, d.main_armor_in, d.main_caliber_in, con.err());
    bool asked = main_battery_needs_gunboat_answer(d);
    if (asked) {
        con.print(
            "          Except for armored gunboats \n"
            "               (restricted to end-on fire only) \n"
            "               guns not in turrets ");
        // The notice is one sentence printed in pieces; barbettes are named as an exception for
        // ships laid down before 1895.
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
        // This message reports a cut that weigh_main_battery has already made in main_armor_in,
        // which is why the silent recompute reaches the same weight without it.
        if (!d.mounting.armored_gunboat) {
            con.print("\n\n     Armor set to 7.6 cm \n\n");
        }
        con.print("\n\n");
    }
    con.printf("Main battery armor = %2.0f tonnes \n\n", static_cast<double>(d.main_armor_weight));
}

// Three outcomes: no guns, no prompt and no weight; bare guns, no weight but perhaps a question on
// their position; armoured guns, a basis scaled by the turret rules or by the rules for guns
// outside turrets.
void enter_secondary_battery_armor(common::Console& con, ShipDesign& d) {
    if (d.secondary_guns == 0) {
        d.secondary_armor_weight = 0.0f;
        return;
    }
    prompt_thickness(con, "     Secondary battery armor thickness: ", d.secondary_armor_in);
    if (!has_armor(d.secondary_armor_in)) {
        d.secondary_armor_weight = 0.0f;
        // Bare guns weigh nothing here, yet their place on the main deck is still recorded in the
        // flag.
        if (d.secondary_turrets == 0 && laid_down_between(d, 1880, 1919)) {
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

// Follows the secondary battery's pattern but has no turret case. The battery's name depends on
// the year (Third in 1870, QF in 1900, AA in 1914), so the prompt and the result line are built
// from it.
void enter_third_battery_armor(common::Console& con, ShipDesign& d) {
    if (d.third_guns == 0) {
        d.third_armor_weight = 0.0f;
        return;
    }
    const std::string name = third_battery_name(d.year_laid_down);
    prompt_thickness(con, "     " + name + " battery armor thickness: ", d.third_armor_in);
    if (!has_armor(d.third_armor_in)) {
        d.third_armor_weight = 0.0f;
        // The question speaks of QF guns, and its years end in 1913, just before
        // enter_tertiary_shield_armor starts its AA rule in 1914.
        if (laid_down_between(d, 1880, 1913)) {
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
    // The cap is applied before weighing and written back, so an entry of 7.6 cm is stored as 2 in
    // and a later recompute needs no cap of its own here.
    if (d.light_armor_in > light_shield_cap_in) {
        d.light_armor_in = light_shield_cap_in;
    }
    if (!has_armor(d.light_armor_in)) {
        d.light_armor_weight = 0.0f;
        return;
    }
    con.print("\n");
    d.light_armor_weight = light_battery_armor_weight(d, con.err());
    con.printf("Fourth (light) battery armor = %2.0f tonnes \n\n",
               static_cast<double>(d.light_armor_weight));
}

bool is_armored(std::int16_t guns, float thickness_in) {
    return guns != 0 && has_armor(thickness_in);
}

}  // namespace

// Runs the whole dialogue, and can be repeated on the same design because flags, factor and
// weights are set afresh rather than adjusted from the last run.
void enter_battery_armor(common::Console& con, ShipDesign& d) {
    MountingFlags& m = d.mounting;
    // A "no" answer never clears a flag, so a "yes" from an earlier run would persist without
    // these resets. The open-barbette flag of the secondaries is not among them: it is an input to
    // this dialogue.
    m.qf_main_deck = false;
    m.secondary_main_deck = false;
    m.armored_gunboat = false;
    m.third_shields_only = false;
    m.secondary_shields_only = false;
    m.main_shields_only = false;
    // Goes back to the base before any early return, so a ship without main armour ends with the
    // unshifted factor.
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

// Sets the position and shield flags from the answers, then has recompute_secondary_shield_armor
// scale the basis. From 1880 to 1919 the user decides; outside those years nothing is asked.
void enter_secondary_shield_armor(common::Console& con, ShipDesign& d) {
    if (laid_down_between(d, 1880, 1919)) {
        bool above = ask_yes(con,
                             "          If secondary guns are above main-deck level \n"
                             "               (therefore greater armor weight, \n"
                             "               unless behind shields only), type 'y': ");
        // Open shields are offered only for plates within the shield cap and guns above the main
        // deck; 5.0 cm, or 1.97 in, qualifies, while 15.2 cm does not.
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
        // Must follow the questions, because the weight depends on the flags they set.
        recompute_secondary_shield_armor(d);
        con.print("\n\n");
    } else {
        // The thickness has to be compared here, ahead of the recompute call, which cuts it to the
        // cap; afterwards the excess could no longer be seen.
        if (d.year_laid_down >= 1920 && d.secondary_armor_in > secondary_shield_cap_in) {
            con.print(
                "\n     Non-turreted secondaries restricted to \n"
                "          5.1-cm gun shields; armor set to 5.1 cm \n\n");
        }
        recompute_secondary_shield_armor(d);
    }
}

// Guns of up to 4.5 in behind plates within the AA cap go straight to weighing. Larger guns or
// thicker plates bring the deck question from 1880 to 1913 and the notice of the AA limit from
// 1914; before 1880 neither appears.
void enter_tertiary_shield_armor(common::Console& con, ShipDesign& d) {
    bool light_shields = d.third_caliber_in <= 4.5 && d.third_armor_in <= aa_shield_cap_in;
    if (!light_shields) {
        if (laid_down_between(d, 1880, 1913)) {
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

// Here the mounting flags are inputs and are not reset, and the mounting factor is not put back to
// its base first. Thicknesses may still change, since the weighing steps cut them to the shield
// limits.
void recompute_battery_armor(common::Console& con, ShipDesign& d) {
    if (!has_armor(d.main_armor_in)) {
        clear_battery_weights(d);
        return;
    }
    std::ostream& err = con.err();
    d.main_armor_weight =
        battery_weight_basis(d.main_guns, d.main_armor_in, d.main_caliber_in, err);
    weigh_main_battery(d);

    // Zeroed before the test, so a battery that has lost its guns or armour does not keep its old
    // weight in the sum.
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
        d.light_armor_weight = light_battery_armor_weight(d, err);
    }
    // The empty lead drops the blank line that the dialogue puts before the total.
    finish_battery_armor(con, d, "");
}

// Main armour decides whether anything is listed, as it does for the weights; thicknesses left
// over in the other batteries are not shown without it.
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
    // The second line is begun even when neither the third nor the light battery has anything to
    // put on it.
    con.print("\n          ");
    // Remembered so that the slash appears only between two entries, not before light guns
    // standing alone.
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
