// The panel's look: rendered into the cache when stale, then drawn from it.
#include "smooth/AdvSmoothPanel.h"

#include "gdiplus/GDIPCaptionText.h"
#include "gdiplus/GDIPHtmlText.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Canvas.h"

namespace {

bool BottomRow(TAdvSmoothPanelLocation Location) {
    return Location == plBottomLeft || Location == plBottomCenter || Location == plBottomRight;
}

bool TopRow(TAdvSmoothPanelLocation Location) {
    return Location == plTopLeft || Location == plTopCenter || Location == plTopRight;
}

TextRenderingHint RenderingHintOf(TAdvSmoothPanelTextRenderingHint Hint) {
    switch (Hint) {
        case tAntiAlias:
            return TextRenderingHintAntiAlias;
        case tClearType:
            return TextRenderingHintClearTypeGridFit;
        case tAntiAliasGridFit:
            break;
    }
    // Also the result for a value outside the enumeration.
    return TextRenderingHintAntiAliasGridFit;
}

// The background strip's rounded corners follow the fill's on the caption's side.
TFillRoundingType StripRounding(TAdvSmoothPanelLocation Location, TFillRoundingType Fill) {
    // A custom caption counts as a top one because DrawCaption starts its strip at the panel's top
    // edge.
    if (TopRow(Location) || Location == plCustom) {
        return Fill == rtTop || Fill == rtBoth ? rtTop : rtNone;
    }
    if (BottomRow(Location)) {
        return Fill == rtBottom || Fill == rtBoth ? rtBottom : rtNone;
    }
    return rtNone;
}

// The picture beside the caption: how far the text moves right (pw) and how much narrower its
// room gets, for a caption in the picture's row.
void MakePictureRoom(TGDIPFill& Fill, TAdvSmoothPanelLocation Location, TGPRectF& Text,
                     REAL& Shift) {
    TAdvGDIPPicture* const picture = Fill.Picture();
    if (picture == nullptr || picture->Empty()) {
        return;
    }
    // Unless the original size is asked for, the width set in the fill counts, not the picture's
    // own.
    const REAL p = REAL(Fill.PictureSize() == psOriginal ? picture->Width() : Fill.PictureWidth());
    const bool topCaption = Location == plTopLeft || Location == plTopRight;
    const bool bottomCaption = Location == plBottomLeft || Location == plBottomRight;
    switch (Fill.PicturePosition()) {
        case ppTopLeft:
        case ppBottomLeft:
            if ((Fill.PicturePosition() == ppTopLeft && topCaption) ||
                (Fill.PicturePosition() == ppBottomLeft && bottomCaption)) {
                // X moves but Width stays, so the caller must still subtract Shift. With a room
                // 200 wide and a picture of 32, X grows by 32 and the caller's 200 - 32 = 168 ends
                // at the old right edge.
                Text.X += p;
                Shift = p;
            }
            break;
        case ppTopRight:
        case ppBottomRight:
            if ((Fill.PicturePosition() == ppTopRight && topCaption) ||
                (Fill.PicturePosition() == ppBottomRight && bottomCaption)) {
                // Here the width shrinks at once and Shift stays 0, so the caller's subtraction
                // changes nothing.
                Text.Width -= p;
            }
            break;
        default:
            break;
    }
}

}  // namespace

// For R at (0, 0) sized 200 x 100 and a text of 60 x 20, the right column is at 200 - 60 = 140 and
// the centre one at 70; the rows are at 0, 40 and 80.
TPoint CaptionPosition(const TGPRectF& R, int tw, int th, TAdvSmoothPanelLocation Location) {
    const int rX = int(Round(R.X));
    const int rY = int(Round(R.Y));
    const int rW = int(Round(R.Width));
    const int rH = int(Round(R.Height));
    // A text too wide for its room starts at the left edge instead of before it. With rX = 32, rW
    // = 200 and tw = 180, the difference of 20 is raised to 32.
    const int right = rW - tw < rX ? rX : rW - tw;
    // Relies on the order of the enumeration, three columns to each row: plCenterRight is 5, hence
    // column 2 and row 1.
    const int column = int(Location) % 3;
    const int row = int(Location) / 3;
    const int x = column == 0 ? rX : column == 1 ? right / 2 : right;
    const int y = row == 0 ? rY : row == 1 ? (rH - th) / 2 : rH - th;
    return TPoint(x, y);
}

// Renders when the cache is stale, then copies the bitmap to the canvas. OnDraw runs last at each
// paint, even for a panel too small to render, so its output lies over the cached look and is not
// kept in it.
void TAdvSmoothPanel::Paint() {
    if (Width() > 1 && Height() > 1) {
        if (refreshCache_) {
            // Cleared before rendering, so that a change reported during DrawPanel marks the look
            // stale again instead of being lost.
            refreshCache_ = false;
            // The alpha channel lets pixels that nothing covers stay transparent when the bitmap
            // is drawn.
            cache_ = std::make_unique<TGPBitmap>(Width(), Height(), PixelFormat32bppARGB);
            TGPGraphics graphics(cache_.get());
            graphics.SetSmoothingMode(SmoothingModeAntiAlias);
            graphics.SetTextRenderingHint(RenderingHintOf(caption_->TextRendering()));
            DrawPanel(&graphics);
        }
        TGPGraphics graphics(Canvas()->Handle());
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.DrawImage(cache_.get(), 0, 0);
    }
    if (OnDraw) {
        OnDraw(this, Canvas(), ClientRect());
    }
}

// The order sets what lies on top: fill, caption, HTML text, then grip. The rectangle that the
// fill returns is the room in which the texts are placed.
void TAdvSmoothPanel::DrawPanel(TGPGraphics* Graphics) {
    const int w = Width();
    const int h = Height();
    const bool border = fill_->BorderColor() != clNone && fill_->BorderWidth() != 0;
    // A border has to stay inside the window, so at a width of 256 the outline runs from 0 to 255.
    // Without one it runs from -1 to 256, which puts its smoothed edge outside the visible area.
    const TGPRectF outline = border ? MakeGPRectF(0, 0, REAL(w - 1), REAL(h - 1))
                                    : MakeGPRectF(-1, -1, REAL(w + 1), REAL(h + 1));
    const TGPRectF area = fill_->Fill(Graphics, outline, 255, 255, 255, 255, 255);
    // Comes before the HTML block, which needs the caption's height; 0 stands for no caption.
    const int captionHeight = caption_->Text().isEmpty() ? 0 : DrawCaption(Graphics, area);
    if (!caption_->HTMLText().isEmpty()) {
        DrawHtml(Graphics, area, captionHeight);
    }
    if (resizable_ && resizeHandle_) {
        DrawGrip(Graphics);
    }
}

int TAdvSmoothPanel::DrawCaption(TGPGraphics* Graphics, const TGPRectF& Area) {
    TAdvSmoothPanelCaption& caption = *caption_;
    auto family = std::make_unique<TGPFontFamily>(caption.Font()->Name());
    // Falls back to Arial when the caption's font family cannot be found.
    if (family->Status() == FontFamilyNotFound || family->Status() == FontStyleNotFound) {
        family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    }
    const TFontStyles style = caption.Font()->Style();
    const INT styleBits = (style.Contains(fsBold) ? FontStyleBold : 0) |
                          (style.Contains(fsItalic) ? FontStyleItalic : 0) |
                          (style.Contains(fsUnderline) ? FontStyleUnderline : 0);
    const TGPFont font(family.get(), REAL(caption.Font()->Size()), styleBits, UnitPoint);
    const TGPStringFormat format(0, 0);

    TGPRectF text = Area;
    REAL pw = 0;
    // Has to precede the measuring, because the picture narrows the width in which the text wraps.
    MakePictureRoom(*fill_, caption.Location(), text, pw);
    TGPRectF box{};
    if (Graphics->MeasureString(caption.Text(), -1, &font,
                                MakeGPRectF(text.X, text.Y, text.Width - pw, text.Height), &format,
                                box) != Ok) {
        // A failed measurement counts as an empty box, so the placement below still has defined
        // numbers.
        box = TGPRectF{};
    }
    const TPoint at = caption.Location() == plCustom
                          ? TPoint(caption.Left(), caption.Top())
                          : CaptionPosition(text, int(Round(box.Width)), int(Round(box.Height)),
                                            caption.Location());
    const REAL x = REAL(at.X);
    const REAL y = REAL(at.Y);
    const REAL th = box.Height;

    if (caption.BackgroundColor() != clNone) {
        TGDIPFill strip;
        strip.SetColor(caption.BackgroundColor());
        strip.SetColorTo(caption.BackgroundColorTo());
        strip.SetColorMirror(clNone);
        strip.SetColorMirrorTo(clNone);
        strip.SetRounding(fill_->Rounding());
        strip.SetBorderWidth(0);
        strip.SetRoundingType(StripRounding(caption.Location(), fill_->RoundingType()));
        // The strip of a custom caption reaches from the panel's top to the bottom of the text,
        // other strips just enclose the text. With y = 30 and th = 20 the first spans 0 to 50, the
        // second 29 to 50.
        const TGPRectF stripRect = caption.Location() == plCustom
                                       ? MakeGPRectF(0, 0, text.Width - pw, y + th)
                                       : MakeGPRectF(0, y - 1, text.Width - pw, th + 1);
        strip.Fill(Graphics, stripRect, 255, 255, 255, 255, 255);
    }

    TCaptionTextBrush brush;
    brush.GradientType = caption.GradientType();
    brush.HatchStyle = caption.HatchStyle();
    brush.Color1 = AlphaColorToARGB(caption.OpacityStart(), caption.ColorStart());
    // Without an end colour both ends share the start colour and its opacity, and OpacityEnd has
    // no effect.
    brush.Color2 = caption.ColorEnd() == clNone
                       ? brush.Color1
                       : AlphaColorToARGB(caption.OpacityEnd(), caption.ColorEnd());
    brush.Picture = caption.Picture();
    // The brush gets the measured box, not the larger layout rectangle passed to DrawCaptionText
    // below.
    brush.X = x;
    brush.Y = y;
    brush.W = box.Width;
    brush.H = th;
    DrawCaptionText(
        Graphics, caption.Text(), &font,
        MakeGPRectF(x, y, REAL(Round(text.Width - 2 - pw)), REAL(Height() - 1 - ShadowMargin())),
        &format, brush);

    if (caption.LineColor() != clNone && caption.Line()) {
        const TGPPen pen(AlphaColorToARGB(255, caption.LineColor()), 1);
        // The line goes on the side facing the panel's middle: for y = 100 and th = 20, a bottom
        // caption has it at 98, others at 120.
        const REAL ly = BottomRow(caption.Location()) ? y - 2 : y + th;
        Graphics->DrawLine(&pen, REAL(Round(text.X + 2)), ly, REAL(Round(text.Width - 2)), ly);
    }
    return int(Round(th));
}

// Works in two passes with the same parameters: the first measures the text, the second draws it
// at the place worked out from that size.
void TAdvSmoothPanel::DrawHtml(TGPGraphics* Graphics, TGPRectF Area, int CaptionHeight) {
    TAdvSmoothPanelCaption& caption = *caption_;
    const int t = CaptionHeight;
    // A width of 256 with a shadow of 5 and a border of 1 leaves 256 - 5 - 2 = 249.
    const int avail = Width() - ShadowMargin() - 2 * fill_->BorderWidth();
    const bool custom = caption.HTMLLocation() == plCustom;
    THtmlGDIPParams params = HtmlParams(Graphics);
    // The large bottom value keeps height from limiting the measurement, so the wrapping width
    // alone decides how tall the block gets.
    params.Rect = custom ? TRect(0, t, avail - caption.HTMLLeft(), 10000)
                         : TRect(caption.HTMLLeft(), t, avail, 10000);
    params.MeasureOnly = true;
    THtmlGDIPResults measured;
    DrawHtmlTextGDIP(params, measured);
    const int hw = measured.Width;
    const int hh = measured.Height;
    // The block is placed in the room left by the caption, and t is added back below. With a
    // height of 128, a caption of 20 and a block of 28, the centre row gives (108 - 28) / 2 = 40,
    // hence Y = 60.
    Area.Height -= REAL(t);
    TRect place;
    if (custom) {
        // A custom position counts from the panel's top, so the caption's height is not added.
        place = Bounds(caption.HTMLLeft(), caption.HTMLTop(), avail - caption.HTMLLeft(), hh);
    } else {
        const TPoint at = CaptionPosition(Area, hw, hh, caption.HTMLLocation());
        place = Bounds(at.X, at.Y + t, hw, hh);
    }
    params.Rect = place;
    params.MeasureOnly = false;
    THtmlGDIPResults drawn;
    DrawHtmlTextGDIP(params, drawn);
    // Kept for HitAnchor and ShowHint, which must use the very rectangle that was drawn.
    htmlRect_ = place;
}

// Draws three parallel diagonals, the shortest first. For a rectangle at (236, 108) of size 17,
// the part 0.75 runs from (248.75, 125) to (253, 120.75).
void TAdvSmoothPanel::DrawGrip(TGPGraphics* Graphics) const {
    const TGPRectF r = ResizeHandleRect();
    const TGPPen pen(AlphaColorToARGB(resizeHandleOpacity_, resizeHandleColor_), 1);
    const REAL bottom = r.Y + r.Height;
    const REAL right = r.X + r.Width;
    for (const REAL part : {REAL(0.75), REAL(0.5), REAL(0.25)}) {
        Graphics->DrawLine(&pen, r.X + r.Width * part, bottom, right, r.Y + r.Height * part);
    }
}
