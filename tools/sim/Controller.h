// The controller's side of the direct command protocol, as it answers on a cable or through a
// data call: every command is one line ending in the device password field "TLG*22196#";
// answers start at the line's first character. A malformed or unknown command gets no answer.
#pragma once

#include "tools/sim/ControllerStatus.h"
#include "tools/sim/PageImage.h"
#include "tools/sim/SdCardLog.h"

#include <string>
#include <string_view>
#include <vector>

struct ControllerSettings {
    std::uint64_t seed = 1;
    // End every SD-card day with "*SDFRE" instead of "*SDEND".
    bool sdDayEndsFree = false;
};

class Controller {
public:
    static constexpr std::string_view kPasswordField = "TLG*22196#";

    Controller(PageImage image, const ControllerSettings& settings);

    // The answer lines (without line ends) to one received command line (without its line
    // end); none for a line that is not a well-formed command.
    std::vector<std::string> Answer(std::string_view line);

    PageImage& Image() { return image_; }
    const PageImage& Image() const { return image_; }
    ControllerStatus& Status() { return status_; }
    const ControllerStatus& Status() const { return status_; }

private:
    std::vector<std::string> AnswerPc(std::string_view code, std::string_view arguments);
    std::vector<std::string> ReadPage(std::string_view arguments) const;
    std::vector<std::string> WritePage(std::string_view arguments);
    std::vector<std::string> ClockCommand(std::string_view arguments);
    std::vector<std::string> SetSerialNumber(std::string_view arguments);
    std::vector<std::string> SwitchOutputs(std::string_view arguments);
    std::vector<std::string> SdCardDay(std::string_view arguments) const;

    PageImage image_;
    ControllerStatus status_;
    SdCardLog sdCardLog_;
    bool sdDayEndsFree_;
};
