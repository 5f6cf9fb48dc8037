/*
 * Takes one climate case from typed answers to a finished report, with the shared
 * HourlyTemperatureState carrying the values from step to step. The entry helpers fill
 * state.climate_case, the formulas turn those answers into factors for the day model, and a limit
 * check then decides whether days can run at all. A regional case runs its days once from the
 * reference temperature it was given. A planetary one repeats the run, shifting that reference
 * until the day mean meets the target, and may then run once more. The order matters, since the
 * limit check reads values that the earlier steps derive.
 */
#include "hourly_temperature/climate_case.h"

#include <cmath>

#include "common/dialogue.h"
#include "common/format.h"
#include "common/saturate.h"
#include "hourly_temperature/climate_formulas.h"
#include "hourly_temperature/simulate_day.h"

namespace hourly_temperature {

using common::Console;
using common::to_float;

namespace {

// A caution goes to the screen and into the case's file, which would otherwise not say why its
// days are missing or unsettled.
void caution(Console& con, HourlyTemperatureState& state, std::string_view text) {
    con.print(text);
    state.report_file.write(text);
}

}  // namespace

bool run_days(Console& con, const TemperatureScale& scale, HourlyTemperatureState& state) {
    // An int counter: a 16-bit one would wrap before passing a run of 32767 days.
    for (int day = 1; day <= state.climate_case.run_length_days; ++day) {
        state.model.day = static_cast<std::int16_t>(day);
        con.printf("Day %1i: \n\n", day);
        state.report_file.write("          ==================================\n\n");
        state.report_file.printf("                       Day %1i \n", day);
        // A failed day ends the run at once, without the closing blank lines, and the false lets a
        // calibration in progress stop as well.
        if (!simulate_day(con, scale, state)) {
            caution(con, state,
                    "     CAUTION: Temperature left the physical range; run stopped \n");
            return false;
        }
        state.report_file.write("\n\n\n");
    }
    return true;
}

bool calibrate_reference_temperature(Console& con, const TemperatureScale& scale,
                                     HourlyTemperatureState& state) {
    DayModelState& model = state.model;
    if (state.climate_case.run_length_days < 1) {
        // No day would give a new mean to test, so the passes could never end.
        caution(con, state,
                "     CAUTION: Run length below 1 day; reference temperature not calibrated \n");
        // True although nothing was calibrated: false is kept for a run that left the physical
        // range. The caller may still go on to its final run, which has no days either.
        return true;
    }
    for (int pass = 1;; ++pass) {
        if (!run_days(con, scale, state)) {
            return false;
        }
        con.print("\n\n");
        con.print("++++++++++++++++++++++++++++ \n\n");
        state.report_file.write("++++++++++++++++++++++++++++ ");
        state.report_file.write("\n\n");
        // Positive when the days ran too warm. With a mean of 290 K and a target of 288 K the miss
        // is 2 K, so a reference of 288 K drops to 286 K for the next pass.
        float miss_k = to_float(static_cast<double>(model.day_mean_temperature_k) -
                                state.globals.zone_temperature_k);
        if (std::fabs(miss_k) <= calibration_tolerance_k) {
            return true;
        }
        // Tested after the tolerance, so a last pass that meets it gets no caution, and before the
        // correction, so the reference left behind is the one the last mean was computed with.
        if (pass == calibration_pass_limit) {
            caution(con, state,
                    common::format("     CAUTION: Reference temperature not settled after %i "
                                   "passes \n",
                                   calibration_pass_limit));
            return true;
        }
        model.reference_temperature_k =
            to_float(static_cast<double>(model.reference_temperature_k) - miss_k);
    }
}

namespace {

// A planetary case is asked nothing here and gets no line in the file: it takes the value already
// held in the globals, which a regional case is only shown for comparison.
void enter_continentality(Console& con, HourlyTemperatureState& state) {
    ClimateCase& climate = state.climate_case;
    if (!climate.regional_case) {
        climate.continentality_pct = state.globals.planetary_continentality;
        return;
    }
    con.print("          Continentality of climate reflects \n");
    con.print("     rapid decrease of ocean's moderating effect \n");
    con.print("     as one moves inland. \n\n");
    con.print("          Zero pct = maritime climate \n");
    con.print("            10 pct = coastal climate \n");
    con.print("            50 pct = moderate inland climate \n");
    con.print("            90 pct = severe continental climate \n");
    con.print("           100 pct = extreme climate \n\n");
    con.print("     (Continentality of planetary average, ");
    con.printf("%2.1f percent) \n\n", static_cast<double>(state.globals.planetary_continentality));
    common::prompt_real(
        con, "Enter continentality of climate, as percentage: ", climate.continentality_pct);
    state.report_file.write("     Continentality of climate, ");
    state.report_file.printf("%3.1f percent \n", static_cast<double>(climate.continentality_pct));
    con.print("\n");
}

void enter_albedo(Console& con, const TemperatureScale& scale, HourlyTemperatureState& state) {
    ClimateCase& climate = state.climate_case;
    float albedo_percent = 0.0f;
    if (climate.regional_case) {
        common::prompt_real(con,
                            "Enter regional albedo (clear land 15-30 percent; \n"
                            "     clear ocean 10 pct; full overcast 30-90 pct; \n"
                            "     snow or icefields 60-90 pct; \n"
                            "     Earth nonpolar average, 29 pct): ",
                            albedo_percent);
        climate.zone_albedo = to_float(albedo_percent * 0.01);
    } else {
        common::prompt_real(con,
                            "Enter planetary nonpolar albedo, as percentage \n"
                            "     (program will adjust for polar regions): ",
                            albedo_percent);
        climate.zone_albedo = to_float(albedo_percent * 0.01);
        // On the Fahrenheit scale, with 70 percent ocean and a zone at 265 K, a typed 10 percent
        // becomes 0.18: the ice albedo of 0.60 times the land fraction of 0.30.
        climate.zone_albedo =
            apply_polar_albedo_floor(scale, climate.zone_albedo, state.globals.zone_temperature_k,
                                     state.globals.ocean_percent);
    }
    // Written after the floor, so a planetary file shows the albedo in use, which can be higher
    // than the one typed.
    state.report_file.printf("     Regional albedo, %3.2f \n\n",
                             static_cast<double>(climate.zone_albedo));
    con.print("\n");
}

}  // namespace

void run_climate_case(Console& con, const TemperatureScale& scale, HourlyTemperatureState& state,
                      bool regional_case) {
    ClimateCase& climate = state.climate_case;
    DayModelState& model = state.model;
    std::ostream& err = con.err();
    // Set first because both entry helpers choose their questions by it.
    climate.regional_case = regional_case;

    enter_continentality(con, state);
    climate.continentality_factor = compute_continentality_factor(climate.continentality_pct, err);
    con.print("\n");
    enter_albedo(con, scale, state);

    common::prompt_integer(con,
                           "Enter length of planetary day, in hours: ", climate.day_length_hours);
    state.report_file.printf("     Length of day, %1i hours \n\n", climate.day_length_hours);
    con.print("\n");
    // Must be known before the limit check, which tests the hour step with it.
    climate.heat_response = compute_heat_response(climate.day_length_hours, err);

    common::prompt_integer(
        con, "Enter run length to equilibrate (typically 5-20 days): ", climate.run_length_days);

    model.surface_temperature_k = model.reference_temperature_k;
    con.print("\n\n");
    model.advection_on = true;

    // The questions are all answered by now, so a refused case still has its input lines in the
    // file above the caution.
    std::string_view limit_caution = day_model_limit_caution(state.globals, climate, err);
    bool days_computable = limit_caution.empty();
    if (!days_computable) {
        caution(con, state, limit_caution);
    } else if (!regional_case) {
        days_computable = calibrate_reference_temperature(con, scale, state);
    }

    con.print("\n\n");
    con.print("          ++++++++++++++++++++++++++++++++++++++ \n\n");

    // A calibration that hit its pass limit or had no days returned true, so it still gets a final
    // run where the scale asks for one; only a broken limit or a runaway pass rules it out.
    if (days_computable && (regional_case || scale.final_run_in_planetary_case)) {
        model.advection_on = true;
        run_days(con, scale, state);
    }

    // No branch above returns early, so refused and stopped cases close their file here too.
    state.report_file.close();
    con.print("\n\n");
}

}  // namespace hourly_temperature
