#include "zonal_climate/atmosphere.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zonal_climate {
namespace {

TEST(LandFactor, FollowsTheCurveThroughEarth) {
    struct Case {
        float ocean_percent;
        float expected;
    };
    // The curve passes through (0, 0), (0.29, 0.29) and (1, 1) of the land fraction.
    const Case cases[] = {{100.0f, 0.0f},   {90.0f, 0.1516f}, {85.5f, 0.2038f}, {71.0f, 0.29f},
                          {50.0f, 0.4042f}, {29.0f, 0.6130f}, {0.0f, 1.0f}};
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_NEAR(compute_land_factor(c.ocean_percent, err), c.expected, 5e-5) << c.ocean_percent;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(RelativeVapour, IsOneAt288K) {
    struct Case {
        double temperature_k;
        double expected;
    };
    const Case cases[] = {{288.0, 1.0}, {273.0, 0.356}, {260.0, 0.131}, {300.0, 2.108}};
    for (const Case& c : cases) {
        EXPECT_NEAR(relative_vapour(c.temperature_k), c.expected, 5e-4) << c.temperature_k;
    }
    // Below 1 K the law is taken at 1 K, so the logarithm never sees 0.
    EXPECT_EQ(relative_vapour(0.0), relative_vapour(1.0));
    EXPECT_EQ(relative_vapour(-50.0), relative_vapour(1.0));
}

TEST(Greenhouse, EarthLikeAndAllLand) {
    std::ostringstream err;
    float co2 = compute_co2_greenhouse(0.37f, err);
    EXPECT_NEAR(co2, 3.9357, 1e-4);
    float earth_land = compute_land_factor(71.0f, err);
    struct Case {
        double temperature_k;
        float land_factor;
        int expected_k;
    };
    // 11 x vapour^0.39 + CO2 + 1.25, truncated; an all-land planet has no vapour.
    const Case cases[] = {
        {288.0, earth_land, 32}, {260.0, earth_land, 17}, {288.0, 1.0f, 5}, {0.0, earth_land, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(compute_zone_greenhouse(c.temperature_k, c.land_factor, co2, err), c.expected_k)
            << c.temperature_k << " " << c.land_factor;
    }
    EXPECT_EQ(err.str(), "");
}

TEST(Greenhouse, NegativeCarbonDioxideGivesTheSubstitute) {
    std::ostringstream err;
    EXPECT_EQ(compute_co2_greenhouse(-1.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

struct CloudCase {
    double temperature_k;
    float land_factor;
    float latent_heat_factor;
    float expected_cover_pct;
    float expected_term;
    float expected_nonpolar;
};

TEST(CloudCover, SetsTheAlbedos) {
    std::ostringstream err;
    float earth_land = compute_land_factor(71.0f, err);
    // Cover 0.47 x cloudiness, cloud albedo 0.26 x cloudiness + 0.2; the ground shows through
    // the rest with the surface albedo 0.1 + 0.14 x land.
    const CloudCase cases[] = {
        {288.0, earth_land, 0.3f, 46.937f, 0.21575f, 0.29035f},
        {260.0, earth_land, 0.3f, 25.484f, 0.086894f, 0.19166f},
        // No vapour over all land: no clouds, the bare surface.
        {288.0, 1.0f, 0.3f, 0.0f, 0.0f, 0.24f},
        // A latent heat factor of 0 keeps the cloudiness at 1 at any temperature.
        {240.0, earth_land, 0.0f, 47.0f, 0.47f * 0.46f, 0.47f * 0.46f + 0.53f * 0.1406f},
    };
    for (const CloudCase& c : cases) {
        CloudState clouds{};
        clouds.surface_albedo = static_cast<float>(0.1 + 0.14 * c.land_factor);
        float cover =
            compute_cloud_cover(c.temperature_k, c.land_factor, c.latent_heat_factor, clouds, err);
        EXPECT_NEAR(cover, c.expected_cover_pct, 1e-3) << c.temperature_k;
        EXPECT_NEAR(clouds.cloud_albedo_term, c.expected_term, 1e-5) << c.temperature_k;
        EXPECT_NEAR(clouds.nonpolar_albedo, c.expected_nonpolar, 1e-5) << c.temperature_k;
    }
    EXPECT_EQ(err.str(), "");
}

TEST(CloudCover, CappedAtFullCoverAndBrightest) {
    std::ostringstream err;
    CloudState clouds{};
    clouds.surface_albedo = 0.1f;
    // A strong latent heat response at a hot planet drives the cloudiness far above 1.
    float cover = compute_cloud_cover(330.0, 0.0f, 5.0f, clouds, err);
    EXPECT_EQ(cover, 100.0f);
    EXPECT_FLOAT_EQ(clouds.cloud_albedo_term, 0.8f);
    EXPECT_FLOAT_EQ(clouds.nonpolar_albedo, 0.8f);
}

}  // namespace
}  // namespace zonal_climate
