/*
 * Runs the report writers against real temporary files and compares the text read back with
 * literal expectations, so column widths, blank lines and rounding all count. The helper written()
 * opens a file, hands it to a callback that calls one writer, closes it and returns the contents.
 * The area fractions are checked as plain numbers as well, since they later weight the global
 * means. Zone values come from filled(), or are set apart per zone where a test must show which
 * zone lands in which column.
 */
#include "zonal_climate/climate_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

#include "common/report_file.h"

namespace zonal_climate {
namespace {

// What the writer puts in a results file, read back as text (CR LF as "\n").
std::string written(const std::function<void(common::TextReportFile&)>& write) {
    // ctest runs the tests of this file side by side: each has a file of its own.
    std::string path = testing::TempDir() + "zonal_climate_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(::getpid()) + ".txt";
    std::ostringstream err;
    {
        // The inner scope ends the writer's life before the path is read, and the checked close()
        // makes a failed write show up here and not as a puzzling text mismatch.
        common::TextReportFile file;
        EXPECT_TRUE(file.open(path, err));
        write(file);
        EXPECT_TRUE(file.close());
    }
    auto text = common::read_regular_file(path);
    EXPECT_TRUE(text.has_value());
    std::remove(path.c_str());
    // A failed read yields an empty string, so the caller's comparison fails normally and no empty
    // optional is dereferenced.
    return text.value_or("");
}

// A count of zero or below gives an empty string.
std::string repeated(const std::string& cell, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += cell;
    }
    return text;
}

ZoneArray filled(float value) {
    ZoneArray values{};
    values.fill(value);
    return values;
}

// A band's share is half the difference of the sines of its edges. Zone 9 runs from 0 to 10 N, so
// it holds sin(10 deg) / 2 = 0.086824.
TEST(ZoneAreas, FractionsOfTheSphereSumToOne) {
    ZoneArray fractions = compute_zone_area_fractions();
    // The sum is kept in double so that adding eighteen floats brings no rounding of its own into
    // the 1e-6 tolerance.
    double sum = 0.0;
    for (int z = 0; z < zone_count; ++z) {
        sum += fractions[z];
        // Zone z and zone 17 - z lie at the same distance from the equator, so their shares must
        // agree.
        EXPECT_FLOAT_EQ(fractions[z], fractions[zone_count - 1 - z]) << z;
    }
    EXPECT_NEAR(sum, 1.0, 1e-6);
    EXPECT_NEAR(fractions[9], 0.086824, 1e-5);
}

TEST(ZoneAreas, TableOfAnEarthSizedPlanet) {
    ZoneArray fractions{};
    std::string text =
        written([&](common::TextReportFile& file) { compute_zone_areas(file, 1.0f, fractions); });
    // The area column is for the band in one hemisphere, while the cumulative column counts both.
    // A sphere of 12800 km has about 514.7 million km^2: 0.086824 of it is 44.7, and twice that
    // share gives the 17.4 pct of the first row. The 30 deg row shows 50.0 because sin(30 deg) is
    // one half.
    EXPECT_EQ(text,
              "\nLatitude zone            Surface area            Global cumulative \n\n"
              "   0-10 deg ......     44.7 mill. km^2          10 deg ...  17.4 pct \n"
              "  10-20 deg ......     43.3 mill. km^2          20 deg ...  34.2 pct \n"
              "  20-30 deg ......     40.7 mill. km^2          30 deg ...  50.0 pct \n"
              "  30-40 deg ......     36.7 mill. km^2          40 deg ...  64.3 pct \n"
              "  40-50 deg ......     31.7 mill. km^2          50 deg ...  76.6 pct \n"
              "  50-60 deg ......     25.7 mill. km^2          60 deg ...  86.6 pct \n"
              "  60-70 deg ......     19.0 mill. km^2          70 deg ...  94.0 pct \n"
              "  70-80 deg ......     11.6 mill. km^2          80 deg ...  98.5 pct \n"
              "  80-90 deg ......      3.9 mill. km^2          90 deg ... 100.0 pct \n\n");
    // Besides writing the table, the call must fill the caller's array, because the model takes
    // its weights from there.
    EXPECT_EQ(fractions, compute_zone_area_fractions());
}

TEST(PlanetBulkLines, FromTheDiameterRatio) {
    struct Case {
        float diameter_ratio;
        const char* expected;
    };
    // The rows agree with mass = gravity x diameter squared and density = 5.52 x gravity /
    // diameter. At half the diameter, about 0.35 g gives 0.35 x 0.25 = 0.09 Earth masses and a
    // density near 3.9.
    const Case cases[] = {
        {1.0f,
         "     Diameter, 12800 km \n     Mass = ~ 1.00 x Earth \n"
         "     Surface gravity = ~ 1.00 g \n     Density = ~ 5.52 gm / cm^3 \n\n"},
        {0.5f,
         "     Diameter, 6400 km \n     Mass = ~ 0.09 x Earth \n"
         "     Surface gravity = ~ 0.35 g \n     Density = ~ 3.90 gm / cm^3 \n\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(written([&](common::TextReportFile& file) {
                      write_planet_bulk(file, c.diameter_ratio, err);
                  }),
                  c.expected);
    }
}

TEST(ZoneTables, HemisphereLabelFollowsTheInclination) {
    // 283 K must print as 10.0C and 50.0F, which pins the offset at 273 and not 273.15.
    const std::string rows = "\n\nInsol:  " + repeated(" 0.50   ", 9) +
                             "\nTemp:" + repeated("   10.0C", 9) + "\n     " +
                             repeated("   50.0F", 9);
    struct Case {
        float inclination;
        const char* label;
    };
    // Just a positive inclination gives N; zero falls on the S side together with the negative
    // values.
    const Case cases[] = {{23.5f, " N   "}, {0.0f, " S   "}, {-23.5f, " S   "}};
    for (const Case& c : cases) {
        std::string header = "\nLatitude";
        for (int lat = 5; lat <= 85; lat += 10) {
            // The one-digit latitude 5 takes an extra blank so that its column stays as wide as
            // the others.
            header += (lat < 10 ? "  " : " ") + std::to_string(lat) + c.label;
        }
        EXPECT_EQ(written([&](common::TextReportFile& file) {
                      write_zone_table(file, false, filled(0.5f), filled(283.0f), c.inclination);
                  }),
                  header + rows)
            << c.inclination;
    }
}

TEST(ZoneTables, GlobeTableHasAGapAtTheEquator) {
    // The two polar zones get different values, so a table printed north to south, or one that
    // reads a neighbouring zone, would fail. 243 K also covers negative figures: -30.0C and
    // -22.0F.
    ZoneArray insolation = filled(0.5f);
    insolation[zone_of_latitude(-85)] = 0.05f;
    insolation[zone_of_latitude(85)] = 0.95f;
    ZoneArray temperature = filled(283.0f);
    temperature[zone_of_latitude(-85)] = 243.0f;
    EXPECT_EQ(written([&](common::TextReportFile& file) {
                  write_zone_table(file, true, insolation, temperature, 23.5f);
              }),
              "\nLatitude    85 S    65 S    35 S    15 S        15 N    35 N    65 N    85 N  "
              "\n\nInsol:      0.05    0.50    0.50    0.50        0.50    0.50    0.50    0.95   "
              "\nTemp:     -30.0C   10.0C   10.0C   10.0C       10.0C   10.0C   10.0C   10.0C"
              "\n          -22.0F   50.0F   50.0F   50.0F       50.0F   50.0F   50.0F   50.0F");
}

TEST(GreenhouseRow, GlobeAndHemisphere) {
    ZoneArray greenhouse{};
    for (int z = 0; z < zone_count; ++z) {
        // With each zone holding its own index, the printed number names the zone that was read.
        // The globe row picks 0, 2, 5, 7, 10, 12, 15 and 17, which are 85 S to 85 N; the
        // hemisphere row runs through 9 to 17.
        greenhouse[z] = static_cast<float>(z);
    }
    EXPECT_EQ(written([&](common::TextReportFile& file) {
                  write_greenhouse_row(file, true, greenhouse);
              }),
              "Grnh:       0.0K    2.0K    5.0K    7.0K       10.0K   12.0K   15.0K   17.0K");
    EXPECT_EQ(written([&](common::TextReportFile& file) {
                  write_greenhouse_row(file, false, greenhouse);
              }),
              "Grnh:    9.0K   10.0K   11.0K   12.0K   13.0K   14.0K   15.0K   16.0K   17.0K");
}

TEST(MonthlyBlock, MarksTheHemisphereUnderTheSun) {
    struct Case {
        int month;
        float declination;
        float inclination;
        const char* first_line;
    };
    // The letter depends on the signs of declination and inclination together, so all four sign
    // pairs appear. The last case prints as 0.0 and must carry no letter.
    const Case cases[] = {
        {2, 11.8f, 23.5f, "Declination = 11.8 deg N \n"},
        {3, -11.8f, 23.5f, "Declination = 11.8 deg S \n"},
        // The southern report negates the inclination: the sun stands over the real south.
        {4, 11.8f, -23.5f, "Declination = 11.8 deg S \n"},
        {5, -11.8f, -23.5f, "Declination = 11.8 deg N \n"},
        {6, 0.04f, 23.5f, "Declination =  0.0 deg \n"},
    };
    ZoneState zones{};
    zones.zone_insolation = filled(0.5f);
    zones.zone_temperature_k = filled(283.0f);
    for (const Case& c : cases) {
        MonthReport report{c.month, 0.987f, c.declination, c.inclination, 288.0f, 0.29f, 46.9f};
        std::string text = written(
            [&](common::TextReportFile& file) { write_monthly_block(file, report, true, zones); });
        std::string expected = "\nMonth  " + std::to_string(c.month) +
                               ":    Distance = 0.987 AU      " + c.first_line +
                               "             Avg temp =   15.0 C      Albedo = 0.29;     "
                               "Cloud cover = 47 pct \n";
        // Just the head is compared here, because the zone table that follows has tests of its
        // own.
        EXPECT_EQ(text.substr(0, expected.size()), expected) << c.month;
        // An even month ends with one blank line more.
        EXPECT_EQ(text.substr(text.size() - 4), c.month % 2 == 0 ? "F\n\n\n" : "0F\n\n") << c.month;
    }
}

TEST(YearSummary, HeadLinesAndRow) {
    ZoneState zones{};
    zones.annual_insolation = filled(0.25f);
    zones.annual_temperature_k = filled(288.0f);
    zones.annual_greenhouse_k = filled(30.0f);
    // The inputs make the conversions visible: 0.2625 prints as 1.05, a factor of four, and 288.25
    // K becomes 15.25 C and 59.45 F. The float nearest 0.2875 lies just below it, hence 0.287 and
    // not 0.288.
    YearSummary summary{0.2625f, 48.2f, 0.3126f, 0.2875f, 288.25f, 30.5f};
    std::string text = written([&](common::TextReportFile& file) {
        write_year_summary(file, summary, false, 23.5f, zones);
    });
    const std::string head =
        "\n          Year Summary -- \n\n"
        "Relative global insolation = 1.05 \n"
        "Average cloud cover, 48 percent; integrated albedo, 0.313; nonpolar, 0.287 \n\n"
        "Average global temperature: 15.25 C = 59.45 F \n"
        "Integrated zonal greenhouse heating: 30.50 K \n\n"
        "\nLatitude";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Comparing the very end of the text also proves that no newline follows the greenhouse row.
    const std::string tail = "\n\nGrnh:" + repeated("   30.0K", 9);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace zonal_climate
