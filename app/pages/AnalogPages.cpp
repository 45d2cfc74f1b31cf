/*
 * Builds one settings page for each analog input and a Help page with a calculator.
 * BuildAnalogPages makes a short-lived AnalogPage per input, whose Build fills a panel from the
 * tables: cells go onto the panel's flow layout in turn, so the sequence of calls is the layout.
 * Fields that feed the shown values are bound to one shared handler. Once the pages and the
 * calculator are in place, a second pass queues the start words of the lamp groups.
 */
#include "app/pages/AnalogPages.h"

#include "app/FormBuilder.h"
#include "app/frame/FrameBuild.h"
#include "app/frame/FrameTables.h"
#include "app/pages/AnalogPageTables.h"
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pages {

namespace {

String FromLatin(const char* text) {
    return QString::fromLatin1(text);
}

// The fields a change of which recomputes the shown values.
void BindToValueHandler(FormBuilder& builder, const String& name) {
    builder.Bind(name, "OnValueChanged", FromLatin(kAnalogValueHandler));
}

// The scaling of an input at start.
struct AnalogScale {
    double multiplier;
    double offset;
    double hysteresis;
    String unit;
};

// One analog page under construction: its panel, naming and start values.
class AnalogPage {
public:
    // The two hints are the captions of the page's send buttons, so a control's hint tells which
    // button sends it; BuildButtons uses the same captions. The panel starts with the page 1 hint.
    AnalogPage(FormBuilder& builder, int n)
        : builder_(builder),
          n_(n),
          named_{n},
          base_(AnalogGroupBase(n)),
          scale_{AnalogMultiplierDefault(n), 0, kHysteresisDefault,
                 FromLatin(AnalogUnitDefault(n))},
          page1Hint_(named_(AnalogButtonCaptions(n).sendPage1)),
          page2Hint_(named_(AnalogButtonCaptions(n).sendPage2)),
          panel_(builder, builder.Form().Control<TWinControl>(named_(AnalogPageName(n))),
                 named_("Analog %1 Configuration"), kAnalogPanelPlace, page1Hint_) {}

    // Below the level table the layout splits into two columns that both start at `top`: change
    // row and recipients on the left, options on the right.
    void Build() {
        BuildScaleRows();
        BuildLevelTable();
        const int top = panel_.Layout().Bottom();
        ColumnLeftOf(panel_, top, kOptionsLeft - kColumnGap);
        BuildChangeRow();
        BuildRecipients();
        const int leftBottom = panel_.Layout().Bottom();
        ColumnFrom(panel_, top, kOptionsLeft);
        BuildOptions();
        // The buttons go below the longer column: if the left ends at 420 and the right at 390,
        // they start from 420.
        FullWidth(panel_, std::max(leftBottom, panel_.Layout().Bottom()));
        BuildButtons();
    }

private:
    static constexpr int kColumnGap = 4;

    // The hint stays on the panel until it is changed, so a builder that places fields of both
    // pages switches it between them.
    void Page1() { panel_.SetHint(page1Hint_); }
    void Page2() { panel_.SetHint(page2Hint_); }

    void Break() { panel_.Layout().Break(); }

    void Label(int width, const char* caption) {
        AddLabelCell(panel_, String(), width, named_(caption));
    }

    TAbNumSpin* BoundWhole(const char* name, int width, double value, double min) {
        TAbNumSpin* const spin =
            AddWholeCell(panel_, named_(name), width, value, min, kAnalogRawMax);
        BindToValueHandler(builder_, spin->Name());
        return spin;
    }

    void BoundScale(const char* name, double value) {
        BindToValueHandler(builder_,
                           AddScaleCell(panel_, named_(name), kScaleWidth, value)->Name());
    }

    // Description and unit; multiplier, offset and hysteresis; the modes the input is watched in.
    void BuildScaleRows() {
        Page1();
        Label(kDescriptionLabelWidth, "Description Analog %1");
        AddAdvTextCell(panel_, named_("A%1_Description"), kDescriptionWidth,
                       kAnalogDescriptionLength, named_("Analog%1:"));
        Label(kUnitLabelWidth, "Unit:");
        AddAdvTextCell(panel_, named_("A%1_Unit"), kUnitWidth, kAnalogUnitLength, scale_.unit);
        Break();
        Label(kScaleLabelWidth, "Multiplier:");
        BoundScale("Analog%1Multiplier", scale_.multiplier);
        Label(kScaleLabelWidth, "Offset:");
        BoundScale("Analog%1Offset", scale_.offset);
        Label(kHysteresisLabelWidth, "Hysteresis:");
        BoundWhole("Analog%1Hysterese", kTimerWidth, scale_.hysteresis, 0);
        Break();
        AddLampGroup(panel_, named_("Analog%1Enable"), base_ + kAnalogEnableGroup, kAnalogModeLamps,
                     named_);
    }

    void BuildLevelTable() {
        for (std::size_t column = 0; column < std::size(kLevelHeadings); ++column) {
            Label(kLevelWidths[column], kLevelHeadings[column]);
        }
        Break();
        // Stops one short of the last width, so the output numbers land in the last column: with
        // seven widths, columns 0 to 5 are skipped.
        for (std::size_t column = 0; column + 1 < std::size(kLevelWidths); ++column) {
            SkipCell(panel_, kLevelWidths[column]);
        }
        Label(kOutputsWidth, kOutputNumbers);
        Break();
        for (const AnalogLevelRow& row : kAnalogLevels) {
            BuildLevel(row);
        }
    }

    // Cells are placed in column order, but the columns belong to different configuration pages:
    // the hint goes from page 2 for the text to page 1 for the limit and timer, then back to page
    // 2 for the outputs.
    void BuildLevel(const AnalogLevelRow& row) {
        Label(kStateWidth, row.state);
        Page2();
        AddAdvTextCell(panel_, named_(row.text), kStateTextWidth, kStateTextLength,
                       FromLatin(row.textDefault));
        Page1();
        // A level without a limit still takes the three cells' widths, or its timer and outputs
        // would slide left out of their columns.
        if (row.limitIndex == LimitIndex::None) {
            SkipCell(panel_, kLimitWidth);
            SkipCell(panel_, kShownWidth);
            SkipCell(panel_, kShownWidth);
        } else {
            const double limit = AnalogLimitDefaults(n_)[std::size_t(row.limitIndex)];
            BoundWhole(row.limit, kLimitWidth, limit, kAnalogLimitMin)
                ->SetMaxLength(AnalogLimitTyped(n_));
            // The form writes the shown values once every field they follow exists.
            AddShownCell(panel_, named_(row.trigger), kShownWidth, String());
            AddShownCell(panel_, named_(row.reset), kShownWidth, String());
        }
        AddWholeCell(panel_, named_(row.timer), kTimerWidth, row.timerDefault, 0, kAnalogRawMax);
        Page2();
        // The first lamp has the bare name, the one QueueAnalogWords uses for the group's word;
        // the others add a suffix, so a name X gives X, X_2, X_3 and so on up to kOutputLamps.
        std::vector<String> names{named_(row.outputs)};
        for (int output = 2; output <= kOutputLamps; ++output) {
            names.push_back(names.front() + QStringLiteral("_%1").arg(output));
        }
        // Shown only for the outputs the analog inputs control, none at start.
        AddNamedLampRow(panel_, names, base_ + row.outputGroup, false);
        Break();
    }

    // The change of reading that is logged, in units beside it (in the table's columns).
    void BuildChangeRow() {
        Page1();
        Label(kStateWidth, kChangeLabel);
        // Takes the place of the state text, so that the field falls under the limits and its
        // shown value under the column next to them.
        SkipCell(panel_, kStateTextWidth);
        BoundWhole("A%1_Change_Value", kLimitWidth, kChangeDefault, 0);
        AddShownCell(panel_, named_("Analog%1Change"), kShownWidth, String());
        Break();
    }

    // Each heading gets two matrix names and its own group offset. The same six names appear in
    // QueueAnalogWords, so a rename must be made in both places.
    void BuildRecipients() {
        Page2();
        AddHeadedSendTo(panel_, "SMS Alarms To:", kSendToHeadingWidth, named_("A%1_SMS_HA_Matrix1"),
                        named_("A%1_SMS_HA_Matrix2"), base_ + kAlarmSendToGroup);
        AddHeadedSendTo(panel_, "SMS Normal To:", kSendToHeadingWidth,
                        named_("A%1_SMS_Normal_Matrix1"), named_("A%1_SMS_Normal_Matrix2"),
                        base_ + kNormalSendToGroup);
        AddHeadedSendTo(panel_, "SMS Warnings To:", kSendToHeadingWidth,
                        named_("A%1_SMS_HW_Matrix1"), named_("A%1_SMS_HW_Matrix2"),
                        base_ + kWarningSendToGroup);
    }

    void BuildOptions() {
        Page2();
        AddLampGroup(panel_, std::array{named_("A%1OutputType")}, base_ + kOutputTypeGroup,
                     kOutputTypeLamps, named_, mRadioButton, kOptionLampWidth);
        Page1();
        AddLampGroup(panel_, std::array{named_("A%1_Log_Config")}, base_ + kLoggingGroup,
                     kLoggingLamps, named_, mSwitch, kOptionLampWidth);
        Page2();
        AddLampGroup(panel_, std::array{named_("A%1ConfigData")}, base_ + kMessageOptionsGroup,
                     kMessageOptionLamps, named_, mSwitch, kOptionLampWidth);
    }

    // Send and get each of the input's two configuration pages.
    void BuildButtons() {
        // Inputs count from 1 and the table from 0, so input 1 uses entry 0; an n_ below 1 would
        // read before the table.
        const AnalogButtons& numbers = kAnalogButtons[n_ - 1];
        const AnalogCaptions& captions = AnalogButtonCaptions(n_);
        const PageButton page1[] = {{numbers.sendPage1, named_(captions.sendPage1)},
                                    {numbers.getPage1, named_(captions.getPage1)}};
        const PageButton page2[] = {{numbers.sendPage2, named_(captions.sendPage2)},
                                    {numbers.getPage2, named_(captions.getPage2)}};
        AddButtonRow(panel_, page1);
        AddButtonRow(panel_, page2);
    }

    // Members are initialized in this declared order. named_ must come before the hints, and
    // page1Hint_ before panel_, because the later ones are constructed from the earlier.
    FormBuilder& builder_;
    int n_;
    Naming named_;
    int base_;
    AnalogScale scale_;
    String page1Hint_;
    String page2Hint_;
    PagePanel panel_;
};

// Every group's start word, written once all its members and mirrors exist.
void QueueAnalogWords(FormBuilder& builder, int n) {
    // The names are patterns with %1, filled in through Naming{n} below; they must match the names
    // the page gave its groups.
    std::vector<GroupWord> words{
        {"Analog%1Enable", 0},
        {"A%1OutputType", kOutputTypeDefault},
        {"A%1_SMS_HA_Matrix1", kAnalogSendToDefault},
        {"A%1_SMS_HA_Matrix2", kAnalogSendToDefault},
        {"A%1_SMS_Normal_Matrix1", kAnalogSendToDefault},
        {"A%1_SMS_Normal_Matrix2", kAnalogSendToDefault},
        {"A%1_SMS_HW_Matrix1", kAnalogSendToDefault},
        {"A%1_SMS_HW_Matrix2", kAnalogSendToDefault},
        {"A%1ConfigData", 0},
        {"A%1_Log_Config", 0},
    };
    for (const AnalogLevelRow& row : kAnalogLevels) {
        words.push_back({row.outputs, 0});
    }
    QueueGroupWords(builder, words, Naming{n});
}

// Two rows high, after a cell `indent` wide.
TRect TwoRowCell(FlowLayout& layout, int indent, int width) {
    // Ends whatever row is open, so that both halves begin at the same indent. If the first cell
    // spans 100 to 124 and the second 128 to 152, the result spans 100 to 152, the gap between the
    // rows included.
    layout.Break();
    layout.Next(indent);
    const TRect first = layout.Next(width);
    layout.Break();
    layout.Next(indent);
    const TRect second = layout.Next(width);
    layout.Break();
    return TRect(first.Left, first.Top, first.Right, second.Bottom);
}

void CalculatorRows(PagePanel& panel, TQV61umM& form, std::span<const CalculatorField> fields) {
    for (const CalculatorField& field : fields) {
        AddLabelCell(panel, String(), kCalculatorLabelWidth, FromLatin(field.label));
        TAbNumSpin* const spin =
            AddScaleCell(panel, FromLatin(field.name), kCalculatorFieldWidth, field.value);
        BindToValueHandler(panel.Builder(), spin->Name());
        // field.member is a pointer to a member of the form, so the table decides which form field
        // receives this control.
        form.*field.member = spin;
        panel.Layout().Break();
    }
}

// The Help page: the calculator's fields, its button between the readings and the results.
void BuildHelpPage(FormBuilder& builder, TQV61umM& form) {
    PagePanel panel(builder, form.Control<TWinControl>(FromLatin(kHelpPage)),
                    FromLatin(kHelpCaption), kHelpPanelPlace, String());
    for (const char* text : kHelpTexts) {
        AddLabelCell(panel, String(), kHelpPanelPlace.Width(), FromLatin(text));
        panel.Layout().Break();
    }
    CalculatorRows(panel, form, kCalculatorInputs);
    // Indented by the label width, so the button lines up with the fields above and below it.
    const TRect place = TwoRowCell(panel.Layout(), kCalculatorLabelWidth, kCalculateWidth);
    form.AdvSmoothButton11 = frame::MakeSmoothButton(
        builder, panel.Panel(),
        frame::SmoothButtonRow{kCalculateButton, place.Left, place.Top, place.Width(),
                               place.Height(), kCalculateCaption, true});
    CalculatorRows(panel, form, kCalculatorResults);
}

}  // namespace

void BuildAnalogPages(FormBuilder& builder, TQV61umM& form) {
    for (int n = 1; n <= kAnalogCount; ++n) {
        AnalogPage(builder, n).Build();
    }
    BuildHelpPage(builder, form);
    // Waits for the calculator as well, so no word is queued while a control of these pages is
    // still to be built.
    for (int n = 1; n <= kAnalogCount; ++n) {
        QueueAnalogWords(builder, n);
    }
}

}  // namespace pages
