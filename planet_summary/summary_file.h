#pragma once

#include "common/console.h"
#include "planet_summary/planet_estimate.h"

namespace planet_summary {

// Asks for the planet's name and a file name, writes the planet's figures with its orbit table
// and closes the file.
void write_planet_summary(common::Console& con, PlanetEstimate& estimate);

// The figures of the planet as the summary file holds them, after its title block.
void write_summary_body(common::TextReportFile& file, const PlanetEstimate& estimate,
                        std::ostream& err);

}  // namespace planet_summary
