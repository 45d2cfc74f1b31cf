/*
 * Builds the eight digital-input pages in two passes: first the panels of each input, then the
 * start words of their lamp groups. BuildInputPage finds the input's tab on the form and hands it
 * to the panel builders, which take texts, numbers and limits from the tables and fill "%1" and
 * "%2" through a Naming. The second pass addresses the groups by the names the panels gave them,
 * so a name changed in a panel must change in QueueInputWords too.
 */
#include "app/pages/InputPages.h"

#include "app/FormBuilder.h"
#include "app/pages/InputPageTables.h"
#include "instruments/AbNumSpin.h"

#include <array>

namespace pages {

namespace {

// Row 0 holds the events, row 1 the lower panels. Column 1, row 1 gives left 6 + 318 = 324 and top
// 6 + 392 = 398, so the panel ends at 636 x 587, inside the 642 x 591 page.
TRect PanelPlace(int column, int row) {
    const int left = kInputPanelGap + column * (kInputPanelWidth + kInputPanelGap);
    const int top = kInputPanelGap + row * (kInputEventHeight + kInputPanelGap);
    const int height = row == 0 ? kInputEventHeight : kInputLowerHeight;
    return TRect(left, top, left + kInputPanelWidth, top + height);
}

void BuildEventPanel(FormBuilder& builder, TWinControl* page, const InputEventRow& row, int n,
                     int column) {
    // Input 3's Off event turns "SMS%2TextI%1" into "SMSOffTextI3".
    const Naming named{n, row.event};
    // For input 3's Off event this is 300 + 10 = 310: mode lamps on 310, send-to from 311, options
    // on 313. The mirror tables repeat the offsets 0 and 3, so moving a group here means moving it
    // there.
    const int group = kInputGroupBase * n + row.groupOffset;
    const char* const hint = row.groupOffset == 0 ? kOnPageHint : InputOffPageHint(n);
    PagePanel panel(builder, page, named(row.panelCaption), PanelPlace(column, 0), named(hint));
    AddAdvText(panel, named("SMS%2TextI%1"), row.textLabel, kSmsTextLength, named("Input %1 %2"));
    AddWholeField(panel, named("%2_Timer_DI_%1"), "Delay before trigger [1/2 sec Units]:", 1, 0,
                  kDelayMax);
    AddLampGroup(panel, named("I%1_%2_Enable"), group, kModeLamps, named);
    AddSendToUnderHeading(panel, named("%2SMSMatrix1_I%1"), named("%2SMSMatrix2_I%1"), group + 1);
    AddLampGroup(panel, named("I%1_%2_Config"), group + 3, kEventOptionLamps, named, mSwitch,
                 kEventOptionColumns);
    // Inputs count from 1 and the table from 0: input 8 reads entry 7, sending with 31 and 32 and
    // getting with 30 and 33.
    const InputButtons& numbers = kInputButtons[n - 1];
    const bool on = row.groupOffset == 0;
    // One button to a row: the get button's caption is wider than half the panel.
    const PageButton send[] = {{on ? numbers.sendOn : numbers.sendOff, named(hint)}};
    const PageButton get[] = {{on ? numbers.getOn : numbers.getOff, named(kGetPageCaption)}};
    AddButtonRow(panel, send);
    AddButtonRow(panel, get);
}

void BuildCounterPanel(FormBuilder& builder, TWinControl* page, int n) {
    const Naming named{n};
    // Offsets 20 and 21 keep the counter clear of the events' groups: input 2 uses 220 and 221,
    // while its Off event starts at 210. The hour meter follows at 230.
    const int group = kInputGroupBase * n;
    PagePanel panel(builder, page, named("Counter %1"), PanelPlace(0, 1), named(kOnPageHint));
    AddLampGroup(panel, named("EnableCounter%1"), group + 20, kCounterOptionLamps, named);
    AddLampGroup(panel, named("Counter%1Type"), group + 21, kCounterTypeLamps, named, mRadioButton);
    AddScaleField(panel, named("Counter%1Multiplier"), "Multiplier:", 1);
    AddPlainText(panel, named("Counter%1Unit"), "Unit:", kUnitLength, QStringLiteral("Counts"));
    AddHiddenCount(panel, named("Counter%1SMSCount"), 5);
    AddHiddenCount(panel, named("Counter%1LogCount"), 5);
}

void BuildHourMeterPanel(FormBuilder& builder, TWinControl* page, int n) {
    const Naming named{n};
    PagePanel panel(builder, page, named("Run/Hour Meter %1"), PanelPlace(1, 1),
                    named(InputOffPageHint(n)));
    AddLampGroup(panel, named("RM%1Enable"), kInputGroupBase * n + 30, kHourMeterLamps, named,
                 mSwitch, kHourMeterColumns);
    AddScaleField(panel, named("HM%1Multiplier"), "Multiplier:", 1);
    AddPlainText(panel, named("HM%1Unit"), "Unit:", kUnitLength, QStringLiteral("Hours"));
    // The label's name is fixed to HM1, so input 1 alone passes it; inputs 2 to 8 pass empty
    // strings for both name and text.
    const bool shown = n == 1;
    AddWholeRow(panel, named("HM%1Limit"), "Service Limit", kServiceLimitDefault, 0,
                kServiceLimitMax, QString::fromLatin1(kServiceLimitHint),
                shown ? QString::fromLatin1(kServiceLimitShownName) : String(),
                shown ? QString::fromLatin1(kServiceLimitShownText) : String())
        ->SetMaxLength(kServiceLimitTyped);
    AddHiddenCount(panel, named("HM%1SMSCount"), 3);
    AddHiddenCount(panel, named("HM%1LogCount"), 5);
}

void BuildInputPage(FormBuilder& builder, int n) {
    auto* const page = builder.Form().Control<TWinControl>(Naming{n}("Input%1_Tab"));
    // Columns follow the table's order, On left and Off right. QueueInputWords also picks the
    // option defaults by index, so reordering kInputEvents would swap those as well.
    int column = 0;
    for (const InputEventRow& row : kInputEvents) {
        BuildEventPanel(builder, page, row, n, column++);
    }
    BuildCounterPanel(builder, page, n);
    BuildHourMeterPanel(builder, page, n);
}

// Every group's word, written once all its members exist.
void QueueInputWords(FormBuilder& builder, int n) {
    // A mode word of 7 has bits 0 to 2 set, one for each lamp in kModeLamps.
    const std::array words{
        GroupWord{"I%1_On_Enable", InputOnModesDefault(n)},
        GroupWord{"I%1_Off_Enable", kInputOffModesDefault},
        GroupWord{"OnSMSMatrix1_I%1", kSendToDefault},
        GroupWord{"OnSMSMatrix2_I%1", kSendToDefault},
        GroupWord{"OffSMSMatrix1_I%1", kSendToDefault},
        GroupWord{"OffSMSMatrix2_I%1", kSendToDefault},
        GroupWord{"I%1_On_Config", kInputEvents[0].optionsDefault},
        GroupWord{"I%1_Off_Config", kInputEvents[1].optionsDefault},
        GroupWord{"EnableCounter%1", 0},
        GroupWord{"Counter%1Type", kCounterTypeDefault},
        GroupWord{"RM%1Enable", 0},
    };
    QueueGroupWords(builder, words, Naming{n});
}

}  // namespace

void BuildInputPages(FormBuilder& builder) {
    for (int n = 1; n <= kInputCount; ++n) {
        BuildInputPage(builder, n);
    }
    for (int n = 1; n <= kInputCount; ++n) {
        QueueInputWords(builder, n);
    }
}

}  // namespace pages
