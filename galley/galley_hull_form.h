#pragma once

#include <ostream>

#include "common/console.h"
#include "common/hull_form.h"
#include "galley/galley_design.h"
#include "galley/unit_set.h"

namespace galley {

// The least sharpness the galley's wave model takes.
constexpr float sharpness_floor = 0.35f;

// Sharpness of the entry and run from the beam-to-length ratio and the block coefficient, before
// the floor is applied. Needs a positive length.
float compute_galley_sharpness(const common::HullForm& hull, std::ostream& err);

// The hull figures that follow from the dimensions, displacement and (floored) sharpness.
struct GalleyHullFigures {
    float wetted_surface_sq_ft;
    float wave_coefficient;
    float tons_per_inch;
    float carpenters_burden;
    float custom_house_burden;
};

// Needs a positive length and draught.
GalleyHullFigures compute_galley_hull_figures(const common::HullForm& hull, std::ostream& err);

// Keeps the block coefficient within 0.2 to 0.8, printing the bound that was applied.
float clamp_galley_block_coefficient(common::Console& con, float block_coefficient);

// One design's dialogue: name, dimensions, block coefficient, sharpness and displacement; unless
// the user cancels, the hull figures and the rowing cases follow.
void enter_galley_hull_dimensions(common::Console& con, GalleyDesign& d, const UnitSet& units);

// Prints the hull figures, fills the derived fields, then runs rowing cases on this hull until the
// user asks for another design.
void compute_galley_hull_form(common::Console& con, GalleyDesign& d, const UnitSet& units);

}  // namespace galley
