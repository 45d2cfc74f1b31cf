// How fast the line capture cuts a received stream: 10 MB of 140-byte lines (CR LF ended),
// fed in reads of the size the port typically hands over.
#include "serial/VaCapture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Builds one stream in memory and feeds it to a capture in slices, as reads from a port would
// arrive. The message handler counts the messages of the expected length. Each pass compares that
// count with the lines sent, so a wrong cut ends the run with an error instead of a figure.
constexpr std::size_t kStreamBytes = 10u << 20;
constexpr std::size_t kLineBytes = 140;

std::string LineStream() {
    std::string line;
    for (std::size_t i = 0; i + 2 < kLineBytes; ++i) {
        line += char('A' + i % 26);
    }
    line += "\r\n";
    std::string stream;
    stream.reserve(kStreamBytes);
    // Adds whole lines only: 74,898 of them make 10,485,720 bytes, and the 40 bytes left under the
    // limit stay unused.
    while (stream.size() + kLineBytes <= kStreamBytes) {
        stream += line;
    }
    return stream;
}

void CaptureThroughput(benchmark::State& state) {
    const std::string stream = LineStream();
    const std::size_t readSize = std::size_t(state.range(0));
    TVaCapture capture(nullptr);
    capture.SetDataFinish("^M^J");
    std::size_t messages = 0;
    capture.OnMessage = [&](TObject*, const AnsiString& data) {
        messages += data.size() == kLineBytes - 1 ? 1 : 0;
    };
    for (auto _ : state) {
        messages = 0;
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            // The last slice is shorter: with reads of 4096 it holds 4,056 bytes.
            const std::size_t count = std::min(readSize, stream.size() - at);
            capture.CommData(stream.data() + at, int(count));
        }
        if (messages != stream.size() / kLineBytes) {
            state.SkipWithError("lines were cut wrongly");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream.size()));
    state.counters["lines"] = double(stream.size() / kLineBytes);
}
BENCHMARK(CaptureThroughput)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
