#include "tools/sim/FaultyWriter.h"

namespace {

constexpr int kMaxChunk = 8;

std::string WithNulBeforeLineEnd(std::string frame) {
    std::size_t at = frame.size();
    while (at > 0 && (frame[at - 1] == '\r' || frame[at - 1] == '\n')) {
        --at;
    }
    frame.insert(at, 1, '\0');
    return frame;
}

}  // namespace

FaultyWriter::FaultyWriter(ByteSink& sink, const FaultPlan& plan, std::uint64_t seed,
                           const TrafficLog& log)
    : sink_(sink), plan_(plan), random_(seed), log_(log) {}

void FaultyWriter::SendLines(const std::vector<std::string>& frames) {
    if (frames.empty() || hungUp_) {
        return;
    }
    if (plan_.noise) {
        Emit(NoiseLine());
    }
    for (const std::string& frame : frames) {
        SendFrame(frame);
    }
}

void FaultyWriter::SendRaw(std::string_view bytes) {
    if (hungUp_) {
        return;
    }
    log_.Out(bytes);
    sink_.Write(bytes);
    ++writesMade_;
}

void FaultyWriter::SendFrame(std::string frame) {
    if (hungUp_) {
        return;
    }
    const std::uint64_t number = ++linesCounted_;
    if (plan_.longLineBefore > 0 && number == std::uint64_t(plan_.longLineBefore)) {
        Emit(std::string(kLongLineLength, 'L') + "\r\n");
    }
    if (plan_.nulLine > 0 && number == std::uint64_t(plan_.nulLine)) {
        frame = WithNulBeforeLineEnd(std::move(frame));
    }
    if (plan_.dropLine > 0 && number == std::uint64_t(plan_.dropLine)) {
        log_.Note("dropped: " + frame);
    } else {
        Emit(frame);
    }
    if (plan_.hangUpAfter > 0 && number == std::uint64_t(plan_.hangUpAfter)) {
        log_.Note("hanging up");
        hungUp_ = true;
        sink_.HangUp();
    }
}

void FaultyWriter::Emit(std::string_view bytes) {
    log_.Out(bytes);
    if (!plan_.split) {
        sink_.Write(bytes);
        ++writesMade_;
        return;
    }
    while (!bytes.empty()) {
        const std::size_t chunk =
            std::min(bytes.size(), std::size_t(random_.Between(1, kMaxChunk)));
        sink_.Write(bytes.substr(0, chunk));
        ++writesMade_;
        bytes.remove_prefix(chunk);
        if (!bytes.empty()) {
            sink_.Pause();
        }
    }
}

std::string FaultyWriter::NoiseLine() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-";
    // "~" first: no answer of the controller or the modem starts with it.
    std::string line = "~";
    const int length = random_.Between(8, 40);
    for (int index = 0; index < length; ++index) {
        line.push_back(kAlphabet[random_.Below(int(sizeof kAlphabet) - 1)]);
    }
    return line + "\r\n";
}
