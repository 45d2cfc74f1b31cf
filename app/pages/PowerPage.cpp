/*
 * Builds the power page from kPowerEvents, one panel per event, then the page buttons. Each panel
 * is filled in order through its flow layout: SMS text, delay or fault level, modes, recipients,
 * options. The lamp groups' starting words are queued once all panels stand and are written later,
 * when the form's groups are complete.
 */
#include "app/pages/PowerPage.h"

#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/PowerPageTables.h"
#include "platform/ui/Label.h"

#include <array>

namespace pages {

namespace {

// The index picks both the table row and the groups: the battery, event 2, has its modes in 1202,
// options in 1205 and recipients in 1210 and 1211. A fourth event would run its modes into the
// options' range.
void BuildPowerEvent(FormBuilder& builder, TQV61umM& form, TWinControl* page, int event) {
    const PowerEvent& row = kPowerEvents[event];
    const Naming named{0, row.event};
    const auto text = [](const char* value) { return QString::fromLatin1(value); };
    PagePanel panel(builder, page, text(row.panelCaption), row.place, text(row.textHint));
    AddAdvText(panel, text(row.textName), row.textLabel, kPowerTextLength, text(row.text));
    // Controls take the hint in force when they are added, so this stands after the text, whose
    // hint comes from the row, and before everything sent with page 2.
    panel.SetHint(text(kPowerPage2Hint));
    if (*row.delayName != '\0') {
        // Label and field share a row, which leaves the number rows room for their heading.
        panel.Layout().Break();
        AddInlineLabel(panel, String(), QStringLiteral("Delay before trigger [1/2 sec Units]:"),
                       kPowerDelayLabelWidth);
        AddWholeCell(panel, text(row.delayName), kPowerDelayFieldWidth, kPowerDelayDefault, 0,
                     kDelayMax);
        panel.Layout().Break();
    } else {
        form.BattFaultLevel =
            AddWholeRow(panel, text(kFaultLevelName), kFaultLevelLabel, kFaultLevelDefault, 0,
                        kFaultLevelMax, panel.Hint(), text(kFaultVoltsName), text(kFaultVoltsText));
        // The label is looked up by name, so AddWholeRow must have created it first.
        form.VoltageLabel = form.Control<TLabel>(text(kFaultVoltsName));
    }
    AddLampGroup(panel, text(row.modes), kPowerModeGroup + event, kModeLamps, named);
    AddSendToUnderHeading(panel, text(row.sendTo1), text(row.sendTo2),
                          kPowerSendToGroup + 2 * event);
    AddLampGroup(panel, text(row.options), kPowerOptionGroup + event, row.optionLamps, named,
                 mSwitch, kPowerOptionColumns);
}

void QueuePowerWords(FormBuilder& builder, const PowerEvent& row) {
    const std::array words{
        GroupWord{row.modes, kPowerModesDefault},
        GroupWord{row.options, row.optionsDefault},
        GroupWord{row.sendTo1, kSendToDefault},
        GroupWord{row.sendTo2, kSendToDefault},
    };
    // These heads hold no "%1" or "%2", so the channel given here changes nothing.
    QueueGroupWords(builder, words, Naming{0});
}

}  // namespace

void BuildPowerPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("Power_Tab"));
    for (int event = 0; event < int(std::size(kPowerEvents)); ++event) {
        BuildPowerEvent(builder, form, page, event);
    }
    const TRect& place = kPowerButtonsPlace;
    FlowLayout layout(place.Left, place.Top, place.Right, kPowerButtonRow);
    PlaceButtons(builder, page, layout, std::span(kPowerButtons), kPowerButtonWidth);
    for (const PowerEvent& row : kPowerEvents) {
        QueuePowerWords(builder, row);
    }
}

}  // namespace pages
