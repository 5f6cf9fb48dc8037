#include "space_warfare/fire_control.h"

namespace space_warfare {

std::int16_t run_fire_control_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
