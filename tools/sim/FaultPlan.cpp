#include "tools/sim/FaultPlan.h"

#include "tools/sim/SimError.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Reject(std::string_view item, const char* reason) {
    throw ESimError(QStringLiteral("Fault switch \"%1\": %2")
                        .arg(QString::fromUtf8(item.data(), qsizetype(item.size())))
                        .arg(reason));
}

// The line number after "=", or `fallback` when the switch has no value (0: value required).
int LineNumber(std::string_view item, std::optional<std::string_view> value, int fallback) {
    if (!value) {
        if (fallback == 0) {
            Reject(item, "needs a line number, e.g. =3");
        }
        return fallback;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size() || number < 1) {
        Reject(item, "the line number must be a whole number from 1");
    }
    return number;
}

void ExpectNoValue(std::string_view item, std::optional<std::string_view> value) {
    if (value) {
        Reject(item, "takes no value");
    }
}

}  // namespace

void FaultPlan::Add(std::string_view switches) {
    while (!switches.empty()) {
        const std::size_t comma = switches.find(',');
        const std::string_view item = switches.substr(0, comma);
        switches =
            comma == std::string_view::npos ? std::string_view() : switches.substr(comma + 1);
        if (item.empty()) {
            continue;
        }
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const std::optional<std::string_view> value = equals == std::string_view::npos
                                                          ? std::nullopt
                                                          : std::optional(item.substr(equals + 1));
        if (name == "drop") {
            dropLine = LineNumber(item, value, 0);
        } else if (name == "split") {
            ExpectNoValue(item, value);
            split = true;
        } else if (name == "noise") {
            ExpectNoValue(item, value);
            noise = true;
        } else if (name == "long") {
            longLineBefore = LineNumber(item, value, 1);
        } else if (name == "nul") {
            nulLine = LineNumber(item, value, 1);
        } else if (name == "hangup") {
            hangUpAfter = LineNumber(item, value, 0);
        } else if (name == "sdfre") {
            ExpectNoValue(item, value);
            sdDayEndsFree = true;
        } else if (name == "garble") {
            garbleLine = LineNumber(item, value, 0);
        } else if (name == "dup") {
            duplicateLine = LineNumber(item, value, 0);
        } else if (name == "short") {
            shortLine = LineNumber(item, value, 0);
        } else if (name == "mute") {
            muteAfter = LineNumber(item, value, 0);
        } else {
            Reject(item,
                   "unknown (drop=N, split, noise, long[=N], nul[=N], hangup=N, sdfre, garble=N, "
                   "dup=N, short=N, mute=N)");
        }
    }
}
