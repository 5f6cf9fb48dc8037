/*
 * Writes climate results as fixed-width text: zone areas, bulk figures, monthly blocks and a year
 * summary. The climate values arrive finished; the work here is picking latitudes, converting
 * units and lining up columns. Monthly and yearly reports share one zone table, which shows nine
 * latitudes of one hemisphere or eight across the globe. The tables leave their last line open, so
 * the caller must write the line breaks that follow.
 */
#include "zonal_climate/climate_report.h"

#include <cmath>
#include <cstdlib>

#include "common/orbit_table.h"
#include "common/planet_bulk.h"
#include "common/saturate.h"

namespace zonal_climate {

using common::TextReportFile;
using common::to_float;

namespace {

// Midpoints of ten-degree zones, four south and then four north. The tables rely on this order,
// since they put a gap before index 4 to part the hemispheres.
constexpr int globe_latitudes[8] = {-85, -65, -35, -15, 15, 35, 65, 85};

// The offset is 273, so 288 K prints as 15.0 C and, through fahrenheit(), as 59.0 F.
double celsius(float temperature_k) {
    return static_cast<double>(temperature_k) - 273.0;
}

double fahrenheit(float temperature_k) {
    return celsius(temperature_k) * 1.8f + 32.0;
}

float at_latitude(const ZoneArray& values, int latitude_deg) {
    return values[zone_of_latitude(latitude_deg)];
}

}  // namespace

// The share of a sphere between two latitudes is half the difference of their sines: 0 to 10
// degrees gives 0.1736 / 2 = 0.0868. Neighbouring zones share a boundary, so the terms cancel from
// pole to pole and the fractions add up to 1, apart from rounding.
ZoneArray compute_zone_area_fractions() {
    ZoneArray fractions{};
    for (int z = 0; z < zone_count; ++z) {
        double lower = (10.0 * z - 90.0) / common::degrees_per_radian;
        double upper = (10.0 * z - 80.0) / common::degrees_per_radian;
        fractions[z] = to_float((std::sin(upper) - std::sin(lower)) / 2.0);
    }
    return fractions;
}

// Four pi times the radius squared, in millions of square kilometres. A ratio of 1 has a radius of
// 6400 km and gives about 514.7.
float compute_zone_surface_area(float diameter_ratio) {
    double radius_km = static_cast<double>(diameter_ratio) * 12800.0 / 2.0;
    return to_float(12.5664f * (radius_km * radius_km) / 1000000.0);
}

// Besides printing the table, this fills zone_area_fraction for the caller, so leaving out the
// call would also leave the fractions unset.
void compute_zone_areas(TextReportFile& file, float diameter_ratio, ZoneArray& zone_area_fraction) {
    double surface_area_mkm2 = compute_zone_surface_area(diameter_ratio);
    zone_area_fraction = compute_zone_area_fractions();

    file.write("\n");
    file.write("Latitude zone            Surface area");
    file.write("            ");
    file.write("Global cumulative \n\n");
    float cumulative_pct = 0.0f;
    // Starts at the equator and lists the northern zones alone, as the southern ones mirror them.
    for (int z = zone_count / 2; z < zone_count; ++z) {
        int lower = 10 * z - 90;
        double fraction = zone_area_fraction[z];
        // Doubled to count both hemispheres, while the area printed in the same row is that of one
        // zone. The first row shows 0.0868 x 514.7 = 44.7 million for a ratio of 1, but 17.4
        // percent; the last row reaches 100.
        cumulative_pct = to_float(cumulative_pct + 2.0 * fraction * 100.0);
        file.printf("  %2i-%2i deg ", lower, lower + 10);
        file.write("......     ");
        file.printf("%4.1f mill. km^2  ", fraction * surface_area_mkm2);
        file.write("        ");
        file.printf("%2i deg ... %5.1f pct \n", lower + 10, static_cast<double>(cumulative_pct));
    }
    file.write("\n");
}

void write_planet_bulk(TextReportFile& file, float diameter_ratio, std::ostream& err) {
    double diameter_km = static_cast<double>(diameter_ratio) * common::reference_diameter_km;
    file.printf("     Diameter, %1.0f km \n", diameter_km);
    file.printf("     Mass = ~ %4.2f x Earth \n",
                static_cast<double>(common::compute_planet_mass(diameter_ratio, err)));
    file.printf("     Surface gravity = ~ %4.2f g \n",
                static_cast<double>(common::compute_surface_gravity(diameter_ratio, err)));
    file.printf("     Density = ~ %4.2f gm / cm^3 \n\n",
                static_cast<double>(common::compute_density(diameter_ratio, err)));
}

// The zones read are those at positive latitudes whatever the tilt; its sign changes just the
// letter, with S for a tilt of zero or below.
void write_hemisphere_table(TextReportFile& file, const ZoneArray& insolation,
                            const ZoneArray& temperature_k, float axial_inclination) {
    const char* label = axial_inclination > 0.0f ? " N   " : " S   ";
    file.write("\n");
    file.write("Latitude");
    for (int lat = 5; lat <= 85; lat += 10) {
        file.printf(" %2i", lat);
        file.write(label);
    }
    file.write("\n\n");
    file.write("Insol:  ");
    for (int lat = 5; lat <= 85; lat += 10) {
        file.printf(" %4.2f   ", static_cast<double>(at_latitude(insolation, lat)));
    }
    file.write("\n");
    file.write("Temp:");
    for (int lat = 5; lat <= 85; lat += 10) {
        file.printf(" %6.1fC", celsius(at_latitude(temperature_k, lat)));
    }
    file.write("\n");
    file.write("     ");
    for (int lat = 5; lat <= 85; lat += 10) {
        file.printf(" %6.1fF", fahrenheit(at_latitude(temperature_k, lat)));
    }
}

void write_globe_table(TextReportFile& file, const ZoneArray& insolation,
                       const ZoneArray& temperature_k) {
    auto gap_before = [&file](int column) {
        if (column == 4) {
            file.write("    ");
        }
    };
    file.write("\n");
    file.write("Latitude  ");
    for (int i = 0; i < 8; ++i) {
        gap_before(i);
        // The sign is dropped because the letter written next carries the hemisphere.
        file.printf("  %2i", std::abs(globe_latitudes[i]));
        file.write(globe_latitudes[i] > 0 ? " N  " : " S  ");
    }
    file.write("\n\n");
    file.write("Insol:     ");
    for (int i = 0; i < 8; ++i) {
        gap_before(i);
        file.printf(" %4.2f   ", static_cast<double>(at_latitude(insolation, globe_latitudes[i])));
    }
    file.write("\n");
    file.write("Temp:   ");
    for (int i = 0; i < 8; ++i) {
        gap_before(i);
        file.printf(" %6.1fC", celsius(at_latitude(temperature_k, globe_latitudes[i])));
    }
    file.write("\n");
    file.write("        ");
    for (int i = 0; i < 8; ++i) {
        gap_before(i);
        file.printf(" %6.1fF", fahrenheit(at_latitude(temperature_k, globe_latitudes[i])));
    }
}

void write_zone_table(TextReportFile& file, bool full_globe_report, const ZoneArray& insolation,
                      const ZoneArray& temperature_k, float axial_inclination) {
    if (full_globe_report) {
        write_globe_table(file, insolation, temperature_k);
    } else {
        write_hemisphere_table(file, insolation, temperature_k, axial_inclination);
    }
}

// Meant to follow write_zone_table with the same full_globe_report, since the label padding and
// column widths repeat those of its temperature rows. The values are temperature differences, so
// they stay in kelvin without the 273 offset.
void write_greenhouse_row(TextReportFile& file, bool full_globe_report,
                          const ZoneArray& greenhouse_k) {
    file.write("Grnh:");
    if (full_globe_report) {
        file.write("   ");
        for (int i = 0; i < 8; ++i) {
            if (i == 4) {
                file.write("    ");
            }
            file.printf(" %6.1fK",
                        static_cast<double>(at_latitude(greenhouse_k, globe_latitudes[i])));
        }
        return;
    }
    for (int lat = 5; lat <= 85; lat += 10) {
        file.printf(" %6.1fK", static_cast<double>(at_latitude(greenhouse_k, lat)));
    }
}

void write_monthly_block(TextReportFile& file, const MonthReport& report, bool full_globe_report,
                         const ZoneState& zones) {
    double declination = std::fabs(static_cast<double>(report.solar_declination_deg));
    file.write("\n");
    file.printf("Month %2i:    ", report.month);
    file.write("Distance = ");
    file.printf("%4.3f AU      ", static_cast<double>(report.orbital_distance_au));
    file.write("Declination = ");
    file.printf("%4.1f deg ", declination);
    // Below 0.05 the declination has just been printed as 0.0, so no hemisphere letter follows it.
    if (declination < 0.05) {
        file.write("\n");
    } else if ((report.solar_declination_deg > 0.0f && report.axial_inclination > 0.0f) ||
               (report.solar_declination_deg < 0.0f && report.axial_inclination < 0.0f)) {
        file.write("N \n");
    } else {
        file.write("S \n");
    }
    file.write("             ");
    file.write("Avg temp = ");
    file.printf("%6.1f C      ", celsius(report.global_mean_temperature_k));
    file.write("Albedo = ");
    file.printf("%3.2f;     ", static_cast<double>(report.nonpolar_albedo));
    file.write("Cloud cover = ");
    file.printf("%2.0f pct \n", static_cast<double>(report.cloud_cover_pct));
    write_zone_table(file, full_globe_report, zones.zone_insolation, zones.zone_temperature_k,
                     report.axial_inclination);
    file.write("\n\n");
    // An extra blank line after each even month sets the blocks off in pairs.
    if (report.month % 2 == 0) {
        file.write("\n");
    }
}

void write_year_summary(TextReportFile& file, const YearSummary& summary, bool full_globe_report,
                        float axial_inclination, const ZoneState& zones) {
    double temperature_c = celsius(summary.global_temperature_k);
    file.write("\n");
    file.write("          Year Summary -- \n\n");
    file.write("Relative global insolation = ");
    // Scaled so that a global insolation of 0.25 prints as 1.00.
    file.printf("%4.2f \n", 4.0 * summary.global_insolation);
    file.write("Average cloud cover, ");
    file.printf("%1.0f percent; ", static_cast<double>(summary.average_cloud_cover_pct));
    file.write("integrated albedo, ");
    file.printf("%4.3f; ", static_cast<double>(summary.global_albedo));
    file.printf("nonpolar, %4.3f \n\n", static_cast<double>(summary.average_nonpolar_albedo));
    file.write("Average global temperature: ");
    file.printf("%3.2f C = ", temperature_c);
    file.printf("%3.2f F \n", temperature_c * 1.8f + 32.0);
    file.write("Integrated zonal greenhouse heating: ");
    file.printf("%3.2f K \n\n", static_cast<double>(summary.global_greenhouse_k));
    // The year's table takes the annual arrays, where the monthly block takes the current zone
    // values.
    write_zone_table(file, full_globe_report, zones.annual_insolation, zones.annual_temperature_k,
                     axial_inclination);
    file.write("\n\n");
    write_greenhouse_row(file, full_globe_report, zones.annual_greenhouse_k);
}

}  // namespace zonal_climate
