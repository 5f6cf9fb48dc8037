#pragma once

#include "common/console.h"
#include "space_warfare/armor_response.h"

namespace space_warfare {

// The inward dishing of the armour under a fireball or burst and the bracing that limits it.
void compute_armor_stoving(common::Console& con, ImpactorState& s);

}  // namespace space_warfare
