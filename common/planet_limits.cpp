/*
 * Decides whether a planet value can go into the orbit and bulk formulas and supplies the caution
 * for one that cannot. check_planet_limit joins the two: it tests the value, prints only on
 * failure and returns the verdict, and the caller acts on it.
 */
#include "common/planet_limits.h"

namespace common {

bool is_within_planet_limit(PlanetLimit limit, float value) {
    switch (limit) {
        case PlanetLimit::eccentricity:
            // Both ends are excluded, because at 1 or -1 the ellipse term 1 - e * e becomes 0. NaN
            // fails this comparison and the one below, so it counts as outside.
            return value > -1.0f && value < 1.0f;
        case PlanetLimit::star_luminosity:
        case PlanetLimit::star_mass:
        case PlanetLimit::semi_major_axis:
        case PlanetLimit::orbital_period:
        case PlanetLimit::periastron:
        case PlanetLimit::diameter:
            // These limits share the test after the switch. Naming each one instead of using a
            // default lets a compiler warn when a new enumerator is left out.
            break;
    }
    return value > 0.0f;
}

std::string_view planet_limit_caution(PlanetLimit limit) {
    switch (limit) {
        case PlanetLimit::star_luminosity:
            return "     CAUTION: Luminosity of 0 or less; planet not computed \n";
        case PlanetLimit::star_mass:
            return "     CAUTION: Star mass of 0 or less; planet not computed \n";
        case PlanetLimit::semi_major_axis:
            return "     CAUTION: Semi-major axis of 0 or less; planet not computed \n";
        case PlanetLimit::orbital_period:
            return "     CAUTION: Orbital period too short to compute; planet not computed \n";
        case PlanetLimit::eccentricity:
            return "     CAUTION: Eccentricity must lie between -1 and 1; planet not computed \n";
        case PlanetLimit::periastron:
            return "     CAUTION: Periastron at 0 AU or less; planet not computed \n";
        case PlanetLimit::diameter:
            return "     CAUTION: Diameter of 0 or less; planet not computed \n";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

bool check_planet_limit(Console& con, PlanetLimit limit, float value) {
    if (is_within_planet_limit(limit, value)) {
        return true;
    }
    con.print(planet_limit_caution(limit));
    return false;
}

}  // namespace common
