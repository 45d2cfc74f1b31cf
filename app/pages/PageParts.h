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
class TAbNumSpin;
class TAdvSmoothPanel;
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

}  // namespace pages

// ---- Pieces placed at given bounds, for pages laid out as grids and columns (the scheduler,
// SD-card logger, custom-status and LCD pages). ----

class TAbLED;
class TButton;
class TLabel;

namespace pages {

// A lamp of group `group` showing `bit`, with the pages' look (rectangular, navy on, white off).
TAbLED* PlaceLamp(FormBuilder& builder, TWinControl* parent, const String& name,
                  const TRect& bounds, int group, int bit, const String& caption,
                  TMode mode = mSwitch);

TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& caption,
                   const TRect& bounds);

// A whole-number field from min to max with limit options off, as AddWholeField's.
TAbNumSpin* PlaceWholeSpin(FormBuilder& builder, TWinControl* parent, const String& name,
                           const TRect& bounds, double value, double min, double max);

// The page button "Button{k}" with its caption, bound to "Button{k}Click".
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
