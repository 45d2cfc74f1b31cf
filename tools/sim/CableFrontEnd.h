// The controller on a direct cable: each received line is a command, each answer line goes out
// at once, ending in CR LF. Modem commands get no answer, as from a real controller.
#pragma once

#include "tools/sim/Controller.h"
#include "tools/sim/FaultyWriter.h"
#include "tools/sim/FrontEnd.h"
#include "tools/sim/LineSplitter.h"

class CableFrontEnd final : public FrontEnd {
public:
    CableFrontEnd(Controller& controller, FaultyWriter& writer, const TrafficLog& log);

    void Receive(std::string_view bytes) override { lines_.Feed(bytes); }

private:
    LineSplitter lines_;
};

// Answers one command line of the controller through `writer` (shared with the data call).
void AnswerCommand(Controller& controller, FaultyWriter& writer, std::string_view line);
