/*
 * Prices the design and prints the verdicts of its assessment as remarks. Both work from figures,
 * ratios and flags already stored in a const design. write_design_remarks works out the magazine
 * room once and passes it to the cautions and to the seakeeping notes, so that both judge the same
 * number. Failures are printed first, and a failure can silence the milder caution on the same
 * subject. Values in the middle of a scale, such as a steadiness between 30 and 70, draw no
 * remark.
 */
#include "warship/design_report_remarks.h"

#include <optional>

#include "common/saturate.h"

namespace warship {

namespace {

// The pound sign of the report's code page.
constexpr const char* pound_sign = "\xA3";

void write_failures(const ShipDesign& d, common::TextReportFile& file) {
    const DesignFlags& f = d.flags;
    const MountingFlags& m = d.mounting;
    if (f.cannot_carry_guns) {
        file.write("DESIGN FAILURE: Ship cannot carry guns! \n\n");
    }
    if (f.sinks_from_armor) {
        file.write("DESIGN FAILURE: Ship will sink from weight of armor! \n\n");
    }
    if (f.hull_fails_loads) {
        file.write("DESIGN FAILURE: Hull cannot carry loads! \n\n");
    }
    if (f.capsizes) {
        file.write("DESIGN FAILURE: Ship will capsize! \n\n");
    }
    // The three cautions from here give way to their failures, so that a ship reported as
    // capsizing is not also called poor in stability.
    if ((m.armored_gunboat || f.end_on_fire_only) && !f.cannot_carry_guns) {
        file.write("     Caution: Heavy guns limited to end-on fire. \n\n");
    }
    if (f.low_stability && !f.capsizes) {
        file.write("     Caution: Poor range of stability; ship at excessive \n");
        file.write("     risk of capsizing. \n\n");
    }
    if (f.hull_strained && !f.hull_fails_loads) {
        file.write("     Caution: Hull structure is subject to strain in open-sea \n");
        file.write("     conditions. \n\n");
    }
    if (f.unseaworthy) {
        file.write("     Caution: lacks seaworthiness -- very limited seakeeping ability. \n\n");
    }
}

// Magazine room relative to typical, the inverse of the volume ratio; none for a ratio of 0.
std::optional<double> magazine_room(const ShipDesign& d) {
    // Zero is kept apart because dividing by it gives infinity, which the later tests would take
    // for very roomy magazines.
    if (d.magazine_volume_ratio == 0.0f) {
        return std::nullopt;
    }
    return 1.0 / d.magazine_volume_ratio;
}

void write_space_cautions(const ShipDesign& d, common::TextReportFile& file,
                          std::optional<double> room) {
    // The empty case comes first because the next test dereferences room. A volume ratio of 2
    // gives a room of exactly 0.5 and is reported here as very cramped.
    if (!room) {
        file.write("     CAUTION: Zero magazine volume; subdivision not assessed \n\n");
    } else if (*room <= 0.5) {
        file.write("     Caution: Magazines and engineering spaces are very cramped, \n");
        file.write("     and lack adequate watertight subdivision. \n\n");
    }
    if (d.machinery_weight < d.machinery_basis / 5.0) {
        file.write("     Caution: Delicate, lightwight machinery. \n\n");
    }
    if (d.accommodation_ratio < 0.5) {
        file.write("     Caution: Very cramped ship with excessively poor habitability; \n");
        file.write("     lacks suitable working space. \n\n");
    }
}

void write_arrangement_notes(const ShipDesign& d, common::TextReportFile& file) {
    const MountingFlags& m = d.mounting;
    if (m.superfiring_aft_only) {
        file.write("     Superfiring turret is aft. \n\n");
    }
    if (m.aft_turrets_separated) {
        file.write("     Aft turrets separated by engine room. \n\n");
    }
    if (m.main_guns_grouped && d.year_laid_down >= 1895 && d.main_turrets > 1) {
        file.write("     Main turrets are grouped together. \n\n");
    }
    if (d.year_laid_down < 1920 && d.oil_fired) {
        file.write("     Oil firing. \n\n");
    }
    if (d.belt_extent != 1.0f) {
        file.write("     Relative extent of belt armor, ");
        file.printf("%1.0f ", d.belt_extent * 100.0);
        file.write("percent of 'typical' coverage. \n\n");
    }
    // A belt whose ends differ from the middle must match the magazine ratio by its extent alone;
    // a belt of equal thickness throughout is credited with half as much again. At a ratio of 1.0
    // an extent of 0.96 with thin ends falls short, while 0.7 at full length passes with 1.05.
    if (!d.no_belt &&
        ((d.end_belt_in != d.main_belt_in && d.belt_extent < d.magazine_volume_ratio) ||
         1.5 * d.belt_extent < d.magazine_volume_ratio)) {
        file.write("     Main belt does not fully protect magazines and \n");
        file.write("     engineering spaces. \n\n");
    }
}

void write_seakeeping_notes(const ShipDesign& d, common::TextReportFile& file,
                            std::optional<double> room) {
    if (d.steadiness_pct >= 70.0) {
        file.write("     Ship has slow, easy roll; a good, steady gun platform. \n\n");
    }
    if (d.steadiness_pct < 30.0) {
        file.write("     Ship has quick, 'lively' roll; not a steady gun platform. \n\n");
    }
    if (d.seaboat_quality >= 1.5) {
        file.write("     Excellent seaboat; comfortable and able to fight her guns \n");
        file.write("     in the heaviest weather. \n\n");
    } else if (d.seaboat_quality >= 1.2) {
        file.write("     Good seaboat; rides out heavy weather easily. \n\n");
    } else if (d.seaboat_quality < 1.0 && !d.flags.unseaworthy) {
        file.write("     Poor seaboat, wet and uncomfortable; reduced performance \n");
        file.write("     in heavy weather. \n\n");
    }
    // An empty room skips both magazine notes, as the caution for zero volume has already been
    // printed. Otherwise a volume ratio of 0.8 gives 1.25 and is roomy, and a ratio of 1.25 gives
    // 0.8 and is cramped.
    if (room && *room >= 1.2) {
        file.write("     Magazines and engineering spaces are roomy, with superior \n");
        file.write("     watertight subdivision. \n\n");
    }
    if (room && *room >= 0.5 && *room < 0.9) {
        file.write("     Magazines and engineering spaces are cramped, with poor \n");
        file.write("     watertight subdivision. \n\n");
    }
    if (d.accommodation_ratio >= 1.2) {
        // Over cramped magazines the praise is limited to the upper decks, so it does not
        // contradict the note just above.
        bool cramped_below = room && *room < 0.9;
        file.write(cramped_below ? "     Roomy upper decks; " : "     Ship is roomy, with ");
        file.write("superior accommodation and working space. \n\n");
    }
    // Starts at 0.5, where the very cramped caution of write_space_cautions stops, so the two
    // never appear together.
    if (d.accommodation_ratio >= 0.5 && d.accommodation_ratio < 0.9) {
        file.write("     Cramped ship; poor crew accommodation, limited working space. \n\n");
    }
    if (d.mounting.secondary_main_deck) {
        file.write("     Main deck secondary guns subject to being washed down \n");
        file.write("     in a seaway. \n\n");
    }
    if (d.mounting.qf_main_deck) {
        file.write("     Main deck QF guns subject to being washed down in a seaway. \n\n");
    }
}

}  // namespace

float compute_cost_millions(const ShipDesign& d) {
    float price_factor = 1.0f;
    // True from 1913 on. The factor is 1 + 0.5 / 5.5 in 1913, rises by 1 / 5.5 a year and reaches
    // 2.0 in 1918; without the condition 1912 would come out at about 0.91, cheaper than
    // peacetime.
    if (d.year_laid_down + 2 > 1914) {
        price_factor = common::to_float((d.year_laid_down + 1.5 - 1914) / 5.5 + 1.0);
    }
    double dis = d.hull.normal_displacement;
    double cost = (dis - d.fuel_ammo_stores) * 0.00014 + d.machinery_weight * 0.00056 +
                  d.broadside_lb * 0.00042;
    return common::to_float(cost * price_factor);
}

void write_estimated_cost(const ShipDesign& d, common::TextReportFile& file) {
    float dollars = compute_cost_millions(d);
    file.write("                    Estimated cost, ");
    // Below one million the amount is rounded to whole thousands and the zeros are plain text:
    // 0.56 prints as $560,000.
    if (dollars >= 1.0f) {
        file.printf("$%4.3f million ", static_cast<double>(dollars));
    } else {
        file.printf("$%1.0f,000 ", dollars * 1000.0);
    }
    // A pound is taken as four dollars and chooses its format anew, so $1.400 million stands
    // beside 350,000 pounds.
    float pounds = common::to_float(dollars / 4.0);
    file.write("(");
    file.write(pound_sign);
    if (pounds >= 1.0f) {
        file.printf("%4.3f million) \n\n", static_cast<double>(pounds));
    } else {
        file.printf("%1.0f", pounds * 1000.0);
        file.write(",000) \n\n");
    }
}

void write_design_remarks(const ShipDesign& d, common::TextReportFile& file) {
    std::optional<double> room = magazine_room(d);
    file.write("          Remarks: \n\n");
    write_failures(d, file);
    write_space_cautions(d, file, room);
    write_arrangement_notes(d, file);
    write_seakeeping_notes(d, file, room);
    file.write("\n");
}

}  // namespace warship
