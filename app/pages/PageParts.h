// The pieces every settings page is made of: captioned panels, lamp groups (a setting byte, one
// lamp per bit), "Send To" number rows, numeric and text fields. Each places its controls through
// the panel's flow layout and gives them the hint of the button that sends their page.
#pragma once

#include "app/pages/PageLayout.h"
#include "instruments/_GClassBinG.h"
#include "platform/core/String.h"

#include <cstdint>
#include <span>
#include <utility>

class FormBuilder;
class TAbLED;
class TAbNumSpin;
class TAdvEdit;
class TButton;
class TAdvSmoothButton;
class TAdvSmoothPanel;
class TLabel;
class TWinControl;

namespace pages {

// One lamp of a group: its bit and caption; a hidden lamp keeps its bit but is not shown.
struct LampRow {
    int bit;
    const char* caption;  // may hold "%1" (the channel) and "%2" (the event)
    bool hidden = false;
};

// The channel and event a page's patterns are filled with.
struct Naming {
    int channel;
    const char* event = "";

    // Pattern with "%1" replaced by the channel and "%2" by the event.
    String operator()(const char* pattern) const;
};

// A panel of a page with its caption, and the layout its controls are placed by.
class PagePanel {
public:
    PagePanel(FormBuilder& builder, TWinControl* page, const String& caption, const TRect& bounds,
              String hint);

    FormBuilder& Builder() const { return builder_; }
    TAdvSmoothPanel* Panel() const { return panel_; }
    FlowLayout& Layout() { return layout_; }
    const String& Hint() const { return hint_; }
    // The hint of the controls added from now on, where one panel holds settings of two pages.
    void SetHint(String hint) { hint_ = std::move(hint); }

private:
    FormBuilder& builder_;
    TAdvSmoothPanel* panel_;
    FlowLayout layout_;
    String hint_;
};

// A lamp group: the lamp of the first row bears `head`, the others are unnamed; all share
// `group`. The word is not written here: the page writes every group once all members exist.
// The lamps take cells as wide as `columns` gives in turn (none: two columns on half a page).
void AddLampGroup(PagePanel& panel, const String& head, int group, std::span<const LampRow> lamps,
                  const Naming& naming, TMode mode = mSwitch, std::span<const int> columns = {});

// The two "Send To:" rows of phone-book numbers 1-8 and 9-16 in groups `group` and `group + 1`.
void AddSendTo(PagePanel& panel, const String& first, const String& second, int group);

// The heading of the number rows an event's SMS goes to.
inline constexpr const char* kSendToHeading = "Send To:";
// The rows of AddSendTo under kSendToHeading on a row of its own, for panels too narrow for the
// heading beside them.
void AddSendToUnderHeading(PagePanel& panel, const String& first, const String& second, int group);

// A whole-number field from min to max; the limits are stored with limit options off, so that
// decoded values are kept.
void AddWholeField(PagePanel& panel, const String& name, const char* label, double value,
                   double min, double max);

// A whole-number field on one row with its short label before it and, when `shownName` is not
// empty, a label of that name after it showing `shownText` (a value computed from the field).
// The field carries `hint`.
TAbNumSpin* AddWholeRow(PagePanel& panel, const String& name, const char* label, double value,
                        double min, double max, const String& hint, const String& shownName,
                        const String& shownText);

// A scale field shown with up to 7 decimals.
void AddScaleField(PagePanel& panel, const String& name, const char* label, double value);

// A text field, plain (TEdit) or enhanced (TAdvEdit).
void AddPlainText(PagePanel& panel, const String& name, const char* label, int maxLength,
                  const String& text);
void AddAdvText(PagePanel& panel, const String& name, const char* label, int maxLength,
                const String& text);

// A row of page buttons "Button{k}" with their captions, each bound to "Button{k}Click".
struct PageButton {
    int number;
    String caption;
    int handler = 0;  // the button whose click handler it shares; 0: its own
};
void AddButtonRow(PagePanel& panel, std::span<const PageButton> buttons);

// A hidden numeric count holding "100".
void AddHiddenCount(PagePanel& panel, const String& name, int maxLength);

// Queues each named head's start word; the form writes them all once every page exists.
struct GroupWord {
    const char* head;  // pattern, as the lamp rows'
    std::int32_t word;
};
void QueueGroupWords(FormBuilder& builder, std::span<const GroupWord> words, const Naming& naming);

// Writes the queued words, after every member and mirror has joined its group.
void WriteGroupWords(FormBuilder& builder);

// --- Pieces for pages whose groups span panels or stand in grids (outputs, power). ---

// One lamp of `group` showing `bit` at `cell` of the panel (named when `name` is not empty), with
// the panel's hint and the look of every settings lamp.
TAbLED* PlaceLamp(PagePanel& panel, const String& name, int group, int bit, const String& caption,
                  TMode mode, const TRect& cell);

// A whole-number field at `cell` of the panel, stored as AddWholeField's, with the panel's hint.
TAbNumSpin* PlaceWholeField(PagePanel& panel, const String& name, double value, double min,
                            double max, const TRect& cell);

// An enhanced text field at `cell` of the panel, with the panel's hint.
void PlaceAdvText(PagePanel& panel, const String& name, int maxLength, const String& text,
                  const TRect& cell);

// A label at `cell` of `parent` (it takes the size of its text when the form has loaded),
// transparent over the page's fill; named where a handler writes it.
TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& caption,
                   const TRect& cell);
TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& name,
                   const String& caption, const TRect& cell);

// Page buttons at the cells `layout` hands out, `width` wide, each bound to its click handler.
void PlaceButtons(FormBuilder& builder, TWinControl* parent, FlowLayout& layout,
                  std::span<const PageButton> buttons, int width);

// A button of a fixed caption, as a page's table holds it.
struct FixedButton {
    int number;
    const char* caption;
};
void PlaceButtons(FormBuilder& builder, TWinControl* parent, FlowLayout& layout,
                  std::span<const FixedButton> buttons, int width);

// --- Pieces of the monitor-mode, hybrid and dial-out pages ---

// Panels stacked down a sub-page, each as wide as the page less a gap at either side.
inline constexpr int kStackGap = 8;
inline constexpr int kStackWidth = 626;
inline constexpr TRect StackedPanel(int top, int height) {
    return Bounds(kStackGap, top, kStackWidth, height);
}
// A cell width the layout cuts to the panel's width: a control on a row of its own.
inline constexpr int kWholeRowWidth = 1 << 16;

// A lamp group of lamps `width` wide; the lamp of row i bears names[i] where given (the head
// first), the others are unnamed.
void AddLampGroup(PagePanel& panel, std::span<const String> names, int group,
                  std::span<const LampRow> lamps, const Naming& naming, TMode mode, int width);

// The drop that brings a label level with the text of the edits beside it.
inline constexpr int kInlineLabelDrop = 4;

// A label on the current row in a cell `width` wide, `drop` below the row's top; it takes its
// text's width when loaded.
TLabel* AddInlineLabel(PagePanel& panel, const String& name, const String& caption, int width,
                       int drop = kInlineLabelDrop);

// ---- Grid cells: the analog pages' level table and their rows of labelled fields ----
// Each piece takes the next cell of the panel's layout, `width` wide; the fields carry the panel's
// hint. Rows end where the caller breaks them, so cells of equal widths line up in columns.

// A label (named where a handler writes it), centred on the cell's height.
TLabel* AddLabelCell(PagePanel& panel, const String& name, int width, const String& caption);
// A label showing a value computed from fields: as wide as its cell whatever it reads, so that a
// long value never runs into the next column.
TLabel* AddShownCell(PagePanel& panel, const String& name, int width, const String& caption);
// A cell left empty, so that the next one starts in its column.
void SkipCell(PagePanel& panel, int width);
TAbNumSpin* AddWholeCell(PagePanel& panel, const String& name, int width, double value, double min,
                         double max);
TAbNumSpin* AddScaleCell(PagePanel& panel, const String& name, int width, double value);
TAdvEdit* AddAdvTextCell(PagePanel& panel, const String& name, int width, int maxLength,
                         const String& text);

// A row of small lamps without captions, one per bit from bit 0, each bearing its name in
// `names`; all start hidden or shown as `visible` says.
void AddNamedLampRow(PagePanel& panel, std::span<const String> names, int group, bool visible);

// Columns side by side: the panel's layout fills, from y `top` on, the column from the panel's
// inset to x `right`, or from x `left` to the inset; FullWidth goes back to the whole width.
void ColumnLeftOf(PagePanel& panel, int top, int right);
void ColumnFrom(PagePanel& panel, int top, int left);
void FullWidth(PagePanel& panel, int top);

// The "Send To" rows with `heading` in a cell `headingWidth` wide before the first row (the
// second row keeps that column empty).
void AddHeadedSendTo(PagePanel& panel, const char* heading, int headingWidth, const String& first,
                     const String& second, int group);
// --- Pieces of the system-setup and test pages. ---

// A smooth push button at `bounds` on the panel: silver with a navy bevel, bold Tahoma; its
// click runs name + "Click".
TAdvSmoothButton* AddSmoothButton(PagePanel& panel, const String& name, const char* caption,
                                  const TRect& bounds);

// ---- Pieces placed at given bounds, for pages laid out as grids and columns (the scheduler,
// SD-card logger, custom-status and LCD pages). ----

// A lamp of group `group` showing `bit`, with the pages' look (rectangular, navy on, white off).
TAbLED* PlaceLamp(FormBuilder& builder, TWinControl* parent, const String& name,
                  const TRect& bounds, int group, int bit, const String& caption,
                  TMode mode = mSwitch);

// A whole-number field from min to max with limit options off, as AddWholeField's.
TAbNumSpin* PlaceWholeSpin(FormBuilder& builder, TWinControl* parent, const String& name,
                           const TRect& bounds, double value, double min, double max);

// The page button "Button{k}" with its caption, bound to its click handler.
TButton* PlacePageButton(FormBuilder& builder, TWinControl* parent, const PageButton& button,
                         const TRect& bounds);

// One row per SMS page of a page family, its send button and its get button side by side; the
// captions hold "%1" for the SMS page's number, counted from 1.
struct ButtonPairs {
    std::span<const int> sends;
    std::span<const int> gets;
    const char* sendCaption;
    const char* getCaption;
    int sendLeft;
    int getLeft;
    int top;
    int width;
};
void PlaceButtonPairs(FormBuilder& builder, TWinControl* parent, const ButtonPairs& pairs);

}  // namespace pages
