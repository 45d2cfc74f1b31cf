/*
 * Draws a small glyph button and keeps its mouse state. Mouse messages and setters change a few
 * flags and request a repaint; Paint then lets StateColors choose a colour set from the flags,
 * draws a face if the state has one, and puts the glyph on top. The scroll arrow picks the glyph,
 * the arrow style refines the right-pointing one, and IsOnGlass decides between GDI and GDI+
 * drawing for the double arrow. A parent quick access toolbar on glass is asked to refresh when
 * the pointer leaves.
 */
#include "office/ribbon/VistaButton.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/VistaButtonFace.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Messages.h"

#include <array>

namespace AdvToolBar {

TAdvVistaButton::TAdvVistaButton(TComponent* AOwner)
    : TGraphicControl(AOwner), appearance_(std::make_unique<TGlowButtonAppearance>()) {
    // The callback captures this, which is sound because the button owns the appearance and both
    // go together.
    appearance_->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(Left(), Top(), 23, 22);
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    SetParentFont(true);
    Font()->SetName(QStringLiteral("Tahoma"));
    SetShowHint(false);
}

// Defined here because the header only forward-declares TGlowButtonAppearance, and unique_ptr
// needs the complete type to delete it.
TAdvVistaButton::~TAdvVistaButton() = default;

// Repaints even when the value is unchanged, unlike SetArrowStyle and SetDown.
void TAdvVistaButton::SetScrollArrow(TScrollArrow Value) {
    scrollArrow_ = Value;
    Invalidate();
}

void TAdvVistaButton::SetArrowStyle(TArrowStyle Value) {
    if (arrowStyle_ != Value) {
        arrowStyle_ = Value;
        Invalidate();
    }
}

void TAdvVistaButton::SetDown(bool Value) {
    if (down_ != Value) {
        down_ = Value;
        Invalidate();
    }
}

// A quick access toolbar as parent answers for itself; the two global flags count only under
// another parent, and then both must be set.
bool TAdvVistaButton::IsOnGlass() const {
    if (const auto* const toolBar = dynamic_cast<const TAdvCustomQuickAccessToolBar*>(Parent())) {
        return toolBar->IsAeroVista();
    }
    return GetGlassTabsFlag() && GetWin7ScenicRibbonFlag();
}

void TAdvVistaButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        // The inherited handling only fires the events, which MouseEntered fires once per
        // change of the button's own state.
        case CM_MOUSEENTER:
            MouseEntered(true);
            return;
        case CM_MOUSELEAVE:
            MouseEntered(false);
            return;
        case WM_ERASEBKGND:
            // A nonzero result tells Windows that the background needs no erasing; the message
            // still goes on to the inherited handler.
            Message.Result = 1;
            break;
        default:
            break;
    }
    TGraphicControl::WndProc(Message);
}

// Repeated enter or leave messages stop at the comparison, so the events fire in alternation. The
// flag is stored before the event, and a handler reading MouseInside() sees the new state.
void TAdvVistaButton::MouseEntered(bool Inside) {
    if (HasState(csDesigning) || mouseEnter_ == Inside) {
        return;
    }
    mouseEnter_ = Inside;
    // StateColors ranks disabled and down above hot, so hovering does not change the colours of
    // such a button.
    if (Enabled() && !down_) {
        Invalidate();
    }
    auto& event = Inside ? OnMouseEnter : OnMouseLeave;
    if (event) {
        event(this);
    }
    if (!Inside) {
        if (auto* const toolBar = dynamic_cast<TAdvCustomQuickAccessToolBar*>(Parent());
            toolBar != nullptr && toolBar->IsAeroVista()) {
            toolBar->RefreshGlass();
        }
    }
}

void TAdvVistaButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && Enabled() && !HasState(csDesigning)) {
        mouseDown_ = true;
        Invalidate();
    }
}

// Any release clicks, also one outside the button or of another mouse button.
void TAdvVistaButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (HasState(csDesigning)) {
        return;
    }
    Invalidate();
    // Cleared before Click, so a click handler finds LeftPressed() false.
    mouseDown_ = false;
    if (Enabled()) {
        Click();
    }
}

// The first matching state wins: disabled, then pressed or held down, then hot, then normal. A
// disabled button thus keeps its disabled colours even under the pointer.
bool TAdvVistaButton::StateColors(TGlowColorSet& Colors) const {
    if (!Enabled()) {
        Colors = appearance_->Set(GlowSet::Disabled);
    } else if (mouseDown_ || down_) {
        Colors = appearance_->Set(GlowSet::Down);
        // Inside a button group a pressed button keeps the normal border; one that is only held
        // down by down_ takes the Down border.
        if (buttonPosition_ != bpStandalone && mouseDown_) {
            Colors.BorderColor = appearance_->Set(GlowSet::Normal).BorderColor;
        }
    } else if (mouseEnter_) {
        Colors = appearance_->Set(GlowSet::Hot);
    } else {
        // Filled in although the result is false, because Paint still needs the border colour for
        // the glyph.
        Colors = appearance_->Set(GlowSet::Normal);
        return false;
    }
    return true;
}

void TAdvVistaButton::Paint() {
    TGlowColorSet colors;
    if (StateColors(colors)) {
        TVistaButtonFace face;
        face.Canvas = Canvas();
        face.R = ClientRect();
        face.Color = colors.Color;
        face.ColorTo = colors.ColorTo;
        face.ColorMirror = colors.ColorMirror;
        face.ColorMirrorTo = colors.ColorMirrorTo;
        face.BorderColor = colors.BorderColor;
        face.Gradient = colors.Gradient;
        face.GradientMirror = colors.GradientMirror;
        face.ShowCaption = false;
        face.ShowImage = false;
        face.Font = Font();
        face.Enabled = Enabled();
        // Transparency applies only without hover or press, which leaves the disabled and
        // held-down faces.
        face.Transparent = transparent_ && !mouseEnter_ && !mouseDown_;
        face.Hot = mouseEnter_;
        face.ButtonPosition = buttonPosition_;
        face.Spacing = 2;
        DrawVistaButtonFace(face);
    }
    PaintGlyph(colors.BorderColor);
}

void TAdvVistaButton::PaintGlyph(TColor Border) {
    TCanvas& canvas = *Canvas();
    // The glyph colour is mixed from black and the state's border, so it follows the state even
    // when no face is drawn.
    canvas.Pen()->SetColor(BlendColor(clBlack, Border, 50));
    canvas.Pen()->SetWidth(1);
    const int w2 = Width() / 2;
    const int h2 = Height() / 2;
    const auto line = [&canvas](int X1, int Y1, int X2, int Y2) {
        canvas.MoveTo(X1, Y1);
        canvas.LineTo(X2, Y2);
    };
    switch (scrollArrow_) {
        case saLeft:
            // GDI's LineTo leaves out the end point, so the columns are 1, 3 and 5 pixels high. At
            // the initial 23 by 22 size, w2 and h2 are 11: pixel (10, 11), then x = 11 from y 10
            // to 12, then x = 12 from y 9 to 13.
            canvas.SetPixels(w2 - 1, h2, canvas.Pen()->Color());
            line(w2, h2 - 1, w2, h2 + 2);
            line(w2 + 1, h2 - 2, w2 + 1, h2 + 3);
            break;
        case saRight: {
            TRect g = ClientRect();
            g.Top += 6;
            g.Left += 1;
            // The single arrow mirrors the left one. asWithLine matches neither branch, so it
            // draws no glyph here.
            if (arrowStyle_ == asSingle) {
                line(w2 - 1, h2 - 2, w2 - 1, h2 + 3);
                line(w2, h2 - 1, w2, h2 + 2);
                canvas.SetPixels(w2 + 1, h2, canvas.Pen()->Color());
            } else if (arrowStyle_ == asDouble) {
                if (IsOnGlass()) {
                    DrawGlassDoubleArrow(g);
                } else {
                    DrawDoubleArrow(g);
                }
            }
            break;
        }
        case saBottom: {
            TRect g = ClientRect();
            g.Bottom -= 4;
            g.Left += 1;
            DrawCustomizeArrow(g);
            break;
        }
        case saTop:
        case saNone:
            break;
    }
}

void TAdvVistaButton::DrawDoubleArrow(const TRect& G) {
    TCanvas& canvas = *Canvas();
    const int r = G.Right;
    const int t = G.Top;
    const auto line = [&canvas](int X1, int Y1, int X2, int Y2) {
        canvas.MoveTo(X1, Y1);
        canvas.LineTo(X2, Y2);
    };
    // Black strokes come first, then white ones a pixel further right and lower as a highlight.
    // With r = 23 and t = 6 the right-hand black column is x = 17, y 11 to 13, and the white one x
    // = 18, y 13 to 14.
    canvas.Pen()->SetColor(clBlack);
    line(r - 6, t + 5, r - 6, t + 8);
    line(r - 6, t + 6, r - 4, t + 6);
    line(r - 10, t + 5, r - 10, t + 8);
    line(r - 10, t + 6, r - 8, t + 6);
    canvas.Pen()->SetColor(clWhite);
    line(r - 5, t + 7, r - 5, t + 9);
    line(r - 5, t + 7, r - 3, t + 7);
    line(r - 9, t + 7, r - 9, t + 9);
    line(r - 9, t + 7, r - 7, t + 7);
}

void TAdvVistaButton::DrawGlassDoubleArrow(const TRect& G) {
    TGPGraphics graphics(Canvas()->Handle());
    // Plain GDI leaves the alpha channel at zero, which makes black vanish on glass; GDI+ with
    // alpha 255 writes opaque pixels.
    const TGPSolidBrush brush(AlphaColorToARGB(255, clBlack));
    const int r = G.Right;
    const int t = G.Top;
    // Two triangles four pixels apart: with r = 23 the tips lie at x = 16 and x = 20, each three
    // pixels right of its base.
    for (const int tip : {r - 7, r - 3}) {
        const std::array<TGPPoint, 3> triangle{{{tip - 3, t + 2}, {tip, t + 5}, {tip - 3, t + 8}}};
        graphics.FillPolygon(&brush, triangle.data(), INT(triangle.size()));
    }
}

void TAdvVistaButton::DrawCustomizeArrow(const TRect& G) {
    TGPGraphics graphics(Canvas()->Handle());
    const int r = G.Right;
    const int b = G.Bottom;
    // With r = 23 and b = 18 the dark line runs at y = 9 from x 13 to 18, and the triangle spans y
    // 12 to 15. The light line and the light open path repeat them one pixel lower.
    const TGPPen dark(AlphaColorToARGB(200, clBlack), 1);
    graphics.DrawLine(&dark, REAL(r - 10), REAL(b - 9), REAL(r - 5), REAL(b - 9));
    const TGPSolidBrush black(AlphaColorToARGB(255, clBlack));
    const std::array<TGPPoint, 3> triangle{{{r - 10, b - 6}, {r - 4, b - 6}, {r - 7, b - 3}}};
    graphics.FillPolygon(&black, triangle.data(), INT(triangle.size()));
    const TGPPen light(AlphaColorToARGB(200, clWhite), 1);
    graphics.DrawLine(&light, REAL(r - 10), REAL(b - 8), REAL(r - 5), REAL(b - 8));
    const std::array<TGPPoint, 3> open{{{r - 10, b - 5}, {r - 7, b - 2}, {r - 5, b - 5}}};
    TGPGraphicsPath path;
    path.AddLines(open.data(), INT(open.size()));
    graphics.DrawPath(&light, &path);
}

}  // namespace AdvToolBar
