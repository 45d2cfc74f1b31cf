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

// A label at `cell` of `parent` (it takes the size of its text when the form has loaded).
TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& caption,
                   const TRect& cell);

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

// --- Pieces of the system-setup and test pages. ---

// A smooth push button at `bounds` on the panel: silver with a navy bevel, bold Tahoma; its
// click runs name + "Click".
TAdvSmoothButton* AddSmoothButton(PagePanel& panel, const String& name, const char* caption,
                                  const TRect& bounds);

}  // namespace pages
