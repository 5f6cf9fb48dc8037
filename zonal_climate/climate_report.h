#pragma once

#include <ostream>

#include "common/report_file.h"
#include "zonal_climate/climate_state.h"

namespace zonal_climate {

// Share of the whole sphere in each 10-degree band, south to north.
ZoneArray compute_zone_area_fractions();

// Surface of the planet in million km^2 from its diameter as a ratio to 12800 km.
float compute_zone_surface_area(float diameter_ratio);

// Fills the bands' shares of the sphere and writes the table of areas by latitude.
void compute_zone_areas(common::TextReportFile& file, float diameter_ratio,
                        ZoneArray& zone_area_fraction);

// The diameter, mass, gravity and density lines of the results file.
void write_planet_bulk(common::TextReportFile& file, float diameter_ratio, std::ostream& err);

// Insolation and temperature at the zone centres of the northern half; the column label names
// the hemisphere whose seasons the northern zones show.
void write_hemisphere_table(common::TextReportFile& file, const ZoneArray& insolation,
                            const ZoneArray& temperature_k, float axial_inclination);
// Insolation and temperature at eight latitudes of the whole globe.
void write_globe_table(common::TextReportFile& file, const ZoneArray& insolation,
                       const ZoneArray& temperature_k);
void write_zone_table(common::TextReportFile& file, bool full_globe_report,
                      const ZoneArray& insolation, const ZoneArray& temperature_k,
                      float axial_inclination);

void write_greenhouse_row(common::TextReportFile& file, bool full_globe_report,
                          const ZoneArray& greenhouse_k);

// The figures of one month of the last year.
struct MonthReport {
    int month;
    float orbital_distance_au;
    float solar_declination_deg;
    float axial_inclination;
    float global_mean_temperature_k;
    float nonpolar_albedo;
    float cloud_cover_pct;
};

void write_monthly_block(common::TextReportFile& file, const MonthReport& report,
                         bool full_globe_report, const ZoneState& zones);

// The area-weighted means of a year.
struct YearSummary {
    float global_insolation;
    float average_cloud_cover_pct;
    float global_albedo;
    float average_nonpolar_albedo;
    float global_temperature_k;
    float global_greenhouse_k;
};

void write_year_summary(common::TextReportFile& file, const YearSummary& summary,
                        bool full_globe_report, float axial_inclination, const ZoneState& zones);

}  // namespace zonal_climate
