/*
 * Describes, byte by byte, how the phone book, input and analog pages map to controls of the form.
 * Each function adds fields to a PageLayoutBuilder in the order they take in the page, and Zero
 * fills the gaps. Control names come from patterns into which the channel number is set. The input
 * and analog layouts each add up to 64 bytes, the 0x40 step between page addresses, so a changed
 * width or order must be balanced within the same page.
 */
#include "device/ChannelPages.h"

namespace {

using K = PageFieldKind;

// SmsNumberRange counts in the same steps of four, so its "5-8" matches the entries of page 2.
constexpr int kEntriesPerPage = 4;
constexpr int kSmsTextWidth = 41;
constexpr int kCounterUnitWidth = 6;
constexpr int kAnalogUnitWidth = 4;
constexpr int kDescriptionWidth = 26;
constexpr int kStateTextWidth = 10;

// The control name Pattern gives for channel N ("%1" stands for the number).
String Named(const char16_t* Pattern, int N) {
    // A digit placed right after %1 in a pattern would be read as part of the marker's number.
    return QString::fromUtf16(Pattern).arg(N);
}

PageLayout PhoneBookLayout(const char16_t* Pattern, int Page) {
    PageLayoutBuilder layout;
    for (int slot = 0; slot < kEntriesPerPage; ++slot) {
        // Pages count from 1: page 3 starts at 4 * 2 + 0 + 1, so its slots are entries 9 to 12.
        layout.Add(K::PhoneSlot, Named(Pattern, kEntriesPerPage * (Page - 1) + slot + 1));
    }
    return layout.Build();
}

// The fields the On and Off pages of input n share, offsets 0 to 46: the event's SMS text, its
// mode and option bytes, its delay and its recipients. Event is "On" or "Off".
PageLayoutBuilder InputEventFields(int n, const char16_t* Event) {
    // The markers are filled by number, not by position: for input 3 and "On", the first pattern
    // becomes SMSOnTextI3.
    const auto named = [n, Event](const char16_t* Pattern) {
        return QString::fromUtf16(Pattern).arg(n).arg(QString::fromUtf16(Event));
    };
    PageLayoutBuilder layout;
    layout.Add(K::AdvText, named(u"SMS%2TextI%1"), kSmsTextWidth)
        .Add(K::Status, named(u"I%1_%2_Enable"))
        .Add(K::Status, named(u"I%1_%2_Config"))
        .Add(K::Unsigned16, named(u"%2_Timer_DI_%1"))
        .Add(K::Status, named(u"%2SMSMatrix1_I%1"))
        .Add(K::Status, named(u"%2SMSMatrix2_I%1"));
    // Returned unbuilt, so that each caller can append its own fields from offset 47 on.
    return layout;
}

}  // namespace

PageLayout CellNumbersLayout(int Page) {
    return PhoneBookLayout(u"CellNumber%1", Page);
}

PageLayout NamesLayout(int Page) {
    return PhoneBookLayout(u"Cellname%1", Page);
}

// The counter's fields fill offsets 47 to 62, with its multiplier at 49 and its unit at 53; one
// zero byte completes the 64.
PageLayout InputOnLayout(int n) {
    return InputEventFields(n, u"On")
        .Add(K::Status, Named(u"EnableCounter%1", n))
        .Add(K::Status, Named(u"Counter%1Type", n))
        .Add(K::Fixed16_16, Named(u"Counter%1Multiplier", n))
        .Add(K::EditText, Named(u"Counter%1Unit", n), kCounterUnitWidth)
        .Add(K::Count16, Named(u"Counter%1SMSCount", n))
        .Add(K::Count16, Named(u"Counter%1LogCount", n))
        .Zero(1)
        .Build();
}

// The zero byte at offset 48 stands where the On page has its counter type, which keeps multiplier
// and unit at the same offsets in both pages. The two counts take one byte each here instead of
// two, hence three zeros at the end.
PageLayout InputOffLayout(int n) {
    return InputEventFields(n, u"Off")
        .Add(K::Status, Named(u"RM%1Enable", n))
        .Zero(1)
        .Add(K::Fixed16_16, Named(u"HM%1Multiplier", n))
        .Add(K::EditText, Named(u"HM%1Unit", n), kCounterUnitWidth)
        .Add(K::Count8, Named(u"HM%1SMSCount", n))
        .Add(K::Count8, Named(u"HM%1LogCount", n))
        .Zero(3)
        .Build();
}

// Limits and timers follow the same order, HA, HW, LW, LA, so they pair up by position. The unit
// starts at offset 27 and the description at 37, with zero bytes at 36 and 63.
PageLayout AnalogPage1Layout(int n) {
    return PageLayoutBuilder()
        .Add(K::Status, Named(u"Analog%1Enable", n))
        .Add(K::Fixed16_16, Named(u"Analog%1Multiplier", n))
        .Add(K::Fixed16_16, Named(u"Analog%1Offset", n))
        .Add(K::Signed16, Named(u"Analog%1Hysterese", n))
        .Add(K::Signed16, Named(u"A%1HALimit", n))
        .Add(K::Signed16, Named(u"A%1HWLimit", n))
        .Add(K::Signed16, Named(u"A%1LWLimit", n))
        .Add(K::Signed16, Named(u"A%1LALimit", n))
        .Add(K::Unsigned16, Named(u"A%1HATimer", n))
        .Add(K::Unsigned16, Named(u"A%1HWTimer", n))
        .Add(K::Unsigned16, Named(u"A%1LWTimer", n))
        .Add(K::Unsigned16, Named(u"A%1LATimer", n))
        .Add(K::AdvText, Named(u"A%1_Unit", n), kAnalogUnitWidth)
        .Add(K::Status, Named(u"A%1_Log_Config", n))
        .Add(K::Signed16, Named(u"A%1_Change_Value", n))
        .Add(K::Unsigned16, Named(u"A%1NormalTimer", n))
        .Zero(1)
        .Add(K::AdvText, Named(u"A%1_Description", n), kDescriptionWidth)
        .Zero(1)
        .Build();
}

// Five texts of 10 bytes fill offsets 0 to 49, then 13 single bytes and a closing zero make 64.
// Outputs exist for all five states, but SMS matrices only for HA, HW and Normal.
PageLayout AnalogPage2Layout(int n) {
    return PageLayoutBuilder()
        .Add(K::AdvText, Named(u"A%1HLText", n), kStateTextWidth)
        .Add(K::AdvText, Named(u"A%1HWText", n), kStateTextWidth)
        .Add(K::AdvText, Named(u"A%1LWText", n), kStateTextWidth)
        .Add(K::AdvText, Named(u"A%1LAText", n), kStateTextWidth)
        .Add(K::AdvText, Named(u"A%1NOMText", n), kStateTextWidth)
        .Add(K::Status, Named(u"A%1_SMS_HA_Matrix1", n))
        .Add(K::Status, Named(u"A%1_SMS_HA_Matrix2", n))
        .Add(K::Status, Named(u"A%1_SMS_HW_Matrix1", n))
        .Add(K::Status, Named(u"A%1_SMS_HW_Matrix2", n))
        .Add(K::Status, Named(u"A%1_SMS_Normal_Matrix1", n))
        .Add(K::Status, Named(u"A%1_SMS_Normal_Matrix2", n))
        .Add(K::Status, Named(u"A%1HAOutputs", n))
        .Add(K::Status, Named(u"A%1HWOutputs", n))
        .Add(K::Status, Named(u"A%1LWOutputs", n))
        .Add(K::Status, Named(u"A%1LAOutputs", n))
        .Add(K::Status, Named(u"A%1NormalOutputs", n))
        .Add(K::Status, Named(u"A%1OutputType", n))
        .Add(K::Status, Named(u"A%1ConfigData", n))
        .Zero(1)
        .Build();
}
