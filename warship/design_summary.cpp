/*
 * Prints a ship design on the console in metric units, then offers to write the full report. The
 * screen part reads the design through const references, and its helpers share the rule that a
 * missing item leaves its line or phrase out. The dialogue that follows stores the answer about
 * costs in the design's flags before handing the design to write_design_report, so that question
 * must come first.
 */
#include "warship/design_summary.h"

#include "common/dialogue.h"
#include "warship/design_report.h"

namespace warship {

namespace {

constexpr double feet_per_metre = 3.28;
constexpr double cm_per_inch = 2.54;
// Inches below which deck or battery armour counts as absent; a deck of 0.09 in is not listed.
constexpr double present_in = 0.1;

// The name brings its own line end, so each call finishes a line. A 14 in gun shows as 14 x 2.54 =
// 35.6 cm.
void print_battery(common::Console& con, std::int16_t guns, float caliber_in, const char* name) {
    con.printf("     %2i x %4.1f cm ", guns, caliber_in * cm_per_inch);
    con.print(name);
}

void print_batteries(common::Console& con, const ShipDesign& d) {
    // Printed without a check on the count, so a ship without guns still shows a line with 0 guns.
    print_battery(con, d.main_guns, d.main_caliber_in, "main battery \n");
    if (d.secondary_guns > 0) {
        print_battery(con, d.secondary_guns, d.secondary_caliber_in, "secondary battery \n");
    }
    if (d.third_guns > 0) {
        const char* name = "third battery \n";
        // The later year is tested first because 1914 also passes the 1880 test: 1879 keeps "third
        // battery", 1913 gives QF and 1914 gives AA.
        if (d.year_laid_down >= 1914) {
            name = "AA \n";
        } else if (d.year_laid_down >= 1880) {
            name = "QF \n";
        }
        print_battery(con, d.third_guns, d.third_caliber_in, name);
    }
    if (d.light_guns > 0) {
        print_battery(con, d.light_guns, d.light_caliber_in, "fourth battery \n");
    }
}

void print_armor_line(common::Console& con, const ShipDesign& d) {
    con.print("     ");
    if (!d.no_belt) {
        con.printf("%2.1f cm belt", d.main_belt_in * cm_per_inch);
    }
    if (d.deck_in >= present_in) {
        if (!d.no_belt) {
            con.print("; ");
        }
        con.printf("%2.1f cm ", d.deck_in * cm_per_inch);
        con.print("armor deck");
    }
    // One of belt, deck or this text is always on the line by now, so the "; " below never comes
    // first.
    if (d.no_belt && d.deck_in < present_in) {
        con.print("Hull unarmored");
    }
    if (d.main_armor_in >= present_in) {
        con.print("; ");
        con.printf("%2.1f cm ", d.main_armor_in * cm_per_inch);
        con.print("main battery ");
    }
    con.print("\n\n");
}

bool has_warnings(const DesignFlags& f) {
    return f.cannot_carry_guns || f.end_on_fire_only || f.hull_fails_loads || f.hull_strained ||
           f.sinks_from_armor || f.capsizes || f.low_stability || f.unseaworthy;
}

void print_screen_summary(common::Console& con, const ShipDesign& d) {
    const common::HullForm& h = d.hull;
    con.print("\n\n\n          ++++++++++++++++++++++++++++++ \n\n\n");
    con.printf("%s, %4i \n\n     ", d.ship_name.c_str(), d.year_laid_down);
    con.printf("%1.0f tonnes ", static_cast<double>(h.normal_displacement));
    con.print("normal displacement ");
    con.printf("(%1.0f ", d.displacement_factor * 100.0);
    con.print("pct displacement factor) \n\n");
    con.print("     ");
    con.printf("%2.1f m x ", h.length_ft / feet_per_metre);
    con.printf("%2.1f m x ", h.beam_ft / feet_per_metre);
    con.printf("%2.1f m \n", h.draught_ft / feet_per_metre);
    con.print("          ");
    con.printf("(%3.2f block coefficient) \n", static_cast<double>(h.block_coefficient));
    con.print("          ");
    con.printf("%1.0f tonnes standard displacement \n\n",
               static_cast<double>(d.standard_displacement));
    print_batteries(con, d);
    con.print("\n");
    if (d.torpedo_tubes != 0) {
        con.printf("     %1i TT \n\n", d.torpedo_tubes);
    }
    print_armor_line(con, d);
    if (d.max_speed_kn > 0.01) {
        con.print("     Maximum speed, ");
        con.printf("%3.2f knots \n\n", static_cast<double>(d.max_speed_kn));
    } else {
        con.print("     Immobile floating battery \n\n");
    }
    if (d.flags.remarks_present) {
        con.print("Special remarks included in full report \n\n");
        // Asked only within the remarks branch: a warning flag without remarks_present prints
        // nothing.
        if (has_warnings(d.flags)) {
            con.print("Note -- Design limit or safety warnings are set! \n\n");
        }
    }
}

}  // namespace

void print_design_summary(common::Console& con, ShipDesign& d) {
    print_screen_summary(con, d);
    int key = common::choice_prompt(con, "\n     To save specifications to file, type 'y': ");
    if (common::is_yes_key(key)) {
        common::echo_answer(con, "y");
        // Touched only once saving is accepted, so declining leaves the earlier choice in place.
        // Any key but the exit key ends in true.
        d.flags.include_cost = false;
        key = common::choice_prompt(con, "\n\n     To leave out estimated cost, type 'x': ");
        if (common::is_exit_key(key)) {
            common::echo_answer(con, "x");
        } else {
            d.flags.include_cost = true;
        }
        write_design_report(con, d);
    }
    con.print("\n\n");
}

}  // namespace warship
