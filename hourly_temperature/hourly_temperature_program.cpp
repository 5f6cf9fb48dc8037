/*
 * Runs the dialogue of the program and copies the entered values into a report as they are given.
 * One HourlyTemperatureState lasts for the whole run: read_global_values fills its globals,
 * run_climate_case is handed it for a case, and write_global_lines reads the globals back to head
 * the next report. Within one set of global values the first case is planetary and later ones are
 * regional. begin_report_file has to come before the lines of a report.
 */
#include "hourly_temperature/hourly_temperature_program.h"

#include "common/dialogue.h"
#include "common/report_file.h"
#include "common/saturate.h"
#include "hourly_temperature/climate_case.h"
#include "hourly_temperature/climate_formulas.h"

namespace hourly_temperature {

using common::Console;
using common::to_float;

// Ties the common helper to this run's state, so the note, path and file it is given are those of
// the run. It is called ahead of the first case and again ahead of each further one.
void begin_report_file(Console& con, HourlyTemperatureState& state) {
    common::begin_report_file(con, "\n\nEnter header note: ", state.header_note,
                              "\nEnter filename: ", state.report_path, "\n", state.report_file);
}

// The value is read from state, so it has to be stored there before the call. The exception is the
// zone temperature, which comes in as degrees because state holds kelvin; the other lines ignore
// that argument, and read_global_values passes 0.0 for them. Dialogue and repeated header both
// come through here, which keeps their wording and formats the same.
void write_global_line(const TemperatureScale& scale, HourlyTemperatureState& state,
                       GlobalLine line, double zone_temperature_degrees) {
    const GlobalClimateValues& globals = state.globals;
    common::TextReportFile& file = state.report_file;
    switch (line) {
        case GlobalLine::star_luminosity:
            file.printf("     Stellar luminosity, %3.2f Suns \n",
                        static_cast<double>(globals.orbit.star_luminosity));
            break;
        case GlobalLine::orbital_distance:
            file.printf("     Orbital distance, %4.3f AU \n\n",
                        static_cast<double>(globals.orbit.orbital_distance_au));
            break;
        case GlobalLine::ocean_surface:
            file.write("     Ocean surface of planet, ");
            file.printf("%1.0f percent \n", static_cast<double>(globals.ocean_percent));
            break;
        case GlobalLine::planetary_continentality:
            file.write("     Continentality of planetary average climate, ");
            file.printf("%2.1f percent \n\n",
                        static_cast<double>(globals.planetary_continentality));
            break;
        case GlobalLine::latitude:
            file.printf("     Latitude %1i degrees \n", globals.latitude_deg);
            break;
        case GlobalLine::solar_declination:
            file.printf("     Declination of sun, %3.2f deg \n",
                        static_cast<double>(globals.orbit.solar_declination_deg));
            break;
        case GlobalLine::zone_temperature:
            file.write("     Zonal average temperature, ");
            file.printf("%3.2f %c \n\n", zone_temperature_degrees, scale.unit_letter);
            break;
        case GlobalLine::zone_greenhouse:
            file.write("     Zonal greenhouse heating, ");
            file.printf("%3.2f K \n\n", static_cast<double>(globals.zone_greenhouse_k));
            break;
    }
}

// Heads the report of a further case, for which the global values are not asked again. The list
// below follows the order of the dialogue, so later reports open with the same lines in the same
// order as the first.
void write_global_lines(const TemperatureScale& scale, HourlyTemperatureState& state) {
    // The typed degrees are gone: they come back from kelvin, perhaps a last digit off.
    double zone_temperature_degrees = to_shown_degrees(scale, state.globals.zone_temperature_k);
    for (GlobalLine line :
         {GlobalLine::star_luminosity, GlobalLine::orbital_distance, GlobalLine::ocean_surface,
          GlobalLine::planetary_continentality, GlobalLine::latitude, GlobalLine::solar_declination,
          GlobalLine::zone_temperature, GlobalLine::zone_greenhouse}) {
        write_global_line(scale, state, line, zone_temperature_degrees);
    }
}

namespace {

// The global values with their file lines, in the order of the dialogue.
void read_global_values(Console& con, const TemperatureScale& scale,
                        HourlyTemperatureState& state) {
    GlobalClimateValues& globals = state.globals;

    // The same steps repeat for the values below: the answer goes into state, then its line into
    // the report, then the spacing to the console. Writing the line first would record the
    // previous value.
    common::prompt_real(con,
                        "Enter luminosity of star (Sun = 1.0): ", globals.orbit.star_luminosity);
    write_global_line(scale, state, GlobalLine::star_luminosity, 0.0);
    con.print("\n");

    common::prompt_real(con, "Enter orbital distance in AU: ", globals.orbit.orbital_distance_au);
    write_global_line(scale, state, GlobalLine::orbital_distance, 0.0);
    con.print("\n\n");

    common::prompt_real(con, "Enter ocean surface of planet (percent): ", globals.ocean_percent);
    write_global_line(scale, state, GlobalLine::ocean_surface, 0.0);
    con.print("\n");

    // Derived from the ocean percentage, so it must follow that prompt and come before its own
    // report line. It is also shown on the console, since the user did not type it: 29 percent
    // ocean shows as 25.4 percent.
    globals.planetary_continentality =
        compute_planetary_continentality(globals.ocean_percent, con.err());
    write_global_line(scale, state, GlobalLine::planetary_continentality, 0.0);
    con.print("     Continentality of planetary average climate, ");
    con.printf("%2.1f percent \n\n", static_cast<double>(globals.planetary_continentality));

    common::prompt_integer(con, "Enter latitude: ", globals.latitude_deg);
    write_global_line(scale, state, GlobalLine::latitude, 0.0);
    con.print("\n");

    common::prompt_real(con,
                        "Enter seasonal declination of sun: ", globals.orbit.solar_declination_deg);
    write_global_line(scale, state, GlobalLine::solar_declination, 0.0);
    con.print("\n");

    // Typed degrees live just in this local. The report line gets the number as entered, without a
    // round trip through kelvin, and the state keeps the kelvin value.
    float zone_temperature_degrees = 0.0f;
    con.print("Enter average temperature for ");
    common::prompt_real(con, scale.zone_temperature_prompt_tail, zone_temperature_degrees);
    write_global_line(scale, state, GlobalLine::zone_temperature,
                      static_cast<double>(zone_temperature_degrees));
    con.print("\n");
    globals.zone_temperature_k = to_float(to_kelvin(scale, zone_temperature_degrees));
    // Relaxation starts out aimed at the zonal average. This must come after the conversion above,
    // and the loop in enter_global_values does not itself set it again between cases.
    state.model.reference_temperature_k = globals.zone_temperature_k;

    common::prompt_real(con, "Enter zonal greenhouse heating (deg K): ", globals.zone_greenhouse_k);
    write_global_line(scale, state, GlobalLine::zone_greenhouse, 0.0);
    con.print("\n");
}

}  // namespace

void enter_global_values(Console& con, const TemperatureScale& scale,
                         HourlyTemperatureState& state) {
    // The report is begun first because read_global_values writes to it after its prompts.
    begin_report_file(con, state);
    read_global_values(con, scale, state);
    // Starts false so that the first case is the planetary one; the end of the loop body sets it
    // true, and it stays so until new global values are entered.
    bool regional_case = false;
    for (;;) {
        run_climate_case(con, scale, state, regional_case);
        con.print("\n\n");
        int key = common::choice_prompt(con,
                                        "To exit, or change global values "
                                        "(e.g., sun and latitude), \n"
                                        "    enter 'X' (any other to proceed): ");
        // Leaving the loop ends this set of global values, not the program: control goes back to
        // the outer prompt, where the user can quit or enter a new set.
        if (common::is_exit_key(key)) {
            common::echo_answer(con, "X \n\n");
            break;
        }
        common::echo_answer(con, "P \n\n");
        // A further case gets its own report, so the new one is begun before the global lines are
        // repeated. The globals themselves are still in state from the first case.
        begin_report_file(con, state);
        write_global_lines(scale, state);
        regional_case = true;
    }
    con.print("\n\n");
}

int run_hourly_temperature_program(Console& con, const TemperatureScale& scale) {
    // Declared outside the callbacks and captured by reference, so it outlives each round of
    // run_until_exit. Values from one set are still there when the next begins, and the prompts
    // overwrite them.
    HourlyTemperatureState state{};
    return common::run_until_exit(
        con,
        [&con, &scale] {
            common::print_banner(
                con, {"\n", scale.banner_title, "\n\n",
                      "     Estimates how the surface temperature at one latitude of a planet \n",
                      "     rises and falls through the hours of its day \n"});
        },
        [&con, &scale, &state] {
            con.print("\n\n");
            // Returns once the user exits the case loop; the quit question below belongs to the
            // outer loop.
            enter_global_values(con, scale, state);
        },
        "To quit, enter 'X' (any other to continue): ");
}

}  // namespace hourly_temperature
