#pragma once

#include <ostream>

namespace common {

// Hull figures shared by the warship and galley programs, in model units (feet, long tons).
struct HullForm {
    float length_ft = 0;
    float beam_ft = 0;
    float draught_ft = 0;
    // Always within 0.2 to 0.8 once entered.
    float block_coefficient = 0;
    // Long tons.
    float normal_displacement = 0;
    float sharpness_coefficient = 0;
    // Square feet while the hull form is computed, hundreds of square feet afterwards.
    float wetted_surface = 0;
    // The factor of v^4 in the power model.
    float wave_coefficient = 0;
};

// Long tons of water displaced by the hull's dimensions and block coefficient.
double compute_normal_displacement(const HullForm& hull);

// Square feet of hull under water; needs a positive draught.
double compute_wetted_surface_sq_ft(const HullForm& hull);

// Displacement to the power 0.6667 over the length, before the sharpness is applied; needs a
// positive length.
double compute_wave_factor(const HullForm& hull, std::ostream& err);

// Length in metres over the displacement's cube root (taken as the power 0.333); 0 for a
// displacement of 0.
double compute_m_figure(const HullForm& hull, std::ostream& err);

}  // namespace common
