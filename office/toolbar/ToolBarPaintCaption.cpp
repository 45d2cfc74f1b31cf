// The toolbar's caption bars: a floating toolbar's with its option and close buttons, and a
// docked or fixed toolbar's, in the tab group's or the toned colours, hot when hovered, its text
// across or turned along a vertical toolbar.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarPaintColors.h"
#include "office/toolbar/ToolBarText.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/MeasuringCanvas.h"

namespace AdvToolBar {

namespace {

// Paints a toolbar's caption bars and works out how wide a floating one has to be for its text.
// The floating bar is drawn in one pass: fill and frame, then text, then the two buttons on top.
// The docked or fixed bar first settles its colours in a local copy: the tab group's replace the
// styler's, the toned look replaces those, and the hover state is applied last. Both bars share
// the fill routine and the rule that picks the caption text.
constexpr int kCaptionGradientSteps = 80;

// The caption bar's colours, normal and hot.
struct TCaptionColors {
    TColor fill, fillTo, border, text;
    TColor fillHot, fillHotTo, borderHot, textHot;

    // Copies the colours out of the appearance, so the later tab group, toned and hover steps
    // change this copy and leave the styler's settings alone.
    static TCaptionColors Of(const TCaptionAppearance& Look) {
        return {Look.CaptionColor(),          Look.CaptionColorTo(),     Look.CaptionBorderColor(),
                Look.CaptionTextColor(),      Look.CaptionColorHot(),    Look.CaptionColorHotTo(),
                Look.CaptionBorderColorHot(), Look.CaptionTextColorHot()};
    }
    // Overwrites the normal colours with the hot ones. The hot fields stay as they are, so a
    // second call changes nothing more.
    void TakeHot() {
        for (auto [normal, hot] : {std::pair{&fill, fillHot}, std::pair{&fillTo, fillHotTo},
                                   std::pair{&border, borderHot}, std::pair{&text, textHot}}) {
            // A hot colour of clNone means there is none, and the normal colour stays.
            if (hot != clNone) {
                *normal = hot;
            }
        }
    }
    // Mixes the hot colours into the normal fields. The fills are mixed without a test for clNone,
    // so the caller checks fillHot first.
    void BlendTowardsHot(int Percent) {
        fill = BlendColor(fillHot, fill, Percent);
        fillTo = BlendColor(fillHotTo, fillTo, Percent);
        if (border != clNone || borderHot != clNone) {
            border = BlendColor(borderHot, border, Percent);
        }
        if (textHot != clNone) {
            text = BlendColor(textHot, text, Percent);
        }
    }
};

// A solid fill when one of the two colours is clNone, else a gradient from top to bottom; then
// the frame.
void FillCaption(TCanvas& Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor Border) {
    // With both colours clNone nothing is filled and whatever lies beneath stays visible; a frame
    // can still follow.
    if (Color != clNone || ColorTo != clNone) {
        if (Color == clNone || ColorTo == clNone) {
            Canvas.Pen()->SetColor(Color);
            Canvas.Brush()->SetStyle(bsSolid);
            Canvas.Brush()->SetColor(Color);
            Canvas.Rectangle(R);
        } else {
            DrawGradient(Canvas, Color, ColorTo, kCaptionGradientSteps, R, false);
        }
    }
    if (Border != clNone) {
        Canvas.Pen()->SetColor(Border);
        // The clear brush keeps the frame's rectangle from painting over the fill just drawn.
        Canvas.Brush()->SetStyle(bsClear);
        Canvas.Rectangle(R);
    }
}

// The wide caption is a fallback, used when the ordinary one is empty.
String ShownCaption(const String& Caption, const String& WideCaption) {
    return Caption.isEmpty() ? WideCaption : Caption;
}

}  // namespace

// With parentStyler_ on, this reads currentToolBarStyler_ without a null test;
// FloatingCaptionWidth makes that test before it calls here. The caller gets a borrowed pointer
// and copies the font with Assign.
TFont* TAdvCustomToolBar::FloatingCaptionFont() const {
    return parentStyler_ ? currentToolBarStyler_->CaptionFont() : captionFont_.get();
}

int TAdvCustomToolBar::FloatingCaptionWidth() const {
    const String text = ShownCaption(caption_, wideCaption_);
    if (text.isEmpty() || currentToolBarStyler_ == nullptr) {
        return 0;
    }
    const MeasuringCanvas canvas;
    canvas->Font()->Assign(FloatingCaptionFont());
    // The bar keeps its indent and buttons whatever its width; the text gets the indent's gap
    // before the buttons too.
    const TRect bar(0, 0, Width(), captionHeight_);
    const TRect t = FloatingCaptionTextRect(bar);
    // Takes the part of the bar that is not text, then adds the text and the left indent once more
    // as the gap. If the bar is 200 wide and the text area runs from 4 to 160, 44 is not text; a
    // text of 90 then gives 44 + 90 + 4 = 138.
    return bar.Width() - t.Width() + canvas->TextWidth(text) + (t.Left - bar.Left);
}

void TAdvCustomToolBar::PaintFloatingCaption(TCanvas& Canvas) {
    const TCaptionAppearance& look = *currentToolBarStyler_->CaptionAppearance();
    const TRect rc = GetCaptionRect();
    FillCaption(Canvas, rc, look.CaptionColor(), look.CaptionColorTo(), look.CaptionBorderColor());
    const String text = ShownCaption(caption_, wideCaption_);
    if (!text.isEmpty()) {
        Canvas.Font()->Assign(FloatingCaptionFont());
        Canvas.Font()->SetColor(look.CaptionTextColor());
        Canvas.Brush()->SetStyle(bsClear);
        TRect t = FloatingCaptionTextRect(rc);
        // There is no ellipsis flag here, unlike in the docked caption, so a text that is too long
        // is cut off at the rectangle's edge.
        DrawText(Canvas.Handle(), text, -1, &t, DT_SINGLELINE | DT_VCENTER);
    }
    PaintOptionButton(Canvas);
    PaintCloseButton(Canvas);
}

void TAdvCustomToolBar::PaintDockedCaption(TCanvas& Canvas, TToolBarPaintColors& Colors) {
    const TCustomAdvToolBarStyler& styler = *currentToolBarStyler_;
    TCaptionColors colors = TCaptionColors::Of(*styler.CaptionAppearance());
    // A page in a tab group replaces all eight colours, taken from the styler if the group uses
    // the default appearance and from the group itself otherwise. The group's border colour goes
    // back to the caller through Colors.
    if (InTabGroup()) {
        IRibbonPager* const pager = RibbonPagerOfPage();
        const int group = pager->TabGroupOfPage(dynamic_cast<IRibbonPage*>(ReferenceParent()));
        const TGroupAppearance& look = pager->TabGroupDefaultAppearance(group)
                                           ? *styler.GroupAppearance()
                                           : *pager->TabGroupAppearance(group);
        colors = TCaptionColors::Of(*look.CaptionAppearance());
        Colors.groupBorder = look.BorderColor();
    }
    // Runs after the tab group step and so overrides its fill, border and text. Normal and hot
    // colours are set alike, which leaves TakeHot nothing to change. Without a pager appearance
    // the earlier colours stay.
    if (Toned()) {
        IRibbonPager* const pager = RibbonPagerOfPage();
        if (const TToolBarAppearance* const look = pager->ToolBarAppearance()) {
            colors.fill = colors.fillTo = colors.fillHot = colors.fillHotTo =
                look->Color()->Color();
            colors.border = colors.borderHot = clNone;
            colors.text = colors.textHot = pager->ToolBarCaptionTextColor();
        }
    }
    // A running animation goes before the plain hot look. If there is no hot fill to blend with,
    // the hot_ branch still gets its turn.
    if (Animating() && colors.fillHot != clNone) {
        colors.BlendTowardsHot(stepHover_);
    } else if (hot_) {
        colors.TakeHot();
    }
    // Comes last so that the full hot look wins over a half-finished blend.
    if (ShowingHotLook()) {
        colors.TakeHot();
    }
    const TRect rc = GetCaptionRect();
    FillCaption(Canvas, rc, colors.fill, colors.fillTo, colors.border);

    const String text = ShownCaption(caption_, wideCaption_);
    if (text.isEmpty()) {
        return;
    }
    const bool horizontal = IsHorizontal();
    TRect t = rc;
    // The grip takes up room only off a ribbon page, which matters for where the text starts: with
    // a grip 7 wide the lead is 10, without one it is 3.
    const bool grip = styler.DragGripStyle() != dsNone &&
                      dynamic_cast<IRibbonPage*>(ReferenceParent()) == nullptr;
    const int lead = 3 + (grip ? dragGripWidth_ : 0);
    (horizontal ? t.Left : t.Top) += lead;
    if (showPopupIndicator_ && showRightHandle_ && !fullSize_) {
        (horizontal ? t.Right : t.Bottom) -= popupIndicatorWidth_ + 2;
    }
    Canvas.Font()->Assign(styler.CaptionFont());
    Canvas.Font()->SetColor(colors.text);
    Canvas.Brush()->SetStyle(bsClear);
    TRect measured(0, 0, 1024, 255);
    // DT_CALCRECT measures and draws nothing. It has to run before the font is turned, since w is
    // the text's length along its own line.
    DrawText(Canvas.Handle(), text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    const int w = measured.Right - measured.Left;

    if (horizontal) {
        if (ShowsCaptionOptionIndicator()) {
            // The text ends where the option indicator begins, whatever right edge was set above.
            t.Right = GetOptionIndicatorRect().Left;
        }
        unsigned format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
        if (captionAlignment_ == taRightJustify) {
            format |= DT_RIGHT;
        } else if (captionAlignment_ == taCenter) {
            format |= DT_CENTER;
        }
        DrawText(Canvas.Handle(), text, -1, &t, format);
        return;
    }
    // Turned text is drawn from caption_ alone. Past this test text and caption_ are the same
    // string, so the measured w fits what is drawn.
    if (caption_.isEmpty()) {
        return;
    }
    const bool downward = position_ == daRight;
    // Orientation counts tenths of a degree counterclockwise: -900 makes the text read downward,
    // -2700 makes it read upward.
    Canvas.Font()->SetOrientation(downward ? -900 : -2700);
    TPoint start;
    if (downward) {
        // Text that reads downward has its top on the right, so it starts at the right edge and
        // its glyphs reach left. With t from 10 to 110 and w of 40, centred text starts at 40 and
        // ends at 80.
        start.X = t.Right;
        start.Y = captionAlignment_ == taRightJustify ? t.Bottom - w - 5
                  : captionAlignment_ == taCenter     ? t.Top + (t.Bottom - t.Top - w) / 2
                                                      : t.Top;
    } else {
        // Text that reads upward starts at its lower end. With the same numbers, centred text
        // starts at 80 and runs up to 40, and right-justified text starts at 52 and ends at 12.
        start.X = t.Left;
        start.Y = captionAlignment_ == taRightJustify ? t.Top + w + 2
                  : captionAlignment_ == taCenter     ? t.Bottom - (t.Bottom - t.Top - w) / 2
                                                      : t.Bottom - 2;
    }
    DrawVerticalText(&Canvas, caption_, start);
    // Puts the font back level, so that later text on this canvas is not turned.
    Canvas.Font()->SetOrientation(0);
}

namespace {

// Pressed and hot buttons have a black frame on the menu bar's colours; a normal one is the
// caption's colour.
struct TCaptionButtonLook {
    TColor pen, brush, glyph;
};

// Pressed is tested before hot, so a button that is both looks pressed.
TCaptionButtonLook CaptionButtonLook(const TCustomAdvToolBarStyler& Styler, bool Down, bool Hot) {
    const TRootItem& root = *Styler.CurrentAdvMenuStyler()->RootItem();
    if (Down) {
        return {clBlack, root.Color(), clWhite};
    }
    if (Hot) {
        return {clBlack, root.GetHoverColor(0), clBlack};
    }
    const TColor caption = Styler.CaptionAppearance()->CaptionColor();
    return {caption, caption, clWhite};
}

void PaintButtonFrame(TCanvas& Canvas, const TRect& R, const TCaptionButtonLook& Look) {
    Canvas.Pen()->SetColor(Look.pen);
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(Look.brush);
    Canvas.Rectangle(R);
    // Leaves the pen in the glyph's colour; the lines drawn next by the close and option buttons
    // rely on it.
    Canvas.Pen()->SetColor(Look.glyph);
}

void CaptionLine(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

}  // namespace

void TAdvCustomToolBar::PaintCloseButton(TCanvas& Canvas) {
    if (toolBarState_ != tsFloating || !showClose_) {
        return;
    }
    const TRect r = GetCloseButtonRect();
    PaintButtonFrame(Canvas, r,
                     CaptionButtonLook(*currentToolBarStyler_, downCloseBtn_, hotCloseBtn_));
    const int x = r.Left + 4;
    const int y = r.Top + 4;
    // Each diagonal of the cross is two strokes, the second starting one pixel further in, which
    // thickens it. LineTo leaves out its end point, hence ends one step past the last pixel
    // wanted.
    CaptionLine(Canvas, x, y + 7, x + 8, y);
    CaptionLine(Canvas, x + 1, y + 7, x + 7, y);
    CaptionLine(Canvas, x, y + 1, x + 8, y + 8);
    CaptionLine(Canvas, x + 1, y + 1, x + 7, y + 8);
}

void TAdvCustomToolBar::PaintOptionButton(TCanvas& Canvas) {
    if (toolBarState_ != tsFloating || !showOptionIndicator_) {
        return;
    }
    const TRect r = GetOptionButtonRect();
    PaintButtonFrame(
        Canvas, r,
        CaptionButtonLook(*currentToolBarStyler_, downCustomizedBtn_, hotCustomizedBtn_));
    const int l = r.Left;
    const int b = r.Bottom;
    // Each row loses a pixel at both ends, so the four rows are 7, 5, 3 and 1 pixels wide and form
    // an arrow pointing down.
    for (int row = 0; row < 4; ++row) {
        CaptionLine(Canvas, l + 5 + row, b - 10 + row, l + 12 - row, b - 10 + row);
    }
}

}  // namespace AdvToolBar
