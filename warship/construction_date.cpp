#include "warship/construction_date.h"

namespace warship {

std::int16_t enter_construction_date(common::Console&, ShipDesign& d) {
    return d.year_laid_down;
}

void apply_date_adjustment(common::Console&, ShipDesign&) {}

}  // namespace warship
