// The fault switches of the simulator, given as a comma-separated list, e.g.
// "drop=3,split,noise,long=2,nul=4,hangup=10,sdfre". Lines are the frames the simulator sends,
// counted from 1 (noise and over-long lines are extra and not counted). FaultSwitches() lists
// every switch with its effect; the parser and the program's help both read that list.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct FaultPlan {
    int dropLine = 0;  // 0: none
    bool split = false;
    bool noise = false;
    int longLineBefore = 0;
    int nulLine = 0;
    int hangUpAfter = 0;
    bool sdDayEndsFree = false;
    int garbleLine = 0;
    int duplicateLine = 0;
    int shortLine = 0;
    int muteAfter = 0;

    // Adds the switches of `switches` to this plan; raises ESimError naming a bad switch.
    void Add(std::string_view switches);
};

// One fault switch: a flag without value, or a line number that is required or defaults to 1.
struct FaultSwitch {
    enum class Value { None, Line, OptionalLine };

    std::string_view name;
    Value value;
    std::string_view effect;
    bool FaultPlan::*flag = nullptr;  // Value::None
    int FaultPlan::*line = nullptr;   // the line kinds

    // How the switch is written: "split", "drop=N", "long[=N]".
    std::string Syntax() const;
};

std::span<const FaultSwitch> FaultSwitches();
