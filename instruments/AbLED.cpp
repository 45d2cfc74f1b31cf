/*
 * Draws a lamp with its caption and repaints as little as it can. A change of the lamp's look
 * arrives at ParamChange and invalidates the whole control, while a status change or blink phase
 * goes through ShowLamp, which invalidates the lamp's rectangle alone. Paint measures the caption,
 * places the lamp, sets the text relative to it and draws the lamp in the state ShowLamp stored
 * last.
 */
#include "instruments/AbLED.h"

#include "instruments/_GClassBases.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>

void TLED::SetWidth(int Value) {
    // A size outside the range is ignored, not clamped: 81 leaves the old width in place.
    if (Value >= 4 && Value <= 80) {
        StoreAndChange(*this, width_, Value);
    }
}

void TLED::SetHeight(int Value) {
    if (Value >= 4 && Value <= 80) {
        StoreAndChange(*this, height_, Value);
    }
}

TSize TLED::DrawnSize() const {
    if (shape_ == sRound) {
        const int side = std::max(width_, height_);
        return TSize{side, side};
    }
    return TSize{width_, height_};
}

void TLED::Draw(TCanvas* Canvas, bool Checked) const {
    const int l = Rect.Left;
    const int t = Rect.Top;
    const int r = Rect.Right;
    const int b = Rect.Bottom;
    const int w = r - l;
    const int hw = w / 2;
    const int hh = (b - t) / 2;
    // Paint leaves the brush clear for its text, so the solid style must be set again before
    // filling.
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Checked ? colorOn_ : colorOff_);
    Canvas->Pen()->SetColor(clBtnShadow);
    Canvas->Pen()->SetWidth(1);
    switch (shape_) {
        case sRound: {
            Canvas->Ellipse(Rect);
            // The highlight arc runs inside the rim from the top middle to the left middle,
            // counterclockwise as GDI draws arcs. A lamp 40 wide gets a pen of 5 and an inset of
            // 8; small lamps keep a pen of at least 1.
            Canvas->Pen()->SetColor(clBtnHighlight);
            Canvas->Pen()->SetWidth(std::max(w / 8, 1));
            const int d = w / 5;
            Canvas->Arc(l + d, t + d, r - d, b - d, l + hw, t, l, t + hh);
            Canvas->Pen()->SetWidth(1);
            break;
        }
        case sArrowLeft:
            // Rect's right and bottom edges lie just outside it, so these corners stop one pixel
            // short.
            Canvas->Polygon({TPoint(l, t + hh), TPoint(r - 1, t), TPoint(r - 1, b - 1)});
            break;
        case sArrowRight:
            Canvas->Polygon({TPoint(l, t), TPoint(r - 1, t + hh), TPoint(l, b - 1)});
            break;
        case sArrowUp:
            Canvas->Polygon({TPoint(l + hw, t), TPoint(r - 1, b - 1), TPoint(l, b - 1)});
            break;
        case sArrowDown:
            Canvas->Polygon({TPoint(l, t), TPoint(r - 1, t), TPoint(l + hw, b - 1)});
            break;
        case sRectangle:
            Canvas->RoundRect(l, t, r, b, 2, 2);
            break;
        case sDiamondLeft:
            Canvas->Polygon({TPoint(l, t), TPoint(l + hw, t), TPoint(r, b), TPoint(l + hw, b)});
            break;
        case sDiamondRight:
            Canvas->Polygon({TPoint(l + hw, t), TPoint(r, t), TPoint(l + hw, b), TPoint(l, b)});
            break;
    }
}

// Copies the fields directly, so the owner hears one Change for all of them. Rect and OnChange
// stay this lamp's own.
void TLED::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TLED*>(Source)) {
        shape_ = other->shape_;
        colorOn_ = other->colorOn_;
        colorOff_ = other->colorOff_;
        width_ = other->width_;
        height_ = other->height_;
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}

TAbLED::TAbLED(TComponent* AOwner) : TAbBinGControl(AOwner) {
    led_.OnChange = [this](TObject* Sender) { ParamChange(Sender); };
    SetBounds(Left(), Top(), 73, 33);
}

TAbLED::~TAbLED() {
    led_.OnChange = nullptr;
}

void TAbLED::SetName(const String& NewName) {
    // Compared before the inherited call, which replaces the name.
    const bool follows = Caption() == Name();
    TAbBinGControl::SetName(NewName);
    if (follows) {
        SetCaption(NewName);
    }
}

void TAbLED::SetLED_Position(TLEDPos Value) {
    StoreAndParamChange(position_, Value);
}

void TAbLED::SetSpacing(int Value) {
    StoreAndParamChange(spacing_, Value);
}

// At the initial 73 by 33 with a 13 pixel lamp, lpLeft puts the lamp's top at 16 - 6 = 10, and
// Paint starts the caption at 13 + 5 = 18.
TRect TAbLED::LampRect() const {
    const TSize size = led_.DrawnSize();
    const int w = size.cx;
    const int h = size.cy;
    const int midX = Width() / 2;
    const int midY = Height() / 2;
    switch (position_) {
        case lpLeft:
            return Bounds(0, midY - h / 2, w, h);
        case lpRight:
            return Bounds(Width() - w, midY - h / 2, w, h);
        case lpTop:
            return Bounds(midX - w / 2, 0, w, h);
        case lpBottom:
            return Bounds(midX - w / 2, Height() - h, w, h);
    }
    return TRect();
}

void TAbLED::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->SetFont(Font());
    const String caption = Caption();
    const TSize extent = MultiLineExtent(canvas, caption);
    wCaption_ = extent.cx;
    hCaption_ = extent.cy * (CountChar(caption, u'|') + 1);

    led_.Rect = LampRect();
    const TRect& lamp = led_.Rect;
    int x = 0;
    int y = 0;
    int alignment = 0;
    switch (position_) {
        case lpLeft:
            x = lamp.Right + spacing_, y = Height() / 2, alignment = 3;
            break;
        case lpRight:
            x = lamp.Left - spacing_, y = Height() / 2, alignment = 5;
            break;
        case lpTop:
            x = Width() / 2, y = lamp.Bottom + spacing_, alignment = 1;
            break;
        case lpBottom:
            x = Width() / 2, y = lamp.Top - spacing_, alignment = 7;
            break;
    }
    canvas->Brush()->SetStyle(bsClear);
    MultiLineTextOut(canvas, x, y, alignment, caption, 0);
    // Uses lampOn_ rather than Checked(), so a full repaint while blinking keeps the present
    // phase.
    led_.Draw(canvas, lampOn_);
}

void TAbLED::ShowLamp(bool On) {
    // Stored even when hidden, so the next paint shows it. LampRect is worked out afresh because
    // led_.Rect is only as recent as the last paint.
    lampOn_ = On;
    if (Visible() || HasState(csDesigning)) {
        InvalidatePart(this, LampRect());
    }
}

void TAbLED::StatusChanged() {
    ShowLamp(Checked());
}

void TAbLED::Flash(bool Status) {
    ShowLamp(Status);
}
