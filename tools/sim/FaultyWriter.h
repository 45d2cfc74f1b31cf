// Sends the simulator's lines through the fault switches of a FaultPlan. Lines sent together
// as one answer (an SMS header and its body) stay together: noise goes before the answer only.
#pragma once

#include "tools/sim/ByteSink.h"
#include "tools/sim/FaultPlan.h"
#include "tools/sim/SeededRandom.h"
#include "tools/sim/TrafficLog.h"

#include <cstdint>
#include <string>
#include <vector>

class FaultyWriter {
public:
    static constexpr std::size_t kLongLineLength = 1200;

    FaultyWriter(ByteSink& sink, const FaultPlan& plan, std::uint64_t seed, const TrafficLog& log);

    // Sends the frames (each with its own line end) of one answer.
    void SendLines(const std::vector<std::string>& frames);
    void SendLine(const std::string& frame) { SendLines({frame}); }
    // Sends bytes that are not a line (a prompt, an echo): no fault applies.
    void SendRaw(std::string_view bytes);

    std::uint64_t WritesMade() const { return writesMade_; }
    bool HungUp() const { return hungUp_; }

private:
    void SendFrame(std::string frame);
    void Emit(std::string_view bytes);
    std::string NoiseLine();

    ByteSink& sink_;
    FaultPlan plan_;
    SeededRandom random_;
    const TrafficLog& log_;
    std::uint64_t linesCounted_ = 0;
    std::uint64_t writesMade_ = 0;
    bool hungUp_ = false;
    bool muted_ = false;
};
