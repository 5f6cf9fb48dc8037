/*
 * Asks at the console for a ship's guns and torpedo tubes, derives broadside weights, mounting
 * factors and tube factors from the answers, and prints the resulting armament. All results go
 * into one ShipDesign, which holds inches and pounds while the console shows centimetres and
 * kilograms. The four batteries are entered from heaviest role to lightest, then their broadsides
 * are summed, then the torpedoes follow. The main battery has to come first, since it clears the
 * turret counts and mounting flags that the secondary battery then reads and sets. The year laid
 * down steers many questions and labels, so it must be set beforehand, as must the hull's length
 * and beam for the tube factors.
 */
#include "warship/armament.h"

#include <cmath>
#include <limits>

#include "common/dialogue.h"
#include "common/saturate.h"

namespace warship {

namespace {

// Calibres are converted with this on the way in and out, so both directions must use the same
// figure.
constexpr double cm_per_inch = 2.54;
// A rounded factor used for display alone: a broadside of 6912 lb is shown as 3142 kg.
constexpr double lb_per_kg = 2.2;

// A key question: 'y' or 'Y' is echoed "y" and taken as yes.
bool ask_yes(common::Console& con, const char* question) {
    if (common::is_yes_key(common::choice_prompt(con, question))) {
        common::echo_answer(con, "y");
        return true;
    }
    return false;
}

// Reads centimetres into a calibre held in inches; an answer that holds no number leaves the
// calibre as it was.
void prompt_centimetres(common::Console& con, const char* prompt, float& inches) {
    // NaN stands for "no number given". A zero could not do this, because a typed 0 is a real
    // answer and has to reach the calibre.
    float cm = std::numeric_limits<float>::quiet_NaN();
    common::prompt_real(con, prompt, cm);
    if (!std::isnan(cm)) {
        inches = inches_from_cm(cm);
    }
}

// Counts every gun of the battery, whichever side it could fire on. Eight 12-inch guns at 864 lb a
// shell give 6912 lb.
float battery_broadside(std::int16_t guns, float caliber_in) {
    double shell = standard_shell_weight(caliber_in);
    return common::to_float(guns * shell);
}

// "%2i x  %3.1f-cm = " and the broadside in kilograms.
void print_battery_line(common::Console& con, std::int16_t guns, float caliber_in,
                        float broadside_lb, const char* line_end) {
    con.printf("%2i x  %3.1f-cm = ", guns, caliber_in * cm_per_inch);
    con.printf("%1.0f kg ", broadside_lb / lb_per_kg);
    con.print(line_end);
}

// Chooses the wording by year and calibre; the count itself is read the same way each time. An
// answer of 0 sends enter_main_battery down the turretless path, which is why two of the wordings
// explain when to enter it.
void ask_main_turrets(common::Console& con, ShipDesign& d) {
    if (d.year_laid_down < 1895) {
        con.print(
            "     Number of main battery turrets, including open barbettes \n"
            "          (if heavy guns are in casemates \n"
            "           or a broadside battery, etc., enter '0'): ");
    } else if (d.main_caliber_in >= 10.0) {
        con.print("     Number of main battery turrets: ");
    } else {
        con.print(
            "     Number of main battery turrets\n"
            "          (if main battery guns are behind \n"
            "           shields, etc., not in turrets, enter '0'): ");
    }
    common::prompt_integer(con, "", d.main_turrets);
    con.print("\n");
}

// Settles the turret count first, then the superfiring turrets, then whether the guns are grouped,
// because each step depends on the one before. Expects the flags, the superfiring count and the
// mount factor to have been reset by enter_main_battery.
void enter_turreted_main_battery(common::Console& con, ShipDesign& d) {
    MountingFlags& m = d.mounting;
    if (d.year_laid_down < 1895) {
        // Open barbettes fix the mount factor at 0.7 and skip the whole superfiring section below,
        // so nothing there overwrites it.
        if (ask_yes(con, "          If heavy guns are in open barbette mounts, type 'y': ")) {
            m.main_open_barbettes = true;
            d.superfiring_turrets = 0;
            d.mount_factor = 0.7f;
        }
        con.print("\n\n");
    }
    // A turret holds at least one gun: 4 guns in 6 turrets become 4 turrets. This must precede the
    // division below and the limit on superfiring turrets, which both use the corrected count.
    if (d.main_turrets > d.main_guns) {
        d.main_turrets = d.main_guns;
    }
    // With no guns the turret count has just come down to 0: there is nothing to share out.
    d.main_guns_per_mount =
        d.main_turrets != 0 ? common::to_float(static_cast<double>(d.main_guns) / d.main_turrets)
                            : 0.0f;
    if (d.main_turrets > 1 && !m.main_open_barbettes) {
        common::prompt_integer(con,
                               "          Number of superfiring turrets \n"
                               "               (if none, enter '0'): ",
                               d.superfiring_turrets);
        con.print("\n");
        // Asked before the limit below is applied, which does no harm: with two or more turrets
        // the limit is at least 1, so a single superfiring turret stays.
        if (d.superfiring_turrets == 1) {
            if (ask_yes(con,
                        "          Is the superfiring turret aft? \n"
                        "               (if so, type 'y'): ")) {
                m.superfiring_aft_only = true;
            }
            con.print("\n\n");
        }
        // At most half the turrets can fire over others. The integer division rounds down, so five
        // turrets allow two.
        if (d.superfiring_turrets > d.main_turrets / 2) {
            d.superfiring_turrets = static_cast<std::int16_t>(d.main_turrets / 2);
        }
        con.print("\n");
        if (d.superfiring_turrets != 0) {
            // Adds up to 0.15, in proportion to the share of superfiring turrets: 2 of 4 give 1 +
            // 0.3 * 2 / 4 = 1.15.
            d.mount_factor = common::to_float(1.0 + 0.3 * d.superfiring_turrets /
                                                        static_cast<double>(d.main_turrets));
            // The question needs an aft superfiring turret to make sense, so it is put for two or
            // more of them, or for a single one already said to be aft, and not for five or more
            // main turrets.
            if (d.main_turrets < 5 && (d.superfiring_turrets > 1 || m.superfiring_aft_only)) {
                if (ask_yes(con,
                            "          If aft superfiring turret is set well forward, \n"
                            "               as per HMS Tiger / IJN Kongo, type 'y': ")) {
                    m.aft_turrets_separated = true;
                }
                con.print("\n\n");
            }
            // Two turrets with one firing over the other stand together, unless the answer above
            // set them apart. Setting the flag here also spares the user the question below.
            if (d.main_turrets == 2 && !m.aft_turrets_separated) {
                m.main_guns_grouped = true;
            }
        }
    }
    // Two or three turrets may be either way, so the user is asked unless it is already settled. A
    // single turret is grouped by definition, and four or more stay ungrouped.
    if ((d.main_turrets == 2 || d.main_turrets == 3) && !m.main_guns_grouped &&
        !m.aft_turrets_separated) {
        if (ask_yes(con,
                    "          If all heavy guns are grouped together, \n"
                    "               as per HMS Inflexible / Italia, \n"
                    "               or HMS Nelson, type 'y': ")) {
            m.main_guns_grouped = true;
        }
        con.print("\n\n");
    } else if (d.main_turrets == 1) {
        m.main_guns_grouped = true;
    }
}

// Treats the whole battery as one grouped mount, so the guns per mount equal the gun count. From
// 1880 on nothing is asked and the mount factor keeps the 1.0 set by enter_main_battery.
void enter_turretless_main_battery(common::Console& con, ShipDesign& d) {
    d.mounting.main_guns_grouped = true;
    d.main_guns_per_mount = d.main_guns;
    if (d.year_laid_down < 1880) {
        con.print("          Heavy guns mounted on broadside, or in a central battery \n\n");
        if (ask_yes(con,
                    "          If guns are in a raised casemate, \n"
                    "               as per CSS Virginia ('Merrimack'), type 'y': ")) {
            d.mount_factor = 1.0f;
            d.mounting.raised_casemate = true;
        } else {
            // An ordinary broadside or central battery gets the same 0.7 as open barbettes; the
            // raised casemate keeps the full 1.0.
            d.mount_factor = 0.7f;
        }
        con.print("\n");
    }
}

// Reads guns and calibre, shows the broadside, then resets the mounting data and hands over to the
// turreted or turretless questions. The calibre must be known before the turret question, because
// it decides whether that question is put at all.
void enter_main_battery(common::Console& con, ShipDesign& d) {
    common::prompt_integer(con, "     Number of main battery guns: ", d.main_guns);
    prompt_centimetres(con, "     Main battery caliber: ", d.main_caliber_in);
    common::discard_pending_input(con);
    con.print("\n");
    d.main_broadside_lb = battery_broadside(d.main_guns, d.main_caliber_in);
    con.print("Main Battery: ");
    print_battery_line(con, d.main_guns, d.main_caliber_in, d.main_broadside_lb, "\n\n");

    MountingFlags& m = d.mounting;
    // Clears what an earlier entry may have left, as the questions below mostly set flags and
    // seldom unset them. The secondary turret count and barbette flag are cleared here too, so
    // running this after enter_secondary_battery would wipe its answers.
    m.aft_turrets_separated = false;
    m.superfiring_aft_only = false;
    m.main_guns_grouped = false;
    m.main_open_barbettes = false;
    m.raised_casemate = false;
    m.secondary_open_barbettes = false;
    d.secondary_turrets = 0;
    d.superfiring_turrets = 0;
    d.main_turrets = 0;
    d.mount_factor = 1.0f;

    // Smaller guns skip the question, and the zero set above then leads to the turretless path.
    if (asks_for_turrets(d.main_caliber_in, d.year_laid_down)) {
        ask_main_turrets(con, d);
    }
    if (d.main_turrets != 0) {
        enter_turreted_main_battery(con, d);
    } else {
        enter_turretless_main_battery(con, d);
    }
    // Taken last, once barbettes, superfiring turrets or a casemate have had their effect on the
    // factor.
    d.mount_factor_base = d.mount_factor;
    con.print("\n");
}

// Works like the main battery but without superfiring or grouping. It relies on enter_main_battery
// having set the turret count to 0, since that value stands when the calibre is too small for the
// turret question.
void enter_secondary_battery(common::Console& con, ShipDesign& d) {
    common::prompt_integer(con, "     Number of secondary battery guns: ", d.secondary_guns);
    // Without guns the weight and armor must go to zero, or values from an earlier entry would
    // still count in the totals. The calibre stays as it was.
    if (d.secondary_guns == 0) {
        d.secondary_armor_in = 0.0f;
        d.secondary_broadside_lb = 0.0f;
        con.print("\n");
        return;
    }
    prompt_centimetres(con, "     Secondary battery caliber: ", d.secondary_caliber_in);
    common::discard_pending_input(con);
    con.print("\n");
    d.secondary_broadside_lb = battery_broadside(d.secondary_guns, d.secondary_caliber_in);
    con.print("Secondary Battery: ");
    print_battery_line(con, d.secondary_guns, d.secondary_caliber_in, d.secondary_broadside_lb,
                       "\n\n");
    if (asks_for_turrets(d.secondary_caliber_in, d.year_laid_down)) {
        if (d.year_laid_down < 1895) {
            con.print(
                "     Number of secondary battery turrets, including open barbettes \n"
                "          (if guns not in turrets, enter '0'): ");
        } else {
            con.print(
                "     Number of secondary battery turrets \n"
                "          (if guns not in turrets, enter '0'): ");
        }
        common::prompt_integer(con, "", d.secondary_turrets);
        con.print("\n");
        // Keeps at least one gun in each turret, as for the main battery: 6 guns in 8 turrets
        // become 6 turrets.
        if (d.secondary_turrets > d.secondary_guns) {
            d.secondary_turrets = d.secondary_guns;
        }
    }
    if (d.secondary_turrets == 0) {
        // Without turrets the guns count as one mount, as in enter_turretless_main_battery.
        d.secondary_guns_per_mount = d.secondary_guns;
    } else {
        d.secondary_guns_per_mount =
            common::to_float(static_cast<double>(d.secondary_guns) / d.secondary_turrets);
        if (d.year_laid_down < 1895) {
            // The question is turned round so that any answer but yes gives the secondary guns the
            // same kind of mounting as the main ones. With open main barbettes a yes means
            // enclosed turrets, and the flag is set when the answer is not yes.
            if (!d.mounting.main_open_barbettes) {
                if (ask_yes(con, "          If secondary guns are in open barbettes, type 'y': ")) {
                    d.mounting.secondary_open_barbettes = true;
                }
            } else if (!ask_yes(con,
                                "          If secondary guns are in enclosed turrets, "
                                "type 'y': ")) {
                d.mounting.secondary_open_barbettes = true;
            }
            con.print("\n\n");
        }
    }
    con.print("\n");
}

// Follows the secondary battery's pattern without any turret questions. The battery's name depends
// on the year and appears in both prompts and in the result line.
void enter_third_battery(common::Console& con, ShipDesign& d) {
    const char* name = third_battery_name(d.year_laid_down);
    // Before 1880 the name is "Third", which would read badly as "Third guns", so that era has its
    // own wording.
    std::string count_prompt = d.year_laid_down < 1880
                                   ? std::string("     Number of third-battery guns: ")
                                   : std::string("     Number of ") + name + " guns: ";
    common::prompt_integer(con, count_prompt, d.third_guns);
    // Clears armor and weight so that enter_armament adds nothing for a battery that is not there;
    // the light battery does the same.
    if (d.third_guns == 0) {
        d.third_armor_in = 0.0f;
        d.third_broadside_lb = 0.0f;
    } else {
        std::string caliber_prompt = std::string("     ") + name + " battery caliber: ";
        prompt_centimetres(con, caliber_prompt.c_str(), d.third_caliber_in);
        common::discard_pending_input(con);
        con.print("\n");
        d.third_broadside_lb = battery_broadside(d.third_guns, d.third_caliber_in);
        con.print(name);
        con.print(" Battery: ");
        print_battery_line(con, d.third_guns, d.third_caliber_in, d.third_broadside_lb, "\n");
    }
    con.print("\n");
}

// The last of the four gun batteries. Its broadside must be set, even to 0, before enter_armament
// forms the total.
void enter_light_battery(common::Console& con, ShipDesign& d) {
    common::prompt_integer(con, "     Number of fourth-battery (light) guns: ", d.light_guns);
    if (d.light_guns == 0) {
        d.light_armor_in = 0.0f;
        d.light_broadside_lb = 0.0f;
    } else {
        prompt_centimetres(con, "     Light battery caliber: ", d.light_caliber_in);
        common::discard_pending_input(con);
        con.print("\n");
        d.light_broadside_lb = battery_broadside(d.light_guns, d.light_caliber_in);
        con.print("Fourth (Light) Battery: ");
        print_battery_line(con, d.light_guns, d.light_caliber_in, d.light_broadside_lb, "\n");
    }
    con.print("\n");
}

// "turret", "turrets", "barbette" or "barbettes" for a mounting that does not share its guns
// evenly.
const char* mount_word(bool open_barbettes, std::int16_t mounts) {
    if (open_barbettes) {
        return mounts > 1 ? "barbettes" : "barbette";
    }
    return mounts > 1 ? "turrets" : "turret";
}

// Mounts must not be 0; both callers deal with the turretless case first. Ten guns in four turrets
// leave a remainder of 2, so the printout names the mounts instead of rounding 2.5 guns to a whole
// number.
bool divides_evenly(std::int16_t guns, std::int16_t mounts) {
    return guns % mounts == 0;
}

// The first three lines are independent and may appear together; the last block picks exactly one
// kind of ironclad for a belted ship without main turrets laid down before 1880.
void print_ship_type_lines(common::Console& con, const ShipDesign& d) {
    const MountingFlags& m = d.mounting;
    const char* indent = "               ";
    if (m.main_open_barbettes) {
        con.print(indent);
        con.print("Barbette ship \n");
    }
    if (m.main_guns_grouped && d.main_turrets != 0 && d.year_laid_down < 1895) {
        con.print(indent);
        con.print("Central citadel ship \n");
    }
    if (m.armored_gunboat) {
        con.print(indent);
        con.print("Armored gunboat \n");
    }
    if (!d.no_belt && d.main_turrets == 0 && d.year_laid_down < 1880) {
        con.print(indent);
        // The casemate is tested first, so it wins whatever the gun count. Otherwise up to 12 main
        // and secondary guns together, with a main calibre of at least 7 inches, make a central
        // battery: 8 main guns of 9 inches and 4 secondary guns just qualify.
        if (m.raised_casemate) {
            con.print("Casemate ironclad \n");
        } else if (d.main_guns + d.secondary_guns <= 12 && d.main_caliber_in >= 7.0) {
            con.print("Central battery ironclad \n");
        } else {
            con.print("Broadside ironclad \n");
        }
    }
}

// Builds one line from pieces. Eight 12-inch guns in four turrets, two of them superfiring, give "
// 8 x 30.5-cm (4 x 2; 2 superfiring)", while ten guns in four turrets give "(4 turrets)".
void print_main_battery(common::Console& con, const ShipDesign& d) {
    const MountingFlags& m = d.mounting;
    con.print("     Main battery:      ");
    con.printf("%2i x %4.1f-cm ", d.main_guns, d.main_caliber_in * cm_per_inch);
    if (d.main_turrets == 0) {
        con.print("\n");
        return;
    }
    con.printf("(%1i ", d.main_turrets);
    if (divides_evenly(d.main_guns, d.main_turrets)) {
        con.printf("x %1.0f", static_cast<double>(d.main_guns_per_mount));
    } else {
        con.print(mount_word(m.main_open_barbettes, d.main_turrets));
    }
    if (d.superfiring_turrets != 0) {
        con.printf("; %1i ", d.superfiring_turrets);
        con.print("superfiring) \n");
    } else {
        con.print(") \n");
    }
    if (m.aft_turrets_separated) {
        con.print("          (Aft turrets separated by engine room) \n");
    }
    // Before 1895 the same flag shows up as "Central citadel ship" instead. A single turret is
    // always flagged as grouped, so the remark is kept for two or more.
    if (m.main_guns_grouped && d.year_laid_down >= 1895 && d.main_turrets > 1) {
        con.print("          (Main turrets are grouped together) \n");
    }
}

// Uses the main battery's layout. The caller prints it just for a positive gun count, so no check
// for an absent battery is needed here.
void print_secondary_battery(common::Console& con, const ShipDesign& d) {
    con.print("     Secondary battery: ");
    con.printf("%2i x %4.1f-cm ", d.secondary_guns, d.secondary_caliber_in * cm_per_inch);
    if (d.secondary_turrets == 0) {
        con.print("\n");
    } else {
        con.printf("(%1i ", d.secondary_turrets);
        if (divides_evenly(d.secondary_guns, d.secondary_turrets)) {
            con.printf("x %1.0f", static_cast<double>(d.secondary_guns_per_mount));
        } else {
            con.print(mount_word(d.mounting.secondary_open_barbettes, d.secondary_turrets));
        }
        con.print(") \n");
    }
    if (d.mounting.secondary_open_barbettes) {
        con.print("          Secondary guns in open barbettes \n");
    }
}

}  // namespace

// Half the cube of the calibre in inches, taken as pounds: 12 inches give 1728 / 2 = 864 lb. The
// product is formed in double and narrowed once at the end.
float standard_shell_weight(float caliber_in) {
    double c = caliber_in;
    return common::to_float(c * c * c / 2.0);
}

float inches_from_cm(float cm) {
    double centimetres = cm;
    return common::to_float(centimetres / cm_per_inch);
}

// The year limits are 1880 and 1914, with the limit year itself in the later era: 1913 is "QF" and
// 1914 is "AA". print_current_armament repeats these limits for its labels, so both must change
// together.
const char* third_battery_name(std::int16_t year) {
    if (year < 1880) {
        return "Third";
    }
    return year < 1914 ? "QF" : "AA";
}

// The limits sit just under round metric calibres: 15 cm is 5.906 inches and passes in any year,
// 10 cm is 3.937 inches and passes from 1910 on.
bool asks_for_turrets(float caliber_in, std::int16_t year) {
    return caliber_in >= 5.9 || (year >= 1910 && caliber_in >= 3.9);
}

// Weighs the tubes above water by the square of their diameter relative to 16 inches and spreads
// them over the hull's length times beam. Four 18-inch tubes on 400 by 80 feet give 4 * 1.265625 /
// 80, about 0.063. The submerged count must not exceed the total, or the result turns negative.
float above_water_tube_factor(const ShipDesign& d) {
    double deck_area =
        common::to_float(static_cast<double>(d.hull.length_ft) * d.hull.beam_ft / 400.0);
    // A hull without length or beam gives 0 here rather than a division by zero.
    if (deck_area == 0.0) {
        return 0.0f;
    }
    double ratio = d.torpedo_diameter_in / 16.0;
    return common::to_float((d.torpedo_tubes - d.submerged_tubes) * ratio * ratio / deck_area);
}

// Measures against 20 inches instead of 16, so a tube of the same size counts for 0.64 of one
// above water. Two 20-inch tubes on 400 by 80 feet give 2 / 80 = 0.025.
float submerged_tube_factor(const ShipDesign& d) {
    double deck_area =
        common::to_float(static_cast<double>(d.hull.length_ft) * d.hull.beam_ft / 400.0);
    if (deck_area == 0.0) {
        return 0.0f;
    }
    double ratio = d.torpedo_diameter_in / 20.0;
    return common::to_float(d.submerged_tubes * ratio * ratio / deck_area);
}

void enter_armament(common::Console& con, ShipDesign& d) {
    enter_main_battery(con, d);
    enter_secondary_battery(con, d);
    enter_third_battery(con, d);
    enter_light_battery(con, d);
    // Each battery has written its own broadside by now, 0 if it has no guns, so no term is left
    // from an earlier entry. Summing in double means one rounding to float at the end.
    d.broadside_lb =
        common::to_float(static_cast<double>(d.main_broadside_lb) + d.secondary_broadside_lb +
                         d.third_broadside_lb + d.light_broadside_lb);
    con.print("Total preliminary broadside, before date adjustment: ");
    con.printf("%1.0f kg \n\n\n", d.broadside_lb / lb_per_kg);
    enter_torpedo_armament(con, d);
    con.print("          ++++++++++++++++++++++++++++++ \n\n");
}

// Resets all five torpedo values first, so a ship without tubes ends with zero factors. The hull's
// length and beam must already be set, since both factors divide by their product.
void enter_torpedo_armament(common::Console& con, ShipDesign& d) {
    d.torpedo_tubes = 0;
    d.submerged_tubes = 0;
    d.above_water_tube_factor = 0.0f;
    d.submerged_tube_factor = 0.0f;
    d.torpedo_diameter_in = 0.0f;
    common::prompt_integer(con, "     Number of torpedo tubes: ", d.torpedo_tubes);
    if (d.torpedo_tubes > 0) {
        common::prompt_integer(con, "     Number of underwater tubes: ", d.submerged_tubes);
        // Limited before the factors are computed, which keeps the above-water count from going
        // below zero.
        if (d.submerged_tubes > d.torpedo_tubes) {
            d.submerged_tubes = d.torpedo_tubes;
        }
        con.print("\n");
        // The diameter must be read before the two factors below. An answer without a number
        // leaves it at 0, and both factors then come out as 0.
        prompt_centimetres(con, "     Diameter of torpedoes (cm): ", d.torpedo_diameter_in);
        d.above_water_tube_factor = above_water_tube_factor(d);
        d.submerged_tube_factor = submerged_tube_factor(d);
    }
    con.print("\n\n");
}

// Reads the design without changing it or recomputing anything, so the stored values, including
// the total broadside, must be up to date. The main battery is always listed; the others appear
// when they have guns or tubes.
void print_current_armament(common::Console& con, const ShipDesign& d) {
    con.print("     Current armament: \n\n");
    print_ship_type_lines(con, d);
    print_main_battery(con, d);
    if (d.secondary_guns > 0) {
        print_secondary_battery(con, d);
    }
    if (d.third_guns > 0) {
        const char* labels[] = {
            "     Third battery:     ", "     QF battery:        ", "     AA battery:        "};
        // Picks the label for the same three eras as third_battery_name. The labels are padded to
        // one width so that the figures line up.
        int era = d.year_laid_down < 1880 ? 0 : (d.year_laid_down < 1914 ? 1 : 2);
        con.print(labels[era]);
        con.printf("%2i x %4.1f-cm \n", d.third_guns, d.third_caliber_in * cm_per_inch);
    }
    if (d.light_guns > 0) {
        con.print("     Light battery:     ");
        con.printf("%2i x %4.1f-cm \n", d.light_guns, d.light_caliber_in * cm_per_inch);
    }
    con.print("\n          Weight of broadside: ");
    con.printf("%1.0f kg \n\n", d.broadside_lb / lb_per_kg);
    if (d.torpedo_tubes != 0) {
        con.printf("     %1i TT, ", d.torpedo_tubes);
        con.printf("%3.1f cm ", d.torpedo_diameter_in * cm_per_inch);
        // Says "submerged" without a number when it holds for all tubes, gives the count when it
        // holds for some, and says nothing when all are above water.
        if (d.submerged_tubes == d.torpedo_tubes) {
            con.print("(submerged) ");
        } else if (d.submerged_tubes > 0) {
            con.printf("(%1i submerged) ", d.submerged_tubes);
        }
        con.print("\n\n");
    }
}

}  // namespace warship
