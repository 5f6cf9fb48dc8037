/*
 * Asks for a warship's length, beam, depth and block coefficient, and derives the hull form
 * figures from them. The dialogue takes metres, keeps feet in the design's hull, and repeats until
 * the dimensions give a positive displacement and the user accepts them. compute_warship_hull_form
 * comes afterwards, as it reads the stored displacement; it turns away unusable dimensions, gets
 * its numbers from compute_warship_hull_figures, which touches neither design nor console output,
 * then stores and prints them.
 */
#include "warship/hull_form_dialogue.h"

#include <cmath>
#include <limits>

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"

namespace warship {

namespace {

constexpr double feet_per_metre = 3.28;
constexpr double sq_feet_per_sq_metre = 10.76;

// Reads one dimension in metres into a field in feet; a reply without a number leaves the field
// as it was.
void enter_dimension(common::Console& con, std::string_view prompt, float& feet) {
    // NaN stands for "no number read", so a typed 0 still reaches the field and is rejected later
    // by the check for positive dimensions.
    float metres = std::numeric_limits<float>::quiet_NaN();
    common::prompt_real(con, prompt, metres);
    if (!std::isnan(metres)) {
        feet = common::to_float(metres * feet_per_metre);
    }
    common::discard_pending_input(con);
}

// NaN fails these comparisons too, so it is treated like a zero dimension.
bool has_positive_dimensions(const common::HullForm& hull) {
    return hull.length_ft > 0.0f && hull.beam_ft > 0.0f && hull.draught_ft > 0.0f;
}

void print_block_coefficient_guide(common::Console& con) {
    con.print("\n\n");
    con.print("Block coefficient gives displacement relative to dimensions: \n\n");
    con.print("     0.40 is a very fine, 'hollow' hull \n");
    con.print("     0.45-0.55 for typical cruiser hulls \n");
    con.print("     0.55-0.60 for typical battleship hulls \n");
    con.print("     0.65 is a full or shallow-draft hull \n\n");
}

// Shows the rejected values converted back to metres. They stay in the hull, so in the next round
// an answer without a number keeps them.
void print_cancelled_dimensions(common::Console& con, const common::HullForm& hull) {
    con.print("\n\n          Cancelled (dimensions: ");
    con.printf("%2.1f ", hull.length_ft / feet_per_metre);
    con.printf("x %2.1f ", hull.beam_ft / feet_per_metre);
    con.printf("x %2.1f; \n", hull.draught_ft / feet_per_metre);
    con.print("                     ");
    con.printf("%3.2f ", static_cast<double>(hull.block_coefficient));
    con.print("block coefficient) \n\n");
}

const char* const dimensions_notice =
    "     Dimensions must be greater than zero; enter them again \n\n";
const char* const tiny_dimensions_notice =
    "     Dimensions too small to displace anything; enter them again \n\n";

}  // namespace

// Brings the coefficient into 0.2 to 0.8 and tells the user when it was changed: 0.9 becomes 0.8,
// 0.1 becomes 0.2.
float clamp_block_coefficient(common::Console& con, float block_coefficient) {
    // The stored single-precision value is compared with the double bounds: a typed 0.8 is
    // stored just above 0.8 and draws the message, a typed 0.2 just above 0.2 and does not.
    if (block_coefficient > 0.8) {
        block_coefficient = 0.8f;
        con.print("Over range; set to 0.8 \n");
    }
    if (block_coefficient < 0.2) {
        block_coefficient = 0.2f;
        con.print("Below range; set to 0.2 \n");
    }
    return block_coefficient;
}

void enter_warship_hull_dimensions(common::Console& con, ShipDesign& d) {
    common::HullForm& hull = d.hull;
    for (;;) {
        enter_dimension(con, "     Length: ", hull.length_ft);
        enter_dimension(con, "     Beam: ", hull.beam_ft);
        enter_dimension(con, "     Depth: ", hull.draught_ft);
        // Checked before the coefficient is asked, so the user does not answer further questions
        // about a hull that cannot be used.
        if (!has_positive_dimensions(hull)) {
            con.print(dimensions_notice);
            continue;
        }
        print_block_coefficient_guide(con);
        common::prompt_real(con, "     Enter block coefficient: ", hull.block_coefficient);
        hull.block_coefficient = clamp_block_coefficient(con, hull.block_coefficient);
        con.print("\n");
        // Needs the clamped coefficient and all three dimensions, hence its place after the
        // prompts.
        hull.normal_displacement = common::to_float(common::compute_normal_displacement(hull));
        if (hull.normal_displacement <= 0.0f) {
            // Dimensions so small that the displacement underflows to nothing.
            con.print(tiny_dimensions_notice);
            continue;
        }
        con.print("     (Normal displacement, ");
        con.printf("%1.0f tonnes) \n\n", static_cast<double>(hull.normal_displacement));
        int key = common::choice_prompt(con,
                                        "     To accept these dimensions, type 'y' \n"
                                        "          (any other to repeat): ");
        if (common::is_yes_key(key)) {
            common::echo_answer(con, "y");
            return;
        }
        print_cancelled_dimensions(con, hull);
    }
}

// Divides by the length, so the caller must have ruled out a zero length. Intermediate results are
// rounded to single precision where they are stored.
HullFigures compute_warship_hull_figures(const common::HullForm& hull, std::ostream& err) {
    HullFigures f{};
    double l = hull.length_ft;
    double b = hull.beam_ft;
    double cb = hull.block_coefficient;
    // For 600 x 90 ft and a block coefficient of 0.52 this is 0.9^0.33 x 0.4 x 1, about 0.39.
    f.sharpness_coefficient = common::to_float(common::checked_pow(6.0 * b / l, 0.33, err) * 0.4 *
                                               common::checked_sqrt(cb / 0.52, err));
    f.wetted_surface_sq_ft = common::to_float(common::compute_wetted_surface_sq_ft(hull));
    float wave = common::to_float(common::compute_wave_factor(hull, err));
    f.wave_coefficient = common::to_float(static_cast<double>(wave) * f.sharpness_coefficient);
    // Length x beam x cb^0.67 serves as the waterplane area, and 35 cubic feet of sea water weigh
    // about a long ton. For 600 x 90 ft and 0.6 that is 38349 / 35, about 1096 tons per foot.
    f.tons_per_foot = common::to_float(l * b * common::checked_pow(cb, 0.67, err) / 35.0);
    return f;
}

void compute_warship_hull_form(common::Console& con, ShipDesign& d) {
    common::HullForm& hull = d.hull;
    con.print("\n\n");
    con.printf("Displacement of %s ", d.ship_name.c_str());
    con.printf("is %1.0f tonnes \n\n", static_cast<double>(hull.normal_displacement));
    if (!has_positive_dimensions(hull) || hull.normal_displacement <= 0.0f) {
        // Only a damaged ship data file gets here; the dialogue asks again instead.
        con.print("     CAUTION: Zero or negative dimensions; hull form not computed \n\n\n");
        // Zeroed so that figures from an earlier hull do not stay beside dimensions they do not
        // belong to.
        hull.sharpness_coefficient = 0.0f;
        hull.wetted_surface = 0.0f;
        hull.wave_coefficient = 0.0f;
        d.tons_per_foot = 0.0f;
        return;
    }
    HullFigures f = compute_warship_hull_figures(hull, con.err());
    hull.sharpness_coefficient = f.sharpness_coefficient;
    con.printf("     Sharpness coefficient = %3.2f \n\n\n",
               static_cast<double>(hull.sharpness_coefficient));
    hull.wetted_surface = f.wetted_surface_sq_ft;
    hull.wave_coefficient = f.wave_coefficient;
    d.tons_per_foot = f.tons_per_foot;
    con.printf("          Wave Coefficient is %3.2f \n",
               static_cast<double>(hull.wave_coefficient));
    con.printf("          Wetted Surface is %1.0f square metres \n",
               hull.wetted_surface / sq_feet_per_sq_metre);
    // From here on the field holds hundreds of square feet. The square metre line above needs the
    // unscaled value, so this step has to follow it.
    hull.wetted_surface = common::to_float(hull.wetted_surface / 100.0);
    con.printf("          'M' = %3.2f \n\n", common::compute_m_figure(hull, con.err()));
    // A metre is 3.28 ft, so the figure per foot is multiplied: 50 per foot prints as 164 per
    // metre.
    con.printf("          Submergence %1.0f tonnes/metre \n\n\n", d.tons_per_foot * feet_per_metre);
}

}  // namespace warship
