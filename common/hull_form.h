#pragma once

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

}  // namespace common
