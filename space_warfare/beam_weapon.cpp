#include "space_warfare/beam_weapon.h"

namespace space_warfare {

std::int16_t run_beam_weapon_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
