// The bar's paint: panels by style, the size grip and the frame.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusDraw.h"
#include "edits/AdvOfficeStatusGauge.h"
#include "edits/HtmlCanvas.h"
#include "platform/core/Rounding.h"
#include "platform/core/SysLocale.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Pen.h"

#include <algorithm>

namespace AdvOfficeStatusBar {

namespace {

// One line of panel text through GDI: vertically centred, no prefix characters, cut with an
// ellipsis at the end (or in the middle of a path).
void DrawPanelText(TCanvas& Canvas, TAlignment Alignment, const TRect& Rect, const String& Text,
                   bool PathEllipsis) {
    if (Text.isEmpty()) {
        return;
    }
    // Left alignment needs no flag of its own, since DT_LEFT is zero.
    unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    format |= PathEllipsis ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
    if (Alignment == taRightJustify) {
        format |= DT_RIGHT;
    } else if (Alignment == taCenter) {
        format |= DT_CENTER;
    }
    TRect r = Rect;
    DrawText(Canvas.Handle(), Text, -1, &r, format);
}

// Pen and brush share the colour, so outline and inside form one solid square of 2 by 2 pixels.
void Dot(TCanvas& Canvas, int X, int Y, TColor Color) {
    Canvas.Pen()->SetColor(Color);
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(Color);
    Canvas.Rectangle(X, Y, X + 2, Y + 2);
}

// GDI leaves out the end pixel of a line, so callers pass an end one past the last pixel wanted,
// such as Width() for a full row.
void Line(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

}  // namespace

// A style other than psDark gets the light appearance. The object comes from currentStyler_, so
// fetch it again for each paint rather than keeping it.
TVistaBackground* TAdvOfficeStatusBar::AppearanceOf(const TAdvOfficeStatusPanel& Panel) const {
    return Panel.AppearanceStyle() == psDark ? currentStyler_->PanelAppearanceDark()
                                             : currentStyler_->PanelAppearanceLight();
}

// The order sets what lies on top: the grip goes over the last panel's background, and the frame
// over the outer edges of both. In simple mode the panels are skipped, but grip and frame are
// still drawn.
void TAdvOfficeStatusBar::Paint() {
    if (simplePanel_) {
        DrawSimplePanel();
    } else {
        for (int i = 0; i < panels_->Count(); ++i) {
            DrawStatusPanel(*panels_->GetItem(i), GetPaintRect(i));
        }
    }
    if (SizeGripVisible()) {
        DrawSizeGrip(TRect(Width() - 18, 0, Width() - 3, Height() - 1));
    }
    DrawFrame();
}

void TAdvOfficeStatusBar::DrawFrame() {
    TCanvas& canvas = *Canvas();
    const TColor border = currentStyler_->BorderColor();
    if (!metro_) {
        canvas.Pen()->SetColor(border);
        canvas.MoveTo(0, 0);
        // The path runs down the left side, along the bottom and up the right side. The top row is
        // drawn separately in a blended colour.
        canvas.LineTo(0, Height() - 1);
        canvas.LineTo(Width() - 1, Height() - 1);
        canvas.LineTo(Width() - 1, 0);
        Line(canvas, BlendColor(border, clWhite, 80), 0, 0, Width(), 0);
    }
    DrawRibbonFormCorners(canvas);
    // An assigned styler's own border colour replaces the top line, in metro mode too, so this has
    // to follow the lines above.
    if (styler_ != nullptr && styler_->BorderColor() != clNone) {
        Line(canvas, styler_->BorderColor(), 0, 0, Width(), 0);
    }
}

void TAdvOfficeStatusBar::DrawSimplePanel() {
    TCanvas& canvas = *Canvas();
    const TVistaBackground& light = *currentStyler_->PanelAppearanceLight();
    DrawTwoPartGradient(canvas, TRect(0, 0, Width(), Height()), light.Color(), light.ColorTo(),
                        light.ColorMirror(), light.ColorMirrorTo(), true, clNone, true);
    canvas.Font()->Assign(Font());
    canvas.Font()->SetColor(light.TextColor());
    canvas.Brush()->SetStyle(bsClear);
    THtmlCanvasParams params;
    params.Canvas = &canvas;
    params.Text = simpleText_;
    params.Rect = TRect(2, 2, Width() - 1, Height() - 1);
    params.Images = images_;
    params.PictureContainer = container_;
    params.ShadowOffset = 1;
    params.URLColor = urlColor_;
    // The blink phase comes from the bar's timer count: false up to 5, true from 6 on.
    params.Blink = timerCount_ > 5;
    params.HoverStyle = urlStyle_ == usNone;
    params.RightToLeft = std::uint8_t(biDiMode_);
    THtmlCanvasResults results;
    // Right to left text needs two passes: the first only measures, the second paints with the
    // left edge moved. In a 400-pixel bar without a grip, text 100 wide starts at 297 and ends 3
    // pixels from the right. Both flags must be cleared again, or the second pass would paint
    // nothing.
    if (biDiMode_ == bdRightToLeft) {
        params.Calc = true;
        params.NoPaint = true;
        DrawHtmlText(params, results);
        params.Calc = false;
        params.NoPaint = false;
        params.Rect.Left = Width() - 3 - (SizeGripVisible() ? kGripWidth : 0) - results.XSize;
    }
    DrawHtmlText(params, results);
}

void TAdvOfficeStatusBar::DrawPanelBackground(const TAdvOfficeStatusPanel& Panel, const TRect& R) {
    TCanvas& canvas = *Canvas();
    const TVistaBackground& look = *AppearanceOf(Panel);
    const int index = Panel.Index();
    // Pressed and hot looks apply to button panels alone, and pressed wins when the panel is both.
    // DrawStatusPanel picks the text colour in the same order, so keep the two in step.
    const bool pressed = Panel.Button() && index == downPanelIndex_;
    const bool hot = Panel.Button() && index == hotPanelIndex_;
    TColor color = look.Color(), colorTo = look.ColorTo();
    TColor mirror = look.ColorMirror(), mirrorTo = look.ColorMirrorTo();
    TColor border = look.BorderColor();
    if (pressed) {
        color = look.ColorDown(), colorTo = look.ColorDownTo();
        mirror = look.ColorMirrorDown(), mirrorTo = look.ColorMirrorDownTo();
        border = look.BorderColorDown();
    } else if (hot) {
        color = look.ColorHot(), colorTo = look.ColorHotTo();
        mirror = look.ColorMirrorHot(), mirrorTo = look.ColorMirrorHotTo();
        border = look.BorderColorHot();
    }
    // The first panel has no left neighbour and so no splitter.
    const bool splitter = index > 0 && showSplitter_;
    TRect fill = R;
    if (splitter) {
        // Keeps the two left columns free of the fill for the splitter lines drawn below.
        fill.Left += 2;
    }
    DrawTwoPartGradient(canvas, fill, color, colorTo, mirror, mirrorTo, true, border, true);
    if (splitter && !metro_) {
        // Taken from the colours chosen above, so the splitter follows the pressed and hot states.
        const TColor c = colorTo;
        const TColor b = BlendColor(c, clWhite, 70);
        const TColor e = BlendColor(c, clWhite, 10);
        const TColor f = BlendColor(c, clWhite, 50);
        const int x = R.Left;
        const int m = R.Top + R.Height() / 2;
        // Two one-pixel columns, each a gradient to the middle row and its mirror image back. The
        // upper rectangles end at m + 1 and the lower ones start at m, so the halves overlap by a
        // row: for a panel from 0 to 20 they are 0 to 11 and 10 to 20.
        DrawGradient(canvas, b, c, 40, TRect(x, R.Top, x + 1, m + 1), false);
        DrawGradient(canvas, c, b, 40, TRect(x, m, x + 1, R.Bottom), false);
        DrawGradient(canvas, f, e, 40, TRect(x + 1, R.Top, x + 2, m + 1), false);
        DrawGradient(canvas, e, f, 40, TRect(x + 1, m, x + 2, R.Bottom), false);
    } else if (metro_ && index > 0) {
        Line(canvas, currentStyler_->BorderColor(), R.Left, R.Top, R.Left, R.Bottom + 1);
    }
}

// Paints background, then content, narrowing r on the way; R stays as passed in. Panels of no size
// and a bar being destroyed are skipped.
void TAdvOfficeStatusBar::DrawStatusPanel(TAdvOfficeStatusPanel& Panel, const TRect& R) {
    if (R.IsEmpty() || HasState(csDestroying)) {
        return;
    }
    TCanvas& canvas = *Canvas();
    TRect r = R;
    if (metro_) {
        // Metro panels are painted one pixel wider on both sides: 100 to 200 becomes 99 to 201.
        r.Left -= 1;
        r.Right += 1;
    } else if (styler_ != nullptr && styler_->BorderColor() != clNone) {
        r.Top += 1;
        r.Bottom -= 1;
    }
    const bool rightToLeft = SysLocale().MiddleEast && biDiMode_ == bdRightToLeft;
    // Right to left mode overrides the panel's own alignment, but just on a Middle East locale.
    const TAlignment alignment = rightToLeft ? taRightJustify : Panel.Alignment();
    // Comes before the insets below, so the background fills the panel up to its edges and under
    // the grip.
    DrawPanelBackground(Panel, r);

    // HtmlTextCut works out the text room with these same insets and the grip width. Change them
    // together, or the bar misjudges which texts are cut and need a hint.
    r.Left += 2;
    r.Right -= 2;
    if (Panel.Index() == panels_->Count() - 1 && SizeGripVisible()) {
        r.Right -= kGripWidth;
        if (r.IsEmpty()) {
            return;
        }
    }
    const TVistaBackground& look = *AppearanceOf(Panel);
    // Panels share one canvas, so font, style and colour are set afresh for each; otherwise the
    // previous panel's would carry over.
    canvas.Font()->Assign(Font());
    canvas.Font()->SetStyle(look.TextStyle());
    TColor textColor = look.TextColor();
    if (Panel.Button() && Panel.Index() == downPanelIndex_) {
        textColor = look.TextColorDown();
    } else if (Panel.Button() && Panel.Index() == hotPanelIndex_) {
        textColor = look.TextColorHot();
    }
    // Grey overrides the normal, hot and pressed colours alike.
    canvas.Font()->SetColor(Panel.Enabled() ? textColor : clGray);
    canvas.Brush()->SetStyle(bsClear);

    switch (Panel.Style()) {
        case psHTML:
            DrawHtmlPanel(Panel, r, alignment);
            break;
        case psProgress:
            DrawProgressPanel(Panel, r);
            break;
        case psImage:
        case psAnimation: {
            const bool animation = Panel.Style() == psAnimation;
            TCustomImageList* const list = animation ? Panel.AnimationImages() : images_;
            // Animation panels keep their own alignment even in right to left mode, and it moves
            // their text alone: the picture stays at the left.
            const TAlignment imageAlignment = animation ? Panel.Alignment() : alignment;
            if (list != nullptr) {
                const int width = list->Width();
                TRect at = r;
                if (animation || imageAlignment == taLeftJustify) {
                    at.Left += 2;
                } else if (imageAlignment == taRightJustify) {
                    at.Left = r.Right - width - 2;
                } else {
                    at.Left += (r.Width() - width) / 2;
                }
                // A panel that isn't running its animation shows frame 0.
                const int index =
                    animation ? (Panel.Animated() ? Panel.AnimIndex() : 0) : Panel.ImageIndex();
                DrawPanelImage(list, index, at, Panel.Enabled());
                if (!animation && imageAlignment == taRightJustify) {
                    r.Right -= width;
                } else {
                    // Starts the text after the picture. With r.Left at 0 and images 16 wide, the
                    // picture spans 2 to 18; the text then starts at 18 in an image panel and at
                    // 20 in an animation panel, counting the 2 pixels added below.
                    r.Left = (animation ? at.Left : r.Left) + width;
                }
            }
            r.Left += 2;
            DrawPanelText(canvas, imageAlignment, r, Panel.Text(), false);
            break;
        }
        case psImageList:
            if (images_ != nullptr) {
                for (int i = 0; i < Panel.ImageCount(); ++i) {
                    r.Left += 2;
                    // Advances by the returned width even when nothing is drawn, so an index of -1
                    // leaves an empty slot. From 0, images 16 wide start at 2, 20 and 38.
                    r.Left += DrawPanelImage(images_, Panel.GetImageIndexes(i), r, Panel.Enabled());
                }
            }
            break;
        case psEllipsText:
        case psFileEllipsText:
            if (alignment == taLeftJustify) {
                r.Left += 2;
            }
            DrawPanelText(canvas, alignment, r, Panel.Text(), Panel.Style() == psFileEllipsText);
            break;
        case psOwnerDraw:
            if (OnDrawPanel) {
                // The handler gets the full R, without the insets or the grip allowance. The
                // background is already painted and the font and clear brush are set. With no
                // handler the panel is drawn as plain text.
                OnDrawPanel(this, &Panel, R);
                break;
            }
            [[fallthrough]];
        default:
            r.Left += 2;
            r.Right -= 2;
            DrawPanelText(canvas, alignment, r, Panel.Text(), false);
            break;
    }
}

// The settings that painting and measuring share, used by DrawHtmlPanel and HtmlTextCut. Blink and
// hover are left to the caller. Word wrap is on, which is why HtmlTextCut passes a very wide
// rectangle to get the one-line width.
void TAdvOfficeStatusBar::PrepareHtml(THtmlCanvasParams& Params, TCanvas* Target,
                                      const String& Text, const TRect& R) const {
    Params.Canvas = Target;
    Params.Text = Text;
    Params.Rect = R;
    Params.Images = images_;
    Params.PictureContainer = container_;
    Params.ShadowOffset = 1;
    Params.URLColor = urlColor_;
    Params.WordWrap = true;
}

void TAdvOfficeStatusBar::AlignHtml(THtmlCanvasParams& Params, TAlignment Alignment,
                                    int OffsetX) const {
    if (Alignment == taLeftJustify) {
        return;
    }
    // Measures on a copy, so that Calc and NoPaint don't end up in the parameters used for
    // painting.
    THtmlCanvasParams measure = Params;
    measure.Calc = true;
    measure.NoPaint = true;
    measure.HoverStyle = false;
    THtmlCanvasResults results;
    DrawHtmlText(measure, results);
    const int w = results.XSize;
    TRect& t = Params.Rect;
    // Text that doesn't fit stays at the left, so its beginning is seen. In a rectangle from 0 to
    // 200, text 80 wide with offset 5 starts at 115 when right aligned and at 60 when centred.
    if (w < t.Width()) {
        t.Left = Alignment == taRightJustify ? t.Right - w - OffsetX : t.Left + (t.Width() - w) / 2;
    }
}

void TAdvOfficeStatusBar::DrawHtmlPanel(const TAdvOfficeStatusPanel& Panel, const TRect& R,
                                        TAlignment Alignment) {
    THtmlCanvasParams params;
    PrepareHtml(
        params, Canvas(), Panel.Text(),
        TRect(R.Left + Panel.HTMLOffsetX(), R.Top + Panel.HTMLOffsetY(), R.Right, R.Bottom));
    params.Blink = timerCount_ > 5;
    // Runs once text and rectangle are set, since it measures the one and moves the other's left
    // edge.
    AlignHtml(params, Alignment, Panel.HTMLOffsetX());
    params.HoverStyle = urlStyle_ == usNone;
    THtmlCanvasResults results;
    DrawHtmlText(params, results);
}

void TAdvOfficeStatusBar::DrawProgressPanel(TAdvOfficeStatusPanel& Panel, const TRect& R) {
    const TProgressStyle& p = *Panel.Progress();
    TGaugeSettings s;
    s.Level0Color = p.Level0Color();
    s.Level0ColorTo = p.Level0ColorTo();
    s.Level1Color = p.Level1Color();
    s.Level1ColorTo = p.Level1ColorTo();
    s.Level2Color = p.Level2Color();
    s.Level2ColorTo = p.Level2ColorTo();
    s.Level3Color = p.Level3Color();
    s.Level3ColorTo = p.Level3ColorTo();
    s.Level1Perc = p.Level1Perc();
    s.Level2Perc = p.Level2Perc();
    s.BorderColor = p.BorderColor();
    s.ShowBorder = p.ShowBorder();
    s.Stacked = p.Stacked();
    s.ShowPercentage = p.ShowPercentage();
    s.CompletionSmooth = p.CompletionSmooth();
    s.ShowGradient = p.ShowGradient();
    s.Position = p.Position();
    s.Prefix = p.Prefix();
    s.Suffix = p.Suffix();
    s.BackgroundColor = p.BackGround();
    s.IsPercent = p.Indication() == piPercentage;
    // The canvas font already carries this panel's style and state colour from DrawStatusPanel, so
    // the gauge text matches other panels.
    s.Font = Canvas()->Font();
    s.Steps = 11;
    s.Text = Panel.Text();
    // Worked in double so that the subtractions can't overflow an int. Min 50, Max 250 and
    // Position 100 give 50 * 100 / 200 = 25. Equal Min and Max show 0 rather than divide by zero.
    const double offset = double(p.Position()) - p.Min();
    const double range = double(p.Max()) - p.Min();
    const double percent = range > 0 ? offset * 100 / range : offset * 100;
    // Percent is clamped to an int's range before the gauge clamps the bar's extent.
    const int shown = p.Min() == p.Max() ? 0 : int(std::clamp<double>(Round(percent), -1e9, 1e9));
    DrawProgressGauge(*Canvas(), R, shown, s);
}

// Centres the image vertically in R and returns the list's width, whether or not Index is valid,
// so callers can advance past the slot. List must not be null.
int TAdvOfficeStatusBar::DrawPanelImage(TCustomImageList* List, int Index, const TRect& R,
                                        bool Enabled) {
    const int y = R.Top + (R.Height() - List->Height()) / 2;
    if (Index >= 0 && Index < List->Count()) {
        List->Draw(Canvas(), R.Left, y, Index, Enabled);
    }
    return List->Width();
}

void TAdvOfficeStatusBar::DrawSizeGrip(const TRect& R) {
    if (metro_) {
        return;
    }
    TCanvas& canvas = *Canvas();
    const int l = R.Left;
    const int b = R.Bottom;
    const TColor light = BlendColor(currentStyler_->PanelAppearanceDark()->Color(), clWhite, 50);
    const TColor dark = currentStyler_->BorderColor();
    // Offsets from the left and up from the bottom: columns of one, two and three dots that form a
    // triangle in the corner.
    constexpr int kDots[6][2] = {{5, 4}, {9, 4}, {13, 4}, {13, 8}, {13, 12}, {9, 8}};
    for (const auto& dot : kDots) {
        Dot(canvas, l + dot[0], b - dot[1], light);
    }
    // The dark dots go on second, one pixel up and left, so the light ones show as an edge at
    // their lower right. In a bar 400 by 24 the first light dot is at 387, 19 and its dark one at
    // 386, 18.
    for (const auto& dot : kDots) {
        Dot(canvas, l + dot[0] - 1, b - dot[1] - 1, dark);
    }
}

}  // namespace AdvOfficeStatusBar
