/*
 * Builds the Monitor Mode and Dial Out pages, which mix settings of their own with lamps repeating
 * settings of other pages. FamilyEvents and PowerEvents turn the tables into lists of caption,
 * group number and hint; BuildGridHalf and BuildVoiceRow then place unnamed lamps from those
 * lists, tied to the original setting by group and bit. Start words are queued by name, after the
 * panels, for the pages' own groups; the mirrored groups get none here.
 */
#include "app/pages/MirrorPages.h"

#include "app/FormBuilder.h"
#include "app/pages/MirrorPageTables.h"
#include "app/pages/PageTreeTables.h"
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothPanel.h"

#include <array>
#include <vector>

namespace pages {

namespace {

// One event shown again: its row or lamp caption, the group it mirrors and that page's hint.
struct MirroredEvent {
    // The grid prints this as a label beside the lamps, a voice row as the lamp's own caption.
    String caption;
    // Must equal the number used on the setting's own page, such as 313 for the options of input
    // 3's Off event.
    int group;
    // Kept per event because neighbouring lamps belong to different pages; the panels around them
    // have an empty hint.
    String hint;
};

// The events of a family with channels, in channel order, by their mode-enable groups
// (`options` false) or their event-option groups.
std::vector<MirroredEvent> FamilyEvents(const MirrorFamily& family, bool options,
                                        const char* caption) {
    std::vector<MirroredEvent> events;
    for (int n = 1; n <= family.count; ++n) {
        const Naming named{n};
        const int offset = options ? family.optionGroup : family.enableGroup;
        // Input 2's Off options give group 200 + 13 = 213 and the hint "SMS Input2 Off Config". A
        // hint without "%1", such as analog input 9's, has nothing to fill in.
        events.push_back({named(caption), family.groupBase(n) + offset,
                          named(options ? family.optionHint(n) : family.enableHint(n))});
    }
    return events;
}

// Power events have no channels, so their table holds whole group numbers instead of offsets:
// "Mains Power Off" is 1201 for modes and 1204 for options.
std::vector<MirroredEvent> PowerEvents(bool options) {
    std::vector<MirroredEvent> events;
    for (const PowerMirror& event : kPowerMirrors) {
        events.push_back({QString::fromLatin1(event.caption),
                          options ? event.optionGroup : event.enableGroup,
                          QString::fromLatin1(kPowerMirrorsHint)});
    }
    return events;
}

// --- Monitor Mode ---

constexpr int kModePanelHeight = 82;
constexpr int kSecurityPanelHeight = 134;
constexpr int kWordLabelWidth = 60;
constexpr int kWordWidth = 90;

// The grid: two halves of rows, each a caption and three lamps under the mode columns.
constexpr int kMirrorGridTop = 26;  // below the caption bar
constexpr int kGridHeaderHeight = 26;
// The left half has 16 rows, eight inputs with On and Off, and so takes 16 * 17 = 272 below its
// headings; the right half has 13.
constexpr int kGridRowPitch = 17;
constexpr int kGridRowLabelWidth = 150;
constexpr int kMirrorGridColumnWidth = 50;
constexpr int kGridLampWidth = 16;
constexpr int kGridLampHeight = 15;
constexpr int kGridInset = 8;
// Must stay at least 150 + 3 * 50 = 300, or the left half's headings run into the right half.
constexpr int kGridHalfWidth = (kStackWidth - 2 * kGridInset) / 2;

void BuildModePanel(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QStringLiteral("Monitor Mode"),
                    StackedPanel(kStackGap, kModePanelHeight),
                    QString::fromLatin1(kModeSelectionHint));
    // The same three lamps as an input's mode-enable group, but as radio buttons, a choice of one.
    // The names hold no "%1", so the 0 in Naming goes unused.
    AddLampGroup(panel, QStringLiteral("ModeSelection"), kModeSelectionGroup, kModeLamps, Naming{0},
                 mRadioButton);
    for (const ModeWord& word : kModeWords) {
        AddInlineLabel(panel, String(), QString::fromLatin1(word.label), kWordLabelWidth);
        // Next() hands out the following cell of the row, so the label has to be added before its
        // field.
        PlaceAdvText(panel, QString::fromLatin1(word.name), kModeWordLength,
                     QString::fromLatin1(word.text), panel.Layout().Next(kWordWidth));
    }
}

void BuildSecurityPanel(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QStringLiteral("Monitor Mode Security"),
                    StackedPanel(2 * kStackGap + kModePanelHeight, kSecurityPanelHeight),
                    QString::fromLatin1(kMonitorSecurityHint));
    const String head = QStringLiteral("MonitorModeSecurity");
    // The span only points at the name, which is why the name is kept in a local variable for the
    // call.
    AddLampGroup(panel, std::span(&head, 1), kMonitorSecurityGroup, kMonitorSecurityLamps,
                 Naming{0}, mSwitch, kWholeRowWidth);
    AddSendTo(panel, QStringLiteral("MonitormodeMatrix1"), QStringLiteral("MonitormodeMatrix2"),
              kMonitorMatrixGroup);
}

// One half of the grid at `left`: the column headings, then a row per event.
void BuildGridHalf(PagePanel& panel, int left, const std::vector<MirroredEvent>& events) {
    FormBuilder& builder = panel.Builder();
    for (int column = 0; column < 3; ++column) {
        const int x = left + kGridRowLabelWidth + column * kMirrorGridColumnWidth;
        auto* const heading =
            PlaceLabel(builder, panel.Panel(), QString::fromLatin1(kModeColumns[column]),
                       Bounds(x, kMirrorGridTop, kMirrorGridColumnWidth, kGridHeaderHeight));
        // With autosizing off the label keeps its 50-wide cell, which the wrapping and centring
        // below rely on.
        heading->SetAutoSize(false);
        heading->SetWordWrap(true);
        heading->SetAlignment(taCenter);
    }
    int top = kMirrorGridTop + kGridHeaderHeight + 2;
    for (const MirroredEvent& event : events) {
        PlaceLabel(builder, panel.Panel(), event.caption,
                   Bounds(left, top, kGridRowLabelWidth, kGridLampHeight));
        for (const LampRow& mode : kModeLamps) {
            // The mode's bit doubles as its column, so kModeLamps and kModeColumns must keep the
            // same order. The last term centres the lamp: (50 - 16) / 2 = 17, which puts mode B of
            // the left half at 8 + 150 + 100 + 17 = 275.
            const int x = left + kGridRowLabelWidth + mode.bit * kMirrorGridColumnWidth +
                          (kMirrorGridColumnWidth - kGridLampWidth) / 2;
            PlaceLamp(panel, String(), event.group, mode.bit, String(), mSwitch,
                      Bounds(x, top, kGridLampWidth, kGridLampHeight))
                ->SetHint(event.hint);
        }
        top += kGridRowPitch;
    }
}

void BuildModeGrid(FormBuilder& builder, TWinControl* page) {
    // Two panels and three gaps lie above. The grid takes the rest of the page less one gap, so
    // raising either height constant shrinks it.
    const int top = 3 * kStackGap + kModePanelHeight + kSecurityPanelHeight;
    PagePanel panel(builder, page, QString::fromLatin1(kModeGridCaption),
                    StackedPanel(top, kSubPagerLook.pageHeight - kStackGap - top), String());
    std::vector<MirroredEvent> inputs;
    const std::vector<MirroredEvent> on =
        FamilyEvents(kInputOnEvents, false, kInputOnEvents.monitorRow);
    const std::vector<MirroredEvent> off =
        FamilyEvents(kInputOffEvents, false, kInputOffEvents.monitorRow);
    // Puts each input's On row directly above its Off row. The index runs over `on` but also reads
    // `off`, so both families must have the same count, now 8.
    for (std::size_t n = 0; n < on.size(); ++n) {
        inputs.push_back(on[n]);
        inputs.push_back(off[n]);
    }
    std::vector<MirroredEvent> others =
        FamilyEvents(kAnalogEvents, false, kAnalogEvents.monitorRow);
    // Power rows follow the ten analog ones, making 13 in the right half.
    for (const MirroredEvent& power : PowerEvents(false)) {
        others.push_back(power);
    }
    BuildGridHalf(panel, kGridInset, inputs);
    BuildGridHalf(panel, kGridInset + kGridHalfWidth, others);
}

// --- Dial Out ---

constexpr int kDialPanelHeight = 216;
constexpr int kVoicePanelHeight = 138;  // four rows
constexpr int kDialLabelWidth = 170;
constexpr int kDialSpinWidth = 60;
constexpr int kDialLampWidth = 300;
// Wide enough for a bare channel number. The analog row sets the limit: ten lamps take 300 after
// the 170-wide caption, before any gaps.
constexpr int kVoiceNumberWidth = 30;
constexpr int kVoicePowerWidth = 130;

void BuildDialSpin(PagePanel& panel, const DialSpin& row) {
    panel.Layout().Break();
    AddInlineLabel(panel, String(), QString::fromLatin1(row.label), kDialLabelWidth);
    auto* const spin = panel.Builder().Place<TAdvSpinEdit>(
        panel.Panel(), QString::fromLatin1(row.name), panel.Layout().Next(kDialSpinWidth));
    spin->SetSpinType(AdvSpin::sptNormal);
    // Limits and their checks come before the value, so that a check on assignment would use this
    // row's range: 20 within 10 to 60 for the dial time, 3 within 1 to 10 for the retries.
    spin->SetMinValue(row.min);
    spin->SetMaxValue(row.max);
    spin->SetCheckMinValue(true);
    spin->SetCheckMaxValue(true);
    spin->SetValue(row.value);
    spin->SetHint(panel.Hint());
    panel.Layout().Break();
}

void BuildDialPanel(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QStringLiteral("Dial Out"),
                    StackedPanel(kStackGap, kDialPanelHeight), QString::fromLatin1(kDialPageHint));
    for (const DialSpin& row : kDialSpins) {
        BuildDialSpin(panel, row);
    }
    const String stop = QStringLiteral("StopDialingStatus");
    AddLampGroup(panel, std::span(&stop, 1), kStopDialingGroup, kStopDialingLamps, Naming{0},
                 mSwitch, kDialLampWidth);
    const String algorithm = QStringLiteral("DialAlgoritm");
    AddLampGroup(panel, std::span(&algorithm, 1), kDialAlgorithmGroup, kDialAlgorithmLamps,
                 Naming{0}, mRadioButton, kDialLampWidth);
    AddHeadedSendTo(panel, kSendToHeading, kDialSendToHeadingWidth, QStringLiteral("DialNumbers1"),
                    QStringLiteral("DialNumbers2"), kDialNumbersGroup);
    // They share the scheduler's page-5 handlers.
    const PageButton buttons[] = {
        {kDialSendButton, QString::fromLatin1(kDialSendCaption), kSchedulerSendButton},
        {kDialGetButton, QString::fromLatin1(kDialGetCaption), kSchedulerGetButton}};
    // The third number in each entry names the button whose handler runs: 125 acts as 90, and 124
    // as 91.
    AddButtonRow(panel, buttons);
}

// A row of voice-call lamps, one per event, after the row's caption.
void BuildVoiceRow(PagePanel& panel, const char* caption, const std::vector<MirroredEvent>& events,
                   int lampWidth) {
    panel.Layout().Break();
    AddInlineLabel(panel, String(), QString::fromLatin1(caption), kDialLabelWidth);
    for (const MirroredEvent& event : events) {
        // Bit 6 must match the "Trigger Voice Call" row of kEventOptionLamps. The lamp for input
        // 3's Off event is thus bit 6 of group 313.
        PlaceLamp(panel, String(), event.group, kVoiceCallBit, event.caption, mSwitch,
                  panel.Layout().Next(lampWidth))
            ->SetHint(event.hint);
    }
    panel.Layout().Break();
}

void BuildVoiceCallPanel(FormBuilder& builder, TWinControl* page) {
    const int top = 2 * kStackGap + kDialPanelHeight;
    PagePanel panel(builder, page, QString::fromLatin1(kVoiceCallCaption),
                    StackedPanel(top, kVoicePanelHeight), String());
    // The pattern "%1" leaves just the channel number as caption, "1" to "8". The power row passes
    // whole names instead and needs the wider cells.
    BuildVoiceRow(panel, kInputOnVoiceRow, FamilyEvents(kInputOnEvents, true, "%1"),
                  kVoiceNumberWidth);
    BuildVoiceRow(panel, kInputOffVoiceRow, FamilyEvents(kInputOffEvents, true, "%1"),
                  kVoiceNumberWidth);
    BuildVoiceRow(panel, kAnalogVoiceRow, FamilyEvents(kAnalogEvents, true, "%1"),
                  kVoiceNumberWidth);
    BuildVoiceRow(panel, kPowerVoiceRow, PowerEvents(true), kVoicePowerWidth);
}

}  // namespace

// The tab must already be on the form. Panel places come from constants, not from what was built
// before, so reordering the three panel calls would not move a panel.
void BuildMonitorModePage(FormBuilder& builder) {
    auto* const page = builder.Form().Control<TWinControl>(QStringLiteral("MonitorMode_Tab"));
    BuildModePanel(builder, page);
    BuildSecurityPanel(builder, page);
    BuildModeGrid(builder, page);
    // kSendToDefault is the input pages' 255; a change there also changes the numbers selected
    // here.
    const std::array words{
        GroupWord{"ModeSelection", kModeSelectionDefault},
        GroupWord{"MonitorModeSecurity", kMonitorSecurityDefault},
        GroupWord{"MonitormodeMatrix1", kSendToDefault},
        GroupWord{"MonitormodeMatrix2", kSendToDefault},
    };
    QueueGroupWords(builder, words, Naming{0});
}

void BuildDialOutPage(FormBuilder& builder) {
    auto* const page = builder.Form().Control<TWinControl>(QStringLiteral("DialOut_Tab"));
    BuildDialPanel(builder, page);
    BuildVoiceCallPanel(builder, page);
    // The dial numbers start at 0, with no bit set, unlike the 255 of the Monitor Mode numbers.
    const std::array words{
        GroupWord{"StopDialingStatus", 0},
        GroupWord{"DialAlgoritm", kDialAlgorithmDefault},
        GroupWord{"DialNumbers1", 0},
        GroupWord{"DialNumbers2", 0},
    };
    QueueGroupWords(builder, words, Naming{0});
}

}  // namespace pages
