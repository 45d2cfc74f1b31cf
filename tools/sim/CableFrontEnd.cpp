/*
 * Logs each received line, then sends its answer frames, CR LF included, in a single SendLines
 * call.
 */
#include "tools/sim/CableFrontEnd.h"

void AnswerCommand(Controller& controller, FaultyWriter& writer, std::string_view line) {
    std::vector<std::string> frames = controller.Answer(line);
    for (std::string& frame : frames) {
        frame += "\r\n";
    }
    writer.SendLines(frames);
}

// The callback keeps references, so controller, writer and log must outlive this object.
CableFrontEnd::CableFrontEnd(Controller& controller, FaultyWriter& writer, const TrafficLog& log)
    : lines_([&controller, &writer, &log](std::string_view line) {
          log.In(line);
          AnswerCommand(controller, writer, line);
      }) {}
