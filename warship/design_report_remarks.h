#pragma once

#include "common/report_file.h"
#include "warship/ship_design.h"

namespace warship {

// Building cost in millions of dollars, raised for wartime prices from 1913 on.
float compute_cost_millions(const ShipDesign& d);

// The estimated cost in dollars and in pounds.
void write_estimated_cost(const ShipDesign& d, common::TextReportFile& file);

// The failures, cautions and notes of the assessment, each line when its condition holds.
void write_design_remarks(const ShipDesign& d, common::TextReportFile& file);

}  // namespace warship
