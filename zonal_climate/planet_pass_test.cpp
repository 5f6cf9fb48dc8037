/*
 * Runs one planet's whole dialogue through run_planet_climate with scripted answers, then checks
 * the console text, the results file and the setup left in the ClimateProgram. The planet tests
 * start from the default Answers and change the fields they need; script_of turns them into input
 * lines, and run_pass feeds these after a planet name and a file path. The input is one stream of
 * lines, so the answers have to match the prompts that the run really asks. Two further tests
 * check the spin-up functions directly, and their values explain the notes about years that the
 * planet tests expect.
 */
#include "zonal_climate/planet_pass.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/report_file.h"
#include "common/scripted_console.h"

namespace zonal_climate {
namespace {

// The table pins whole years that never fall as the eccentricity grows; 0.017 and 0.05 share the
// value 6, which the planet tests below rely on.
TEST(SpinUpYears, FromTheEccentricity) {
    struct Case {
        float eccentricity;
        int expected;
    };
    const Case cases[] = {{0.017f, 6}, {0.05f, 6}, {0.12f, 7}, {0.2f, 8}, {0.3f, 9}, {0.5f, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(compute_eccentricity_spin_up_years(c.eccentricity), c.expected) << c.eccentricity;
    }
}

// The expected values fit |inclination| / 6 + 0.5, so truncating them later rounds the years to
// the nearest whole number. For 23.5 this is 3.9167 + 0.5 = 4.4167, which becomes 4 years, and the
// sign makes no difference.
TEST(SpinUpYears, FromTheInclinationMagnitude) {
    struct Case {
        float inclination;
        float expected;
    };
    const Case cases[] = {{23.5f, 4.4166665f}, {-23.5f, 4.4166665f}, {45.0f, 8.0f},
                          {40.0f, 7.1666665f}, {0.0f, 0.5f},         {0.5f, 0.5833333f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(compute_inclination_spin_up(c.inclination), c.expected) << c.inclination;
    }
}

// The answers of one planet, in the dialogue's order; empty strings are left out.
struct Answers {
    std::string luminosity = "1";
    // With "n" the run does not ask for a mass, so mass stays empty; a test that sets "y" must
    // fill in mass as well.
    std::string mass_key = "n";
    std::string mass = "";
    std::string axis = "1";
    // Taken as a percentage here: with an axis of 1 AU the file must show the apastron at 1.017
    // AU, which is an eccentricity of 0.017.
    std::string eccentricity = "1.7";
    std::string precession = "190";
    std::string diameter = "12800";
    std::string inclination = "23.5";
    std::string ocean = "71";
    std::string pressure = "1013";
    std::string co2 = "0.37";
    std::string latent_heat = "0.3";
    // A multiple of the Earth's coefficient: 1 is echoed to the file as 0.0150 (= 1.00 x Earth).
    std::string transport = "1";
    std::string years = "1";
    std::string globe_key = "y";
    // Asked only when the full globe report is declined, so it is empty beside the default "y".
    std::string south_key = "";
};

// The order of this list has to follow the prompts. An answer to a prompt that is not asked would
// be read by the next one and shift all the later answers, which is why such fields must be empty.
std::string script_of(const Answers& a) {
    std::vector<std::string> lines = {a.luminosity,   a.mass_key,   a.mass,      a.axis,
                                      a.eccentricity, a.precession, a.diameter,  a.inclination,
                                      a.ocean,        a.pressure,   a.co2,       a.latent_heat,
                                      a.transport,    a.years,      a.globe_key, a.south_key};
    std::string script;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            script += line + "\n";
        }
    }
    return script;
}

// Everything a test may look at after the run. The program is kept with the texts so that the
// setup can still be read once run_pass has returned.
struct PassResult {
    std::string output;
    std::string errors;
    std::string file;
    std::unique_ptr<ClimateProgram> program;
};

PassResult run_pass(const std::string& script) {
    // ctest runs the tests of this file side by side: each has a file of its own.
    std::string path = testing::TempDir() + "zonal_climate_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(::getpid()) + ".txt";
    // Clears a leftover file of the same name, so that the text read back can only come from this
    // run.
    std::remove(path.c_str());
    PassResult result;
    result.program = std::make_unique<ClimateProgram>();
    common::ScriptedConsole sc("Testworld\n" + path + "\n" + script);
    run_planet_climate(sc.con, *result.program);
    result.output = sc.output();
    result.errors = sc.errors();
    // Read after run_planet_climate has returned, because the results file is closed at its end.
    // The marker text makes a missing file fail the comparisons instead of looking like an empty
    // one.
    result.file = common::read_regular_file(path).value_or("<no file>");
    std::remove(path.c_str());
    return result;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PlanetPass, EarthTheWholeWay) {
    PassResult r = run_pass(script_of(Answers{}));
    const std::string& out = r.output;
    EXPECT_TRUE(has(out, "\n\nEnter name of planet: \nEnter filename: \n\n"));
    EXPECT_TRUE(has(out, "     Orbital period, 1.00 years \n\n"));
    EXPECT_TRUE(has(out, "\n >> Note: 6 years needed to establish orbit \n\n\n"));
    EXPECT_TRUE(has(out, "     Surface gravity = ~ 1.00 g \n\n\n"));
    // A tilt of 23.5 needs 4 years, fewer than the orbit's 6: no note of its own.
    EXPECT_FALSE(has(out, "initialize inclination"));
    EXPECT_TRUE(has(out, "(Earth = 71 pct; typical value, 71 pct): "));
    EXPECT_TRUE(has(out, "Earth = 1013 mb; typical value, 1013 mb): "));
    // The range follows the 6 years of spin-up: 6 + 5 = 11 to 6 + 15 = 21. The circular orbit
    // below, with 4 years, gets 9-19 in the same way.
    EXPECT_TRUE(has(out, "(typically 11-21 years): "));
    // The single year asked for is fewer than the 6 needed, so the warning is expected.
    EXPECT_TRUE(has(out, " >>>>> Run will not establish orbit or inclination parameters \n\n"));
    EXPECT_TRUE(has(out, "report of one hemisphere): Y \n\n"));
    EXPECT_TRUE(has(out, "Surface albedo = 0.14 \n\n     Initial albedo = 0.29 \n\n"));
    EXPECT_TRUE(has(out, "     Year 1: \n\n"));
    EXPECT_EQ(r.errors, "");

    const std::string& file = r.file;
    // The first 50 characters cover the heading, 23 with its line breaks, and the first 27 of the
    // luminosity line, so nothing may be written before or between them.
    EXPECT_EQ(file.substr(0, 50), "\n          Testworld\n\n\n     Stellar luminosity, 1.");
    EXPECT_TRUE(has(file, "     Orientation of orbital major axis, 190 degrees \n\n"));
    EXPECT_TRUE(has(file, "Apastron at 1.017 AU;    Periastron at 0.983 AU \n\n"));
    EXPECT_TRUE(
        has(file, "     Meridional heat transport coefficient, 0.0150 (= 1.00 x Earth) \n"));
    EXPECT_TRUE(has(file,
                    "          ==================================\n\n\n\n"
                    "                       Year 1 -- \n\n"));
    EXPECT_TRUE(has(file, "\nMonth 12:    "));
    EXPECT_EQ(file.substr(file.size() - 2), "\n\n");
    // An ocean of 71 pct leaves a land share of 1 - 0.71 = 0.29. After the run ocean_percent holds
    // this same number, not the 71 that was typed.
    EXPECT_FLOAT_EQ(r.program->setup.land_factor, 0.29f);
    EXPECT_EQ(r.program->setup.ocean_percent, r.program->setup.land_factor);
}

TEST(PlanetPass, CircularOrbitSkipsThePrecession) {
    Answers a;
    a.eccentricity = "0";
    // Must be empty: with an eccentricity of 0 the precession is not asked for, and a leftover
    // "190" would be read as the diameter.
    a.precession = "";
    a.years = "0";
    PassResult r = run_pass(script_of(a));
    EXPECT_FALSE(has(r.output, "Precession"));
    // With no orbit to spin up, the tilt sets the years.
    EXPECT_TRUE(has(r.output, "\n >> Note: 4 years needed to initialize inclination \n\n\n"));
    EXPECT_TRUE(has(r.output, "(typically 9-19 years): "));
    EXPECT_TRUE(has(r.file, "     Orbital eccentricity, 0.000 \n\n\n     Diameter, 12800 km \n"));
    EXPECT_TRUE(has(r.file, "Apastron at 1.000 AU;    Periastron at 1.000 AU \n\n"));
    EXPECT_EQ(r.program->setup.orbit.precession_deg, 0.0f);
    // No year: the file ends after the table of areas.
    EXPECT_EQ(r.file.substr(r.file.size() - 23), "90 deg ... 100.0 pct \n\n");
    EXPECT_FALSE(has(r.output, "Year 1"));
}

// The orbit needs 6 years at 0.017 and none at 0, and the tilt gets a note only when it outlasts
// the orbit. The tilts give 8.0 for 45, 7.17 for 40 and 4.42 for 23.5 in either direction, each
// truncated in the note. An upright axis on a circular orbit still prints one, with 0.5 truncated
// to 0.
TEST(PlanetPass, InclinationNotesReplaceSmallerSpinUps) {
    struct Case {
        const char* eccentricity;
        const char* inclination;
        const char* note;  // nullptr: no inclination note
    };
    const Case cases[] = {
        {"0.017", "45", "Note: 8 years needed to initialize inclination"},
        {"0.017", "40", "Note: 7 years needed to initialize inclination"},
        {"0.017", "-23.5", nullptr},
        {"0", "0", "Note: 0 years needed to initialize inclination"},
        {"0", "-23.5", "Note: 4 years needed to initialize inclination"},
    };
    for (const Case& c : cases) {
        Answers a;
        a.eccentricity = c.eccentricity;
        // Keeps the script in step with the dialogue, which skips the precession for a circular
        // orbit.
        a.precession = std::string(c.eccentricity) == "0" ? "" : "190";
        a.inclination = c.inclination;
        // No model year is needed, since the notes are printed before the years are asked for.
        a.years = "0";
        PassResult r = run_pass(script_of(a));
        EXPECT_EQ(has(r.output, "initialize inclination"), c.note != nullptr) << c.inclination;
        if (c.note != nullptr) {
            EXPECT_TRUE(has(r.output, c.note)) << c.inclination;
        }
    }
}

// A southern report is made by turning the tilt round in the setup. The file must still show the
// 23.5 that was typed, so the sign may change only after the echo.
TEST(PlanetPass, SouthernReportNegatesTheTiltAfterItsEcho) {
    Answers a;
    a.globe_key = "n";
    a.south_key = "S";
    a.years = "0";
    PassResult r = run_pass(script_of(a));
    EXPECT_TRUE(has(r.output, "report of one hemisphere): N \n\n"));
    EXPECT_TRUE(has(r.output, "(any other for northern hemisphere): S \n\n"));
    EXPECT_TRUE(has(r.file, "     Inclination of planetary axis, 23.5 degrees \n\n"));
    EXPECT_EQ(r.program->setup.axial_inclination, -23.5f);
    EXPECT_FALSE(r.program->setup.full_globe_report);
}

// The period follows from the typed mass and axis as sqrt(axis^3 / mass) = sqrt(64 / 4) = 4 years.
// The key "q" leads to the hemisphere question just as "n" does, and keys typed in lower case are
// echoed as capitals.
TEST(PlanetPass, TypedStarMassAndTheNorthernReport) {
    Answers a;
    a.luminosity = "2";
    a.mass_key = "Y";
    a.mass = "4";
    a.axis = "4";
    a.globe_key = "q";
    a.south_key = "s";
    a.years = "0";
    PassResult r = run_pass(script_of(a));
    EXPECT_TRUE(has(r.output, "to estimate star mass): Y \n\nEnter mass of parent star "));
    EXPECT_TRUE(has(r.output, "     Orbital period, 4.00 years \n\n"));
    EXPECT_TRUE(has(r.file, "     Stellar mass, 4.00 x Sun \n\n"));
    EXPECT_TRUE(has(r.output, "(any other for northern hemisphere): S \n\n"));
}

// Each case spoils one answer and expects the run to stop right there, leaving the later answers
// unread. The caution goes to the console, while the file ends with whatever had been echoed
// before the bad value.
TEST(PlanetPass, ValuesBeyondTheirLimitsEndThePlanet) {
    struct Case {
        const char* name;
        Answers answers;
        const char* caution;
        // Shows how far the file had got: for a bad diameter the last entry is the precession,
        // "190 degrees", because that is the answer before it.
        const char* file_end;
    };
    Answers luminosity;
    luminosity.luminosity = "0";
    Answers mass;
    mass.mass_key = "y";
    mass.mass = "-1";
    Answers axis;
    axis.axis = "-2";
    Answers eccentricity;
    // Read as a percentage this is exactly 1, so the case shows that the limit itself is refused,
    // as does -1 on the other side.
    eccentricity.eccentricity = "100";
    Answers negative;
    negative.eccentricity = "-1";
    Answers diameter;
    diameter.diameter = "0";
    Answers ocean;
    ocean.ocean = "150";
    Answers dry;
    dry.ocean = "-1";
    const Case cases[] = {
        {"luminosity", luminosity, "     CAUTION: Luminosity of 0 or less; planet not computed \n",
         "\n          Testworld\n\n\n"},
        {"mass", mass, "     CAUTION: Star mass of 0 or less; planet not computed \n",
         "Stellar luminosity, 1.00 x Sun \n\n"},
        {"axis", axis, "     CAUTION: Semi-major axis of 0 or less; planet not computed \n",
         "Stellar mass, 1.00 x Sun \n\n"},
        {"eccentricity", eccentricity,
         "     CAUTION: Eccentricity must lie between -1 and 1; planet not computed \n",
         "Orbital period, 1.00 years \n"},
        {"negative eccentricity", negative,
         "     CAUTION: Eccentricity must lie between -1 and 1; planet not computed \n",
         "Orbital period, 1.00 years \n"},
        {"diameter", diameter, "     CAUTION: Diameter of 0 or less; planet not computed \n",
         "190 degrees \n\n"},
        {"ocean", ocean,
         "     CAUTION: Ocean surface must lie between 0 and 100 pct; planet not computed \n",
         "23.5 degrees \n\n"},
        {"dry", dry,
         "     CAUTION: Ocean surface must lie between 0 and 100 pct; planet not computed \n",
         "23.5 degrees \n\n"},
    };
    for (const Case& c : cases) {
        PassResult r = run_pass(script_of(c.answers));
        // The leading ": \n" is the end of the last prompt, which proves that no further question
        // came between the bad answer and the caution.
        std::string caution = std::string(": \n") + c.caution + "\n";
        // The sizes are unsigned, so without this check a shorter text would wrap the subtraction
        // below and make substr throw.
        ASSERT_GE(r.output.size(), caution.size()) << c.name;
        EXPECT_EQ(r.output.substr(r.output.size() - caution.size()), caution) << c.name;
        std::string end = c.file_end;
        ASSERT_GE(r.file.size(), end.size()) << c.name;
        EXPECT_EQ(r.file.substr(r.file.size() - end.size()), end) << c.name;
    }
}

TEST(PlanetPass, AxisSoSmallThePeriodVanishes) {
    Answers a;
    // Still above the smallest positive float, about 1.4e-45, so the check for 0 or less lets it
    // through. The period, sqrt(1e-132) = 1e-66 years, is far below that and becomes 0.
    a.axis = "1e-44";
    PassResult r = run_pass(script_of(a));
    EXPECT_TRUE(
        has(r.output, "CAUTION: Orbital period too short to compute; planet not computed \n"));
}

// The period is sqrt(1e-87 / 1e-40), about 3e-24 years, which a float can hold. The distance
// divided by the root of the luminosity is 1e-29 / 1e17 = 1e-46, which becomes 0. This is noticed
// only after all the answers, so the caution follows the albedo and the file already has its table
// of areas.
TEST(PlanetPass, StarTooBrightForItsTinyOrbit) {
    Answers a;
    // The period survives in single precision, the distance scaled to the star's flux does not.
    a.luminosity = "1e34";
    a.mass_key = "y";
    a.mass = "1e-40";
    a.axis = "1e-29";
    a.eccentricity = "0";
    a.precession = "";
    PassResult r = run_pass(script_of(a));
    EXPECT_TRUE(has(r.output,
                    "Surface albedo = 0.14 \n\n     CAUTION: Planet too close to its star "
                    "to compute; planet not computed \n\n"));
    EXPECT_FALSE(has(r.output, "Year 1"));
    EXPECT_EQ(r.file.substr(r.file.size() - 6), "pct \n\n");
}

}  // namespace
}  // namespace zonal_climate
