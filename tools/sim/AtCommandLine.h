// Splits a modem command line into its commands: after "AT", basic commands (a letter or "&"
// plus letter, then digits), extended commands ("+NAME", then "=value", "=?" or "?", each ended
// by ";"), and the dial command "D", which takes the rest of the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AtCommand {
    enum class Form { Action, Set, Read, Test };
    std::string name;  // upper case: "E", "&F", "D", "+CMGF"
    Form form = Form::Action;
    std::string argument;  // digits of a basic command, value of a set, dial string
};

// The commands of `line` (without its CR); nullopt when it does not start with "AT" or cannot
// be parsed.
std::optional<std::vector<AtCommand>> ParseAtLine(std::string_view line);
