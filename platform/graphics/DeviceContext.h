// The device context behind a canvas handle (HDC): GDI's drawing state (selected pen,
// brush and font, text and background colours, raster mode, window and viewport origin,
// clip region) over a QPainter it does not own. GDI+ graphics draw on the same painter
// through it. A memory context (CreateCompatibleDC) instead draws on the bitmap selected
// into it, through a painter of its own.
//
// What can be read back (GetPixel, TCanvas::Pixels, BitBlt/StretchBlt/CopyRect as a
// source): everything on a memory context and on a bitmap's canvas; on a window's paint
// context, what this paint has drawn so far (pixels it has not drawn yet read as black);
// nothing (CLR_INVALID, no copy) on a context over a native widget or outside any paint.
#pragma once

#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Geometry.h"

#include <QtGui/QFont>
#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <memory>
#include <optional>
#include <vector>

class QImage;
class QPainter;
struct GdiBitmap;

constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4,
              R2_MASKPENNOT = 5, R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9,
              R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12, R2_COPYPEN = 13,
              R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;
constexpr int ALTERNATE = 1, WINDING = 2;

struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    PenSpec penSpec;
    BrushSpec brushSpec;
    LOGFONT logFont;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    TPoint penPos;
    TPoint windowOrg;
    TPoint viewportOrg;
    // In device coordinates; nullopt: no clip beyond the painter's own.
    std::optional<QRegion> clip;
};

struct HWND__;

class TDeviceContext {
public:
    TDeviceContext();
    ~TDeviceContext();
    TDeviceContext(const TDeviceContext&) = delete;
    TDeviceContext& operator=(const TDeviceContext&) = delete;

    // Takes the painter's current transform and clip as the device's own space.
    void Attach(QPainter* painter);
    // Back to a fresh device's state: stock objects, default colours and modes, no window
    // origin, no clip, nothing saved.
    void Reset();
    void Detach();
    bool Attached() const { return painter_ != nullptr; }
    QPainter* Painter() const { return painter_; }
    // The image the painter draws on, or nullptr (a widget's backing store).
    QImage* Surface() const;

    DcState& State() { return state_; }
    const DcState& State() const { return state_; }

    // Sets the painter to the device's transform (window origin) and clip, ready to draw
    // in logical coordinates; the painter's pen, brush and mode are the caller's to set.
    QPainter* Prepare() const;
    // The transform from logical to the painter's device pixels.
    QTransform LogicalToDevice() const;
    // What a logical point gains on its way to the device's own space: the viewport origin
    // less the window origin.
    TPoint DeviceOffset() const {
        return TPoint(state_.viewportOrg.X - state_.windowOrg.X,
                      state_.viewportOrg.Y - state_.windowOrg.Y);
    }
    // The transform from the device's own space (clip regions) to the painter's pixels.
    const QTransform& Base() const { return base_; }
    // The painter's whole surface in the device's own space (empty without a painter).
    QRegion DeviceBounds() const;
    // The clip in device coordinates (the painter's own clip joined with the selected
    // region); nullopt when nothing is clipped.
    std::optional<QRegion> EffectiveClip() const;
    // False when nothing drawn inside Bounds (logical coordinates) can show, as the bounds lie
    // outside the clip: such a drawing may be left out.
    bool MayShow(const QRect& Bounds) const;

    // The font selected now, as Qt draws it (cached per logical font).
    const QFont& CurrentQFont() const;

    int Save();
    // A negative level counts back from the latest save; false for a level not saved.
    bool Restore(int level);

    // ---- memory contexts ----
    // Makes this a memory context: it draws on the bitmap selected into it (at first the
    // stock one-pixel bitmap).
    void MakeMemory();
    bool IsMemory() const { return bitmap_ != nullptr; }
    // Selects a bitmap into a memory context, keeping the drawing state; the previous
    // bitmap, or nullptr when this is no memory context or the handle is not a bitmap.
    HGDIOBJ SelectBitmap(HGDIOBJ bitmap);
    HGDIOBJ Bitmap() const { return bitmap_; }

    // ---- window contexts ----
    // The window a context draws on (a paint's, GetDC's or GetWindowDC's), for WindowFromDC;
    // nullptr for memory and printer contexts.
    void SetWindow(HWND__* Window) { window_ = Window; }
    HWND__* Window() const { return window_; }

private:
    QPainter* painter_ = nullptr;
    HWND__* window_ = nullptr;
    HGDIOBJ bitmap_ = nullptr;
    // The selected bitmap's pixels, kept alive while selected even if its handle is deleted.
    std::shared_ptr<QImage> bitmapImage_;
    std::unique_ptr<QPainter> bitmapPainter_;
    QTransform base_;
    std::optional<QRegion> baseClip_;
    DcState state_;
    std::vector<DcState> saved_;
    mutable std::optional<std::pair<LOGFONT, QFont>> fontCache_;
};

using HDC = TDeviceContext*;

int SaveDC(HDC dc);
bool RestoreDC(HDC dc, int savedDc);
