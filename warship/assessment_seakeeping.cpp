/*
 * Walks the user through the seakeeping part of the assessment on the console, while the formulas
 * come from assessment_stability. The steps share one ShipDesign and overwrite its stability,
 * seaboat quality and steadiness in place, so each later step works on figures already adjusted by
 * the earlier ones. Their order is therefore part of the calculation, and repeating a step would
 * apply its adjustment twice. Besides printing, the steps raise flags in the design, and none of
 * them clears a flag.
 */
#include "warship/assessment_seakeeping.h"

#include "common/dialogue.h"
#include "warship/armament.h"
#include "warship/assessment_stability.h"

namespace warship {

namespace {

// Rounded factor for display only: the design keeps shellfire in pounds, and 2200 lb prints as
// 1000 kg.
constexpr double lb_per_kg = 2.2;
constexpr double cm_per_in = 2.54;

const char* const separator = "          ++++++++++++++++++++++++++++++ \n\n";

// Runs twice per assessment, on the raw quality and again on the quality adjusted for steadiness,
// so the two remarks can differ. An unseaworthy flag raised by the first call stays set.
void print_seaboat_rating(common::Console& con, ShipDesign& d) {
    SeaboatRating rating = rate_seaboat(d.seaboat_quality);
    // Qualities from 1.0 to just under 1.2 earn no remark, and must not raise remarks_present
    // either.
    if (rating == SeaboatRating::unrated) {
        return;
    }
    d.flags.remarks_present = true;
    con.print("          ");
    switch (rating) {
        case SeaboatRating::excellent:
            con.print("Excellent sea boat \n\n");
            break;
        case SeaboatRating::good:
            con.print("Good sea boat \n\n");
            break;
        case SeaboatRating::poor:
            con.print("Poor sea boat \n\n");
            break;
        // Only the unseaworthy rating gets here, because unrated has already returned above.
        default:
            d.flags.unseaworthy = true;
            con.print("Caution: ");
            con.print("unseaworthy; very ");
            con.print("poor seaboat \n\n");
            break;
    }
}

void assess_stability(common::Console& con, ShipDesign& d, float end_weight_factor) {
    float w = compute_stability_weight_sum(d);
    SeakeepingFigures fig = compute_seakeeping(d, w, end_weight_factor, con.err());
    // The stability is still valid in this case, but the quality stays at 0.0, which the rating
    // below reports as unseaworthy.
    if (fig.quality_left_out) {
        con.print("     CAUTION: Zero loaded displacement; seaboat quality not computed \n");
    }
    d.stability = fig.stability;
    d.seaboat_quality = fig.seaboat_quality;
    con.print("     Relative stability, ");
    con.printf("%3.2f \n", static_cast<double>(d.stability));
    con.print("     Relative performance as a seaboat, ");
    con.printf("%3.2f \n\n", static_cast<double>(d.seaboat_quality));
    print_seaboat_rating(con, d);
    con.print("\n");
}

void choose_steadiness(common::Console& con, ShipDesign& d) {
    con.print("     Designers may choose to optimize ");
    con.print("steadiness as a gun platform, \n");
    con.print("          at the cost of reserve ");
    con.print("bouyancy when damaged; steady ships \n");
    con.print("          (with a slow roll) are ");
    con.print("better gun platforms but have a \n");
    con.print("          reduced margin of stability. \n\n");
    con.print("     Select optimization on a ");
    con.print("percentage scale, where 100 pct \n");
    con.print("          means maximum emphasis ");
    con.print("on steadiness, and 0 pct means \n");
    con.print("          maximum emphasis on ");
    con.print("reserve bouyancy -- \n\n");
    con.print("     Caution: high steadiness ");
    con.print("may not be attainable without \n");
    con.print("          ");
    con.print("severe loss of margin of stability! \n\n");
    con.print("     Low steadiness may reduce ");
    con.print("sea qualities (performance as seaboat). \n\n");
    common::prompt_real(con,
                        "     Enter steadiness optimization, as percentage: ", d.steadiness_pct);
    common::discard_pending_input(con);
    // Clamping before anything uses the percentage keeps the stability factor of the next step
    // between 4/3 and 2/3.
    d.steadiness_pct = clamp_steadiness_pct(d.steadiness_pct);
    con.print("\n\n\n");
    con.print(separator);
}

void assess_stability_margin(common::Console& con, ShipDesign& d) {
    // Works with the percentage as typed, since the effective one is derived only in the next
    // step. A stability of 1.5 at 80 percent becomes 1.5 x 0.8 = 1.2.
    d.stability = apply_steadiness_option(d.stability, d.steadiness_pct);
    con.print("     Margin of stability is affected ");
    con.print("by chosen steadiness option; \n");
    con.print("          new relative stability, ");
    con.printf("%3.2f \n\n", static_cast<double>(d.stability));
    // This is only a warning level: the metacentric height reaches zero at a stability of 0.5, so
    // a ship between 0.5 and 1.0 is cautioned but not reported as capsizing.
    if (d.stability < 1.0f) {
        d.flags.low_stability = true;
        d.flags.remarks_present = true;
        con.print("          ");
        con.print("Caution: low stability; ");
        con.print("excessive risk of capsizing \n\n");
    }
    d.metacentric_height_ft = compute_metacentric_height_ft(d.hull.beam_ft, d.stability, con.err());
    // The assessment carries on after this failure, so the later steps must cope with a very low
    // or negative stability.
    if (d.metacentric_height_ft <= 0.0f) {
        d.flags.capsizes = true;
        d.flags.remarks_present = true;
        con.print("DESIGN FAILURE !!  ");
        con.print("Ship will capsize! \n\n");
    }
}

void assess_steadiness(common::Console& con, ShipDesign& d) {
    // Replaces the typed percentage by the effective one, using the quality before its own
    // adjustment below. With 60 percent typed and a quality of 0.8, the effective steadiness is 48
    // percent, and the quality then drops to 0.8 x 48 / 50 = 0.768.
    d.steadiness_pct = compute_effective_steadiness_pct(d.steadiness_pct, d.seaboat_quality);
    con.print("     Steadiness is affected by ");
    con.print("ship's quality as a seaboat; \n");
    con.print("          effective steadiness is ");
    con.printf("%1.0f percent \n\n", static_cast<double>(d.steadiness_pct));
    switch (rate_steadiness(d.steadiness_pct)) {
        case SteadinessRating::steady:
            d.flags.remarks_present = true;
            con.print("          ");
            con.print("Steady gun platform \n\n");
            break;
        case SteadinessRating::unsteady:
            d.flags.remarks_present = true;
            con.print("          ");
            con.print("Not a steady ");
            con.print("gun platform \n\n");
            break;
        // From 30 to just under 70 percent there is nothing to remark on.
        case SteadinessRating::unrated:
            break;
    }
    con.print("\n");
    d.seaboat_quality = adjust_seaboat_quality(d.seaboat_quality, d.steadiness_pct);
    con.print("     Adjusted performance as a seaboat, ");
    con.printf("%3.2f \n\n", static_cast<double>(d.seaboat_quality));
    print_seaboat_rating(con, d);
    con.print("\n");
}

void assess_recoil(common::Console& con, ShipDesign& d) {
    std::optional<float> rocking =
        compute_recoil_rocking(d, d.stability, d.steadiness_pct, con.err());
    // Without positive stability, displacement or beam there is no figure to print. The stored 2.0
    // lies above the 1.0 limit used below, but this path leaves end_on_fire_only untouched.
    if (!rocking) {
        d.recoil_rocking = 2.0f;
        return;
    }
    d.recoil_rocking = *rocking;
    con.print("     Relative recoil effect (rocking) ");
    con.printf("from firing to beam, %3.2f\n\n", static_cast<double>(d.recoil_rocking));
    if (d.recoil_rocking > 1.0f) {
        d.flags.end_on_fire_only = true;
        d.flags.remarks_present = true;
        con.print("WARNING: heavy guns limited ");
        con.print("to end-on fire! \n\n");
    }
}

void assess_hits_to_sink(common::Console& con, ShipDesign& d) {
    // Both results are zeroed so that no figures from an earlier run remain in the design.
    if (d.magazine_volume_ratio == 0.0f) {
        d.shellfire_to_sink_lb = 0.0f;
        d.torpedo_hits_to_sink = 0.0f;
        con.print("     CAUTION: No magazine or engineering space; hits to sink not computed \n\n");
        return;
    }
    d.shellfire_to_sink_lb = compute_shellfire_to_sink_lb(
        d, d.magazine_volume_ratio, d.composite_strength, d.stability, con.err());
    double shellfire = d.shellfire_to_sink_lb;
    con.print("          ");
    con.print("Weight of shellfire needed to sink: \n");
    con.print("                    ");
    // The shellfire total already includes the date factor, so scaling the shell weight by it as
    // well makes the factor cancel out of the shell count.
    double shell = static_cast<double>(standard_shell_weight(d.main_caliber_in)) * d.date_factor;
    // A zero shell weight or date factor would divide by zero, so only the total weight is printed
    // then.
    if (shell != 0.0) {
        con.printf("%1.0f kg = ", shellfire / lb_per_kg);
        con.printf("%2.1f x ", shellfire / shell);
        con.printf("%2.1f-cm shells \n\n", d.main_caliber_in * cm_per_in);
    } else {
        con.printf("%1.0f kg \n", shellfire / lb_per_kg);
        con.print("     CAUTION: No main battery shell; shell count not computed \n\n");
    }
    // Must follow the shellfire calculation, whose result is one of its inputs.
    d.torpedo_hits_to_sink = compute_torpedo_hits_to_sink(
        d, d.shellfire_to_sink_lb, d.magazine_volume_ratio, d.stability, con.err());
    con.print("          ");
    con.print("Torpedo hits needed to sink: ");
    con.printf("%2.1f \n\n", static_cast<double>(d.torpedo_hits_to_sink));
}

}  // namespace

// The margin step needs the typed steadiness and so must precede assess_steadiness, which
// overwrites it. Recoil and hits to sink come last because they take the final stability, and
// recoil also the effective steadiness.
void assess_seakeeping(common::Console& con, ShipDesign& d, float end_weight_factor) {
    assess_stability(con, d, end_weight_factor);
    choose_steadiness(con, d);
    assess_stability_margin(con, d);
    assess_steadiness(con, d);
    assess_recoil(con, d);
    assess_hits_to_sink(con, d);
}

}  // namespace warship
