// Saving and loading the port's main line settings through its settings store.
#include "serial/SettingsValues.h"
#include "serial/VaComm.h"

#include <limits>
#include <optional>

namespace {

const String kBaudrate = QStringLiteral("BAUDRATE");
const String kParity = QStringLiteral("PARITY");
const String kDatabits = QStringLiteral("DATABITS");
const String kPortNum = QStringLiteral("PORTNUM");
const String kStopbits = QStringLiteral("STOPBITS");
const String kComName = QStringLiteral("COMNAME");
const String kFlowControl = QStringLiteral("FLOWCONTROL");
const String kFlag = QStringLiteral("FLAG");

// Flow control is kept as one code.
enum FlowCode { flowNone = 0, flowDtrRts = 1, flowXonXoff = 2 };

struct FlowSettings {
    TVaControlDtr dtr;
    TVaControlRts rts;
    bool xonXoff;
};
// Indexed by FlowCode.
constexpr FlowSettings kFlowSettings[] = {
    {dtrDisabled, rtsDisabled, false},
    {dtrEnabled, rtsEnabled, false},
    {dtrDisabled, rtsDisabled, true},
};

int FlowCodeOf(const TVaFlowControl& flow) {
    int code = flowNone;
    if (flow.XonXoffOut() || flow.XonXoffIn()) {
        code = flowXonXoff;
    }
    // Tested last: DTR/RTS control wins over Xon/Xoff.
    if (flow.ControlDtr() == dtrEnabled || flow.ControlRts() == rtsEnabled) {
        code = flowDtrRts;
    }
    return code;
}

// Any other code leaves the flow settings as they are.
void ApplyFlowCode(TVaFlowControl& flow, int code) {
    if (code < flowNone || code > flowXonXoff) {
        return;
    }
    const FlowSettings& settings = kFlowSettings[code];
    flow.SetControlDtr(settings.dtr);
    flow.SetControlRts(settings.rts);
    flow.SetXonXoffOut(settings.xonXoff);
    flow.SetXonXoffIn(settings.xonXoff);
}

// A hand-edited file may hold numbers a setting cannot take; those are passed over, so the
// setting keeps its value.
std::optional<int> InRange(int value, int first, int last) {
    if (value < first || value > last) {
        return std::nullopt;
    }
    return value;
}

template <class Enum>
std::optional<Enum> Ordinal(int value, Enum last) {
    const auto ordinal = InRange(value, 0, int(last));
    return ordinal ? std::optional<Enum>(Enum(*ordinal)) : std::nullopt;
}

}  // namespace

void TVaCustomComm::SaveSettings() {
    const auto values = OpenSettingsValues(settingsStore_, Name(), SettingsAccess::Write);
    values->WriteInteger(kBaudrate, baudrate_);
    values->WriteInteger(kParity, parity_);
    values->WriteInteger(kDatabits, databits_);
    values->WriteInteger(kPortNum, portNum_);
    values->WriteInteger(kStopbits, stopbits_);
    values->WriteString(kComName, QStringLiteral("COM") + String::number(portNum_));
    values->WriteInteger(kFlowControl, FlowCodeOf(flowControl_));
    values->WriteInteger(kFlag, 1);
    values->Save();
}

// Each value goes through its setter in turn, so an open port takes the line settings at
// once and then refuses the port number, leaving the rest unloaded.
bool TVaCustomComm::LoadSettings() {
    const auto values = OpenSettingsValues(settingsStore_, Name(), SettingsAccess::Read);
    if (values->ReadInteger(kFlag, 0) != 1) {
        return false;
    }
    const auto read = [&values](const String& name) { return values->ReadInteger(name, 0); };
    if (const auto value = Ordinal(read(kBaudrate), br256000)) {
        SetBaudrate(*value);
    }
    if (const auto value = Ordinal(read(kParity), paSpace)) {
        SetParity(*value);
    }
    if (const auto value = Ordinal(read(kDatabits), db8)) {
        SetDatabits(*value);
    }
    if (const auto value = InRange(read(kPortNum), 0, std::numeric_limits<TVaPortInt>::max())) {
        SetPortNum(*value);
    }
    if (const auto value = Ordinal(read(kStopbits), sb2)) {
        SetStopbits(*value);
    }
    ApplyFlowCode(flowControl_, read(kFlowControl));
    return true;
}
