#include "space_warfare/nuclear_warhead.h"

namespace space_warfare {

std::int16_t run_nuclear_warhead_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
