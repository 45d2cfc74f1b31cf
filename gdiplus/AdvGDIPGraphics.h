// TGPGraphics: a GDI+ drawing surface on a device context or an image, with the text helpers
// the mini-HTML renderer and the fill painters use.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"

#include <memory>

class TGPBrush;
class TGPFont;
class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;
class TGPMatrix;
class TGPPen;
class TGPRegion;
class TGPStringFormat;

class TGPGraphics : public TGPWrapper<GpGraphics, GdipDeleteGraphics> {
public:
    explicit TGPGraphics(HDC hdc);
    // Nil image: no native graphics, status Ok.
    explicit TGPGraphics(const TGPImage* image);
    static std::unique_ptr<TGPGraphics> FromImage(const TGPImage* image);

    // The status is not recorded.
    void Flush(FlushIntention intention = FlushIntentionFlush);
    Status Clear(ARGB color);
    HDC GetHDC();
    Status ReleaseHDC(HDC hdc);

    Status SetTransform(const TGPMatrix* matrix);
    Status ResetTransform();
    Status MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status SetCompositingQuality(INT compositingQuality);
    INT GetCompositingQuality();
    Status SetTextRenderingHint(TextRenderingHint newMode);
    TextRenderingHint GetTextRenderingHint();
    // GDI+'s values; 4 is anti-alias.
    Status SetSmoothingMode(INT smoothingMode);
    INT GetSmoothingMode();

    Status DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    Status FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    Status FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
    Status FillRectangle(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
    Status DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
    Status DrawRectangle(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawArc(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle);
    Status DrawArc(const TGPPen* pen, const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawBezier(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                      REAL x4, REAL y4);
    Status DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2,
                      const TGPPointF& pt3, const TGPPointF& pt4);
    Status DrawBeziers(const TGPPen* pen, const TGPPointF* points, INT count);
    Status DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
    Status DrawEllipse(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(const TGPPen* pen, const TGPRect& rect);
    Status DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height);
    Status FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
    Status FillEllipse(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(const TGPBrush* brush, const TGPRect& rect);
    Status FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height);
    Status FillPolygon(const TGPBrush* brush, const TGPPointF* points, INT count,
                       FillMode fillMode = FillModeAlternate);
    Status FillPolygon(const TGPBrush* brush, const TGPPoint* points, INT count,
                       FillMode fillMode = FillModeAlternate);

    // At the image's own size.
    Status DrawImage(const TGPImage* image, INT x, INT y);
    Status DrawImage(const TGPImage* image, REAL x, REAL y, REAL width, REAL height);
    Status DrawImage(const TGPImage* image, const TGPRectF& rect);
    Status DrawImageRect(const TGPImage* image, INT x, INT y, INT w, INT h);
    // The rectangle rounded to whole pixels.
    Status DrawImageRect(const TGPImage* image, const TGPRectF& rect);
    // Part of the image, through the attributes (may be nil).
    Status DrawImage(const TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy,
                     REAL srcwidth, REAL srcheight, Unit_ srcUnit,
                     const TGPImageAttributes* imageAttributes = nullptr,
                     ImageAbort callback = nullptr, void* callbackData = nullptr);

    Status ExcludeClip(const TGPRectF& rect);
    Status ExcludeClip(const TGPRegion* region);
    Status SetClip(const TGPRegion* region, CombineMode combineMode = CombineModeReplace);
    Status SetClip(const TGPGraphicsPath* path, CombineMode combineMode = CombineModeReplace);
    Status ResetClip();

    // `length` is passed on (-1: up to the end). The counts may be null.
    Status MeasureString(const String& string_, INT length, const TGPFont* font,
                         const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                         TGPRectF& boundingBox, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr);
    Status MeasureString(const String& string_, INT length, const TGPFont* font,
                         const TGPPointF& origin, const TGPStringFormat* stringFormat,
                         TGPRectF& boundingBox);
    Status MeasureString(const String& string_, INT length, const TGPFont* font,
                         const TGPRectF& layoutRect, TGPRectF& boundingBox);
    // These draw the whole text: `length` is not used (callers cut the text first).
    Status DrawString(const String& string_, INT length, const TGPFont* font,
                      const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                      const TGPBrush* brush);
    Status DrawString(const String& string_, INT length, const TGPFont* font,
                      const TGPPointF& origin, const TGPStringFormat* stringFormat,
                      const TGPBrush* brush);
    Status DrawString(const String& string_, INT length, const TGPFont* font,
                      const TGPPointF& origin, const TGPBrush* brush);

    // A GDI+ font for a platform font; a name that is not installed gives "Arial".
    std::unique_ptr<TGPFont> MakeFont(const TFont* font);
    // The whole text measured in (0, 0, 10000, 10000), rounded.
    INT TextWidth(const String& string_, const TFont* font);
    INT TextHeight(const String& string_, const TFont* font);
    // One line at rect's top-left: style DT_CALCRECT only measures (updating rect), a bkColor
    // other than clNone paints a box behind it; "&&" counts as one "&" unless style has
    // DT_NOPREFIX. Returns the resulting height.
    INT DrawText(const String& string_, INT len, TRect& rect, const TFont* font, unsigned style,
                 TColor bkColor);
    // The same with a GDI+ font made beforehand (of `points` size, drawn in `color`), for
    // callers that draw many runs in few fonts.
    INT DrawText(const String& string_, INT len, TRect& rect, const TGPFont* gpFont, int points,
                 TColor color, unsigned style, TColor bkColor);

    Status GetLastStatus() { return TakeLastStatus(); }

private:
    TGPRectF Measured(const String& text, INT length, const TGPFont* font,
                      const TGPRectF& layoutRect);
};
