/*
 * Asks for a target ship's dimensions or mass and works out a typical diameter from it. Both
 * dialogues follow the same path: input to presented area, an optional correction of that area by
 * a factor of two, then the diameter of the circle with that area. A values struct made afresh for
 * each run carries the figures between these steps. The arithmetic is done in double and narrowed
 * to float at the end of each step.
 */
#include "space_warfare/target_diameter.h"

#include "common/checked_math.h"
#include "common/dialogue.h"
#include "common/saturate.h"

namespace space_warfare {

namespace {

struct TargetDiameterValues {
    float target_length_m;
    float target_width_m;
    float target_mass_tons;
    float cross_section_m2;
    float target_diameter_m;
};

// The area is computed before the note and the question because the answer only corrects it.
// Unlike the mass dialogue, this one prints no resulting diameter.
void enter_target_dimensions(common::Console& con, TargetDiameterValues& v) {
    con.print("\n\n\n");
    common::prompt_real(con,
                        "Enter target length, or longer dimension (meters): ", v.target_length_m);
    con.print("\n\n");
    common::prompt_real(con,
                        "Enter target diameter, or shorter dimension (meters): ", v.target_width_m);
    con.print("\n\n");
    v.cross_section_m2 = cross_section_from_dimensions_m2(v.target_length_m, v.target_width_m);
    con.print("          Note:  Target cross-section may differ from \n");
    con.print("     actual ship dimensions, due both to target angle, \n");
    con.print("     which may present a smaller cross-section, and \n");
    con.print("     an 'open' structure, with lattice extensions \n");
    con.print("     (e.g., for external pods), which an impactor might \n");
    con.print("     pass through without hitting. \n\n");
    if (common::is_yes_key(common::choice_prompt(con,
                                                 "If target presents a smaller cross-section, \n"
                                                 "     or has an 'open' structure, enter 'y': "))) {
        // Must come before the diameter is taken. Half the area divides the diameter by the square
        // root of 2: 942 m² becomes 471 m², and 34.64 m becomes 24.49 m.
        v.cross_section_m2 = common::to_float(static_cast<double>(v.cross_section_m2) / 2.0);
    }
    v.target_diameter_m = diameter_from_cross_section_m(v.cross_section_m2, con.err());
    con.print("\n\n\n");
}

void estimate_target_from_mass(common::Console& con, TargetDiameterValues& v) {
    con.print("\n\n\n");
    con.print("Enter mass of target ship, ");
    common::prompt_real(con, "with full fuel load (tons): ", v.target_mass_tons);
    con.print("\n\n");
    v.cross_section_m2 = cross_section_from_mass_m2(v.target_mass_tons, con.err());
    con.print("     A target ship with a slender hull form, \n");
    con.print("     or large, light structures such as wings or \n");
    con.print("     radiator fins, will tend to have a larger \n");
    con.print("     cross section relative to its mass, \n");
    con.print("     especially at certain target angles \n\n");
    if (common::is_yes_key(common::choice_prompt(
            con, "If ship has slender hull form, or wings/fins, enter 'y': "))) {
        // Doubling the area widens the diameter by the square root of 2, about 1.41, not by 2.
        v.cross_section_m2 = common::to_float(static_cast<double>(v.cross_section_m2) * 2.0);
    }
    con.print("\n\n\n");
    v.target_diameter_m = diameter_from_cross_section_m(v.cross_section_m2, con.err());
    con.print("     Typical target 'diameter' \n");
    con.print("     (or average cross section): ");
    con.printf("%3.1f meters \n\n\n", static_cast<double>(v.target_diameter_m));
}

}  // namespace

// The mean of length and width times the width, times roughly a quarter of pi. 100 m by 20 m gives
// 60 * 20 * 0.785 = 942 m²; equal sides of 20 m give 314 m², the area of a circle 20 m across.
float cross_section_from_dimensions_m2(float target_length_m, float target_width_m) {
    const double length = target_length_m;
    const double width = target_width_m;
    return common::to_float((length + width) / 2.0 * width * static_cast<double>(0.785f));
}

// 1500 tons is the reference point with 1162 m². The exponent of about two thirds makes area grow
// more slowly than mass: 3000 tons gives about 1845 m², not 2324.
float cross_section_from_mass_m2(float target_mass_tons, std::ostream& err) {
    const double mass = target_mass_tons;
    return common::to_float(1162.0 * common::checked_pow(mass / 1500.0, 0.667, err));
}

// Inverts the circle's area: 942 / 3.14 = 300, whose root doubled is 34.64 m. A negative area is
// reported on err and gives 0.
float diameter_from_cross_section_m(float cross_section_m2, std::ostream& err) {
    const double area = cross_section_m2;
    return common::to_float(2.0 * common::checked_sqrt(area / 3.14, err));
}

float enter_target_diameter(common::Console& con) {
    // The braces zero all fields, so those that the chosen dialogue does not fill hold 0.
    TargetDiameterValues v{};
    if (common::is_yes_key(common::choice_prompt(con,
                                                 "To enter dimensions of target, enter 'y' \n\n"
                                                 "     (otherwise program will estimate \n"
                                                 "     dimensions and target cross-section \n"
                                                 "     from mass of target ship): "))) {
        enter_target_dimensions(con, v);
    } else {
        estimate_target_from_mass(con, v);
    }
    return v.target_diameter_m;
}

}  // namespace space_warfare
