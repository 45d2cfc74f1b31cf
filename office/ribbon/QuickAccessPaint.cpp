// The quick access toolbar's paint in its four looks: flat (Office 2013), full size below the
// ribbon, in the caption band beside the application button, and on glass.
#include "edits/ParentBackground.h"
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/VistaButton.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarGlassText.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "office/toolbar/ToolBarShapes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"

#include <array>
#include <utility>

namespace AdvToolBar {

namespace {

// Paints the toolbar in one of four ways, chosen anew in each Paint from the look, fullSize_ and
// isAeroVista_. The Office 2013 and full-size paints draw straight on the toolbar's canvas, while
// the caption paint builds its picture in a bitmap and copies it over in one go. The glass paint
// draws the background and then has the buttons paint themselves on top. PaintFullSize and
// PaintInCaption use the pager's styler untested and rely on the checks in Paint. The remaining
// methods count and repaint the child buttons, and RefreshGlass asks for a further paint of one
// child.
struct QATSegment {
    int X1, Y1, X2, Y2;
};

// One segment for each side of a frame. The pen keeps Color afterwards, and a later call draws
// over an earlier one where they meet.
void DrawQATSegments(TCanvas& Canvas, TColor Color, const std::array<QATSegment, 4>& Segments) {
    Canvas.Pen()->SetColor(Color);
    for (const QATSegment& s : Segments) {
        Canvas.MoveTo(s.X1, s.Y1);
        Canvas.LineTo(s.X2, s.Y2);
    }
}

void DrawQATLine(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

}  // namespace

// The Office 2013 look is tested first because it needs no styler. Full size comes before glass:
// below the ribbon the toolbar is painted the same way whether isAeroVista_ is set or not.
void TAdvCustomQuickAccessToolBar::Paint() {
    if (IsOffice2013Look()) {
        PaintOffice2013();
        return;
    }
    TRect r = GetFrameRect();
    if (!isAeroVista_ || fullSize_) {
        // The two paints below dereference the styler, so nothing is drawn without one, nor while
        // an update is open.
        if (Pager() == nullptr || updateCount_ >= 1 || GetPagerStyler() == nullptr) {
            return;
        }
        if (fullSize_) {
            PaintFullSize(r);
        } else {
            PaintInCaption(r);
        }
        return;
    }
    PaintOnGlass(r);
}

void TAdvCustomQuickAccessToolBar::PaintOffice2013() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    TRect r = GetFrameRect();
    r.Top = 0;
    r.Bottom -= 1;
    r.Right -= buttonWidth_ + 2;
    // The separator after the application icon, and one before the toolbar's end.
    DrawQATLine(canvas, TColor(0x00808080), r.Left + 22, 7, r.Left + 22, 20);
    // ControlCount takes in every child, visible or not, including the toolbar's own buttons, so
    // it is not the number of buttons ButtonCount gives.
    if (ControlCount() >= 3) {
        DrawQATLine(canvas, TColor(0x00C0C0C0), r.Right - 3, 7, r.Right - 3, 20);
    }
}

// Fills the strip and draws a border with a highlight beside it. The frame's right and bottom
// values serve as coordinates, so the lines are placed from them by small offsets.
void TAdvCustomQuickAccessToolBar::PaintFullSize(TRect R) {
    const TQATAppearance& q = *GetPagerStyler()->QATAppearance();
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(q.FullSizeColor());
    canvas.Pen()->SetColor(q.BorderColor());
    // clNone as the second colour means no gradient: Rectangle fills and outlines with the brush
    // and pen set above, and no highlight is drawn.
    if (q.FullSizeColorTo() == clNone) {
        canvas.Rectangle(R);
        return;
    }
    DrawGradient(canvas, q.FullSizeColor(), q.FullSizeColorTo(), 80, R, false);
    canvas.Brush()->SetStyle(bsClear);
    const int l = R.Left;
    const int t = R.Top;
    const int rt = R.Right;
    const int b = R.Bottom;
    const TColor highlight = BlendColor(TColor(0x00FFFFFF), q.FullSizeColor(), 50);
    // The scenic frame keeps its corners. For a strip 200 by 26 the border's top and bottom lines
    // lie at 0 and 24, and the highlight's at 1 and 25.
    if (GetWin7ScenicRibbonFlag()) {
        DrawQATSegments(
            canvas, q.FullSizeBorderColor(),
            {{{l, t, rt, t}, {rt, t + 1, rt, b - 2}, {l, b - 2, rt, b - 2}, {l, t + 1, l, b - 2}}});
        DrawQATSegments(canvas, highlight,
                        {{{l, t + 1, rt, t + 1},
                          {rt, t, rt, b - 1},
                          {l, b - 1, rt, b - 1},
                          {l, t + 1, l, b - 2}}});
        return;
    }
    // The corners are cut.
    DrawQATSegments(canvas, q.FullSizeBorderColor(),
                    {{{l + 1, t, rt - 1, t},
                      {rt - 1, t + 1, rt - 1, b - 2},
                      {l + 1, b - 2, rt - 1, b - 2},
                      {l, t + 1, l, b - 2}}});
    // The highlight lies one pixel inside the border at the top and left and one pixel outside it
    // at the right and bottom, which gives the edge some depth.
    DrawQATSegments(canvas, highlight,
                    {{{l + 1, t + 1, rt - 1, t + 1},
                      {rt, t, rt, b - 1},
                      {l + 1, b - 1, rt, b - 1},
                      {l + 1, t + 1, l + 1, b - 2}}});
}

// Everything is drawn into a bitmap of the toolbar's size, starting from the pager's background,
// and reaches the screen in a single Draw, so the steps in between are not seen.
void TAdvCustomQuickAccessToolBar::PaintInCaption(TRect R) {
    const TCustomAdvToolBarStyler& styler = *GetPagerStyler();
    const TQATAppearance& q = *styler.QATAppearance();
    const int h = Height();
    TBitmap picture;
    picture.SetSize(Width(), Height());
    TCanvas& canvas = *picture.Canvas();
    // What the pager shows under the toolbar.
    PaintParentBackground(*this, canvas.Handle());
    R.Bottom -= 1;
    if (GetWin7ScenicRibbonFlag()) {
        R.Right -= buttonWidth_ + 2;
        // Without buttons the frame would enclose nothing, so only the background is copied over.
        if (ButtonCount() > 0) {
            DrawQATFrame(canvas.Handle(), R);
        }
        Canvas()->Draw(0, 0, &picture);
        return;
    }
    {
        // A bar with a round right end and a concave left end around the application button.
        TGPGraphics graphics(canvas.Handle());
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        // The clip begins as a rectangle that stops half a height before the right end, where an
        // ellipse is joined on. With a height of 26 and R.Right at 180 the rectangle ends at 167
        // and the ellipse runs from 148 to 178.
        TGPRegion clip(MakeGPRectF(REAL(R.Left), REAL(R.Top - 1), REAL(R.Right - h / 2 - R.Left),
                                   REAL(R.Bottom + 1 - (R.Top - 1))));
        TGPGraphicsPath rightEnd;
        rightEnd.AddEllipse(REAL(R.Right - h - 6), REAL(R.Top - 2), REAL(h + 4), REAL(h - 1));
        const TGPRegion rightRegion(&rightEnd);
        clip.Union(&rightRegion);
        TGPGraphicsPath leftEnd;
        // This ellipse is cut out of the clip to make the hollow for the application button. With
        // R.Left at 0 and a height of 26 it runs from -16 to 11, or to 12 with the sharp curve,
        // short of the left margin of 15.
        const int leftX = R.Left - h + h / 3 + 2;
        leftEnd.AddEllipse(REAL(leftX), REAL(R.Top), REAL(h + (styler.QatSharpCurve() ? 2 : 1)),
                           REAL(h + h / 3 + 3));
        clip.Exclude(&leftEnd);
        graphics.SetClip(&clip);
        const TGPRect fill{R.Left + 1, R.Top + 1, R.Width() - 1, R.Height() - 1};
        const TGPLinearGradientBrush brush(fill, ColorToARGB(q.Color()), ColorToARGB(q.ColorTo()),
                                           LinearGradientModeVertical);
        graphics.FillRectangle(&brush, REAL(fill.X), REAL(fill.Y), REAL(fill.Width),
                               REAL(fill.Height));
    }
    // Keeps the filled bar as it is before the outlines, so that the unwanted parts of them can be
    // covered again below.
    TBitmap copy;
    copy.SetSize(Width(), Height());
    copy.Canvas()->CopyRect(ClientRect(), &canvas, ClientRect());
    {
        TGPGraphics graphics(canvas.Handle());
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        const TGPPen pen(ColorToARGB(q.BorderColor()), 1);
        // Both ellipses are outlined whole; their inner halves run across the bar until the copy
        // is laid over them.
        graphics.DrawEllipse(&pen, R.Right - h - 6, R.Top - 2, h + 3, h - 1);
        graphics.DrawEllipse(&pen, R.Left - h + h / 3 + 2, R.Top, h + 2, h + h / 3 + 4);
    }
    // Only the outer parts of the two outlines stay.
    const TRect middle(GetLeftMargin() - 1, R.Top, R.Right - h / 2, R.Bottom);
    // With a height of 26 and R.Right at 180, the strip from 14 to 167 is taken back from the
    // copy.
    canvas.CopyRect(middle, copy.Canvas(), middle);
    const TVistaTextBackground& caption = *styler.PagerCaption();
    // The straight edges between the two ends, blended with the caption's colours. With a height
    // of 26 and R from 0 to 180 the upper one runs from 0 to 170 and the lower one from 12 to 172.
    DrawQATLine(canvas, BlendColor(caption.Color(), q.BorderColor(), 60), R.Left, R.Top - 1,
                R.Left + R.Width() - 10, R.Top - 1);
    DrawQATLine(canvas, BlendColor(caption.ColorMirror(), q.BorderColor(), 40), R.Left + h / 3 + 4,
                R.Bottom, R.Left + h / 3 + 4 + R.Width() - 20, R.Bottom);
    Canvas()->Draw(0, 0, &picture);
}

void TAdvCustomQuickAccessToolBar::PaintOnGlass(TRect R) {
    // The glass look uses the full height from the top, so the offset GetFrameRect put there is
    // undone.
    R.Top = 0;
    R.Bottom -= 1;
    const bool scenic = GetWin7ScenicRibbonFlag();
    if (scenic) {
        R.Right -= buttonWidth_ + 2;
    }
    DrawGlassCaptionText(*this, String(), ClientRect(), ButtonCount() > 0, R, clNone,
                         GetGlassTabsFlag() && scenic);
    // The buttons come after the background, which would otherwise cover them. The customize
    // button is left out while the scroll button is showing, as the two share the same place.
    if (!HasState(csDesigning)) {
        if (customizeButton_ != nullptr && !ScrollButtonVisible()) {
            customizeButton_->PaintNow();
        }
        if (ScrollButtonVisible()) {
            scrollButton_->PaintNow();
        }
        PaintToolBarButtons();
    }
    // The flag lets only every second paint call RefreshGlass. If the invalidation there leads
    // back to Paint, that paint does not refresh again, and the two cannot keep each other going
    // without end.
    ref_ = !ref_;
    if (!ref_) {
        RefreshGlass();
    }
}

// Counts toolbar, menu and glow buttons; the paints only ask whether there are any. The icon and
// refGlowButton_ are left out by pointer, whatever their type.
int TAdvCustomQuickAccessToolBar::ButtonCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* const control = Controls(i);
        if (control == app_ || control == refGlowButton_ ||
            !(HasState(csDesigning) || control->Visible())) {
            continue;
        }
        if (dynamic_cast<const TAdvToolBarButton*>(control) != nullptr ||
            dynamic_cast<const TAdvToolBarMenuButton*>(control) != nullptr ||
            dynamic_cast<const TAdvGlowButton*>(control) != nullptr) {
            ++count;
        }
    }
    return count;
}

// Covers toolbar and menu buttons only; glow buttons have PaintGlowButtons.
void TAdvCustomQuickAccessToolBar::PaintToolBarButtons() {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        if ((HasState(csDesigning) || control->Visible()) &&
            (dynamic_cast<TAdvToolBarButton*>(control) != nullptr ||
             dynamic_cast<TAdvToolBarMenuButton*>(control) != nullptr)) {
            control->Repaint();
        }
    }
}

void TAdvCustomQuickAccessToolBar::PaintGlowButtons() {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        if ((HasState(csDesigning) || control->Visible()) &&
            dynamic_cast<TAdvCustomGlowButton*>(control) != nullptr) {
            // Painted at once, and marked to be painted again with the next paint message.
            control->Repaint();
            control->Invalidate();
        }
    }
}

// Invalidates a single child, not the toolbar: refGlowButton_ when there is one, else the first
// child that is not a TAdvVistaButton. With neither, nothing happens.
void TAdvCustomQuickAccessToolBar::RefreshGlass() {
    if (!isAeroVista_) {
        return;
    }
    if (refGlowButton_ != nullptr) {
        refGlowButton_->Invalidate();
        return;
    }
    for (int i = 0; i < ControlCount(); ++i) {
        if (dynamic_cast<TAdvVistaButton*>(Controls(i)) == nullptr) {
            Controls(i)->Invalidate();
            return;
        }
    }
}

}  // namespace AdvToolBar
