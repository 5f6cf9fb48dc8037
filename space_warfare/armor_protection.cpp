#include "space_warfare/armor_protection.h"

namespace space_warfare {

// The armour generator comes with its response model later; until then the menu entry returns
// straight to the menu.
std::int16_t run_armor_protection_generator(common::Console&) {
    return 0;
}

}  // namespace space_warfare
