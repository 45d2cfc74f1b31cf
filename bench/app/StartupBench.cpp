// Start-up to first paint of the program (its own entry: modules, guard, application, main
// form) against a bare Qt program showing one 1024 x 768 widget. Each is a child process on
// the offscreen platform: the time is from spawning to the child's first paint; the counters
// give the whole run and the peak resident size that wait4 reports.
#include "tests/kit/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <chrono>
#include <string>

namespace {

void RunProbe(benchmark::State& state, const char* program) {
    const QTemporaryDir runtime;
    ChildProcess::Options options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["XDG_RUNTIME_DIR"] = runtime.path().toStdString();
    double rssKb = 0;
    double wholeRunMs = 0;
    for (auto _ : state) {
        const auto spawned = std::chrono::steady_clock::now();
        ChildProcess child(program, options);
        const std::string painted = child.ReadLine().value_or("0");
        const ChildProcess::Ended ended = child.Wait();
        const auto done = std::chrono::steady_clock::now();
        if (!ended.Exited(0) || painted == "0") {
            state.SkipWithError("the probe did not paint and end normally");
            return;
        }
        const std::chrono::steady_clock::time_point paint{
            std::chrono::nanoseconds(std::stoll(painted))};
        state.SetIterationTime(std::chrono::duration<double>(paint - spawned).count());
        rssKb += double(ended.usage.ru_maxrss);
        wholeRunMs += std::chrono::duration<double, std::milli>(done - spawned).count();
    }
    state.counters["peak_rss_kb"] = benchmark::Counter(rssKb, benchmark::Counter::kAvgIterations);
    state.counters["whole_run_ms"] =
        benchmark::Counter(wholeRunMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(RunProbe, Program, QV_MAIN_FORM_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(RunProbe, BareWidget, QV_BARE_WIDGET_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
