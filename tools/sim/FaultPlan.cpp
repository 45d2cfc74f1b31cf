/*
 * Parses the fault list with one table: each entry ties a switch name to the FaultPlan member it
 * sets, through a pointer to member. Add cuts the list into items, finds each name in the table
 * and writes true or a line number through that pointer. The error text and FaultSwitches() read
 * the same entries, so a new switch needs a FaultPlan field and a table entry, but no parser
 * change.
 */
#include "tools/sim/FaultPlan.h"

#include "tools/sim/SimError.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

using V = FaultSwitch::Value;

// The value kind decides which pointer Add follows: V::None uses the flag, the other kinds the
// line. The kind and the pointer that is filled in must agree, or Add would write through a null
// member pointer.
constexpr std::array kFaultSwitches{
    FaultSwitch{"drop", V::Line, "the N-th line is not sent", nullptr, &FaultPlan::dropLine},
    FaultSwitch{"split", V::None,
                "every line goes out in random chunks of 1-8 bytes, one write each",
                &FaultPlan::split},
    FaultSwitch{"noise", V::None, "a line of random printable text goes out before every answer",
                &FaultPlan::noise},
    FaultSwitch{"long", V::OptionalLine,
                "an over-long line (1,200 characters + CR LF) goes out before line N (default 1)",
                nullptr, &FaultPlan::longLineBefore},
    FaultSwitch{"nul", V::OptionalLine,
                "line N (default 1) carries a NUL byte just before its line end", nullptr,
                &FaultPlan::nulLine},
    FaultSwitch{"hangup", V::Line, "the simulator closes its side of the port after line N",
                nullptr, &FaultPlan::hangUpAfter},
    FaultSwitch{"sdfre", V::None, "every SD-card day ends with *SDFRE instead of *SDEND",
                &FaultPlan::sdDayEndsFree},
    FaultSwitch{"garble", V::Line, "the last hexadecimal digit of line N becomes G", nullptr,
                &FaultPlan::garbleLine},
    FaultSwitch{"dup", V::Line, "line N goes out twice", nullptr, &FaultPlan::duplicateLine},
    FaultSwitch{"short", V::Line, "line N keeps the first half of its text; its line end stays",
                nullptr, &FaultPlan::shortLine},
    FaultSwitch{"mute", V::Line, "nothing goes out after line N; the port stays open", nullptr,
                &FaultPlan::muteAfter},
};

// Callers rely on this never returning: Add uses the found entry right after its null check. Both
// texts go into one arg call, so a "%2" typed in the item is not replaced by the reason.
[[noreturn]] void Reject(std::string_view item, const std::string& reason) {
    throw ESimError(QStringLiteral("Fault switch \"%1\": %2")
                        .arg(QString::fromUtf8(item.data(), qsizetype(item.size())),
                             QString::fromStdString(reason)));
}

// The line number after "=", or 1 when an optional one is left out.
int LineNumber(std::string_view item, std::optional<std::string_view> value, bool optional) {
    if (!value) {
        if (!optional) {
            Reject(item, "needs a line number, e.g. =3");
        }
        return 1;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    // from_chars stops at the first character that does not fit, so the end must be compared too:
    // "3x" is refused, as are an empty text and an overflowing number. Zero is refused because it
    // means "none" in the plan.
    if (error != std::errc() || end != value->data() + value->size() || number < 1) {
        Reject(item, "the line number must be a whole number from 1");
    }
    return number;
}

std::string KnownSwitches() {
    std::string known;
    for (const FaultSwitch& fault : kFaultSwitches) {
        known += (known.empty() ? "" : ", ") + fault.Syntax();
    }
    return known;
}

}  // namespace

std::string FaultSwitch::Syntax() const {
    switch (value) {
        case Value::None:
            return std::string(name);
        case Value::Line:
            return std::string(name) + "=N";
        case Value::OptionalLine:
            return std::string(name) + "[=N]";
    }
    return std::string(name);
}

// The span views a constant with static lifetime, so it stays valid for the whole run.
std::span<const FaultSwitch> FaultSwitches() {
    return kFaultSwitches;
}

// Items take effect as they are read, so those before a bad one stay set when it throws. A line
// switch given twice keeps its last number.
void FaultPlan::Add(std::string_view switches) {
    while (!switches.empty()) {
        const std::size_t comma = switches.find(',');
        const std::string_view item = switches.substr(0, comma);
        // Without the npos case, comma + 1 would wrap to 0 and the same last item would be read
        // forever.
        switches =
            comma == std::string_view::npos ? std::string_view() : switches.substr(comma + 1);
        // Doubled or trailing commas are harmless: "drop=3,,noise," sets two switches.
        if (item.empty()) {
            continue;
        }
        // Splits at the first "=" and trims nothing, so " drop=3" with a leading space is an
        // unknown switch.
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const std::optional<std::string_view> value = equals == std::string_view::npos
                                                          ? std::nullopt
                                                          : std::optional(item.substr(equals + 1));
        const FaultSwitch* const fault = [&]() -> const FaultSwitch* {
            for (const FaultSwitch& known : kFaultSwitches) {
                if (known.name == name) {
                    return &known;
                }
            }
            return nullptr;
        }();
        if (fault == nullptr) {
            Reject(item, "unknown (" + KnownSwitches() + ")");
        }
        if (fault->value == V::None) {
            if (value) {
                Reject(item, "takes no value");
            }
            this->*(fault->flag) = true;
        } else {
            this->*(fault->line) = LineNumber(item, value, fault->value == V::OptionalLine);
        }
    }
}
