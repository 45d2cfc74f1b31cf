/*
 * Fills a tab page for each digital output and one programming page, taking captions, bounds and
 * group numbers from tables. For an output, FunctionPanel opens a panel with its Enable lamp, then
 * the builders add lamps, labels and fields, mostly through the panel's flow layout. Lamps are
 * bits of numbered groups, and a group's first lamp carries the name by which its starting word is
 * found. The words are queued after the pages are built, under the same head names, so a renamed
 * head must change in both places. The tab pages must already exist on the form.
 */
#include "app/pages/OutputPages.h"

#include "app/FormBuilder.h"
#include "app/pages/OutputPageTables.h"
#include "instruments/AbLED.h"
#include "smooth/AdvSmoothPanel.h"

#include <array>

namespace pages {

namespace {

// A flow cell is the row height less a gap of 4, so rows of 26 give cells of 22, the height hidden
// lamps get too.
constexpr int kOutputLampHeight = 22;
constexpr int kOutputRowHeight = 26;

// The role name of a lamp that is not its group's head: output 2's extra names, else none.
String ExtraName(int n, int group, int bit) {
    // The first entry that matches output, group and bit wins.
    for (const ExtraLampName& extra : kExtraLampNames) {
        if (extra.output == n && extra.group == group && extra.bit == bit) {
            return QString::fromLatin1(extra.name);
        }
    }
    return String();
}

// A group's lamps in cells `width` wide from where the panel's row stands, the row left open;
// hidden lamps take no cell. The first lamp bears `head`.
void AddOutputGroup(PagePanel& panel, int n, const char* head, int group,
                    std::span<const LampRow> lamps, TMode mode, int width) {
    const Naming named{n};
    // The head goes to the first table row even if that lamp is hidden, because the group's
    // starting word is written through the lamp with that name.
    bool first = true;
    for (const LampRow& row : lamps) {
        const String name = first ? named(head) : ExtraName(n, group, row.bit);
        // Calling Next for a hidden lamp would move the cursor and leave a hole in the row, so it
        // gets a fixed rectangle instead.
        const TRect cell =
            row.hidden ? TRect(0, 0, width, kOutputLampHeight) : panel.Layout().Next(width);
        PlaceLamp(panel, name, group, row.bit, named(row.caption), mode, cell)
            ->SetVisible(!row.hidden);
        first = false;
    }
}

// A label beside a field in the row, level with the field's text.
void InlineLabel(PagePanel& panel, const String& caption, int width) {
    AddInlineLabel(panel, String(), caption, width, kLabelDrop);
}

// A function panel with its "Enable" lamp at the head: the lamp of the function's bit.
PagePanel FunctionPanel(FormBuilder& builder, TWinControl* page, int n, int bit, const TRect& place,
                        int captionRows = 1) {
    const Naming named{n};
    // The bit also picks the table row, so the order of kFunctionPanels has to follow the bits of
    // the function group.
    const FunctionRow& function = kFunctionPanels[bit];
    PagePanel panel(builder, page, named(function.caption), place, named(kFunctionPageHint));
    // Break moves down only from a row that has been used, hence the throwaway cell. With
    // captionRows at 2 the loop runs once and the lamp lands on the second row; the default of 1
    // skips it.
    for (int row = 1; row < captionRows; ++row) {
        panel.Layout().Next(kEnableWidth);  // under the caption's further lines
        panel.Layout().Break();
    }
    PlaceLamp(panel, named(function.enableName), OutputGroup(n, kFunctionGroup), bit,
              QString::fromLatin1(kEnableCaption), mRadioButton, panel.Layout().Next(kEnableWidth));
    panel.Layout().Break();
    return panel;
}

// Outputs share a caption in pairs of an odd number and the even one after it. For n = 4, (4 + 1)
// % 2 is 1 and first is 3; for n = 3 it is 0 and first stays 3. Both give 3 and 4.
String PairCaption(const char* pattern, int n) {
    const int first = n - (n + 1) % 2;
    return QString::fromLatin1(pattern).arg(first).arg(first + 1);
}

void AddPulseAndCommands(PagePanel& panel, int n) {
    const Naming named{n};
    InlineLabel(panel, named(kPulseLabel), kPulseLabelWidth);
    PlaceWholeField(panel, named("Timer_O%1"), PulseDefault(n), 0, kPulseMax,
                    panel.Layout().Next(kPulseFieldWidth));
    panel.Layout().Break();
    // No Break stands between the commands: the layout wraps where a cell no longer fits, so
    // changed widths move the row ends.
    for (const CommandText& command : kCommandTexts) {
        InlineLabel(panel, QString::fromLatin1(command.label), kCommandLabelWidth);
        PlaceAdvText(panel, named(command.name), kCommandLength, named(command.text),
                     panel.Layout().Next(kCommandFieldWidth));
    }
    panel.Layout().Break();
}

void BuildSmsPanel(FormBuilder& builder, TWinControl* page, int n) {
    const Naming named{n};
    PagePanel panel = FunctionPanel(builder, page, n, 0, kSmsPanelPlace);
    // Controls copy the panel's hint as they are placed. The Enable lamp already has the function
    // hint, and only the pulse field and command texts get this one.
    panel.SetHint(PairCaption(kPairSendCaption, n));
    AddPulseAndCommands(panel, n);
    panel.SetHint(named(kFunctionPageHint));
    // The voice lamp stands in the cell after the last control switch.
    AddOutputGroup(panel, n, "EnableSMSControl_O%1", OutputGroup(n, kControlGroup), kControlLamps,
                   mSwitch, kHalfLampWidth);
    InlineLabel(panel, QString::fromLatin1(kCallTypeColumn), kVoiceLabelWidth);
    AddOutputGroup(panel, n, "CallType_O%1", OutputGroup(n, kCallTypeGroup), kCallTypeLamps,
                   mSwitch, kSmallLampWidth);
    panel.Layout().Break();
    AddOutputGroup(panel, n, "CallFunction_O%1", OutputGroup(n, kCallFunctionGroup),
                   kCallFunctionLamps, mRadioButton, kHalfLampWidth);
    panel.Layout().Break();
    AddOutputGroup(panel, n, "SecuritySelection_O%1", OutputGroup(n, kSecurityGroup),
                   kSecurityLamps, mSwitch, kWholeLampWidth);
    panel.Layout().Break();
    // Uses two groups, this one and the next number up, for phone-book numbers 1 to 8 and 9 to 16.
    AddSendTo(panel, named("ControlMatrix_1_O%1"), named("ControlMatrix_2_O%1"),
              OutputGroup(n, kControlNumbersGroup));
}

void BuildStatusPanel(FormBuilder& builder, TWinControl* page, int n) {
    PagePanel panel = FunctionPanel(builder, page, n, 1, kStatusPanelPlace);
    AddOutputGroup(panel, n, "StatusControlSelection_O%1", OutputGroup(n, kStatusControlGroup),
                   kStatusControlLamps, mRadioButton, kStatusLampWidth);
}

// The inputs the output follows: a row per input, a column (a group) per mode.
void AddFollowGrid(PagePanel& panel, int n) {
    FormBuilder& builder = panel.Builder();
    // Left edge of a mode's column; mode 0 starts right after the row labels.
    const auto column = [](int mode) {
        return kGridLeft + kGridLabelWidth + mode * kGridColumnWidth;
    };
    for (int mode = 0; mode < int(std::size(kFollowColumns)); ++mode) {
        PlaceLabel(
            builder, panel.Panel(), QString::fromLatin1(kFollowColumns[mode].caption),
            TRect(column(mode), kGridTop, column(mode) + kGridColumnWidth, kGridTop + kGridCell));
    }
    // Row 0 of the grid holds the column captions, so input 1 stands one kGridRow below kGridTop.
    // The grid uses its own coordinates and does not move the panel's flow layout.
    for (int input = 1; input <= kFollowInputs; ++input) {
        const int top = kGridTop + input * kGridRow;
        PlaceLabel(builder, panel.Panel(), Naming{input}(kFollowRowCaption),
                   TRect(kGridLeft, top + 2, kGridLeft + kGridLabelWidth, top + kGridCell));
        for (int mode = 0; mode < int(std::size(kFollowColumns)); ++mode) {
            // Each mode has its own group, in which input 1 is bit 0: input 3 under mode 1 is bit
            // 2 of OutputFollowGroup(n, 1).
            const int group = OutputFollowGroup(n, mode);
            const int bit = input - 1;
            const String name =
                bit == 0 ? Naming{n}(kFollowColumns[mode].head) : ExtraName(n, group, bit);
            // Half the spare column width on the left centres the lamp under its caption.
            const int left = column(mode) + (kGridColumnWidth - kSmallLampWidth) / 2;
            PlaceLamp(panel, name, group, bit, String(), mSwitch,
                      TRect(left, top, left + kSmallLampWidth, top + kGridCell));
        }
    }
}

void BuildFollowPanel(FormBuilder& builder, TWinControl* page, int n) {
    PagePanel panel = FunctionPanel(builder, page, n, 2, kFollowPanelPlace);
    panel.SetHint(Naming{n}(kFollowPageHint));
    AddOutputGroup(panel, n, "FollowType_O%1", OutputGroup(n, kFollowTypeGroup), kFollowTypeLamps,
                   mRadioButton, kFollowLampWidth);
    AddFollowGrid(panel, n);
}

void BuildOutputButtons(FormBuilder& builder, TWinControl* page, int n) {
    // Outputs count from 1, table rows from 0.
    const OutputButtons& numbers = kOutputButtons[n - 1];
    const PageButton buttons[] = {
        {numbers.send, PairCaption(kPairSendCaption, n), numbers.sendHandler},
        {numbers.get, PairCaption(kPairGetCaption, n), numbers.getHandler},
    };
    const TRect& place = kOutputButtonsPlace;
    FlowLayout layout(place.Left, place.Top, place.Right, kOutputRowHeight);
    PlaceButtons(builder, page, layout, buttons, kOutputButtonWidth);
}

void BuildOutputPage(FormBuilder& builder, int n) {
    auto* const page = builder.Form().Control<TWinControl>(Naming{n}("Out%1_Tab"));
    BuildSmsPanel(builder, page, n);
    BuildStatusPanel(builder, page, n);
    BuildFollowPanel(builder, page, n);
    // Nothing but the Enable lamp goes on this panel, so the returned PagePanel is dropped.
    FunctionPanel(builder, page, n, 3, kAnalogControlPanelPlace, kAnalogCaptionRows);
    BuildOutputButtons(builder, page, n);
}

void BuildProgrammingPage(FormBuilder& builder) {
    auto* const page = builder.Form().Control<TWinControl>(QStringLiteral("OutputProgramming"));
    const TRect& place = kProgrammingButtonsPlace;
    // One and a half rows: 26 + 13 = 39, less the gap of 4, makes buttons 35 high.
    FlowLayout layout(place.Left, place.Top, place.Right, kOutputRowHeight + kOutputRowHeight / 2);
    PlaceButtons(builder, page, layout, std::span(kProgrammingButtons), kProgrammingButtonWidth);
}

void QueueOutputWords(FormBuilder& builder, int n) {
    // These patterns must match the names given to the groups' first lamps to the letter, since
    // the words are later written through a lookup by name.
    const std::array words{
        GroupWord{"SelectFunction_O%1", kFunctionDefault},
        GroupWord{"EnableSMSControl_O%1", kControlDefault},
        GroupWord{"CallType_O%1", kOutputRadioDefault},
        GroupWord{"CallFunction_O%1", kOutputRadioDefault},
        GroupWord{"SecuritySelection_O%1", kOutputRadioDefault},
        GroupWord{"ControlMatrix_1_O%1", kControlNumbersDefault},
        GroupWord{"ControlMatrix_2_O%1", kControlNumbersDefault},
        GroupWord{"StatusControlSelection_O%1", kOutputRadioDefault},
        GroupWord{"FollowType_O%1", kOutputRadioDefault},
        GroupWord{"ModeNIOFollow_O%1", kFollowDefault},
        GroupWord{"ModeAIOFollow_O%1", kFollowDefault},
        GroupWord{"ModeBIOFollow_O%1", kFollowDefault},
    };
    QueueGroupWords(builder, words, Naming{n});
}

}  // namespace

void BuildOutputPages(FormBuilder& builder) {
    for (int n = 1; n <= kOutputCount; ++n) {
        BuildOutputPage(builder, n);
    }
    BuildProgrammingPage(builder);
    for (int n = 1; n <= kOutputCount; ++n) {
        QueueOutputWords(builder, n);
    }
}

}  // namespace pages
