/*
 * Drives the dialogue end to end with scripted input and checks three results: the screen text,
 * the error text and the bytes of the files written. Each script is one string of answers, one per
 * line, in the order the prompts ask for them: header note, file name, seven global values, then
 * the values of a case and the key that ends or continues the pass. An answer added or dropped
 * shifts every later one to the wrong prompt. The tests cover a single pass, whole program runs in
 * both scales, a file that cannot be created and input that runs out.
 */
#include "hourly_temperature/hourly_temperature_program.h"

#include <gtest/gtest.h>

#include "common/program.h"
#include "common/scripted_console.h"
#include "hourly_temperature/test_files.h"

namespace hourly_temperature {
namespace {

// Global values of a temperate planet, as typed, for the zonal temperature of the scale.
std::string global_answers(const std::string& zone_temperature) {
    // The order is luminosity, distance, ocean percent, latitude, declination, zonal temperature,
    // greenhouse heating. Only the temperature varies, because its meaning depends on the scale
    // under test.
    return "1\n1\n29\n40\n23.5\n" + zone_temperature + "\n33\n";
}

// Runs two cases in one pass. The run length of 0 keeps simulated days out of both files, so their
// whole contents can be compared byte for byte.
TEST(GlobalValues, ScreenAndFileLinesInDialogueOrder) {
    std::string first = temporary_path("first.txt");
    std::string second = temporary_path("second.txt");
    // The first case takes three numbers: albedo 29, day length 24, run length 0. The second takes
    // four, because a continentality of 60 comes before its albedo of 25.
    common::ScriptedConsole sc("Summer at forty\n" + first + "\n" + global_answers("68") +
                               "29\n24\n0\n"
                               "p\nInland\n" +
                               second +
                               "\n"
                               "60\n25\n24\n0\n"
                               "x\n");
    HourlyTemperatureState state{};
    enter_global_values(sc.con, fahrenheit, state);
    // The predicate form prints both strings on failure, which a plain EXPECT_TRUE would not.
    EXPECT_PRED2(starts_with, sc.output(),
                 "\n\nEnter header note: \nEnter filename: \n"
                 "Enter luminosity of star (Sun = 1.0): \n"
                 "Enter orbital distance in AU: \n\n"
                 "Enter ocean surface of planet (percent): \n"
                 "     Continentality of planetary average climate, 25.4 percent \n\n"
                 "Enter latitude: \n"
                 "Enter seasonal declination of sun: \n"
                 "Enter average temperature for latitude and season (deg F): \n"
                 "Enter zonal greenhouse heating (deg K): \n"
                 "\nEnter planetary nonpolar albedo, as percentage \n"
                 "     (program will adjust for polar regions): \n"
                 "Enter length of planetary day, in hours: \n"
                 "Enter run length to equilibrate (typically 5-20 days): \n\n"
                 "     CAUTION: Run length below 1 day; reference temperature not calibrated \n"
                 "\n\n          ++++++++++++++++++++++++++++++++++++++ \n\n"
                 "\n\n\n\n");
    // The typed 'p' is echoed as 'P', and the next case starts again at the header note, without
    // asking for the global values a second time.
    EXPECT_NE(sc.output().find("To exit, or change global values (e.g., sun and latitude), \n"
                               "    enter 'X' (any other to proceed): P \n\n"
                               "\n\nEnter header note: \nEnter filename: \n"
                               "          Continentality of climate reflects \n"),
              std::string::npos);
    EXPECT_NE(sc.output().find("    enter 'X' (any other to proceed): X \n\n\n\n"),
              std::string::npos);
    // The planetary continentality appears once per pass on the screen.
    EXPECT_EQ(count_of(sc.output(), "Continentality of planetary average climate"), 1);
    // 68 F is (68 - 32) x 0.5555556 + 273, which rounds to 293 K in single precision.
    EXPECT_FLOAT_EQ(state.globals.zone_temperature_k, 293.0f);

    // Shared by both expectations below, so a global line that differs between the first and the
    // second file fails the test.
    std::string globals = with_crlf(
        "     Stellar luminosity, 1.00 Suns \n"
        "     Orbital distance, 1.000 AU \n\n"
        "     Ocean surface of planet, 29 percent \n"
        "     Continentality of planetary average climate, 25.4 percent \n\n"
        "     Latitude 40 degrees \n"
        "     Declination of sun, 23.50 deg \n"
        "     Zonal average temperature, 68.00 F \n\n"
        "     Zonal greenhouse heating, 33.00 K \n\n");
    // The first file goes from the global lines straight to the albedo; only the second has its
    // own continentality line.
    EXPECT_EQ(read_bytes(first),
              with_crlf("\n          Summer at forty\n\n\n") + globals +
                  with_crlf("     Regional albedo, 0.29 \n\n"
                            "     Length of day, 24 hours \n\n"
                            "     CAUTION: Run length below 1 day; reference temperature not "
                            "calibrated \n"));
    // The second file repeats the global lines, the zonal temperature back from kelvin.
    EXPECT_EQ(read_bytes(second), with_crlf("\n          Inland\n\n\n") + globals +
                                      with_crlf("     Continentality of climate, 60.0 percent \n"
                                                "     Regional albedo, 0.25 \n\n"
                                                "     Length of day, 24 hours \n\n"));
}

// The answer -5.5 checks a negative, fractional temperature: it has to reach the file as -5.50 C
// and the model as -5.5 + 273 = 267.5 K.
TEST(GlobalValues, CelsiusPromptAndFileLine) {
    std::string path = temporary_path("celsius.txt");
    common::ScriptedConsole sc("note\n" + path + "\n" + global_answers("-5.5") + "29\n24\n0\nx\n");
    HourlyTemperatureState state{};
    enter_global_values(sc.con, celsius, state);
    EXPECT_NE(sc.output().find("Enter average temperature for latitude and season (deg C): "),
              std::string::npos);
    EXPECT_NE(read_bytes(path).find("     Zonal average temperature, -5.50 C \r\n\r\n"),
              std::string::npos);
    EXPECT_FLOAT_EQ(state.globals.zone_temperature_k, 267.5f);
    // The zonal temperature also becomes the reference that the hourly model relaxes toward.
    EXPECT_FLOAT_EQ(state.model.reference_temperature_k, 267.5f);
}

// The failed open is reported on the error stream, and the case still runs. The run length is 1
// here, so that a day line on the screen can prove it.
TEST(GlobalValues, FileThatCannotBeCreatedLeavesTheDialogueGoing) {
    common::ScriptedConsole sc("note\n/nonexistent-folder/t.txt\n" + global_answers("59") +
                               "29\n24\n1\nx\n");
    HourlyTemperatureState state{};
    enter_global_values(sc.con, fahrenheit, state);
    EXPECT_NE(sc.errors().find("/nonexistent-folder/t.txt"), std::string::npos);
    EXPECT_NE(sc.output().find("Day 1: "), std::string::npos);
}

// Each scale goes through two full passes: 'c' after the first starts another and 'X' after the
// second quits. Both passes name the same file.
TEST(Program, BannerPassesAndFarewell) {
    struct Case {
        const TemperatureScale* scale;
        const char* title;
    };
    const Case cases[] = {{&fahrenheit, "\nQuillane, v. 1.1 \n\n"},
                          {&celsius, "\nQuillane (Celsius), v. 1.1 \n\n"}};
    for (const Case& c : cases) {
        std::string path = temporary_path("pass.txt");
        std::string pass = "note\n" + path + "\n" + global_answers("15") + "29\n24\n0\nx\n";
        common::ScriptedConsole sc(pass + "c\n" + pass + "X\n");
        const TemperatureScale& scale = *c.scale;
        int status = run_hourly_temperature_program(sc.con, scale);
        EXPECT_EQ(status, 8);
        std::string out = sc.output();
        // Position 0 means that nothing is printed ahead of the banner.
        EXPECT_EQ(out.find(c.title), 0u);
        EXPECT_EQ(count_of(out, "\n\n\n\nEnter header note: "), 2);
        EXPECT_EQ(count_of(out, "To quit, enter 'X' (any other to continue): "), 2);
        // The literal is split after \xAD because a hex escape takes every hex digit that follows,
        // and the 'A' and 'd' of the next word are hex digits.
        EXPECT_PRED2(ends_with, out,
                     "\n\nTo quit, enter 'X' (any other to continue): \n\n\xAD"
                     "Adios!\n\n");
    }
}

// The script stops after the orbital distance. The guard turns the end of input into status 1 and
// a message on the error stream.
TEST(Program, EndOfInputEndsWithStatusOne) {
    std::string path = temporary_path("cut.txt");
    common::ScriptedConsole sc("note\n" + path + "\n1\n1\n");
    int status = common::run_guarded(sc.con, [](common::Console& con) {
        return run_hourly_temperature_program(con, fahrenheit);
    });
    EXPECT_EQ(status, 1);
    EXPECT_NE(sc.errors().find("end of input"), std::string::npos);
    // Each global line is written as soon as its value is known, so the file keeps the two lines
    // answered before the input ended.
    EXPECT_EQ(read_bytes(path), with_crlf("\n          note\n\n\n"
                                          "     Stellar luminosity, 1.00 Suns \n"
                                          "     Orbital distance, 1.000 AU \n\n"));
}

}  // namespace
}  // namespace hourly_temperature
