/*
 * Turns the settings of the serial components into text for a dump. Small readers pair a property
 * name with a function that fetches the value from a live component and passes it to a text helper
 * matching its kind: quoted text, number, flag, enumeration, set or component reference.
 * SerialLibrary bundles these lists with a second group of Make entries for the concrete classes.
 * Nothing is stored here; a value is read when its reader is called.
 */
#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"

namespace dump {

namespace {

// The names carry no numbers, so their position is what ties them to the TVaCommEvent values, and
// they must stay in the order of that enumeration. For the events BuildSerial sets, the names that
// apply are ceError, ceRxChar, ceTxEmpty, ceRxFlag and ceRx80Full. The lambda holds its own copy
// of the set.
String CommEventsText(TVaCommEvents events) {
    return SetText([events](int e) { return events.Contains(TVaCommEvent(e)); },
                   {"ceBreak", "ceCts", "ceDsr", "ceError", "ceRing", "ceRlsd", "ceRxChar",
                    "ceTxEmpty", "ceRxFlag", "cePErr", "ceRx80Full", "ceEvent1", "ceEvent2"});
}

// Latin-1 maps a byte to the character of the same value, so control bytes in a message delimiter
// survive the conversion: 0x0D becomes U+000D. The length is passed explicitly, so a zero byte
// inside the text does not cut it short.
String AnsiText(const AnsiString& text) {
    return QuotedText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

}  // namespace

// The first group holds the readers by class, the second the Make entries. The port's readers are
// written against TVaCustomComm, while the entry made for it is TVaComm, the class BuildSerial
// also adds.
DumpLibrary SerialLibrary() {
    return {
        {
            ListOf<TVaCustomComm>({
                {"DeviceName", [](TVaCustomComm& c) { return QuotedText(c.DeviceName()); }},
                {"PortNum", [](TVaCustomComm& c) { return NumberText((long long)c.PortNum()); }},
                {"Baudrate",
                 [](TVaCustomComm& c) {
                     // Names are matched by position here too, so a rate inserted in the middle
                     // would shift the ones after it. The br9600 that BuildSerial sets is the
                     // eighth name.
                     return EnumText(c.Baudrate(),
                                     {"brUser", "br110", "br300", "br600", "br1200", "br2400",
                                      "br4800", "br9600", "br14400", "br19200", "br38400",
                                      "br56000", "br57600", "br115200", "br128000", "br256000"});
                 }},
                {"FlowControl.OutCtsFlow",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->OutCtsFlow()); }},
                {"FlowControl.OutDsrFlow",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->OutDsrFlow()); }},
                {"FlowControl.ControlDtr",
                 [](TVaCustomComm& c) {
                     return EnumText(c.FlowControl()->ControlDtr(),
                                     {"dtrDisabled", "dtrEnabled", "dtrHandshake"});
                 }},
                {"FlowControl.ControlRts",
                 [](TVaCustomComm& c) {
                     // The rtsEnabled set by BuildSerial is the second name.
                     return EnumText(c.FlowControl()->ControlRts(),
                                     {"rtsDisabled", "rtsEnabled", "rtsHandshake", "rtsToggle"});
                 }},
                {"FlowControl.XonXoffOut",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->XonXoffOut()); }},
                {"FlowControl.XonXoffIn",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->XonXoffIn()); }},
                {"FlowControl.DsrSensitivity",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->DsrSensitivity()); }},
                {"FlowControl.TxContinueOnXoff",
                 [](TVaCustomComm& c) { return BoolText(c.FlowControl()->TxContinueOnXoff()); }},
                {"MonitorEvents",
                 [](TVaCustomComm& c) { return CommEventsText(c.MonitorEvents()); }},
                {"Buffers.WriteTimeout",
                 [](TVaCustomComm& c) {
                     // The cast hands NumberText a long long whatever integer type the getter
                     // returns.
                     return NumberText((long long)c.Buffers()->WriteTimeout());
                 }},
                {"DirectWrite", [](TVaCustomComm& c) { return BoolText(c.DirectWrite()); }},
                {"AutoOpen", [](TVaCustomComm& c) { return BoolText(c.AutoOpen()); }},
                {"Active", [](TVaCustomComm& c) { return BoolText(c.Active()); }},
            }),
            ListOf<TVaCapture>({
                {"Comm", [](TVaCapture& c) { return ComponentText(c.Comm()); }},
                {"Active", [](TVaCapture& c) { return BoolText(c.Active()); }},
                {"DataStart", [](TVaCapture& c) { return AnsiText(c.DataStart()); }},
                {"DataFinish", [](TVaCapture& c) { return AnsiText(c.DataFinish()); }},
                {"MaxMsgLen", [](TVaCapture& c) { return NumberText((long long)c.MaxMsgLen()); }},
            }),
            ListOf<TVaConfigDialog>({
                {"Comm", [](TVaConfigDialog& c) { return ComponentText(c.Comm()); }},
            }),
        },
        {Make<TVaComm>(), Make<TVaCapture>(), Make<TVaConfigDialog>()}};
}

}  // namespace dump
