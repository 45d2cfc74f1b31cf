// How fast the simulator answers over its pseudo-terminal: one status poll (the tool gives a
// silent controller up after four polls a second apart), and a whole configuration read of 65
// pages as the tool's read chain asks for them.
#include "tools/sim/DefaultImage.h"
#include "tools/sim/Simulator.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <unistd.h>
#include <string>

namespace {

// Writes `command` and reads until its answer line has arrived whole.
void Ask(int fd, const std::string& command, std::string& buffer) {
    const ssize_t written = ::write(fd, command.data(), command.size());
    if (written != ssize_t(command.size())) {
        throw std::runtime_error("write failed");
    }
    buffer.clear();
    while (buffer.size() < 2 || buffer.compare(buffer.size() - 2, 2, "\r\n") != 0) {
        pollfd entry{fd, POLLIN, 0};
        char chunk[512];
        if (::poll(&entry, 1, 5000) <= 0) {
            throw std::runtime_error("no answer");
        }
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            throw std::runtime_error("port closed");
        }
        buffer.append(chunk, std::size_t(got));
    }
}

void StatusPoll(benchmark::State& state) {
    const Simulator simulator(DefaultImage(), SimulatorSettings{});
    std::string answer;
    for (auto _ : state) {
        Ask(simulator.SlaveFd(), "*PCGDTLG*22196#\r\n", answer);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(StatusPoll)->Unit(benchmark::kMicrosecond);

void ConfigurationRead(benchmark::State& state) {
    const Simulator simulator(DefaultImage(), SimulatorSettings{});
    std::vector<std::string> requests;
    for (std::uint32_t address = 0; address <= 0x0FC0; address += 0x40) {
        char command[32];
        std::snprintf(command, sizeof command, "*PCER%04XTLG*22196#\r\n", address);
        requests.emplace_back(command);
    }
    requests.emplace_back("*PCER10C0TLG*22196#\r\n");
    std::string answer;
    for (auto _ : state) {
        for (const std::string& request : requests) {
            Ask(simulator.SlaveFd(), request, answer);
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(requests.size()));
}
BENCHMARK(ConfigurationRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
