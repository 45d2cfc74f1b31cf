#include "app/pages/PageParts.h"

#include "app/FormBuilder.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothPanel.h"

#include <utility>

namespace pages {

namespace {

// Sizes of the cells the flow layout hands out.
constexpr int kCaptionBar = 26;
constexpr int kInset = 8;
constexpr int kGap = 4;
constexpr int kRowHeight = 26;  // a spin edit's height and the gap
constexpr int kFieldWidth = 110;
constexpr int kShortLabelWidth = 86;
constexpr int kWholeRow = 1 << 16;  // cut to the panel's width by the layout
constexpr int kLampWidth = 140;
constexpr int kNumberLampWidth = 30;

// A row of its own: the labels are as wide as their texts.
void Label(PagePanel& panel, const char* caption) {
    panel.Layout().Break();
    auto* const label =
        panel.Builder().Place<TLabel>(panel.Panel(), String(), panel.Layout().Next(kWholeRow));
    label->SetCaption(QString::fromLatin1(caption));
    panel.Layout().Break();
}

TAbLED* Lamp(PagePanel& panel, const String& name, int group, int bit, const String& caption,
             TMode mode, int width) {
    TAbLED* const lamp = PlaceLamp(panel.Builder(), panel.Panel(), name, panel.Layout().Next(width),
                                   group, bit, caption, mode);
    lamp->SetHint(panel.Hint());
    return lamp;
}

TAbNumSpin* Spin(PagePanel& panel, const String& name, const char* label, double value) {
    Label(panel, label);
    auto* const spin =
        panel.Builder().Place<TAbNumSpin>(panel.Panel(), name, panel.Layout().Next(kFieldWidth));
    spin->SetValue(value);
    spin->SetHint(panel.Hint());
    panel.Layout().Break();
    return spin;
}

void SetWhole(TAbNumSpin& spin, double value, double min, double max) {
    spin.SetEditBase(ebInt);
    spin.SetFormatStr(QStringLiteral("#0"));
    spin.SetOptions(TNumEditOptions(0));
    spin.SetMinValue(min);
    spin.SetMaxValue(max);
    spin.SetValue(value);
}

template <class Edit>
Edit* Text(PagePanel& panel, const String& name, const char* label, int maxLength,
           const String& text) {
    Label(panel, label);
    auto* const edit =
        panel.Builder().Place<Edit>(panel.Panel(), name, panel.Layout().Next(kFieldWidth));
    edit->SetMaxLength(maxLength);
    edit->SetText(text);
    edit->SetHint(panel.Hint());
    panel.Layout().Break();
    return edit;
}

}  // namespace

String Naming::operator()(const char* pattern) const {
    return QString::fromLatin1(pattern)
        .replace(QStringLiteral("%1"), QString::number(channel))
        .replace(QStringLiteral("%2"), QString::fromLatin1(event));
}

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
                  const Naming& naming, TMode mode) {
    bool first = true;
    for (const LampRow& row : lamps) {
        TAbLED* const lamp = Lamp(panel, first ? head : String(), group, row.bit,
                                  naming(row.caption), mode, kLampWidth);
        lamp->SetVisible(!row.hidden);
        first = false;
    }
    panel.Layout().Break();
}

void AddSendTo(PagePanel& panel, const String& first, const String& second, int group) {
    const String heads[] = {first, second};
    for (int row = 0; row < 2; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
            Lamp(panel, bit == 0 ? heads[row] : String(), group + row, bit,
                 QString::number(8 * row + bit + 1), mSwitch, kNumberLampWidth);
        }
        panel.Layout().Break();
    }
}

void AddWholeField(PagePanel& panel, const String& name, const char* label, double value,
                   double min, double max) {
    SetWhole(*Spin(panel, name, label, value), value, min, max);
}

TAbNumSpin* AddWholeRow(PagePanel& panel, const String& name, const char* label, double value,
                        double min, double max, const String& hint, const String& shownName,
                        const String& shownText) {
    panel.Layout().Break();
    FormBuilder& builder = panel.Builder();
    builder.Place<TLabel>(panel.Panel(), String(), panel.Layout().Next(kShortLabelWidth))
        ->SetCaption(QString::fromLatin1(label));
    auto* const spin =
        builder.Place<TAbNumSpin>(panel.Panel(), name, panel.Layout().Next(kFieldWidth));
    SetWhole(*spin, value, min, max);
    spin->SetHint(hint);
    if (!shownName.isEmpty()) {
        builder.Place<TLabel>(panel.Panel(), shownName, panel.Layout().Next(kShortLabelWidth))
            ->SetCaption(shownText);
    }
    panel.Layout().Break();
    return spin;
}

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
    const int width = (panel.Panel()->Width() - 2 * kInset) / int(buttons.size()) - kGap;
    for (const PageButton& button : buttons) {
        const String name = QStringLiteral("Button%1").arg(button.number);
        auto* const made =
            panel.Builder().Place<TButton>(panel.Panel(), name, panel.Layout().Next(width));
        made->SetCaption(button.caption);
        panel.Builder().Bind(name, "OnClick", name + QStringLiteral("Click"));
    }
    panel.Layout().Break();
}

void AddHiddenCount(PagePanel& panel, const String& name, int maxLength) {
    auto* const edit =
        panel.Builder().Place<TAdvEdit>(panel.Panel(), name, TRect(0, 0, kFieldWidth, kRowHeight));
    edit->SetEditType(etNumeric);
    edit->SetMaxLength(maxLength);
    edit->SetText(QStringLiteral("100"));
    edit->SetHint(panel.Hint());
    edit->SetVisible(false);
}

void QueueGroupWords(FormBuilder& builder, std::span<const GroupWord> words, const Naming& naming) {
    for (const GroupWord& word : words) {
        builder.QueueGroupWord(naming(word.head), word.word);
    }
}

void WriteGroupWords(FormBuilder& builder) {
    for (const FormBuilder::GroupWord& word : builder.TakeGroupWords()) {
        builder.Form().Control<TAbLED>(word.head)->SetStatusInt(word.word);
    }
}

}  // namespace pages

// ---- Pieces placed at given bounds ----

namespace pages {

TAbLED* PlaceLamp(FormBuilder& builder, TWinControl* parent, const String& name,
                  const TRect& bounds, int group, int bit, const String& caption, TMode mode) {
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

TLabel* PlaceLabel(FormBuilder& builder, TWinControl* parent, const String& caption,
                   const TRect& bounds) {
    auto* const label = builder.Place<TLabel>(parent, String(), bounds);
    label->SetCaption(caption);
    return label;
}

TAbNumSpin* PlaceWholeSpin(FormBuilder& builder, TWinControl* parent, const String& name,
                           const TRect& bounds, double value, double min, double max) {
    auto* const spin = builder.Place<TAbNumSpin>(parent, name, bounds);
    SetWhole(*spin, value, min, max);
    return spin;
}

TButton* PlacePageButton(FormBuilder& builder, TWinControl* parent, const PageButton& button,
                         const TRect& bounds) {
    const String name = QStringLiteral("Button%1").arg(button.number);
    auto* const made = builder.Place<TButton>(parent, name, bounds);
    made->SetCaption(button.caption);
    builder.Bind(name, "OnClick", name + QStringLiteral("Click"));
    return made;
}

void PlaceButtonPairs(FormBuilder& builder, TWinControl* parent, const ButtonPairs& pairs) {
    constexpr int kPairPitch = 26;
    constexpr int kPairHeight = 22;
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
