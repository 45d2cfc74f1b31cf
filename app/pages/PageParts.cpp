/*
 * Places the controls that settings pages are made of and gives them captions, limits, starting
 * values and hints. A PagePanel ties a panel to a flow layout and a current hint. Most Add
 * functions take cells from that layout in call order, while the Place functions use bounds or a
 * layout passed in. Lamps, whole-number spins and page buttons each go through one shared routine,
 * so a change there reaches every page that uses them. Starting words of lamp groups are queued by
 * the head lamp's name and written by WriteGroupWords, which needs those lamps to exist.
 */
#include "app/pages/PageParts.h"

#include "app/FormBuilder.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"

#include <utility>
#include <vector>

namespace pages {

namespace {

// Sizes of the cells the flow layout hands out.
constexpr int kCaptionBar = 26;
constexpr int kInset = 8;
// Equal to the gap inside FlowLayout. AddButtonRow subtracts it from each button's share, so the
// two have to change together.
constexpr int kGap = 4;
constexpr int kRowHeight = 26;  // a spin edit's height and the gap
constexpr int kFieldWidth = 110;
constexpr int kShortLabelWidth = 86;
constexpr int kWholeRow = 1 << 16;  // cut to the panel's width by the layout
constexpr int kLampWidth = 140;
constexpr int kNumberLampWidth = 30;
constexpr int kCaptionlessLampWidth = 10;  // the lamp alone, no caption

// A row of its own: the labels are as wide as their texts.
void Label(PagePanel& panel, const char* caption) {
    panel.Layout().Break();
    PlaceLabel(panel.Builder(), panel.Panel(), QString::fromLatin1(caption),
               panel.Layout().Next(kWholeRow));
    panel.Layout().Break();
}

// Adds the panel's hint to the lamp made by the builder-level PlaceLamp. The hint is read at this
// moment, so a later change of the panel's hint leaves this lamp as it is.
TAbLED* Lamp(PagePanel& panel, const String& name, int group, int bit, const String& caption,
             TMode mode, const TRect& cell) {
    TAbLED* const lamp =
        PlaceLamp(panel.Builder(), panel.Panel(), name, cell, group, bit, caption, mode);
    lamp->SetHint(panel.Hint());
    return lamp;
}

// Leaves format and limits alone; callers set them afterwards. The row stays open, so another cell
// can follow beside it.
TAbNumSpin* SpinCell(PagePanel& panel, const String& name, int width, double value) {
    auto* const spin =
        panel.Builder().Place<TAbNumSpin>(panel.Panel(), name, panel.Layout().Next(width));
    spin->SetValue(value);
    spin->SetHint(panel.Hint());
    return spin;
}

TAbNumSpin* Spin(PagePanel& panel, const String& name, const char* label, double value) {
    Label(panel, label);
    TAbNumSpin* const spin = SpinCell(panel, name, kFieldWidth, value);
    panel.Layout().Break();
    return spin;
}

// Shared set-up of the whole-number spins. The value is written last, when the integer base and
// both limits are in place, which is why callers that have already set a value pass it again.
void SetWhole(TAbNumSpin& spin, double value, double min, double max) {
    spin.SetEditBase(ebInt);
    spin.SetFormatStr(QStringLiteral("#0"));
    spin.SetOptions(TNumEditOptions(0));
    spin.SetMinValue(min);
    spin.SetMaxValue(max);
    spin.SetValue(value);
}

// Works for any edit class with a maximum length, a text and a hint; the length is set before the
// text.
template <class Edit>
Edit* TextCell(PagePanel& panel, const String& name, int width, int maxLength, const String& text) {
    auto* const edit = panel.Builder().Place<Edit>(panel.Panel(), name, panel.Layout().Next(width));
    edit->SetMaxLength(maxLength);
    edit->SetText(text);
    edit->SetHint(panel.Hint());
    return edit;
}

template <class Edit>
Edit* Text(PagePanel& panel, const String& name, const char* label, int maxLength,
           const String& text) {
    Label(panel, label);
    Edit* const edit = TextCell<Edit>(panel, name, kFieldWidth, maxLength, text);
    panel.Layout().Break();
    return edit;
}

// Two rows of phone-book numbers 1-8 and 9-16, after a cell `headingWidth` wide when there is
// one (holding `heading` on the first row).
void SendToRows(PagePanel& panel, const String& first, const String& second, int group,
                int headingWidth, const char* heading) {
    // Each row is a group of its own, so the numbers take up group and group + 1, and each row's
    // bit 0 lamp bears that row's head name. A headingWidth of 0 means no heading cell, and
    // heading is then not read and may be null. Eight lamps need 7 * 34 + 30 = 268 of width, plus
    // headingWidth and a gap of 4 when there is a heading; in less room a row would wrap.
    const String heads[] = {first, second};
    for (int row = 0; row < 2; ++row) {
        if (headingWidth > 0 && row == 0) {
            AddLabelCell(panel, String(), headingWidth, QString::fromLatin1(heading));
        } else if (headingWidth > 0) {
            // An empty cell as wide as the heading keeps 9 to 16 in line below 1 to 8.
            SkipCell(panel, headingWidth);
        }
        for (int bit = 0; bit < 8; ++bit) {
            // The caption runs on across the rows: row 1, bit 2 shows 8 + 2 + 1 = 11 and sits in
            // group + 1.
            Lamp(panel, bit == 0 ? heads[row] : String(), group + row, bit,
                 QString::number(8 * row + bit + 1), mSwitch,
                 panel.Layout().Next(kNumberLampWidth));
        }
        panel.Layout().Break();
    }
}

// A label over the panel's gradient.
TLabel* LabelAt(PagePanel& panel, const String& name, const TRect& cell, const String& caption) {
    return PlaceLabel(panel.Builder(), panel.Panel(), name, caption, cell);
}

// A handler of 0 stands for the button's own number: number 12 with handler 0 gives Button12Click,
// with handler 5 Button5Click. This lets several buttons share one click method.
String ClickHandler(const PageButton& button) {
    return QStringLiteral("Button%1Click")
        .arg(button.handler != 0 ? button.handler : button.number);
}

}  // namespace

// Replaces by marker and not by QString::arg, which fills the lowest marker present: a pattern
// with only %2 would then get the channel instead of the event. Patterns may leave out either
// marker. With channel 3, Timer_O%1 becomes Timer_O3.
String Naming::operator()(const char* pattern) const {
    return QString::fromLatin1(pattern)
        .replace(QStringLiteral("%1"), QString::number(channel))
        .replace(QStringLiteral("%2"), QString::fromLatin1(event));
}

// Cells are in the panel's own coordinates and start below the caption bar: a panel 300 wide hands
// out cells from x = 8 to x = 292, the first row at y = 26. The hint given here holds for controls
// placed until the panel gets another one.
PagePanel::PagePanel(FormBuilder& builder, TWinControl* page, const String& caption,
                     const TRect& bounds, String hint)
    : builder_(builder),
      panel_(builder.Place<TAdvSmoothPanel>(page, String(), bounds)),
      layout_(kInset, kCaptionBar, bounds.Width() - kInset, kRowHeight),
      hint_(std::move(hint)) {
    TAdvSmoothPanelCaption* const bar = panel_->Caption();
    bar->SetText(caption);
    bar->SetColorStart(clNavy);
    bar->SetColorEnd(clBlue);
}

void AddLampGroup(PagePanel& panel, const String& head, int group, std::span<const LampRow> lamps,
                  const Naming& naming, TMode mode, std::span<const int> columns) {
    // A hidden lamp takes no cell of its own (it lies under the next shown one), so that the
    // shown lamps stand in even rows and columns.
    std::size_t place = 0;
    // The head name goes to the first row of the table whether it is shown or hidden, so the group
    // can be found by name in either case.
    bool first = true;
    for (const LampRow& row : lamps) {
        // The widths repeat and count shown lamps only: with columns of 100 and 60, the third
        // shown lamp has place 2 and takes 2 % 2 = 0, so 100 again. The layout still decides where
        // a row ends, so the columns line up only if a row holds whole rounds of the widths.
        const int width = columns.empty() ? kLampWidth : columns[place % columns.size()];
        // A copy of the layout gives the hidden lamp a cell without moving the real cursor.
        FlowLayout peek = panel.Layout();
        const TRect cell = row.hidden ? peek.Next(width) : panel.Layout().Next(width);
        TAbLED* const lamp =
            Lamp(panel, first ? head : String(), group, row.bit, naming(row.caption), mode, cell);
        lamp->SetVisible(!row.hidden);
        first = false;
        place += row.hidden ? 0 : 1;
    }
    panel.Layout().Break();
}

void AddSendTo(PagePanel& panel, const String& first, const String& second, int group) {
    SendToRows(panel, first, second, group, 0, nullptr);
}

void AddSendToUnderHeading(PagePanel& panel, const String& first, const String& second, int group) {
    Label(panel, kSendToHeading);
    AddSendTo(panel, first, second, group);
}

// Spin sets the value first under the control's own settings; SetWhole then applies base, format
// and limits and sets it again.
void AddWholeField(PagePanel& panel, const String& name, const char* label, double value,
                   double min, double max) {
    SetWhole(*Spin(panel, name, label, value), value, min, max);
}

// Puts a short label, the field and, when shownName is not empty, a second label side by side. All
// three need 86 + 4 + 110 + 4 + 86 = 290 of width; in a narrower panel the last one wraps.
TAbNumSpin* AddWholeRow(PagePanel& panel, const String& name, const char* label, double value,
                        double min, double max, const String& hint, const String& shownName,
                        const String& shownText) {
    panel.Layout().Break();
    FormBuilder& builder = panel.Builder();
    PlaceLabel(builder, panel.Panel(), QString::fromLatin1(label),
               panel.Layout().Next(kShortLabelWidth));
    TAbNumSpin* const spin =
        PlaceWholeField(panel, name, value, min, max, panel.Layout().Next(kFieldWidth));
    // Replaces the panel's hint, which PlaceWholeField has just set.
    spin->SetHint(hint);
    if (!shownName.isEmpty()) {
        PlaceLabel(builder, panel.Panel(), shownName, shownText,
                   panel.Layout().Next(kShortLabelWidth));
    }
    panel.Layout().Break();
    return spin;
}

// Changes only the display format, to six decimals with an optional seventh; the spin's limits and
// edit base stay as the control has them.
void AddScaleField(PagePanel& panel, const String& name, const char* label, double value) {
    Spin(panel, name, label, value)->SetFormatStr(QStringLiteral("#0.000000#"));
}

void AddPlainText(PagePanel& panel, const String& name, const char* label, int maxLength,
                  const String& text) {
    Text<TEdit>(panel, name, label, maxLength, text);
}

void AddAdvText(PagePanel& panel, const String& name, const char* label, int maxLength,
                const String& text) {
    Text<TAdvEdit>(panel, name, label, maxLength, text);
}

void AddButtonRow(PagePanel& panel, std::span<const PageButton> buttons) {
    panel.Layout().Break();
    // Shares the inner width out evenly and takes the gap off each share: a panel 300 wide with
    // two buttons gives 284 / 2 - 4 = 138. The count is the divisor, so buttons must not be empty.
    const int width = (panel.Panel()->Width() - 2 * kInset) / int(buttons.size()) - kGap;
    PlaceButtons(panel.Builder(), panel.Panel(), panel.Layout(), buttons, width);
    panel.Layout().Break();
}

// Placed at a fixed rectangle and not through the layout, so the invisible field leaves no hole
// among the shown controls. It starts at 100.
void AddHiddenCount(PagePanel& panel, const String& name, int maxLength) {
    auto* const edit =
        panel.Builder().Place<TAdvEdit>(panel.Panel(), name, TRect(0, 0, kFieldWidth, kRowHeight));
    edit->SetEditType(etNumeric);
    edit->SetMaxLength(maxLength);
    edit->SetText(QStringLiteral("100"));
    edit->SetHint(panel.Hint());
    edit->SetVisible(false);
}

// Only stores the words under their finished names; no lamp is touched yet. With channel 3, a word
// for CallType_O%1 is queued under CallType_O3.
void QueueGroupWords(FormBuilder& builder, std::span<const GroupWord> words, const Naming& naming) {
    for (const GroupWord& word : words) {
        builder.QueueGroupWord(naming(word.head), word.word);
    }
}

void WriteGroupWords(FormBuilder& builder) {
    for (const FormBuilder::GroupWord& word : builder.TakeGroupWords()) {
        // A group's word goes in through its head lamp, the one lamp of the group that is sure to
        // have a name. Run this after the pages are built, or the lookup has no lamp to find.
        builder.Form().Control<TAbLED>(word.head)->SetStatusInt(word.word);
    }
}

// --- Pieces for pages whose groups span panels or stand in grids (outputs, power). ---

TAbLED* PlaceLamp(PagePanel& panel, const String& name, int group, int bit, const String& caption,
                  TMode mode, const TRect& cell) {
    // The caller supplies the cell, so the panel's layout moves only if the caller took the cell
    // from it.
    return Lamp(panel, name, group, bit, caption, mode, cell);
}

TAbNumSpin* PlaceWholeField(PagePanel& panel, const String& name, double value, double min,
                            double max, const TRect& cell) {
    auto* const spin = panel.Builder().Place<TAbNumSpin>(panel.Panel(), name, cell);
    SetWhole(*spin, value, min, max);
    spin->SetHint(panel.Hint());
    return spin;
}

void PlaceAdvText(PagePanel& panel, const String& name, int maxLength, const String& text,
                  const TRect& cell) {
    auto* const edit = panel.Builder().Place<TAdvEdit>(panel.Panel(), name, cell);
    edit->SetMaxLength(maxLength);
    edit->SetText(text);
    edit->SetHint(panel.Hint());
}

TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& caption,
                   const TRect& cell) {
    return PlaceLabel(builder, parent, String(), caption, cell);
}

TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& name,
                   const String& caption, const TRect& cell) {
    // Over the panel's gradient, as every page's labels: no grey box of its own.
    auto* const label = builder.Place<TLabel>(parent, name, cell);
    label->SetTransparent(true);
    label->SetCaption(caption);
    return label;
}

// Moves the caller's layout and leaves the last row open, so whoever places more below has to call
// Break first.
void PlaceButtons(FormBuilder& builder, TWinControl* parent, FlowLayout& layout,
                  std::span<const PageButton> buttons, int width) {
    for (const PageButton& button : buttons) {
        PlacePageButton(builder, parent, button, layout.Next(width));
    }
}

// Turns the table's fixed captions into PageButtons, leaving the handler at its default, and
// passes them to the overload above.
void PlaceButtons(FormBuilder& builder, TWinControl* parent, FlowLayout& layout,
                  std::span<const FixedButton> buttons, int width) {
    std::vector<PageButton> made;
    for (const FixedButton& button : buttons) {
        made.push_back({button.number, QString::fromLatin1(button.caption)});
    }
    PlaceButtons(builder, parent, layout, made, width);
}

// --- Pieces of the monitor-mode, hybrid and dial-out pages ---

void AddLampGroup(PagePanel& panel, std::span<const String> names, int group,
                  std::span<const LampRow> lamps, const Naming& naming, TMode mode, int width) {
    // Names go by position, and lamps beyond the end of names stay unnamed: with two names and
    // three lamps the third has none. Unlike the overload with columns, a hidden lamp takes up its
    // cell here and leaves a gap in the row.
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        TAbLED* const lamp =
            Lamp(panel, i < names.size() ? names[i] : String(), group, lamps[i].bit,
                 naming(lamps[i].caption), mode, panel.Layout().Next(width));
        lamp->SetVisible(!lamps[i].hidden);
    }
    panel.Layout().Break();
}

TLabel* AddInlineLabel(PagePanel& panel, const String& name, const String& caption, int width,
                       int drop) {
    // Level with the text of the fields beside it, over the panel's own fill.
    TRect cell = panel.Layout().Next(width);
    // Only the top edge moves; the cell's bottom and the layout's cursor stay, so the field that
    // follows keeps its place in the row.
    cell.Top += drop;
    return LabelAt(panel, name, cell, caption);
}

// ---- Grid cells ----

TLabel* AddLabelCell(PagePanel& panel, const String& name, int width, const String& caption) {
    const TRect cell = panel.Layout().Next(width);
    TLabel* const label = LabelAt(panel, name, cell, caption);
    // The label takes its text's height once loaded; measured now, so that it is centred then.
    const MeasuringCanvas measuring;
    measuring->SetFont(label->Font());
    // Half the spare height goes above the text: in a cell 22 high, a text 14 high starts (22 -
    // 14) / 2 = 4 lower. This is worked out once, for the caption given here.
    label->SetTop(cell.Top + (cell.Height() - measuring->TextHeight(caption)) / 2);
    return label;
}

// Keeps the full cell and lets the label centre its own text, so a caption set later with another
// height still stands in the middle. AddLabelCell centres only the caption it is given.
TLabel* AddShownCell(PagePanel& panel, const String& name, int width, const String& caption) {
    TLabel* const label = LabelAt(panel, name, panel.Layout().Next(width), caption);
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    return label;
}

// Dropping the cell is enough, since Next has already moved the cursor. Like any cell, it wraps
// when the row has no room.
void SkipCell(PagePanel& panel, int width) {
    panel.Layout().Next(width);
}

// Differs from AddWholeField in having no label and leaving the row open, for use in grids.
TAbNumSpin* AddWholeCell(PagePanel& panel, const String& name, int width, double value, double min,
                         double max) {
    TAbNumSpin* const spin = SpinCell(panel, name, width, value);
    SetWhole(*spin, value, min, max);
    return spin;
}

TAbNumSpin* AddScaleCell(PagePanel& panel, const String& name, int width, double value) {
    TAbNumSpin* const spin = SpinCell(panel, name, width, value);
    spin->SetFormatStr(QStringLiteral("#0.000000#"));
    return spin;
}

TAdvEdit* AddAdvTextCell(PagePanel& panel, const String& name, int width, int maxLength,
                         const String& text) {
    return TextCell<TAdvEdit>(panel, name, width, maxLength, text);
}

// Bits follow the order of names from 0, so reordering the names moves them to other bits. Lamps
// stand 10 + 4 = 14 apart, which puts the third one, bit 2, 28 to the right of the first in the
// same row. Hidden lamps take their cells too, and the row stays open.
void AddNamedLampRow(PagePanel& panel, std::span<const String> names, int group, bool visible) {
    int bit = 0;
    for (const String& name : names) {
        TAbLED* const lamp = Lamp(panel, name, group, bit++, String(), mSwitch,
                                  panel.Layout().Next(kCaptionlessLampWidth));
        // The LED is cut to the cell's width, since the control has no room for anything larger.
        lamp->LED()->SetWidth(kCaptionlessLampWidth);
        lamp->LED()->SetHeight(kCaptionlessLampWidth);
        lamp->SetVisible(visible);
    }
}

// Replaces the panel's layout outright, and the old cursor is lost. To continue below what is
// already placed, read the layout's Bottom before calling this.
void ColumnLeftOf(PagePanel& panel, int top, int right) {
    panel.Layout() = FlowLayout(kInset, top, right, kRowHeight);
}

// Counterpart of ColumnLeftOf for the right-hand side: in a panel 400 wide with left at 200, cells
// run from 200 to 392.
void ColumnFrom(PagePanel& panel, int top, int left) {
    panel.Layout() = FlowLayout(left, top, panel.Panel()->Width() - kInset, kRowHeight);
}

void FullWidth(PagePanel& panel, int top) {
    ColumnFrom(panel, top, kInset);
}

// The heading appears only with a headingWidth above 0.
void AddHeadedSendTo(PagePanel& panel, const char* heading, int headingWidth, const String& first,
                     const String& second, int group) {
    SendToRows(panel, first, second, group, headingWidth, heading);
}

// --- Pieces of the system-setup and test pages. ---

TAdvSmoothButton* AddSmoothButton(PagePanel& panel, const String& name, const char* caption,
                                  const TRect& bounds) {
    auto* const button = panel.Builder().Place<TAdvSmoothButton>(panel.Panel(), name, bounds);
    button->SetCaption(QString::fromLatin1(caption));
    button->SetColor(clSilver);
    button->SetBevelColor(clNavy);
    TFont* const font = button->Appearance()->Font();
    font->SetName(QStringLiteral("Tahoma"));
    font->SetStyle({fsBold});
    // The click method is found by the control's name plus Click, so renaming the button means
    // renaming its method as well.
    panel.Builder().Bind(name, "OnClick", name + QStringLiteral("Click"));
    return button;
}

// ---- Pieces placed at given bounds ----

TAbLED* PlaceLamp(FormBuilder& builder, TWinControl* parent, const String& name,
                  const TRect& bounds, int group, int bit, const String& caption, TMode mode) {
    // Each lamp made in these helpers comes through here, so the colours and shape are set in one
    // place. No hint is set; the overload that takes a panel adds it.
    auto* const lamp = builder.Place<TAbLED>(parent, name, bounds);
    lamp->SetCaption(caption);
    lamp->LED()->SetShape(sRectangle);
    lamp->LED()->SetColorOn(clNavy);
    lamp->LED()->SetColorOff(clWhite);
    lamp->SetMode(mode);
    lamp->SetStatusBit(bit);
    lamp->SetGroupIndex(group);
    return lamp;
}

// For spins placed without a PagePanel, and so without a hint.
TAbNumSpin* PlaceWholeSpin(FormBuilder& builder, TWinControl* parent, const String& name,
                           const TRect& bounds, double value, double min, double max) {
    auto* const spin = builder.Place<TAbNumSpin>(parent, name, bounds);
    SetWhole(*spin, value, min, max);
    return spin;
}

TButton* PlacePageButton(FormBuilder& builder, TWinControl* parent, const PageButton& button,
                         const TRect& bounds) {
    // The control is named after its own number even when its click runs another button's method.
    const String name = QStringLiteral("Button%1").arg(button.number);
    auto* const made = builder.Place<TButton>(parent, name, bounds);
    made->SetCaption(button.caption);
    builder.Bind(name, "OnClick", ClickHandler(button));
    return made;
}

void PlaceButtonPairs(FormBuilder& builder, TWinControl* parent, const ButtonPairs& pairs) {
    constexpr int kPairPitch = 26;
    constexpr int kPairHeight = 22;
    // Row counts from 0 and captions from 1: the third pair has row 2, stands 2 * 26 = 52 below
    // pairs.top and shows 3. The number of rows comes from sends, and gets is read at the same
    // index, so it needs at least as many entries.
    for (std::size_t row = 0; row < pairs.sends.size(); ++row) {
        const int top = pairs.top + int(row) * kPairPitch;
        const auto place = [&](int number, const char* caption, int left) {
            PlacePageButton(builder, parent, {number, QString::fromLatin1(caption).arg(row + 1)},
                            TRect(left, top, left + pairs.width, top + kPairHeight));
        };
        place(pairs.sends[row], pairs.sendCaption, pairs.sendLeft);
        place(pairs.gets[row], pairs.getCaption, pairs.getLeft);
    }
}

}  // namespace pages
