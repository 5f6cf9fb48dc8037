// Writing the whole gun report (about 1580 silent shots) for the 16-inch, 50-caliber gun with its
// 2700 lb shell, in each build.
#include <benchmark/benchmark.h>

#include "common/report_file.h"
#include "common/scripted_console.h"
#include "gun_ballistics/gun_design.h"
#include "gun_ballistics/gun_report.h"

namespace {

// Fills the gun by running enter_gun_data on scripted text, one answer per line, so the lines must
// follow the order in which that dialogue asks.
gun_ballistics::GunProgramState sixteen_inch_gun(const gun_ballistics::UnitSet& units,
                                                 const char* design_answers) {
    gun_ballistics::GunProgramState state;
    common::ScriptedConsole sc(design_answers);
    gun_ballistics::enter_gun_data(sc.con, units, state.gun);
    // The dialogue is given state.gun alone, so these two target figures are set by hand.
    state.target.belt_inclination = 0.0f;
    state.target.armor_quality = 1.0f;
    return state;
}

void write_report(benchmark::State& bench, const gun_ballistics::UnitSet& units,
                  const char* design_answers) {
    // Built before the timed loop, so reading the answers is not measured; the iterations share
    // this one state.
    gun_ballistics::GunProgramState state = sixteen_inch_gun(units, design_answers);
    for (auto _ : bench) {
        // A new console for each iteration keeps captured text from piling up, though its setup is
        // timed too.
        common::ScriptedConsole sc("");
        common::TextReportFile file;
        file.open("/dev/null", sc.err);
        gun_ballistics::write_gun_report_body(sc.con, units, state, "US 16\"/50 Mark 7", file);
        file.close();
        benchmark::DoNotOptimize(state.shot.range_m);
    }
}

void BM_GunReportImperial(benchmark::State& bench) {
    write_report(bench, gun_ballistics::imperial, "16\n2700\ny\n50\n\n1.0\n");
}

void BM_GunReportMetric(benchmark::State& bench) {
    // The same shell in metric figures: 16 x 2.54 = 40.64 and 2700 x 0.4536 = 1224.7, rounded to
    // 1225.
    write_report(bench, gun_ballistics::metric, "40.64\n1225\ny\n50\n\n1.0\n");
}

BENCHMARK(BM_GunReportImperial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GunReportMetric)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
