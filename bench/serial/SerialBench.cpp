// How fast received bytes get through the event thread to a client on the main thread, and
// how long one 140-byte line takes there and back through an echoing peer.
#include "platform/ui/MessageQueue.h"
#include "serial/VaComm.h"
#include "tests/kit/PtyPeer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

class CountingClient : public TVaCommComponent {
public:
    using TVaCommComponent::TVaCommComponent;
    void CommData(const char*, int Count) override { received += std::size_t(Count); }
    std::size_t received = 0;
};

// A port set up as the main window sets it up, on the slave side of `peer`.
std::unique_ptr<TVaComm> OpenPort(PtyPeer& peer, CountingClient& client) {
    auto port = std::make_unique<TVaComm>(nullptr);
    port->SetDeviceName(QString::fromStdString(peer.DevicePath()));
    port->SetBaudrate(br115200);
    port->SetDirectWrite(true);
    port->Buffers()->SetWriteTimeout(500);
    port->SetMonitorEvents({ceError, ceRxChar, ceTxEmpty, ceRxFlag, ceRx80Full});
    client.SetComm(port.get());
    port->Open();
    return port;
}

// The main thread's side: serve the port's synchronized calls until `count` bytes arrived.
bool ServeUntil(const CountingClient& client, std::size_t count) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client.received < count) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        MessageQueue::WaitForWork(std::chrono::milliseconds(1));
        MessageQueue::Serve();
    }
    return true;
}

void ReceiveThroughput(benchmark::State& state) {
    const std::size_t total = std::size_t(state.range(0));
    const std::string chunk(4096, 'r');
    PtyPeer peer;
    CountingClient client(nullptr);
    const auto port = OpenPort(peer, client);
    for (auto _ : state) {
        client.received = 0;
        std::thread sender([&] {
            for (std::size_t sent = 0; sent < total; sent += chunk.size()) {
                peer.Send(chunk);
            }
        });
        const bool complete = ServeUntil(client, total);
        sender.join();
        if (!complete) {
            state.SkipWithError("bytes did not arrive");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(total));
    port->Close();
}
BENCHMARK(ReceiveThroughput)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

void LineRoundTrip(benchmark::State& state) {
    AnsiString line(138, 'L');
    line += "\r\n";
    PtyPeer peer;
    peer.StartEcho();
    CountingClient client(nullptr);
    const auto port = OpenPort(peer, client);
    std::size_t expected = 0;
    for (auto _ : state) {
        expected += line.size();
        if (!port->WriteText(line) || !ServeUntil(client, expected)) {
            state.SkipWithError("line did not come back");
            break;
        }
    }
    port->Close();
    peer.StopEcho();
}
BENCHMARK(LineRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
