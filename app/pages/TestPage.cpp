/*
 * Builds the controller test page as five panels at fixed places taken from the tables, each
 * filled by its own function. A panel's controls are created by name through the form builder,
 * mostly in cells handed out by a flow layout, so the order of the calls decides where they stand.
 * Controls that handlers use are also stored in members of the form, and events are bound by
 * handler name. Commands that must wait for a condition start disabled or hidden here, and other
 * code has to release them.
 */
#include "app/FormBuilder.h"
#include "app/pages/SystemPages.h"
#include "app/pages/TestPageTables.h"
#include "edits/AdvEdit.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

constexpr int kTestInset = 8;
constexpr int kTestGap = 4;
constexpr int kInputLampWidth = 32;
constexpr int kModeLampWidth = 44;
// Eight switches at this pitch start at 8, 44 and so on up to 260; the last ends at 285, inside
// the panel's 308.
constexpr int kSwitchPitch = 36;
constexpr int kSwitchTop = 30;
constexpr int kSwitchWidth = 25;
constexpr int kSwitchHeight = 57;
constexpr int kIndicatorWidth = 82;
constexpr int kIndicatorRow = 56;
// Two such cells take 278 of the panel's 310, so a third cannot share the row.
constexpr int kHalfRow = 139;  // two cells to a row of the status panel
constexpr int kSignalLabelWidth = 100;
constexpr int kSignalBarWidth = 180;
constexpr int kLinkLabelWidth = 40;
constexpr int kLinkWidth = 64;
constexpr int kSerialLabelRoom = 80;
constexpr int kSerialEditWidth = 200;
constexpr int kClearButtonWidth = 100;
constexpr int kClearButtonHeight = 24;

String TestText(const char* latin) {
    return QString::fromLatin1(latin);
}

// The panel keeps the height given in its table row whatever is put in it, so added rows of
// controls need a larger box there.
PagePanel TestPanel(FormBuilder& builder, TWinControl* page, const PanelBox& place) {
    return PagePanel(builder, page, TestText(place.caption),
                     Bounds(place.left, place.top, place.width, place.height), String());
}

TAbLED* IndicatorLampAt(PagePanel& panel, const String& name, const char* caption, int width) {
    auto* const lamp =
        panel.Builder().Place<TAbLED>(panel.Panel(), name, panel.Layout().Next(width));
    lamp->SetCaption(TestText(caption));
    lamp->SetMode(mIndicator);
    return lamp;
}

void BuildInputLamps(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel = TestPanel(builder, page, kTestInputsPanel);
    for (int n = 1; n <= kTestInputs; ++n) {
        const String caption = QStringLiteral("I%1").arg(n);
        // The temporary byte array lives until this call returns, and the lamp's caption is made
        // from it before then; the pointer must not be kept any longer.
        IndicatorLampAt(panel, QStringLiteral("I%1_LED").arg(n), caption.toLatin1().constData(),
                        kInputLampWidth);
    }
    panel.Layout().Break();
    // The input lamps above leave only their names to be found by, while these lamps go into form
    // members. The member pointer is followed without a test, so each row must name one.
    for (const IndicatorLamp& row : kModeLampRows) {
        form.*row.member = IndicatorLampAt(panel, TestText(row.name), row.caption, kModeLampWidth);
    }
}

// The output switches stand upright in a row, each over its output's number.
void BuildOutputSwitches(FormBuilder& builder, TWinControl* page) {
    PagePanel panel = TestPanel(builder, page, kTestOutputsPanel);
    for (int k = 1; k <= kTestOutputs; ++k) {
        const String name = QStringLiteral("Out%1Switch").arg(k);
        // The position is computed instead of taken from the flow layout, so that the number below
        // can reuse it: for k = 3 both stand at 8 + 2 * 36 = 80.
        const int left = kTestInset + (k - 1) * kSwitchPitch;
        auto* const output = builder.Place<TAbToggleSwitch>(
            panel.Panel(), name, Bounds(left, kSwitchTop, kSwitchWidth, kSwitchHeight));
        output->SetMode(mIndicator);
        output->SetTextOff(QStringLiteral("0"));
        output->SetTextOn(QStringLiteral("1"));
        // Bits count from 0 and outputs from 1: O1 shows bit 0 and O8 bit 7.
        output->SetStatusBit(k - 1);
        output->SetGroupIndex(kOutputSwitchGroup);
        // The handler's name is built from the switch's, Out3SwitchClick for k = 3, so renaming a
        // switch also changes the handler it asks for.
        builder.Bind(name, "OnClick", name + QStringLiteral("Click"));
        PlaceLabel(builder, panel.Panel(), QStringLiteral("O%1").arg(k),
                   Bounds(left, kSwitchTop + kSwitchHeight + kTestGap, kSwitchWidth, 13));
    }
}

// Takes the layout as an argument because the indicators flow in a grid of their own, not in the
// panel's rows. The unit may be empty but not null, since its first character is read.
TAbValueInd* ValueIndicatorAt(FormBuilder& builder, TWinControl* parent, FlowLayout& layout,
                              const String& name, const String& caption, const char* unit) {
    auto* const indicator = builder.Place<TAbValueInd>(parent, name, layout.Next(kIndicatorWidth));
    TSignalSettings* const signal = indicator->SignalSettings();
    signal->SetName1(caption);
    signal->SetName2(String());
    signal->SetValueUnit(TestText(unit));
    signal->SetValueTo(kIndicatorRangeTo);
    // The unit is shown only where there is one: the analog inputs pass "" and get the name alone,
    // the supplies pass "Volt" and get both.
    indicator->SetOptions(*unit != '\0' ? opName1 | opUnit : opName1);
    return indicator;
}

void BuildIndicators(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel = TestPanel(builder, page, kTestAnalogPanel);
    // A separate layout gives the indicators rows 56 high. It runs from 8 to 618 in the 626 wide
    // panel, where at most seven cells of 82 fit, so the thirteen indicators need at least two
    // rows.
    FlowLayout grid(kTestInset, kTestGap + panel.Layout().Bottom(),
                    panel.Panel()->Width() - kTestInset, kIndicatorRow);
    for (int n = 1; n <= kTestAnalogs; ++n) {
        ValueIndicatorAt(builder, panel.Panel(), grid, QStringLiteral("Analog%1Ind").arg(n),
                         QStringLiteral("AN%1").arg(n), "");
    }
    for (const ValueIndicator& row : kSupplyIndicators) {
        form.*row.member = ValueIndicatorAt(builder, panel.Panel(), grid, TestText(row.name),
                                            TestText(row.caption), row.unit);
    }
}

TAbColBitBtn* ColourButton(PagePanel& panel, const String& name, TMode mode, int width = kHalfRow) {
    auto* const button =
        panel.Builder().Place<TAbColBitBtn>(panel.Panel(), name, panel.Layout().Next(width));
    button->SetMode(mode);
    return button;
}

void AddSignalAndDisplays(PagePanel& panel, TQV61umM& form) {
    FormBuilder& builder = panel.Builder();
    // Level with the middle of the bar it names.
    AddLabelCell(panel, String(), kSignalLabelWidth, TestText(kSignalLabel));
    auto* const signal = builder.Place<TAbBar>(panel.Panel(), QStringLiteral("Sigbar"),
                                               panel.Layout().Next(kSignalBarWidth));
    signal->SignalSettings()->SetValueTo(kSignalRangeTo);
    signal->SignalSettings()->SetValueUnit(TestText(kSignalUnit));
    builder.Bind(signal->Name(), "OnDblClick", QStringLiteral("SigbarDblClick"));
    form.Sigbar = signal;
    panel.Layout().Break();
    for (const TextDisplay& display : kTextDisplays) {
        // Starting a new row keeps the wide display from landing beside a half-row one, however
        // many of those come before it.
        if (display.wholeRow) {
            panel.Layout().Break();
        }
        form.*display.member = ColourButton(panel, TestText(display.name), mIndicator,
                                            display.wholeRow ? kWholeRowWidth : kHalfRow);
    }
    panel.Layout().Break();
    // The count must match the entries of kLinkLabels, which is indexed by k - 1.
    for (int k = 1; k <= 2; ++k) {
        PlaceLabel(builder, panel.Panel(), TestText(kLinkLabels[k - 1]),
                   panel.Layout().Next(kLinkLabelWidth));
        auto* const link = builder.Place<TAbToggleSwitch>(
            panel.Panel(), QStringLiteral("Link%1").arg(k), panel.Layout().Next(kLinkWidth));
        link->SetOrientation(boHorizontal);
        link->SetMode(mIndicator);
    }
    panel.Layout().Break();
}

// Returns the button so that the caller can set its starting state, disabled or hidden.
TAdvSmoothButton* CommandButton(PagePanel& panel, TQV61umM& form, const SmoothButtonEntry& entry) {
    TAdvSmoothButton* const button =
        AddSmoothButton(panel, TestText(entry.name), entry.caption, panel.Layout().Next(kHalfRow));
    form.*entry.member = button;
    return button;
}

// The status poll switch and the direct commands wait for the open port; the serial-number
// controls wait for the service password.
void AddCommands(PagePanel& panel, TQV61umM& form) {
    FormBuilder& builder = panel.Builder();
    TAbColBitBtn* const poll = ColourButton(panel, QStringLiteral("StatusRequestButton"), mSwitch);
    // The same text for both states keeps the caption unchanged when the switch is pressed.
    poll->SetTextOn(TestText(kStatusRequestText));
    poll->SetTextOff(TestText(kStatusRequestText));
    // The starting state is set before the handler is bound, so setting it cannot run the handler.
    poll->SetChecked(false);
    poll->SetEnabled(false);
    builder.Bind(poll->Name(), "OnStatusChanged",
                 QStringLiteral("StatusRequestButtonStatusChanged"));
    form.StatusRequestButton = poll;
    for (const SmoothButtonEntry& entry : kDirectCommandButtons) {
        CommandButton(panel, form, entry)->SetEnabled(false);
    }
    panel.Layout().Break();
    // Hidden controls still take their cells, so showing them later moves nothing else.
    CommandButton(panel, form, kSetSerialButton)->SetVisible(false);
    auto* const reset = builder.Place<TAbLED>(panel.Panel(), QStringLiteral("ResetHMC"),
                                              panel.Layout().Next(kHalfRow));
    reset->SetCaption(TestText(kResetCountsCaption));
    reset->SetMode(mSwitch);
    reset->SetVisible(false);
    form.ResetHMC = reset;
    panel.Layout().Break();
    // The cell is taken and its bounds dropped: the edit draws its own label to its left, and
    // without these 80 the label would have no room there.
    panel.Layout().Next(kSerialLabelRoom);  // where the field's label stands
    auto* const serial = builder.Place<TAdvEdit>(panel.Panel(), QStringLiteral("SNTextEdit"),
                                                 panel.Layout().Next(kSerialEditWidth));
    serial->SetMaxLength(kSerialNumberLength);
    serial->SetText(TestText(kSerialNumberPlaceholder));
    serial->SetLabelCaption(TestText(kSerialNumberLabel));
    serial->SetLabelPosition(lpLeftCenter);
    serial->SetVisible(false);
    form.SNTextEdit = serial;
}

// Both steps share one panel and its layout. The first ends by breaking the row, so the commands
// begin on a new one below the link switches.
void BuildStatusAndCommands(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel = TestPanel(builder, page, kTestStatusPanel);
    AddSignalAndDisplays(panel, form);
    AddCommands(panel, form);
}

void BuildTestMemo(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel = TestPanel(builder, page, kTestMemoPanel);
    const int width = panel.Panel()->Width() - 2 * kTestInset;
    // Laid out from the bottom up: the button's top is 301 - 8 - 24 = 269, and the memo takes what
    // is left between the layout's first free line and 265, a gap of 4 above the button.
    const int buttonTop = panel.Panel()->Height() - kTestInset - kClearButtonHeight;
    const int memoTop = panel.Layout().Bottom();
    auto* const memo =
        builder.Place<TMemo>(panel.Panel(), QStringLiteral("TestMemo"),
                             Bounds(kTestInset, memoTop, width, buttonTop - kTestGap - memoTop));
    memo->SetScrollBars(ssVertical);
    form.TestMemo = memo;
    auto* const clear = builder.Place<TButton>(
        panel.Panel(), QStringLiteral("Button1"),
        Bounds(kTestInset, buttonTop, kClearButtonWidth, kClearButtonHeight));
    clear->SetCaption(TestText(kClearMemoCaption));
    builder.Bind(clear->Name(), "OnClick", QStringLiteral("Button1Click"));
    form.Button1 = clear;
}

}  // namespace

// The tab must already be on the form, as it is looked up by name. The panels do not depend on one
// another, so their order here does not affect where they stand.
void BuildTestPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("Test_Page_Tab"));
    BuildInputLamps(builder, form, page);
    BuildOutputSwitches(builder, page);
    BuildIndicators(builder, form, page);
    BuildStatusAndCommands(builder, form, page);
    BuildTestMemo(builder, form, page);
}

}  // namespace pages
