/*
 * Passes simulator output to a byte sink and damages chosen lines on the way. SendLines puts an
 * optional noise line before an answer and hands each frame to SendFrame, which numbers it and
 * applies the switches set for that number; Emit then logs the result and writes it whole or in
 * random pieces. SendRaw skips numbering and faults, but it too stops after a mute or hang-up.
 * Noise text and piece sizes draw on one seeded generator, so turning noise on also shifts the
 * piece sizes.
 */
#include "tools/sim/FaultyWriter.h"

namespace {

constexpr int kMaxChunk = 8;

// Where the frame's line end (its trailing CR and LF) begins.
std::size_t LineEndAt(const std::string& frame) {
    std::size_t at = frame.size();
    while (at > 0 && (frame[at - 1] == '\r' || frame[at - 1] == '\n')) {
        --at;
    }
    return at;
}

std::string WithNulBeforeLineEnd(std::string frame) {
    frame.insert(LineEndAt(frame), 1, '\0');
    return frame;
}

// Replaces the last hex digit with 'G', the first letter that is not one: "1A2Z" becomes "1AGZ". A
// frame without hex digits stays as it is. The check on `end` keeps `end - 1` from wrapping round
// to npos.
std::string WithLastHexDigitGarbled(std::string frame) {
    const std::size_t end = LineEndAt(frame);
    if (end > 0) {
        const std::size_t at = frame.find_last_of("0123456789ABCDEFabcdef", end - 1);
        if (at != std::string::npos) {
            frame[at] = 'G';
        }
    }
    return frame;
}

// Keeps the first half of the text, rounded down, and the whole line end: "ABCDE\r\n" has its line
// end at 5 and becomes "AB\r\n".
std::string WithTextHalved(const std::string& frame) {
    const std::size_t end = LineEndAt(frame);
    return frame.substr(0, end / 2) + frame.substr(end);
}

// True when the switch is set and names line `number`.
bool IsSwitchLine(int switchLine, std::uint64_t number) {
    return switchLine > 0 && number == std::uint64_t(switchLine);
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
    if (hungUp_ || muted_) {
        return;
    }
    log_.Out(bytes);
    sink_.Write(bytes);
    ++writesMade_;
}

void FaultyWriter::SendFrame(std::string frame) {
    if (hungUp_ || muted_) {
        return;
    }
    // Frames are counted from 1, before any fault, so a dropped frame still uses up a number;
    // noise, the long line and a duplicate do not.
    const std::uint64_t number = ++linesCounted_;
    if (IsSwitchLine(plan_.longLineBefore, number)) {
        Emit(std::string(kLongLineLength, 'L') + "\r\n");
    }
    // The edits build on each other in this order when several switches name the same line.
    if (IsSwitchLine(plan_.nulLine, number)) {
        frame = WithNulBeforeLineEnd(std::move(frame));
    }
    if (IsSwitchLine(plan_.garbleLine, number)) {
        frame = WithLastHexDigitGarbled(std::move(frame));
    }
    if (IsSwitchLine(plan_.shortLine, number)) {
        frame = WithTextHalved(frame);
    }
    if (IsSwitchLine(plan_.dropLine, number)) {
        log_.Note("dropped: " + frame);
    } else {
        Emit(frame);
        if (IsSwitchLine(plan_.duplicateLine, number)) {
            Emit(frame);
        }
    }
    // Checked after sending, so the named line itself still goes out.
    if (IsSwitchLine(plan_.muteAfter, number)) {
        log_.Note("muted");
        muted_ = true;
    }
    if (IsSwitchLine(plan_.hangUpAfter, number)) {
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
    // Each piece counts as a write, with pauses only between pieces: 10 bytes cut as 5, 3 and 2
    // make three writes and two pauses.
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
        // sizeof counts the literal's closing NUL, hence the minus one.
        line.push_back(kAlphabet[random_.Below(int(sizeof kAlphabet) - 1)]);
    }
    return line + "\r\n";
}
