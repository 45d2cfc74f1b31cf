/*
 * Computes the size the indicator needs from its texts, fonts and bevels, and paints frame, names,
 * unit and value. A change in a bevel or in the value's font reaches SettingsChanged, which
 * measures, resizes and invalidates the whole control. Paint lays out the parts from the outside
 * inwards and stores the value box in rValue_; ValueChanged then invalidates that box alone, so it
 * relies on an earlier paint.
 */
#include "instruments/AbVInd.h"

#include "instruments/AbFlashT.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/MeasuringCanvas.h"

#include <algorithm>

namespace {

TSize TextExtentIn(TFont* Font, const String& Text) {
    const MeasuringCanvas canvas;
    canvas->SetFont(Font);
    return canvas->TextExtent(Text);
}

}  // namespace

TAbValueInd::TAbValueInd(TComponent* AOwner)
    : TAbAnalogGControl(AOwner),
      bevelInner_(std::make_unique<TAbSBevel>()),
      bevelOuter_(std::make_unique<TAbSBevel>()),
      bevelValue_(std::make_unique<TAbSBevel>()),
      fontValue_(std::make_unique<TFont>()) {
    bevelInner_->SetStyle(bsLowered);
    bevelInner_->SetBevelLine(blInner);
    bevelOuter_->SetBevelLine(blOuter);
    bevelValue_->SetStyle(bsLowered);
    bevelValue_->SetColor(clBlack);
    bevelValue_->SetSpacing(0);
    fontValue_->SetColor(clLime);
    fontValue_->SetName("System");
    fontValue_->SetSize(10);
    SetBounds(Left(), Top(), 67, 48);
    // While loading, the handlers stay unbound and updates are held back; Loaded binds the parts
    // and its EndUpdate matches this BeginUpdate.
    if (HasState(csLoading)) {
        BeginUpdate();
    } else {
        BindParts();
    }
}

TAbValueInd::~TAbValueInd() {
    // The handlers capture this, so they are detached before the members are destroyed.
    for (TAbSBevel* bevel : {bevelInner_.get(), bevelOuter_.get(), bevelValue_.get()}) {
        bevel->OnChange = nullptr;
    }
    fontValue_->OnChange = nullptr;
    RemoveFlashClient(this);
}

void TAbValueInd::BindParts() {
    const TNotifyEvent settingsChanged = [this](TObject* Sender) { SettingsChanged(Sender); };
    fontValue_->OnChange = settingsChanged;
    for (TAbSBevel* bevel : {bevelInner_.get(), bevelOuter_.get(), bevelValue_.get()}) {
        bevel->OnChange = settingsChanged;
    }
}

void TAbValueInd::Loaded() {
    TAbAnalogGControl::Loaded();
    BindParts();
    EndUpdate();
}

void TAbValueInd::SetAutoSize(bool Value) {
    autoSize_ = Value;
    DoChange();
}

void TAbValueInd::SetFontValue(TFont* Value) {
    // The handler is taken off during Assign, so that the font's own notification does not come on
    // top of the DoChange below.
    const TNotifyEvent change = fontValue_->OnChange;
    fontValue_->OnChange = nullptr;
    fontValue_->Assign(Value);
    fontValue_->OnChange = change;
    DoChange();
}

void TAbValueInd::SetOptions(TValueIndOptions Value) {
    // Bits outside the five known options are dropped.
    options_ = Value & (opBevelInner | opBevelOuter | opName1 | opName2 | opUnit);
    DoChange();
}

TAbValueInd::Measures TAbValueInd::Measure() const {
    const TSignalSettings& s = *SignalSettings();
    Measures m;
    m.name1 = TextExtentIn(Font(), s.Name1());
    m.name2 = TextExtentIn(Font(), s.Name2());
    m.value = TextExtentIn(fontValue_.get(), s.ValueSizeStr);
    m.unit = TextExtentIn(fontValue_.get(), s.ValueUnit());
    // Only the width is cleared: a hidden unit takes no room beside the value.
    if ((options_ & opUnit) == 0) {
        m.unit.cx = 0;
    }
    return m;
}

// Heights add up, while the width is that of the widest row. Without outer and inner bevel, a
// value of 40 x 16, a unit 12 wide, a value frame of 3 and one name of 50 x 13 give a height of 13
// + 16 + 6 = 35 and a width of max(50, 40 + 12 + 6 + 16) = 74. The last 16 is the value's height,
// added as room for the gaps.
TSize TAbValueInd::MinimumSize() const {
    const Measures m = Measure();
    const bool outer = (options_ & opBevelOuter) != 0;
    const bool inner = (options_ & opBevelInner) != 0;
    const int outerAllowance = outer ? 2 * bevelOuter_->TotalWidth() : 0;
    const int innerAllowance = inner ? 2 * bevelInner_->TotalWidth() : 0;
    const int valueFrame = 2 * bevelValue_->TotalWidth();
    int h = outerAllowance;
    int w = outerAllowance;
    bool named = false;
    for (const auto& [option, size] : {std::pair{opName1, m.name1}, std::pair{opName2, m.name2}}) {
        if (options_ & option) {
            h += size.cy;
            w = std::max(w, size.cx + outerAllowance);
            named = true;
        }
    }
    if (inner) {
        h += innerAllowance;
        w = std::max(w, innerAllowance + (named ? outerAllowance : 0));
    }
    h += m.value.cy + valueFrame;
    w = std::max(
        w, outerAllowance + innerAllowance + m.value.cx + m.unit.cx + valueFrame + m.value.cy);
    return TSize{w, h};
}

// AutoSize takes the minimum exactly; otherwise the control only grows to it. Paint calls this
// too, so SetBounds is left out once the size fits.
void TAbValueInd::ApplyMinimumSize(const TSize& Minimum) {
    const int w = autoSize_ ? Minimum.cx : std::max(Width(), Minimum.cx);
    const int h = autoSize_ ? Minimum.cy : std::max(Height(), Minimum.cy);
    if (w != Width() || h != Height()) {
        SetBounds(Left(), Top(), w, h);
    }
}

void TAbValueInd::SettingsChanged(TObject* Sender) {
    TAbAnalogGControl::SettingsChanged(Sender);
    ApplyMinimumSize(MinimumSize());
    Invalidate();
}

void TAbValueInd::Paint() {
    ApplyMinimumSize(MinimumSize());
    const Measures m = Measure();
    TCanvas* const canvas = Canvas();
    TRect r = ClientRect();
    int a = 0;
    if (options_ & opBevelOuter) {
        bevelOuter_->PaintFilledBevel(canvas, r);
        a = bevelOuter_->Spacing() / 2;
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(Font());
    const int middle = (r.Left + r.Right) / 2;
    // The names are taken off the bottom of r, the second first, so that the first stands above it
    // and r keeps the room for the value.
    if (options_ & opName2) {
        r.Bottom -= m.name2.cy;
        TextOutAligned(canvas, middle, r.Bottom + a, 1, SignalSettings()->Name2());
    }
    if (options_ & opName1) {
        r.Bottom -= m.name1.cy;
        TextOutAligned(canvas, middle, r.Bottom + a, 1, SignalSettings()->Name1());
    }
    if (options_ & opBevelInner) {
        bevelInner_->PaintFilledBevel(canvas, r);
    }
    const int tv = bevelValue_->TotalWidth();
    // e is the padding. With r from 0 to 100, value 40, unit 12, height 16 and tv 3, e is 5, Left
    // is (100 - 57) / 2 - 5 = 16 and Right is 16 + 40 + 6 + 10 = 72.
    const int e = m.value.cy / 3;
    TRect box;
    box.Left = r.Left + (r.Width() - m.value.cx - m.unit.cx - e) / 2 - e;
    box.Right = box.Left + m.value.cx + 2 * tv + 2 * e;
    box.Top = r.Top;
    box.Bottom = box.Top + 2 * tv + m.value.cy;
    bevelValue_->PaintFilledBevel(canvas, box);
    canvas->SetFont(fontValue_.get());
    canvas->Font()->SetColor(Font()->Color());
    canvas->Brush()->SetStyle(bsClear);
    if (options_ & opUnit) {
        canvas->TextOut(box.Right + e, box.Top, SignalSettings()->ValueUnit());
    }
    box.Left += e;
    box.Right -= e;
    rValue_ = box;
    DrawValue(canvas);
}

// Builds the box in a bitmap and copies it in one go, so that the cleared background is not seen
// on its own. A text wider than the box loses its first characters, since it is aligned to the
// right edge.
void TAbValueInd::DrawValue(TCanvas* Canvas) const {
    if (rValue_.IsEmpty()) {
        return;
    }
    TBitmap box(rValue_.Width(), rValue_.Height());
    TCanvas* const c = box.Canvas();
    c->Brush()->SetColor(bevelValue_->Color());
    c->FillRect(TRect(0, 0, rValue_.Width(), rValue_.Height()));
    c->SetFont(fontValue_.get());
    c->Brush()->SetStyle(bsClear);
    const String text = HasState(csDesigning) ? SignalSettings()->ValueSizeStr : ValueStr();
    c->TextOut(rValue_.Width() - c->TextWidth(text), 0, text);
    Canvas->Draw(rValue_.Left, rValue_.Top, &box);
}

void TAbValueInd::ValueChanged() {
    TAbAnalogGControl::ValueChanged();
    if (Visible() || HasState(csDesigning)) {
        InvalidatePart(this, rValue_);
    }
}
