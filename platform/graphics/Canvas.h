// TCanvas: the drawing surface of controls and bitmaps with GDI's pixel rules. A control's
// canvas draws, during a paint, through the device context the paint message carries
// (SetHandle); a bitmap's canvas owns a painter on the bitmap's image. Pixels and CopyRect
// read back what the device context allows (see DeviceContext.h).
#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Pen.h"

#include <memory>
#include <mutex>
#include <vector>

class QPainter;
class TGraphic;
class TBitmap;

// The raster operations of CopyRect (the platform's SRC... codes).
using TCopyMode = unsigned;
constexpr TCopyMode cmBlackness = 0x00000042, cmDstInvert = 0x00550009, cmMergeCopy = 0x00C000CA,
                    cmMergePaint = 0x00BB0226, cmNotSrcCopy = 0x00330008,
                    cmNotSrcErase = 0x001100A6, cmPatCopy = 0x00F00021, cmPatInvert = 0x005A0049,
                    cmPatPaint = 0x00FB0A09, cmSrcAnd = 0x008800C6, cmSrcCopy = 0x00CC0020,
                    cmSrcErase = 0x00440328, cmSrcInvert = 0x00660046, cmSrcPaint = 0x00EE0086,
                    cmWhiteness = 0x00FF0062;

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Draws through painter (not owned) until Detach. Each attach starts a fresh device
    // context (no window origin or clip left from an earlier paint) with the canvas's own
    // font, pen and brush selected.
    void Attach(QPainter* painter);
    void Detach();
    bool HandleAllocated() const { return target_ != &dc_ || dc_.Attached(); }
    // The device context for the GDI functions; a bitmap's canvas opens its surface here.
    HDC Handle();
    // Draws through another device context (not owned) until SetHandle(nullptr): the
    // canvas's font, pen and brush are selected into it, and everything the canvas changed
    // in it (objects, origin, clip) is undone when it is let go.
    void SetHandle(HDC dc);

    TFont* Font() { return font_.get(); }
    TPen* Pen() { return pen_.get(); }
    TBrush* Brush() { return brush_.get(); }
    void SetFont(TFont* value) { font_->Assign(value); }
    void SetPen(TPen* value) { pen_->Assign(value); }
    void SetBrush(TBrush* value) { brush_->Assign(value); }

    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode value) { copyMode_ = value; }
    // Extra ExtTextOut options for TextOut and TextRect (ETO_...).
    int TextFlags() const { return textFlags_; }
    void SetTextFlags(int value) { textFlags_ = value; }
    TPoint PenPos() const { return target_->State().penPos; }
    void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
    // The clip box in logical coordinates.
    TRect ClipRect();

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);

    // -1 (CLR_INVALID) where the surface cannot be read.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    void TextOut(int x, int y, const String& text);
    void TextRect(const TRect& r, int x, int y, const String& text);
    int TextWidth(const String& text);
    int TextHeight(const String& text);
    TSize TextExtent(const String& text);

    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies the bitmap's source rectangle to dest, with its pixels of colour replaced by
    // the brush (left as they are under a clear brush).
    void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);
    // Copies from another canvas (or this one) with CopyMode.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);

    // Serialises drawing from other threads; recursive.
    void Lock();
    bool TryLock();
    void Unlock();
    int LockCount() const { return lockCount_; }

    // Selects the canvas's own font, pen and brush into the device context again.
    void Refresh();

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Gives a canvas without a painter the chance to open one (a bitmap's canvas).
    virtual void RequireSurface() {}
    // Told when a drawing call finds no surface to draw on (and so does nothing).
    virtual void DrawingWithoutSurface() {}
    // Draws through painter, keeping the device context's state (a bitmap's canvas, whose
    // painter comes and goes while the bitmap lives).
    void Reattach(QPainter* painter) { dc_.Attach(painter); }
    void Changing();
    void Changed();

private:
    void SelectFont();
    void SelectPen();
    void SelectBrush();

    TDeviceContext dc_;
    HDC target_ = &dc_;  // dc_, or the context given to SetHandle
    int targetSaveLevel_ = 0;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    TCopyMode copyMode_ = cmSrcCopy;
    int textFlags_ = 0;
    std::recursive_mutex lock_;
    int lockCount_ = 0;
};
