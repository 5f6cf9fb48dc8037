#include "space_warfare/kinetic_warhead.h"

namespace space_warfare {

std::int16_t run_kinetic_warhead_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
