// The tool's side of the cable chains: one "*CPER" and one "*CPEW" answer handled with the
// port closed (the next request goes nowhere), and whole 65-page reads and writes against the
// in-process simulator on a pseudo-terminal. The goal is under 1 ms per page on the tool's
// side; at 9600 baud the line itself takes about 10.8 s a chain. Also one status line applied
// to the Test page (the poll asks once a second) and one SD-card record written to its file.
#include "app/FormBuild.h"
#include "app/QV61umM.h"
#include "comms/CommsHandlers.h"
#include "comms/PageChains.h"
#include "comms/ReplyDispatcher.h"
#include "comms/SdLogDownload.h"
#include "device/DeviceHandlers.h"
#include "device/PageTable.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialogs.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "tests/kit/MessagePump.h"
#include "tests/kit/PtyPortMap.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/Simulator.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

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

void StatusLineApplied(benchmark::State& state) {
    BenchForm bench;
    const std::string line =
        "Quorvan-DT:05/07/15 09:04:03;SDC:0;Mode:N;AN[1]:512.5;AN[2]:100.0;AN[3]:200.0;"
        "AN[4]:300.0;AN[5]:400.0;AN[6]:500.0;AN[7]:600.0;AN[8]:700.0;AN[9]:800.0;AN[10]:900.0;"
        "CHG:380;BAT:352;BATLOAD:340;HSM:1;HSMCT:12:30;HSMPCT:60;Sig:75;MI:100;Tamper:0;"
        "Link:10;In:1-3-5-7-;OUT:-2-4-6-8;Ver:4.1;SN:QV61-000001;\r";
    for (auto _ : state) {
        MessageCaptureModuleMessage(bench.Form(), line);
    }
}
BENCHMARK(StatusLineApplied)->Unit(benchmark::kMicrosecond);

void SdRecordWritten(benchmark::State& state) {
    BenchForm bench;
    QTemporaryDir dir;
    const TFileDialogHookScope hook([&dir](TOpenDialog&, String& FileName) {
        FileName = dir.filePath(QStringLiteral("bench.txt"));
        return true;
    });
    AdvSmoothButton5Click(bench.Form());
    const std::string line =
        "*SDREC05/07/15,09:04:03,In:1-3-----,AN1:512.5,AN2:100.0,CHG:380,BAT:352\r";
    for (auto _ : state) {
        MessageCaptureModuleMessage(bench.Form(), line);
    }
}
BENCHMARK(SdRecordWritten)->Unit(benchmark::kMicrosecond);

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
