/*
 * Lays out the hybrid page as three panels stacked from top to bottom: the counter, the savings
 * rules and the status. Each panel places its controls from the tables on a flow layout, except
 * the two value indicators, which are positioned by hand. When the panels exist, the form's
 * members are looked up by control name, and the start words of the two lamp groups are queued
 * last. The tables' names and their order therefore tie all these steps together.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/HybridPageTables.h"
#include "app/pages/MirrorPages.h"
#include "app/pages/PageTreeTables.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "instruments/AbVInd.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"

#include <algorithm>
#include <array>

namespace pages {

namespace {

// Both heights also set where the panels beneath begin, so a change here moves them and alters
// what is left for the status panel.
constexpr int kCounterPanelHeight = 82;
constexpr int kRulesPanelHeight = 216;
constexpr int kHybridFieldWidth = 80;
constexpr int kCutOffLabelWidth = 200;
constexpr int kHybridUnitWidth = 60;
constexpr int kShownTextWidth = 110;
constexpr int kSecondTextWidth = 180;
constexpr int kHybridStatusLampWidth = 190;
constexpr int kDisplayLabelWidth = 170;
constexpr int kDisplayWidth = 200;
constexpr int kIndicatorInset = 8;
constexpr int kIndicatorBoxWidth = 150;
constexpr int kIndicatorBoxHeight = 64;

String HybridText(const char* text) {
    return QString::fromLatin1(text);
}

// A whole-number field on the current row, stored from 0 to `max` with its limit options off.
TAbNumSpin* WholeSpin(PagePanel& panel, const char* name, double value, double max) {
    auto* const spin = panel.Builder().Place<TAbNumSpin>(panel.Panel(), HybridText(name),
                                                         panel.Layout().Next(kHybridFieldWidth));
    spin->SetEditBase(ebInt);
    spin->SetFormatStr(QStringLiteral("#0"));
    spin->SetOptions(TNumEditOptions(0));
    spin->SetMinValue(0);
    spin->SetMaxValue(max);
    spin->SetValue(value);
    spin->SetHint(panel.Hint());
    return spin;
}

void BuildHighSpeedCounterPanel(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, HybridText(kCounterPanelCaption),
                    StackedPanel(kStackGap, kCounterPanelHeight),
                    HybridText(kHybridSystemPageHint));
    // Needs a variable because the span points to it. BuildHybridPage queues the group's word
    // under the same name.
    const String head = QStringLiteral("HighSpeedCounterEnable");
    AddLampGroup(panel, std::span(&head, 1), kHighSpeedCounterGroup, kHighSpeedCounterLamps,
                 Naming{0}, mSwitch, kWholeRowWidth);
    AddInlineLabel(panel, String(), HybridText(kCutOffLabel), kCutOffLabelWidth);
    TAbNumSpin* const cutOff = WholeSpin(panel, kCutOffName, kCutOffDefault, kCutOffMax);
    // Turns on the enforcement that WholeSpin leaves off. Three digits suffice for the maximum of
    // 120, but 999 would fit them too, so the limits are still needed.
    cutOff->SetOptions(eoLimitMax | eoLimitMin);
    cutOff->SetMaxLength(kCutOffDigits);
    builder.Bind(cutOff->Name(), "OnValueChanged", HybridText(kUnitsHandler));
    AddInlineLabel(panel, String(), HybridText(kCutOffUnit), kHybridUnitWidth);
}

// A rule's sentence, then its fields and texts on the row below.
void BuildRule(PagePanel& panel, const HybridRule& rule) {
    // Closes the row left open by the switch or by the rule before.
    panel.Layout().Break();
    AddInlineLabel(panel, String(), HybridText(rule.sentence), kWholeRowWidth);
    panel.Layout().Break();
    TAbNumSpin* const first = WholeSpin(panel, rule.firstField, rule.firstValue, kHybridFieldMax);
    AddInlineLabel(panel, HybridText(rule.textName), HybridText(rule.text), kShownTextWidth);
    // Tests the first character, so secondText must not be null. Of the three rules only the
    // charge-time one has a second text.
    if (*rule.secondText != '\0') {
        AddInlineLabel(panel, String(), HybridText(rule.secondText), kSecondTextWidth);
    }
    WholeSpin(panel, rule.secondField, rule.secondValue, kHybridFieldMax);
    AddInlineLabel(panel, String(), HybridText(rule.unit), kHybridUnitWidth);
    // Set for the voltage and current rules, whose text beside the field shows a value in units;
    // the charge time is already in minutes.
    if (rule.shownInUnits) {
        panel.Builder().Bind(first->Name(), "OnValueChanged", HybridText(kUnitsHandler));
    }
}

void BuildRulesPanel(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, HybridText(kHybridPanelCaption),
                    StackedPanel(2 * kStackGap + kCounterPanelHeight, kRulesPanelHeight),
                    HybridText(kHybridRulesHint));
    PlaceLamp(panel, HybridText(kHybridSwitchName), 0, 0, HybridText(kHybridSwitchCaption), mSwitch,
              panel.Layout().Next(kWholeRowWidth));
    for (const HybridRule& rule : kHybridRules) {
        BuildRule(panel, rule);
    }
}

// The controller's status: lamps, the savings mode, the charging times and two indicators.
void BuildStatusPanel(FormBuilder& builder, TWinControl* page) {
    // Three gaps and the two panels above, 82 + 216 = 298. The height below leaves one gap at the
    // foot: with a page height of 600 and a gap of 4, the top is 310, the height 286 and the
    // bottom edge 596.
    const int top = 3 * kStackGap + kCounterPanelHeight + kRulesPanelHeight;
    PagePanel panel(builder, page, HybridText(kStatusPanelCaption),
                    StackedPanel(top, kSubPagerLook.pageHeight - kStackGap - top),
                    HybridText(kSavingsHint));
    for (const StatusLamp& row : kStatusLamps) {
        builder
            .Place<TAbLED>(panel.Panel(), HybridText(row.name),
                           panel.Layout().Next(kHybridStatusLampWidth))
            ->SetCaption(HybridText(row.caption));
    }
    panel.Layout().Break();

    // All the names are passed, so each lamp can be found by name; the first also stands for the
    // group in BuildHybridPage and in the form's HSM_Radio.
    std::array<String, std::size(kSavingsNames)> names;
    std::transform(std::begin(kSavingsNames), std::end(kSavingsNames), names.begin(), HybridText);
    AddLampGroup(panel, names, kSavingsGroup, kSavingsLamps, Naming{0}, mRadioButton,
                 kHybridStatusLampWidth);

    for (const HybridTextDisplay& row : kChargingDisplays) {
        AddInlineLabel(panel, String(), HybridText(row.label), kDisplayLabelWidth);
        builder
            .Place<TAbColBitBtn>(panel.Panel(), HybridText(row.name),
                                 panel.Layout().Next(kDisplayWidth))
            ->SetMode(mIndicator);
        panel.Layout().Break();
    }

    // Hidden buttons still take their cells in the flow, and their click handler is bound all the
    // same.
    for (const HiddenButton& row : kSavingsButtons) {
        auto* const button = builder.Place<TAdvSmoothButton>(panel.Panel(), HybridText(row.name),
                                                             panel.Layout().Next(kDisplayWidth));
        button->SetCaption(HybridText(row.caption));
        button->SetVisible(false);
        builder.Bind(button->Name(), "OnClick", HybridText(kSavingsButtonHandler));
    }
    panel.Layout().Break();

    // The indicators size themselves to their texts, below the rows.
    const int indicatorTop = panel.Layout().Bottom();
    // Advances by the box width and the inset: the first box starts at 8 and the second at 8 + 150
    // + 8 = 166.
    int left = kIndicatorInset;
    for (const HybridIndicator& row : kValueIndicators) {
        auto* const indicator = builder.Place<TAbValueInd>(
            panel.Panel(), HybridText(row.name),
            Bounds(left, indicatorTop, kIndicatorBoxWidth, kIndicatorBoxHeight));
        indicator->SetOptions(opName1 | opUnit);
        TSignalSettings* const scale = indicator->SignalSettings();
        scale->SetName1(HybridText(row.caption));
        scale->SetValueUnit(HybridText(row.unit));
        scale->SetValueTo(kHybridIndicatorRangeTo);
        left += kIndicatorBoxWidth + kIndicatorInset;
    }
}

// The indexes tie members to table positions, so reordering a table without changing this list
// would point a member at the wrong control.
void SetHybridMembers(TQV61umM& form) {
    // T is deduced from the member, so each control is looked up as the type its member points to.
    const auto named = [&form]<class T>(T*& member, const char* name) {
        member = form.Control<T>(HybridText(name));
    };
    named(form.CuttFrequency, kCutOffName);
    named(form.HybridVoltageLimit, kHybridRules[0].firstField);
    named(form.HybridCurrentLimit, kHybridRules[1].firstField);
    named(form.BatVoltText, kHybridRules[0].textName);
    named(form.BatCurrentText, kHybridRules[1].textName);
    named(form.HSM_Radio, kSavingsNames[0]);
    named(form.BatVoltLed, kStatusLamps[0].name);
    named(form.GenRunLed, kStatusLamps[1].name);
    named(form.ChargingTime, kChargingDisplays[0].name);
    named(form.Prev_ChargingTime, kChargingDisplays[1].name);
    named(form.HybridBatVolt, kValueIndicators[0].name);
    named(form.HybridBatCurrent, kValueIndicators[1].name);
}

}  // namespace

void BuildHybridPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = builder.Form().Control<TWinControl>(QStringLiteral("HighSpeedCounterTab"));
    BuildHighSpeedCounterPanel(builder, page);
    BuildRulesPanel(builder, page);
    BuildStatusPanel(builder, page);
    // Looks the controls up by name, so all three panels must exist first.
    SetHybridMembers(form);
    // Word 0 leaves the counter switch off, and kSavingsDefault, 1, selects the lamp with value 1,
    // "Hybrid Savings Off".
    const std::array words{
        GroupWord{"HighSpeedCounterEnable", 0},
        GroupWord{kSavingsNames[0], kSavingsDefault},
    };
    QueueGroupWords(builder, words, Naming{0});
}

}  // namespace pages
