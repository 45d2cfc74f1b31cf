/*
 * Turns canvas calls into GDI-style calls on a device context, target_, which is either the
 * canvas's own dc_ or one borrowed through SetHandle. The canvas's font, pen and brush are
 * selected into that context whenever they change and whenever the context is replaced. Drawing
 * methods call Changing first, which opens a surface if needed and raises OnChanging, then draw
 * through Handle(), then raise OnChange through Changed.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ColourKey.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/PainterStyle.h"

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()),
      pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()) {
    // The handlers keep the context in step with later edits to these objects. Refresh makes the
    // first selection, since nothing has changed yet to trigger them.
    font_->OnChange = [this](TObject*) { SelectFont(); };
    pen_->OnChange = [this](TObject*) { SelectPen(); };
    brush_->OnChange = [this](TObject*) { SelectBrush(); };
    Refresh();
}

TCanvas::~TCanvas() {
    // A borrowed context is restored while the font, pen and brush still exist, so it isn't left
    // with this canvas's objects selected.
    SetHandle(nullptr);
    dc_.Detach();
}

void TCanvas::Attach(QPainter* painter) {
    dc_.Attach(painter);
    // Reset clears what the last paint left in the context, the selected objects included, so
    // Refresh has to follow it.
    dc_.Reset();
    Refresh();
}

void TCanvas::Detach() {
    dc_.Detach();
}

HDC TCanvas::Handle() {
    // Only the canvas's own context can need a surface. The result is a context even when none
    // could be opened.
    if (target_ == &dc_ && !dc_.Attached()) {
        RequireSurface();
    }
    return target_;
}

// Passing the canvas's own context means the same as nullptr. Setting the current target again
// does nothing, so the context isn't saved twice. Otherwise the old borrowed context is restored
// before the new one is saved, because targetSaveLevel_ holds the level of one context at a time.
void TCanvas::SetHandle(HDC dc) {
    if (dc == &dc_) {
        dc = nullptr;
    }
    if (target_ == (dc != nullptr ? dc : &dc_)) {
        return;
    }
    if (target_ != &dc_) {
        RestoreDC(target_, targetSaveLevel_);
    }
    target_ = dc != nullptr ? dc : &dc_;
    if (dc != nullptr) {
        targetSaveLevel_ = SaveDC(dc);
    }
    Refresh();
}

void TCanvas::SelectFont() {
    SelectObject(target_, font_->Handle());
    SetTextColor(target_, ColorToRGB(font_->Color()));
}

void TCanvas::SelectPen() {
    // Indexed by the pen's mode, so the order must follow the mode enumeration: mode 4 gives
    // R2_COPYPEN. A new mode needs its entry at the matching place.
    static constexpr int kRop2OfMode[] = {
        R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,        R2_COPYPEN,  R2_NOTCOPYPEN,
        R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
        R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN,
    };
    SelectObject(target_, pen_->Handle());
    SetROP2(target_, kRop2OfMode[pen_->Mode()]);
}

void TCanvas::SelectBrush() {
    SelectObject(target_, brush_->Handle());
    // Only a solid brush gives text an opaque background. A hatch brush leaves its gaps
    // alone; its background colour is the inverse so that the lines always show.
    const COLORREF color = ColorToRGB(brush_->Color());
    const bool solid = brush_->Style() == bsSolid && !IsNullBrush(brush_->Spec());
    // The mask keeps the inverse within the 24 colour bits: 0x0000FF becomes 0xFFFF00.
    SetBkColor(target_, solid ? color : ~color & 0xFFFFFF);
    SetBkMode(target_, solid ? OPAQUE : TRANSPARENT);
}

void TCanvas::Refresh() {
    SelectFont();
    SelectPen();
    SelectBrush();
}

// The surface is opened before OnChanging runs. When there is still none, DrawingWithoutSurface is
// told, but the event and the drawing call go ahead all the same.
void TCanvas::Changing() {
    if (!HandleAllocated()) {
        RequireSurface();
        if (!HandleAllocated()) {
            DrawingWithoutSurface();
        }
    }
    if (OnChanging) {
        OnChanging(this);
    }
}

void TCanvas::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

TRect TCanvas::ClipRect() {
    TRect r;
    GetClipBox(Handle(), &r);
    return r;
}

// Moves only the pen position and touches no pixels, so neither event is raised.
void TCanvas::MoveTo(int x, int y) {
    MoveToEx(Handle(), x, y, nullptr);
}

// The shape methods below follow this pattern. The leading :: is needed because the method's own
// name hides the GDI function of the same name.
void TCanvas::LineTo(int x, int y) {
    Changing();
    ::LineTo(Handle(), x, y);
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Changing();
    ::Rectangle(Handle(), x1, y1, x2, y2);
    Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Changing();
    ::RoundRect(Handle(), x1, y1, x2, y2, x3, y3);
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Changing();
    ::Ellipse(Handle(), x1, y1, x2, y2);
    Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    ::Arc(Handle(), x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    ::Pie(Handle(), x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    ::Chord(Handle(), x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    Changing();
    ::Polygon(Handle(), points.data(), int(points.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    Changing();
    ::Polyline(Handle(), points.data(), int(points.size()));
    Changed();
}

// The brush is passed explicitly, as FillRect and FrameRect take it as an argument instead of
// using the selected one.
void TCanvas::FillRect(const TRect& r) {
    Changing();
    ::FillRect(Handle(), &r, brush_->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& r) {
    Changing();
    ::FrameRect(Handle(), &r, brush_->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    Changing();
    ::DrawFocusRect(Handle(), &r);
    Changed();
}

// Reading raises no events, yet Handle() may still open a bitmap's painter.
TColor TCanvas::Pixels(int x, int y) {
    return TColor(GetPixel(Handle(), x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    Changing();
    SetPixel(Handle(), x, y, ColorToRGB(color));
    Changed();
}

void TCanvas::TextOut(int x, int y, const String& text) {
    Changing();
    ExtTextOut(Handle(), x, y, unsigned(textFlags_), nullptr, text);
    // Leaves the pen at the end of the text: x = 10 and a width of 35 put it at 45, so LineTo can
    // carry on from there. TextRect doesn't move it.
    MoveTo(x + TextWidth(text), y);
    Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
    Changing();
    unsigned options = ETO_CLIPPED | unsigned(textFlags_);
    // Under a null brush the rectangle's background is left alone and only the clipped text is
    // drawn.
    if (!IsNullBrush(brush_->Spec())) {
        options |= ETO_OPAQUE;
    }
    ExtTextOut(Handle(), x, y, options, &r, text);
    Changed();
}

TSize TCanvas::TextExtent(const String& text) {
    TSize size;
    GetTextExtentPoint32(Handle(), text, -1, &size);
    return size;
}

int TCanvas::TextWidth(const String& text) {
    return TextExtent(text).cx;
}

int TCanvas::TextHeight(const String& text) {
    return TextExtent(text).cy;
}

// Draws at the graphic's own size. Null and empty graphics stop here, before any event is raised.
void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    if (graphic != nullptr && !graphic->Empty()) {
        StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
    }
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
    if (graphic != nullptr && !graphic->Empty()) {
        Changing();
        // An OnChanging handler that reads the bitmap closes its painter, so the surface is opened
        // again before the graphic draws.
        Handle();
        graphic->Draw(this, r);
        Changed();
    }
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source) {
    if (canvas == nullptr) {
        return;
    }
    Changing();
    StretchBlt(Handle(), dest.Left, dest.Top, dest.Width(), dest.Height(), canvas->Handle(),
               source.Left, source.Top, source.Width(), source.Height(), copyMode_);
    Changed();
}

void TCanvas::Lock() {
    lock_.lock();
    // The count changes only while the lock is held: raised after locking here and in TryLock,
    // lowered before unlocking. Each successful Lock or TryLock needs its own Unlock on the same
    // thread.
    ++lockCount_;
}

bool TCanvas::TryLock() {
    if (!lock_.try_lock()) {
        return false;
    }
    ++lockCount_;
    return true;
}

void TCanvas::Unlock() {
    --lockCount_;
    lock_.unlock();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
    if (bitmap == nullptr || bitmap->Empty() || dest.IsEmpty()) {
        return;
    }
    Changing();
    HDC dc = Handle();
    // The brush fills the whole destination; the bitmap goes over it with its pixels of
    // the colour left out, so that the brush shows through exactly there.
    QImage layer(dest.Width(), dest.Height(), QImage::Format_ARGB32_Premultiplied);
    // Starts transparent, so that under a clear brush the destination shows through where the key
    // colour was left out.
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before layer is drawn onto the canvas.
        QPainter painter(&layer);
        PaintBrush(&painter, layer.rect(), brush_->Spec(), dc->State());
        // The key colour is removed before scaling, so it is compared with the original pixels.
        // The source rectangle is then stretched over the whole layer: 10 x 10 into a 20 x 20
        // destination doubles each side.
        painter.drawImage(QRectF(layer.rect()), WithoutKeyColour(bitmap->ToImage(), color),
                          QRectF(source.Left, source.Top, source.Width(), source.Height()));
    }
    if (QPainter* painter = dc->Prepare()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(QPoint(dest.Left, dest.Top), layer);
    }
    Changed();
}
