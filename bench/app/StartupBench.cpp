// Start-up to first paint of the program (its own entry: modules, guard, application, main
// form) against a bare Qt program showing one 1024 x 768 widget. Each is a child process on
// the offscreen platform: the time is from spawning to the child's first paint; the counters
// give the whole run and the peak resident size that wait4 reports. A third probe then shows
// every page with a tab once: its time is the whole tour, its counters the slowest first show of
// a page (named in the label; the switch and the paints it asks for), the slowest repaint of
// the whole window after a switch, and the resident size after the tour.
#include "tests/kit/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

namespace {

ChildProcess::Options OffscreenOptions(const QTemporaryDir& runtime) {
    ChildProcess::Options options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["XDG_RUNTIME_DIR"] = runtime.path().toStdString();
    return options;
}

void RunProbe(benchmark::State& state, const char* program) {
    const QTemporaryDir runtime;
    const ChildProcess::Options options = OffscreenOptions(runtime);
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

// The page tour: lines "<page> <ns to show it> <ns of a whole-window repaint after it>" and
// last "rss <VmHWM kB> <VmRSS kB>".
void RunPageTour(benchmark::State& state) {
    const QTemporaryDir runtime;
    const ChildProcess::Options options = OffscreenOptions(runtime);
    double slowestMs = 0;
    double slowestRepaintMs = 0;
    std::string slowestPage;
    double pages = 0;
    double rssAfterKb = 0;
    double peakRssKb = 0;
    for (auto _ : state) {
        ChildProcess child(QV_PAGE_SHOW_PROBE, options);
        double tourMs = 0;
        for (const std::string& line : child.ReadAllLines()) {
            std::istringstream fields(line);
            std::string name;
            long long first = 0;
            long long second = 0;
            fields >> name >> first >> second;
            if (name == "rss") {
                rssAfterKb += double(second);
                continue;
            }
            const double ms = double(first) / 1e6;
            slowestRepaintMs = std::max(slowestRepaintMs, double(second) / 1e6);
            tourMs += ms;
            pages += 1;
            if (ms > slowestMs) {
                slowestMs = ms;
                slowestPage = name;
            }
        }
        const ChildProcess::Ended ended = child.Wait();
        if (!ended.Exited(0)) {
            state.SkipWithError("the page probe did not end normally");
            return;
        }
        state.SetIterationTime(tourMs / 1e3);
        peakRssKb += double(ended.usage.ru_maxrss);
    }
    state.SetLabel("slowest: " + slowestPage);
    state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
    state.counters["slowest_page_ms"] = slowestMs;
    state.counters["slowest_whole_repaint_ms"] = slowestRepaintMs;
    state.counters["rss_after_kb"] =
        benchmark::Counter(rssAfterKb, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kb"] =
        benchmark::Counter(peakRssKb, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RunPageTour)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
