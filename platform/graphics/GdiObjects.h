// GDI's logical objects (pens, brushes, fonts, regions, bitmaps) and their handles. A handle comes
// from a Create... call and lives until DeleteObject; stock objects are never freed.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"

#include <QtGui/QRegion>

#include <memory>
#include <utility>

enum TPenStyle {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

// The platform's PS_ and HS_ constants, in the same order as the styles above.
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
              PS_INSIDEFRAME = 6;
constexpr int HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4,
              HS_DIAGCROSS = 5;

struct PenSpec {
    TPenStyle style = psSolid;
    int width = 1;
    TColor color = clBlack;
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

struct BrushSpec {
    TBrushStyle style = bsSolid;
    TColor color = clWhite;
    friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

constexpr int LF_FACESIZE = 32;
constexpr int FW_NORMAL = 400, FW_BOLD = 700;
constexpr int DEFAULT_CHARSET = 1, ANSI_CHARSET = 0, SYMBOL_CHARSET = 2, OEM_CHARSET = 255;
constexpr int DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr int DEFAULT_QUALITY = 0, NONANTIALIASED_QUALITY = 3, ANTIALIASED_QUALITY = 4,
              CLEARTYPE_QUALITY = 5;

struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;  // tenths of a degree, counter-clockwise
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = DEFAULT_CHARSET;
    int lfOutPrecision = 0;
    int lfClipPrecision = 0;
    int lfQuality = DEFAULT_QUALITY;
    int lfPitchAndFamily = DEFAULT_PITCH;
    String lfFaceName;
    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

enum class GdiObjectKind { Pen, Brush, Font, Region, Bitmap };

class QImage;

struct GdiObject {
    explicit GdiObject(GdiObjectKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    const GdiObjectKind kind;
};

struct GdiPen final : GdiObject {
    explicit GdiPen(PenSpec s) : GdiObject(GdiObjectKind::Pen), spec(s) {}
    PenSpec spec;
};

struct GdiBrush final : GdiObject {
    explicit GdiBrush(BrushSpec s) : GdiObject(GdiObjectKind::Brush), spec(s) {}
    BrushSpec spec;
};

struct GdiFont final : GdiObject {
    explicit GdiFont(LOGFONT f) : GdiObject(GdiObjectKind::Font), logFont(std::move(f)) {}
    LOGFONT logFont;
};

// Regions are in device coordinates, as in GDI.
struct GdiRegion final : GdiObject {
    explicit GdiRegion(QRegion r) : GdiObject(GdiObjectKind::Region), region(std::move(r)) {}
    QRegion region;
};

// The pixels of a bitmap for memory contexts (CreateCompatibleBitmap); shared, so that a
// context it is selected into keeps drawing on it after the handle is deleted.
struct GdiBitmap final : GdiObject {
    explicit GdiBitmap(std::shared_ptr<QImage> i)
        : GdiObject(GdiObjectKind::Bitmap), image(std::move(i)) {}
    std::shared_ptr<QImage> image;
};

using HGDIOBJ = GdiObject*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HRGN = HGDIOBJ;
using HBITMAP = HGDIOBJ;

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatchStyle, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* logFont);
// Frees a handle from a Create... call; false for stock objects and unknown handles.
bool DeleteObject(HGDIOBJ object);

constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
              SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17;
// SYSTEM_FONT is the bold "System" face of 16 pixels, DEFAULT_GUI_FONT Tahoma of 11 pixels,
// as in the Windows 7 profile.
HGDIOBJ GetStockObject(int index);
// The one-pixel bitmap a memory context holds before another is selected.
HBITMAP StockBitmap();

// Takes a new object into the handle table (for the Create... functions of other files).
HGDIOBJ RegisterGdiObject(std::unique_ptr<GdiObject> object);

// The objects of a kind made and not yet deleted (stock objects left out).
int LiveGdiObjectCount(GdiObjectKind kind);

// Looks a handle up; nullptr when it is not a live object of that kind.
const GdiPen* AsPen(HGDIOBJ object);
const GdiBrush* AsBrush(HGDIOBJ object);
const GdiFont* AsFont(HGDIOBJ object);
GdiRegion* AsRegion(HGDIOBJ object);
const GdiBitmap* AsBitmap(HGDIOBJ object);

// Owns one handle and deletes it when replaced or destroyed.
class GdiHandle {
public:
    GdiHandle() = default;
    explicit GdiHandle(HGDIOBJ object) : object_(object) {}
    ~GdiHandle() { Reset(); }
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;
    HGDIOBJ Get() const { return object_; }
    void Reset(HGDIOBJ object = nullptr);
    // Gives the object up without freeing it.
    HGDIOBJ Release() { return std::exchange(object_, nullptr); }

private:
    HGDIOBJ object_ = nullptr;
};
