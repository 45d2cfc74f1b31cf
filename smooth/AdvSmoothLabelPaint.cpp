// TAdvSmoothLabel's painting, measuring and image export.
#include "gdiplus/AdvGDIPEncoders.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPStreams.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/GDIPCaptionText.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "smooth/AdvSmoothLabel.h"

namespace {

// Layout box of the measuring for the label's own size.
constexpr REAL kLabelMeasureExtent = 10000;
constexpr INT kLabelNoWrap = 0x1000;
// The measured box comes back in single precision, which can lose a hair of the text's width;
// drawn in exactly that box, the text's last character would be trimmed away. The draw gets
// this much more room, far below a pixel and far above the rounding.
constexpr REAL kMeasuredBoxSlack = REAL(1.0 / 128);

// The GDI+ family, font and format a caption is drawn and measured with.
struct TLabelTextFont {
    std::unique_ptr<TGPFontFamily> Family;
    std::unique_ptr<TGPFont> Font;
    std::unique_ptr<TGPStringFormat> Format;
};

// Used only with word wrap, where it lines up the wrapped lines inside the measured box. The
// left-hand places and plCustom fall to the default.
StringAlignment WrapAlignment(TAdvSmoothLabelLocation Location) {
    switch (Location) {
        case plTopCenter:
        case plCenterCenter:
        case plBottomCenter:
            return StringAlignmentCenter;
        case plTopRight:
        case plCenterRight:
        case plBottomRight:
            return StringAlignmentFar;
        default:
            return StringAlignmentNear;
    }
}

// Builds the font objects for both DrawCaption and UpdateSize. The two must share them, or an
// automatic size would be measured with another font than the one drawn.
TLabelTextFont LabelTextFont(const TAdvSmoothLabelCaption& Caption, bool WordWrap) {
    TLabelTextFont text;
    text.Family = std::make_unique<TGPFontFamily>(Caption.Font()->Name());
    // An unknown font name falls back to Arial, so that a usable family is there for the font made
    // below.
    if (text.Family->Status() == FontFamilyNotFound || text.Family->Status() == FontStyleNotFound)
        text.Family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    text.Format = std::make_unique<TGPStringFormat>(WordWrap ? 0 : kLabelNoWrap, 0);
    if (WordWrap)
        text.Format->SetAlignment(WrapAlignment(Caption.Location()));
    const TFontStyles style = Caption.Font()->Style();
    // Bold, italic and underline are the styles passed on; any other style of the font has no
    // effect on the label.
    const INT styleBits = (style.Contains(fsBold) ? FontStyleBold : 0) |
                          (style.Contains(fsItalic) ? FontStyleItalic : 0) |
                          (style.Contains(fsUnderline) ? FontStyleUnderline : 0);
    // The size is in points, so the pixel size follows the surface's resolution: 20 points are
    // about 26.7 pixels at 96 dpi.
    text.Font = std::make_unique<TGPFont>(text.Family.get(), REAL(Caption.Font()->Size()),
                                          styleBits, UnitPoint);
    return text;
}

TGPRectF MeasureLabelCaption(TGPGraphics& g, const TAdvSmoothLabelCaption& Caption,
                             const TLabelTextFont& Text, const TGPRectF& Layout) {
    TGPRectF box{};
    // A failed measurement gives an empty box instead of whatever was left in it; UpdateSize then
    // arrives at 2 by 2.
    if (g.MeasureString(Caption.Text(), -1, Text.Font.get(), Layout, Text.Format.get(), box) != Ok)
        return TGPRectF{};
    return box;
}

}  // namespace

// Relies on the enum listing the nine places row by row, left to right; reordering it would move
// captions. Value 4 gives column 1 and row 1, so a 100 x 20 box in a 279 x 49 area has 179 and 29
// to spare and goes to (89.5, 14.5). A box larger than the area gets a negative offset and, when
// centred, sticks out equally on both sides.
TGPPointF CaptionLocationOffset(TAdvSmoothLabelLocation Location, const TGPRectF& Box,
                                const TGPRectF& R) {
    const double dx = double(R.Width) - double(Box.Width);
    const double dy = double(R.Height) - double(Box.Height);
    const int column = int(Location) % 3;
    const int row = int(Location) / 3;
    return TGPPointF{REAL(dx * column / 2.0), REAL(dy * row / 2.0)};
}

void TAdvSmoothLabel::DrawLabel(TCanvas* ACanvas) {
    // The drawing area is one less than the size, so at 1 or below nothing would be left of it.
    if (Width() <= 1 || Height() <= 1)
        return;
    TGPGraphics g(ACanvas->Handle());
    TGPRectF r = MakeGPRectF(0, 0, REAL(Width() - 1), REAL(Height() - 1));
    // Fill returns the rectangle the captions are then placed in; a transparent label uses the
    // whole area.
    if (!transparent_)
        r = fill_->Fill(&g, r, 255, 255, 255, 255, 255);
    // The shadow is drawn first so that the caption lies on top of it.
    if (!captionShadow_->Text().isEmpty() && captionShadowVisible_)
        DrawCaption(captionShadow_.get(), &g, r, captionShadowOffsetLeft_, captionShadowOffsetTop_);
    if (!caption_->Text().isEmpty())
        DrawCaption(caption_.get(), &g, r, 0, 0);
}

// Measures the text within r, turns the location into a position, adds the offsets and draws
// there. The box is measured afresh on each call, as text, font, word wrap and area may all have
// changed.
void TAdvSmoothLabel::DrawCaption(TAdvSmoothLabelCaption* c, TGPGraphics* g, const TGPRectF& r,
                                  int OffsetX, int OffsetY) {
    const TLabelTextFont text = LabelTextFont(*c, wordWrap_);
    const TGPRectF box = MeasureLabelCaption(*g, *c, text, r);
    // A custom place is the label's caption's, for the shadow too.
    const TGPPointF at = c->Location() == plCustom
                             ? TGPPointF{REAL(caption_->Left()), REAL(caption_->Top())}
                             : CaptionLocationOffset(c->Location(), box, r);
    REAL x = REAL(OffsetX) + at.X;
    REAL y = REAL(OffsetY) + at.Y;
    if (fill_->ShadowType() == stSurround) {
        x += REAL(fill_->ShadowOffset());
        y += REAL(fill_->ShadowOffset());
    }
    TCaptionTextBrush brush;
    brush.GradientType = c->GradientType();
    brush.HatchStyle = c->HatchStyle();
    brush.Color1 = AlphaColorToARGB(c->OpacityStart(), c->ColorStart());
    // Without an end colour both ends are the same, start opacity included, so OpacityEnd has no
    // effect then.
    brush.Color2 =
        c->ColorEnd() == clNone ? brush.Color1 : AlphaColorToARGB(c->OpacityEnd(), c->ColorEnd());
    brush.Picture = c->Picture();
    // The brush gets the text's own box, so a gradient runs across the caption and not across the
    // whole label.
    brush.X = x;
    brush.Y = y;
    brush.W = box.Width;
    brush.H = box.Height;
    g->SetTextRenderingHint(textRendering_ == tClearType ? TextRenderingHintClearTypeGridFit
                                                         : TextRenderingHintAntiAliasGridFit);
    DrawCaptionText(g, c->Text(), text.Font.get(),
                    MakeGPRectF(x, y, box.Width + kMeasuredBoxSlack, box.Height), text.Format.get(),
                    brush);
}

// Only the main caption is measured; the shadow and its offset add nothing to the size. A box of
// 120.4 x 27.3 gives 122.4 and 29.3, which round to a label of 122 x 29.
void TAdvSmoothLabel::UpdateSize() {
    if (autoSizing_)
        return;
    // Measured on a bitmap of its own: no window or parent is needed.
    TGPBitmap surface(1, 1, PixelFormat32bppARGB);
    TGPGraphics g(&surface);
    const TLabelTextFont text = LabelTextFont(*caption_, wordWrap_);
    const TGPRectF box = MeasureLabelCaption(
        g, *caption_, text, MakeGPRectF(0, 0, kLabelMeasureExtent, kLabelMeasureExtent));
    // Set around both calls, because changing the width can bring Resize and with it this method
    // again before the height is set.
    autoSizing_ = true;
    SetWidth(int(Round(box.Width + 2)));
    SetHeight(int(Round(box.Height + 2)));
    autoSizing_ = false;
}

void TAdvSmoothLabel::SaveToImage(const String& Filename, int ImageWidth, int ImageHeight,
                                  TImageType ImageType, int ImageQualityPercentage) {
    // Drawn at the label's present size and only then scaled, so the layout stays the same: a 280
    // x 50 label saved as 560 x 100 has its text enlarged, not placed or wrapped anew.
    TBitmap look(Width(), Height());
    DrawLabel(look.Canvas());
    TBitmap stretched(ImageWidth, ImageHeight);
    stretched.Canvas()->StretchDraw(TRect(0, 0, ImageWidth, ImageHeight), &look);
    IStreamPtr stream;
    // The stretched bitmap passes through a memory stream to become a GDI+ image, which can be
    // saved with a chosen encoder.
    GraphicToStream(&stretched, stream);
    TGPImage image(stream);
    // Save gets a pointer into this object, so it has to stay in scope until the file is written.
    TQualityEncoderParams quality;
    MakeQualityEncoderParams(ImageQualityPercentage, quality);
    TGUID encoder;
    GetEncoderClsid(ImageType, encoder);
    // As documented, the save's status is not reported.
    image.Save(Filename, encoder, &quality.Params);
}
