// The tool's side of the cable chains: one "*CPER" and one "*CPEW" answer handled with the
// port closed (the next request goes nowhere), and whole 65-page reads and writes against the
// in-process simulator on a pseudo-terminal. The goal is under 1 ms per page on the tool's
// side; at 9600 baud the line itself takes about 10.8 s a chain.
#include "app/FormBuild.h"
#include "app/QV61umM.h"
#include "comms/CommsHandlers.h"
#include "comms/PageChains.h"
#include "comms/ReplyDispatcher.h"
#include "device/DeviceHandlers.h"
#include "device/PageTable.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Application.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "tests/kit/CommsControls.h"
#include "tests/kit/ConfigControls.h"
#include "tests/kit/MessagePump.h"
#include "tests/kit/PtyPortMap.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/Simulator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const std::vector<HandlerRegistration> kRegistrations{RegisterDeviceHandlers,
                                                      RegisterCommsHandlers};

// The application and the main form with the settings controls and the link's components;
// an error would be dropped rather than shown.
class BenchForm {
public:
    BenchForm() {
        previousBox_ = TApplication::SetMessageBoxProc([](const String&, const String&) {});
        HandlerTable handlers;
        for (const HandlerRegistration registration : kRegistrations) {
            registration(handlers);
        }
        const FormBuildScope scope({&handlers, [](const EventBinding&) {}});
        form_ = std::make_unique<TQV61umM>(nullptr);
        AddConfigControls(*form_);
        AddCommsControls(*form_, kRegistrations);
    }
    ~BenchForm() {
        form_.reset();
        TApplication::SetMessageBoxProc(previousBox_);
    }
    TQV61umM& Form() { return *form_; }

private:
    TApplication application_;
    TMessageBoxProc previousBox_;
    std::unique_ptr<TQV61umM> form_;
};

std::string ReadAnswer(TQV61umM& Form, int Address) {
    return "*CPER" + IntToHex(Address, 4).toStdString() +
           PageHexText(FindPageByAddress(Address)->Encode(Form)).toStdString() + "\r";
}

void PageReadAnswerNullPort(benchmark::State& state) {
    BenchForm bench;
    const std::string line = ReadAnswer(bench.Form(), 0x0040);
    for (auto _ : state) {
        MessageCaptureModuleMessage(bench.Form(), line);
    }
}
BENCHMARK(PageReadAnswerNullPort)->Unit(benchmark::kMicrosecond);

void PageWrittenAnswerNullPort(benchmark::State& state) {
    BenchForm bench;
    const std::string line = "*CPEW0040\r";
    for (auto _ : state) {
        MessageCaptureModuleMessage(bench.Form(), line);
    }
}
BENCHMARK(PageWrittenAnswerNullPort)->Unit(benchmark::kMicrosecond);

// A whole chain against the simulator; reports the time per page.
void WholeChain(benchmark::State& state, bool write) {
    BenchForm bench;
    TQV61umM& form = bench.Form();
    constexpr int answers = 65;
    Simulator simulator(DefaultImage(), {});
    PtyPortMap ports;
    ports.Map(1, simulator.SlavePath());
    auto* const port = form.Control<TVaComm>(QStringLiteral("ModemComPort"));
    port->Open();
    auto* const capture = form.Control<TVaCapture>(QStringLiteral("MessageCaptureModule"));
    int handled = 0;
    capture->OnMessage = [&](TObject*, const AnsiString& line) {
        ++handled;
        MessageCaptureModuleMessage(form, line);
    };
    for (auto _ : state) {
        handled = 0;
        if (write) {
            Program_ButtonClick(form);
        } else {
            Read_ButtonClick(form);
        }
        if (!PumpMessagesUntil([&] { return handled == answers; })) {
            state.SkipWithError("the chain stalled");
            return;
        }
    }
    // Seconds per page ("1.2m" is 1.2 ms).
    state.counters["s_per_page"] = benchmark::Counter(
        answers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    port->Close();
}

void WholeReadChain(benchmark::State& state) {
    WholeChain(state, false);
}
BENCHMARK(WholeReadChain)->Unit(benchmark::kMillisecond)->UseRealTime();

void WholeWriteChain(benchmark::State& state) {
    WholeChain(state, true);
}
BENCHMARK(WholeWriteChain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
