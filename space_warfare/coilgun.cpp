#include "space_warfare/coilgun.h"

namespace space_warfare {

std::int16_t run_coilgun_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
