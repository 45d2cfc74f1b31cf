/*
 * Lists the keys by which the canonical dump shows switches, colour bit buttons, value indicators
 * and bars. Each reader turns one property into text, and the factories at the end supply fresh
 * instances for comparison. TAbAnalogGControl has keys but no factory, because its list serves
 * whatever component passes the dynamic_cast to it.
 */
#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"

namespace dump {

// The instruments that show the controller's state: switches, colour bit buttons, value
// indicators and bars.
DumpLibrary DisplaysLibrary() {
    return {
        {
            ListOf<TAbToggleSwitch>({
                {"TextOn", [](TAbToggleSwitch& c) { return QuotedText(c.TextOn()); }},
                {"TextOff", [](TAbToggleSwitch& c) { return QuotedText(c.TextOff()); }},
                {"Orientation",
                 [](TAbToggleSwitch& c) {
                     // Names are matched by position, so they must keep the order of the
                     // enumeration's values.
                     return EnumText(c.Orientation(), {"boHorizontal", "boVertical"});
                 }},
            }),
            ListOf<TAbColBitBtn>({
                {"TextOn", [](TAbColBitBtn& c) { return QuotedText(c.TextOn()); }},
                {"TextOff", [](TAbColBitBtn& c) { return QuotedText(c.TextOff()); }},
            }),
            ListOf<TAbAnalogGControl>({
                {"Signal.Name1",
                 [](TAbAnalogGControl& c) { return QuotedText(c.SignalSettings()->Name1()); }},
                {"Signal.Name2",
                 [](TAbAnalogGControl& c) { return QuotedText(c.SignalSettings()->Name2()); }},
                {"Signal.ValueFrom",
                 [](TAbAnalogGControl& c) {
                     return NumberText(double(c.SignalSettings()->ValueFrom()));
                 }},
                {"Signal.ValueTo",
                 [](TAbAnalogGControl& c) {
                     return NumberText(double(c.SignalSettings()->ValueTo()));
                 }},
                {"Signal.ValueUnit",
                 [](TAbAnalogGControl& c) { return QuotedText(c.SignalSettings()->ValueUnit()); }},
            }),
            ListOf<TAbValueInd>({
                {"Options",
                 [](TAbValueInd& c) {
                     const TValueIndOptions options = c.Options();
                     // The shift binds tighter than the mask, so this tests (options >> bit) & 1.
                     // Options of 9, binary 001001, yield opBevelInner for bit 0 and opName1 for
                     // bit 3. The third entry keeps position 2 occupied; dropping it would move
                     // the later names down one bit.
                     return SetText(
                         [options](int bit) { return (options >> bit & 1u) != 0; },
                         {"opBevelInner", "opBevelOuter", "", "opName1", "opName2", "opUnit"});
                 }},
            }),
        },
        {Make<TAbToggleSwitch>(), Make<TAbColBitBtn>(), Make<TAbValueInd>(), Make<TAbBar>()}};
}

}  // namespace dump
