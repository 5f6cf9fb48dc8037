/*
 * Takes one galley design from typed dimensions to printed hull figures. The dialogue fills the
 * shared GalleyDesign, repeating the dimensions until they displace something, then sets the
 * sharpness and offers a cancel. If the user goes on, the figures are computed, printed and
 * stored, and rowing cases run on that hull. The order matters: displacement and floored sharpness
 * must be in the hull before the figures are computed. Lengths are kept in feet, and the UnitSet
 * converts at the prompts and the printouts.
 */
#include "galley/galley_hull_form.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/positive_prompt.h"
#include "common/saturate.h"
#include "galley/rowing_case.h"

namespace galley {

namespace {

double at(float value) {
    return static_cast<double>(value);
}

// Reads one dimension in the build's unit into a field in feet. An answer that holds no number
// leaves the field as it was (the metric round trip of the kept value is not stored back).
void enter_dimension(common::Console& con, std::string_view prompt, float& feet,
                     double feet_per_unit) {
    // The kept value is offered in the build's own unit: a stored 98.4 feet at 3.28 feet to the
    // metre becomes 30.
    float typed = common::to_float(feet / feet_per_unit);
    const float before = typed;
    common::prompt_positive_real(con, prompt, typed);
    // An exact comparison is enough, since an untouched value comes back bit for bit. Typing the
    // kept number again also leaves the field alone, so repeated conversions cannot shift it. A
    // new 5 metres is stored as 16.4 feet.
    if (typed != before) {
        feet = common::to_float(typed * feet_per_unit);
    }
}

void print_block_coefficient_guide(common::Console& con) {
    con.print("\n\n");
    con.print("Block coefficient gives displacement ");
    con.print("relative to dimensions: \n\n");
    con.print("     0.40 is a very fine, 'hollow' hull \n");
    con.print("     0.52-0.55 for typical galley hulls \n");
    con.print("     0.65 is a full or shallow-draft hull \n\n");
}

// Prints the sharpness as computed and applies the floor.
void take_sharpness(common::Console& con, common::HullForm& hull) {
    hull.sharpness_coefficient = compute_galley_sharpness(hull, con.err());
    // Printed before the floor applies, so the user sees the real figure: a 90 x 9 hull at 0.45
    // shows 0.31 and is stored as 0.35.
    con.printf("     Sharpness coefficient = %3.2f ", at(hull.sharpness_coefficient));
    if (hull.sharpness_coefficient < 0.35) {
        con.print("-- reset to 0.35 minimum value \n\n\n");
        hull.sharpness_coefficient = sharpness_floor;
    } else {
        con.print("\n\n\n");
    }
}

void print_cancelled_dimensions(common::Console& con, const common::HullForm& hull,
                                const UnitSet& units) {
    // Dividing by the unit turns the stored feet back into the figures the user typed.
    double unit = units.feet_per_length_unit;
    con.print("\n\n");
    con.print("          Cancelled (dimensions: ");
    con.printf("%2.0f x %2.1f x %2.1f; ", hull.length_ft / unit, hull.beam_ft / unit,
               hull.draught_ft / unit);
    con.printf("%3.2f block coefficient) \n\n", at(hull.block_coefficient));
}

const char* const tiny_dimensions_notice =
    "     Dimensions too small to displace anything; enter them again \n";

}  // namespace

float compute_galley_sharpness(const common::HullForm& hull, std::ostream& err) {
    // A beam of a fifth of the length and a block coefficient of 0.52 make both factors 1, which
    // leaves 0.375. Narrower or finer hulls fall below that, beamier or fuller ones rise above it.
    double l = hull.length_ft;
    double b = hull.beam_ft;
    double cb = hull.block_coefficient;
    return common::to_float(0.375 * common::checked_pow((b / l) / 0.2, 0.2, err) *
                            common::checked_pow(cb / 0.52, 0.333, err));
}

GalleyHullFigures compute_galley_hull_figures(const common::HullForm& hull, std::ostream& err) {
    GalleyHullFigures f{};
    double l = hull.length_ft;
    double b = hull.beam_ft;
    double t = hull.draught_ft;
    double cb = hull.block_coefficient;
    f.wetted_surface_sq_ft = common::to_float(common::compute_wetted_surface_sq_ft(hull));
    float wave = common::to_float(common::compute_wave_factor(hull, err));
    // Reads the sharpness stored in the hull, so the floor must already have been applied there.
    f.wave_coefficient = common::to_float(at(wave) * at(hull.sharpness_coefficient));
    // For 90 x 9 feet at 0.45 this is about 15.52 tons per foot of immersion, and the division by
    // 12 gives 1.29 per inch.
    float per_foot_of_length = common::to_float(l * b * common::checked_sqrt(cb, err) / 35.0);
    f.tons_per_inch = common::to_float(at(per_foot_of_length) / 12.0);
    f.carpenters_burden = common::to_float((l - 0.75 * b) * b * t / 100.0);
    // Half the beam stands in for the draught here, so this burden does not change with the depth
    // typed.
    f.custom_house_burden = common::to_float((l - 0.6 * b) * b * (b / 2.0) / 94.0);
    return f;
}

float clamp_galley_block_coefficient(common::Console& con, float block_coefficient) {
    // Compared in single precision: a typed 0.8 or 0.2 is exactly the bound and stands without a
    // message (the warship's clamp, on double bounds, differs there).
    if (block_coefficient > 0.8f) {
        block_coefficient = 0.8f;
        con.print("Over range; set to 0.8 \n");
    }
    if (block_coefficient < 0.2f) {
        block_coefficient = 0.2f;
        con.print("Below range; set to 0.2 \n");
    }
    return block_coefficient;
}

void enter_galley_hull_dimensions(common::Console& con, GalleyDesign& d, const UnitSet& units) {
    common::HullForm& hull = d.hull;
    common::prompt_line(con, "\n\n     Enter ship name or type: ", d.ship_name);
    for (;;) {
        con.print("\n\n");
        con.print(units.dimension_heading);
        enter_dimension(con, "     Enter length: ", hull.length_ft, units.feet_per_length_unit);
        enter_dimension(con, "     Enter beam: ", hull.beam_ft, units.feet_per_length_unit);
        enter_dimension(con, "     Enter depth: ", hull.draught_ft, units.feet_per_length_unit);
        print_block_coefficient_guide(con);
        // Zero and negative answers are let through, unlike for the dimensions, because the clamp
        // on the next line turns them into 0.2.
        common::prompt_real(con, "     Enter block ratio: ", hull.block_coefficient);
        hull.block_coefficient = clamp_galley_block_coefficient(con, hull.block_coefficient);
        con.print("\n");
        // Computed after the clamp, so the displacement belongs to the coefficient that is stored,
        // not to the one typed.
        hull.normal_displacement = common::to_float(common::compute_normal_displacement(hull));
        if (hull.normal_displacement > 0.0f) {
            break;
        }
        // Positive dimensions whose product is lost below single precision: nothing the later
        // figures could divide by.
        con.print(tiny_dimensions_notice);
    }
    // Left until the loop has ended, when the length is known to be positive and the dimensions
    // are final. The figures computed later depend on the floored value.
    take_sharpness(con, hull);
    con.print("     (Type hull displacement, ");
    con.printf(units.dialogue_displacement_format, at(hull.normal_displacement));

    int key = common::choice_prompt(con,
                                    "     To cancel this design, type 'x'; "
                                    "any other to proceed: ");
    if (common::is_exit_key(key)) {
        // Cancelling leaves the entered values in the design, where they serve as the kept answers
        // for the next one.
        print_cancelled_dimensions(con, hull, units);
        return;
    }
    con.print("\n\n");
    compute_galley_hull_form(con, d, units);
}

void compute_galley_hull_form(common::Console& con, GalleyDesign& d, const UnitSet& units) {
    common::HullForm& hull = d.hull;
    con.print("\n");
    con.printf("Displacement of %s ", d.ship_name.c_str());
    con.printf(units.displacement_line_format, at(hull.normal_displacement));

    GalleyHullFigures f = compute_galley_hull_figures(hull, con.err());
    // Held in plain square feet just for the printout below, then scaled down: 823.5 square feet
    // ends up as 8.235. Code that reads the field after this point must expect hundreds.
    hull.wetted_surface = f.wetted_surface_sq_ft;
    hull.wave_coefficient = f.wave_coefficient;
    d.tons_per_inch = f.tons_per_inch;
    con.printf("          Wave Coefficient is %3.2f \n", at(hull.wave_coefficient));
    con.print("          Wetted Surface is ");
    con.printf(units.wetted_surface_format, hull.wetted_surface / units.sq_feet_per_area_unit);
    // Hundreds of square feet from here on, as the power model takes it.
    hull.wetted_surface = common::to_float(hull.wetted_surface / 100.0);

    con.printf("          'M' = %3.2f \n\n", common::compute_m_figure(hull, con.err()));
    con.print("          ");
    con.printf(units.submergence_format, d.tons_per_inch / units.immersion_units_per_inch);

    d.carpenters_burden = f.carpenters_burden;
    con.printf("          %2.1f tons burden, carpenters' measure \n", at(d.carpenters_burden));
    d.custom_house_burden = f.custom_house_burden;
    con.printf("          %2.1f tons burden, custom-house measure ", at(d.custom_house_burden));

    // At least one rowing case runs for a hull that was not cancelled. Later cases reuse the same
    // hull fields, so the hull figures are not computed again.
    for (;;) {
        run_rowing_case(con, d, units);
        int key = common::choice_prompt(con,
                                        "     To try a different design or exit, enter 'x' \n"
                                        "          (any other to change rowers for this design): ");
        if (common::is_exit_key(key)) {
            con.print("\n\n");
            return;
        }
    }
}

}  // namespace galley
