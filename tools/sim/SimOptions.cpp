/*
 * Turns the command line into an options structure and builds the help text. The parser goes
 * through the arguments once, left to right, and takes each value either from after an equals sign
 * or from the next argument. Mode and seed are converted and checked on the way, while paths are
 * stored as given. The first error throws, so the caller never gets partly read options. A
 * repeated option replaces its earlier value, except that each fault list is handed to the same
 * fault plan.
 */
#include "tools/sim/SimOptions.h"

#include "tools/sim/FaultPlan.h"
#include "tools/sim/SimError.h"

#include <algorithm>
#include <charconv>

namespace {

[[noreturn]] void Fail(const std::string& message) {
    throw ESimError(QString::fromStdString(message + " (try --help)"));
}

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that is not a digit, so the end is compared as well:
    // "12x" would otherwise pass as 12. A minus sign, a leading space or a number beyond 64 bits
    // is refused too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail("--seed needs a whole number, not \"" + text + "\"");
    }
    return seed;
}

SimMode ParseMode(const std::string& text) {
    if (text == "cable") {
        return SimMode::Cable;
    }
    if (text == "modem") {
        return SimMode::Modem;
    }
    Fail("--mode is cable or modem, not \"" + text + "\"");
}

}  // namespace

std::string SimUsage() {
    std::string usage =
        "Usage: qv61-sim [options]\n"
        "Simulates the QV61K7u-M controller on a pseudo-terminal. The first line printed is\n"
        "the device path of the port to open; the simulator serves until SIGINT or SIGTERM.\n"
        "\n"
        "  --mode cable|modem  the controller on a direct cable (default), or a GSM modem\n"
        "                      with the controller behind it\n"
        "  --image FILE.qxd    start with the configuration saved in FILE\n"
        "  --fault LIST        fault switches, comma-separated (may be repeated; see below)\n"
        "  --seed N            seed of the live values and the SD-card log (default 1)\n"
        "  --link PATH         also make PATH a symbolic link to the port\n"
        "  --log               write every line in and out to standard error\n"
        "  --help              show this text\n"
        "\n"
        "Fault switches (lines are those the simulator sends, counted from 1; noise and\n"
        "over-long lines are extra and not counted):\n";
    constexpr std::size_t kSyntaxWidth = 12;
    for (const FaultSwitch& fault : FaultSwitches()) {
        std::string syntax = fault.Syntax();
        // Pads to 12 columns but leaves at least one space before the effect: a syntax of 5
        // characters grows to 12, one of 15 to 16.
        syntax.resize(std::max(syntax.size() + 1, kSyntaxWidth), ' ');
        usage += "  " + syntax + std::string(fault.effect) + "\n";
    }
    return usage;
}

SimOptions ParseSimOptions(const std::vector<std::string>& arguments) {
    SimOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string name = arguments[index];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so "--link=a=b" gives the value "a=b". The value
        // is copied out before the name is cut short.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Call this at most once per option: without an inline value it moves index on to the next
        // argument, which the loop then skips as already used. That argument is taken even if it
        // starts with "--".
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (index + 1 >= arguments.size()) {
                Fail(name + " needs a value");
            }
            return arguments[++index];
        };
        // Refuses forms such as "--log=yes" instead of dropping the value.
        const auto noValue = [&] {
            if (inlineValue) {
                Fail(name + " takes no value");
            }
        };
        if (name == "--mode") {
            options.settings.mode = ParseMode(value());
        } else if (name == "--image") {
            options.imagePath = value();
        } else if (name == "--fault") {
            options.settings.faults.Add(value());
        } else if (name == "--seed") {
            options.settings.seed = ParseSeed(value());
        } else if (name == "--link") {
            options.linkPath = value();
        } else if (name == "--log") {
            noValue();
            options.log = true;
        } else if (name == "--help" || name == "-h") {
            noValue();
            // Parsing goes on, so a bad argument after --help is still an error.
            options.help = true;
        } else {
            Fail("unknown option \"" + name + "\"");
        }
    }
    return options;
}
