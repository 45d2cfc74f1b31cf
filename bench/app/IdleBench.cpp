// What an idle window costs: the program (showing its Testing page, port closed), a bare Qt
// window of the same size, and the program polling a simulator's status once a second, each
// a child process on the offscreen platform with folders of its own. After a settling time the
// benchmark counts, over a quiet span, the context switches of all the child's threads
// (voluntary and not: each is a wake-up) and its processor time. The settling time outlasts the
// text cursor's blink, which rests 10 s after the last input: an idle user sees a still caret.
// QV_IDLE_SETTLE_S and QV_IDLE_SPAN_S change the two times (12 s and 20 s); QV_IDLE_PROGRAM
// runs another build of the program in its place, to compare two builds; QV_IDLE_PLATFORM
// names another Qt platform (xcb under xvfb-run gives the figures of a real X window, whose
// repaints also wake the X connection's thread).
#include "tests/kit/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

double Seconds(const char* variable, double fallback) {
    const char* const text = std::getenv(variable);
    return text != nullptr ? std::atof(text) : fallback;
}

struct Usage {
    std::map<std::string, long long> switches;  // context switches so far, by thread id
    long long cpuTicks = 0;                     // user + system time in clock ticks
    int threads = 0;
};

// The context switches between two readings, of the threads alive at the second: a thread that
// ended in between (a pool's idle thread expires after 30 s) takes its count with it, which must
// not be subtracted.
long long SwitchesBetween(const Usage& before, const Usage& after) {
    long long switches = 0;
    for (const auto& [thread, count] : after.switches) {
        const auto earlier = before.switches.find(thread);
        switches += count - (earlier != before.switches.end() ? earlier->second : 0);
    }
    return switches;
}

long long FieldOf(const std::filesystem::path& status, const std::string& name) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + ":")) {
            return std::stoll(line.substr(name.size() + 1));
        }
    }
    return 0;
}

Usage Read(pid_t pid) {
    Usage usage;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    for (const auto& task : std::filesystem::directory_iterator(proc / "task")) {
        usage.switches[task.path().filename().string()] =
            FieldOf(task.path() / "status", "voluntary_ctxt_switches") +
            FieldOf(task.path() / "status", "nonvoluntary_ctxt_switches");
        ++usage.threads;
    }
    // The fields after the name, which is in parentheses and may hold spaces: utime and stime
    // are the 14th and 15th of the line, the 12th and 13th after the name.
    std::ifstream in(proc / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 13; ++i) {
        rest >> field;
    }
    long long utime = 0;
    long long stime = 0;
    rest >> utime >> stime;
    usage.cpuTicks = utime + stime;
    return usage;
}

std::string ProgramUnderTest() {
    const char* const other = std::getenv("QV_IDLE_PROGRAM");
    return other != nullptr ? other : QV_PROGRAM;
}

// The private folders of one run: its own configuration and its own runtime folder (for the
// single-instance guard), on the offscreen platform unless another is named.
struct Folders {
    QTemporaryDir config;
    QTemporaryDir runtime;

    ChildProcess::Options ForChild() const {
        ChildProcess::Options options;
        const char* const platform = std::getenv("QV_IDLE_PLATFORM");
        options.environment["QT_QPA_PLATFORM"] = platform != nullptr ? platform : "offscreen";
        options.environment["XDG_CONFIG_HOME"] = config.path().toStdString();
        options.environment["XDG_RUNTIME_DIR"] = runtime.path().toStdString();
        return options;
    }
};

// Lets the started child settle, then counts its wake-ups and processor time over the span.
void Measure(benchmark::State& state, const std::function<std::unique_ptr<ChildProcess>()>& start) {
    const auto settle = std::chrono::duration<double>(Seconds("QV_IDLE_SETTLE_S", 12));
    const auto span = std::chrono::duration<double>(Seconds("QV_IDLE_SPAN_S", 20));
    double wakeups = 0;
    double cpuPercent = 0;
    int threads = 0;
    for (auto _ : state) {
        const std::unique_ptr<ChildProcess> child = start();
        if (!child) {
            state.SkipWithError("the program did not start as asked");
            return;
        }
        std::this_thread::sleep_for(settle);
        const auto from = std::chrono::steady_clock::now();
        const Usage before = Read(child->Pid());
        std::this_thread::sleep_for(span);
        const Usage after = Read(child->Pid());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        if (after.threads == 0) {
            state.SkipWithError("the program ended before the span was over");
            return;
        }
        state.SetIterationTime(seconds);
        wakeups += double(SwitchesBetween(before, after)) / seconds;
        cpuPercent += 100.0 * double(after.cpuTicks - before.cpuTicks) /
                      double(::sysconf(_SC_CLK_TCK)) / seconds;
        threads = after.threads;
    }
    state.counters["wakeups_per_s"] =
        benchmark::Counter(wakeups, benchmark::Counter::kAvgIterations);
    state.counters["cpu_percent"] =
        benchmark::Counter(cpuPercent, benchmark::Counter::kAvgIterations);
    state.counters["threads"] = threads;
}

// The program on its Testing page with the port closed, or the bare window.
void IdleWindow(benchmark::State& state, const std::string& program) {
    const Folders folders;
    Measure(state, [&] { return std::make_unique<ChildProcess>(program, folders.ForChild()); });
}

// The program polling a simulator once a second (the simulator runs apart, uncounted).
void PollingWindow(benchmark::State& state) {
    const Folders folders;
    ChildProcess simulator(QV_SIMULATOR, ChildProcess::Options{});
    const ChildLine device = simulator.ReadLine();
    if (!device) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    std::filesystem::create_directories(folders.config.path().toStdString() + "/qv61");
    std::ofstream(folders.config.path().toStdString() + "/qv61/ports.ini")
        << "[Ports]\nCOM1=" << *device << "\n";
    Measure(state, [&]() -> std::unique_ptr<ChildProcess> {
        auto child = std::make_unique<ChildProcess>(QV_STATUS_POLL_PROBE, folders.ForChild());
        if (child->ReadLine() != "polling") {
            return nullptr;
        }
        return child;
    });
}

BENCHMARK_CAPTURE(IdleWindow, Program, ProgramUnderTest())
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(IdleWindow, BareWindow, std::string(QV_BARE_IDLE_WINDOW))
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(PollingWindow)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
