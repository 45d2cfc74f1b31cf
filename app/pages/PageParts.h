// The pieces every settings page is made of: captioned panels, lamp groups (a setting byte, one
// lamp per bit), "Send To" number rows, numeric and text fields. Each places its controls through
// the panel's flow layout and gives them the hint of the button that sends their page.
#pragma once

#include "app/pages/PageLayout.h"
#include "instruments/_GClassBinG.h"
#include "platform/core/String.h"

#include <cstdint>
#include <span>

class FormBuilder;
class TAbLED;
class TAbNumSpin;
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

private:
    FormBuilder& builder_;
    TAdvSmoothPanel* panel_;
    FlowLayout layout_;
    String hint_;
};

// A lamp group: the lamp of the first row bears `head`, the others are unnamed; all share
// `group`. The word is not written here: the page writes every group once all members exist.
void AddLampGroup(PagePanel& panel, const String& head, int group, std::span<const LampRow> lamps,
                  const Naming& naming, TMode mode = mSwitch);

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

// --- Pieces of the monitor-mode, hybrid and dial-out pages ---

// Panels stacked down a sub-page, each as wide as the page less a gap at either side.
inline constexpr int kStackGap = 8;
inline constexpr int kStackWidth = 626;
inline constexpr TRect StackedPanel(int top, int height) {
    return Bounds(kStackGap, top, kStackWidth, height);
}
// A cell width the layout cuts to the panel's width: a control on a row of its own.
inline constexpr int kWholeRowWidth = 1 << 16;

// One lamp of a group at `bounds` on the panel, in the look of every settings lamp.
TAbLED* AddLampAt(PagePanel& panel, const String& name, int group, int bit, const String& caption,
                  TMode mode, const TRect& bounds);

// A lamp group of lamps `width` wide; the lamp of row i bears names[i] where given (the head
// first), the others are unnamed.
void AddLampGroup(PagePanel& panel, std::span<const String> names, int group,
                  std::span<const LampRow> lamps, const Naming& naming, TMode mode, int width);

// A label on the current row in a cell `width` wide; it takes its text's width when loaded.
TLabel* AddInlineLabel(PagePanel& panel, const String& name, const String& caption, int width);

// A row of page buttons each running the click handler of its partner (`partners[i]`: the
// number of the button whose handler button i shares).
void AddPartnerButtonRow(PagePanel& panel, std::span<const PageButton> buttons,
                         std::span<const int> partners);

}  // namespace pages
