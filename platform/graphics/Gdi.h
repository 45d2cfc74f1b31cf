// The GDI functions the component libraries call on a device context, with GDI's pixel
// rules: figures cover [left, right - 1] x [top, bottom - 1], lines leave out their end
// pixel, arcs run counter-clockwise, nothing is anti-aliased.
#pragma once

#include "platform/graphics/DeviceContext.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

// ---- Objects and attributes ----
// Selects a pen, brush, font or (as SelectClipRgn) a region; returns the previous object
// of that kind, or nullptr for a dead handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Fills a LOGFONT from a font handle; the size written, 0 for another kind of object.
int GetObject(HGDIOBJ object, int size, LOGFONT* logFont);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
bool SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
bool OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous);
bool GetWindowOrgEx(HDC dc, POINT* origin);
// Logical point p lands on device point p - window origin + viewport origin.
bool SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
bool OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous);
bool GetViewportOrgEx(HDC dc, POINT* origin);

constexpr int HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24,
              LOGPIXELSX = 88, LOGPIXELSY = 90;
// The screen's properties, the same on every context: its resolution (ScreenDpi.h), 32 bits
// per pixel; sizes from the surface.
int GetDeviceCaps(HDC dc, int index);

// ---- Lines and figures ----
bool MoveToEx(HDC dc, int x, int y, POINT* previous);
bool LineTo(HDC dc, int x, int y);
bool Polyline(HDC dc, const POINT* points, int count);
bool Polygon(HDC dc, const POINT* points, int count);
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
bool Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
bool Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
bool Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
           int yEnd);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
bool InvertRect(HDC dc, const RECT* rect);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// CLR_INVALID outside the surface or on a surface that cannot be read back.
COLORREF GetPixel(HDC dc, int x, int y);

// ---- Text ----
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    int tmOverhang = 0;
    bool tmItalic = false;
    bool tmUnderlined = false;
    bool tmStruckOut = false;
    // TMPF_FIXED_PITCH set means a variable pitch (the platform's inverted bit).
    int tmPitchAndFamily = 0;
    int tmCharSet = 0;
};
constexpr int TMPF_FIXED_PITCH = 0x01, TMPF_VECTOR = 0x02, TMPF_TRUETYPE = 0x04, TMPF_DEVICE = 0x08;

bool GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
bool GetTextExtentPoint32(HDC dc, const QString& text, int count, SIZE* size);
// Draws at (x, y) as the top-left of the text box, turned by the font's escapement.
bool TextOut(HDC dc, int x, int y, const QString& text, int count = -1);
constexpr unsigned ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4;
bool ExtTextOut(HDC dc, int x, int y, unsigned options, const RECT* rect, const QString& text,
                int count = -1);

constexpr unsigned DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
                   DT_TABSTOP = 0x80, DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200,
                   DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000,
                   DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
                   DT_MODIFYSTRING = 0x10000, DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000,
                   DT_NOFULLWIDTHCHARBREAK = 0x80000, DT_HIDEPREFIX = 0x100000,
                   DT_PREFIXONLY = 0x200000;
// Returns the height of the text (0 on failure); with DT_CALCRECT only measures, setting
// the rectangle's right and bottom.
int DrawText(HDC dc, const QString& text, int count, RECT* rect, unsigned format);

// ---- Regions and clipping ----
constexpr int ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;
constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
bool PtInRegion(HRGN region, int x, int y);
int GetRgnBox(HRGN region, RECT* box);
// A copy of the region becomes the clip (nullptr removes it).
int SelectClipRgn(HDC dc, HRGN region);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* box);
// Whether any part of the logical rectangle lies inside the clip and the surface.
bool RectVisible(HDC dc, const RECT* rect);

// ---- Memory contexts ----
// A memory context like dc (which may be nullptr, for the screen): it draws on the bitmap
// selected into it, at first a one-pixel stock bitmap. Freed by DeleteDC. (The failure hook
// of GdiAccounting.h can make this and the two bitmap calls below answer nullptr.)
HDC CreateCompatibleDC(HDC dc);
// Frees a memory context; false for any other context.
bool DeleteDC(HDC dc);
// A memory context freed when it goes.
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<TDeviceContext, MemoryDcDeleter>;
// A 32-bit bitmap for memory contexts, black at first (a size below one pixel gives one
// pixel); nullptr beyond 32767 pixels a side or 64 M pixels, or when the memory cannot be
// had. Freed by DeleteObject.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// The memory contexts made and not yet deleted.
int LiveMemoryDcCount();

struct BITMAPINFOHEADER {
    std::uint32_t biSize = sizeof(BITMAPINFOHEADER);
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // negative: the rows run top-down
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);
struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
constexpr std::uint32_t BI_RGB = 0;
constexpr unsigned DIB_RGB_COLORS = 0;
// A 32-bit top-down bitmap (biBitCount 32, BI_RGB, negative biHeight) whose pixels the caller
// reads and writes through *bits: rows of width 4-byte pixels 0x00RRGGBB (blue first in
// memory), the top row first, no padding; black at first. The fourth byte is not drawn: the
// bitmap is opaque wherever it is copied. Selectable into a memory context, freed by
// DeleteObject; *bits stays valid until then. Other layouts (bottom-up rows, other depths,
// compression, a file mapping as section) and the sizes CreateCompatibleBitmap refuses give
// nullptr, with *bits nullptr.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, unsigned usage, void** bits, void* section,
                         std::uint32_t offset);

// ---- Block transfers ----
constexpr unsigned SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                   SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
                   NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA, MERGEPAINT = 0x00BB0226,
                   PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                   DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;
bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            unsigned rop);
bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
                int srcWidth, int srcHeight, unsigned rop);
bool PatBlt(HDC dc, int x, int y, int width, int height, unsigned rop);
// Copies pixels of an image onto the device with a raster operation (the common path of
// the block transfers and the canvas's CopyRect).
bool BlitImage(HDC dest, const TRect& destRect, const QImage& source, const TRect& sourceRect,
               unsigned rop);

// ---- Decorations ----
constexpr unsigned BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                   BDR_SUNKENINNER = 0x8, BDR_OUTER = 0x3, BDR_INNER = 0xC, EDGE_RAISED = 0x5,
                   EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9;
constexpr unsigned BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_TOPLEFT = 0x3,
                   BF_BOTTOMRIGHT = 0xC, BF_RECT = 0xF, BF_MIDDLE = 0x800, BF_SOFT = 0x1000,
                   BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000;
bool DrawEdge(HDC dc, RECT* rect, unsigned edge, unsigned flags);

constexpr unsigned DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4;
constexpr unsigned DFCS_SCROLLUP = 0x0, DFCS_SCROLLDOWN = 0x1, DFCS_SCROLLLEFT = 0x2,
                   DFCS_SCROLLRIGHT = 0x3, DFCS_SCROLLCOMBOBOX = 0x5;
constexpr unsigned DFCS_BUTTONCHECK = 0x0, DFCS_BUTTONRADIOIMAGE = 0x1, DFCS_BUTTONRADIOMASK = 0x2,
                   DFCS_BUTTONRADIO = 0x4, DFCS_BUTTON3STATE = 0x8, DFCS_BUTTONPUSH = 0x10;
constexpr unsigned DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200, DFCS_CHECKED = 0x400,
                   DFCS_TRANSPARENT = 0x800, DFCS_HOT = 0x1000, DFCS_ADJUSTRECT = 0x2000,
                   DFCS_FLAT = 0x4000, DFCS_MONO = 0x8000;
// The classic (unthemed) frame controls: scroll arrows (DFC_SCROLL: a raised button with a
// black arrow of (side - 1) / 4 rows, centred; pushed or flat: a flat frame and the arrow one
// pixel down and right; inactive: the arrow embossed) and buttons (DFC_BUTTON: push buttons,
// check boxes and radio buttons with their marks). False for the kinds not drawn here.
bool DrawFrameControl(HDC dc, RECT* rect, unsigned type, unsigned state);

// A dotted frame drawn with XOR, so that drawing it twice removes it.
bool DrawFocusRect(HDC dc, const RECT* rect);

struct TRIVERTEX {
    int x = 0;
    int y = 0;
    std::uint16_t Red = 0;  // 0x0000..0xFF00, the colour in the high byte
    std::uint16_t Green = 0;
    std::uint16_t Blue = 0;
    std::uint16_t Alpha = 0;
};
struct GRADIENT_RECT {
    unsigned UpperLeft = 0;
    unsigned LowerRight = 0;
};
constexpr unsigned GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1;
// Rectangle modes only (the triangle mode is not used here); false for anything else.
bool GradientFill(HDC dc, const TRIVERTEX* vertices, unsigned vertexCount,
                  const GRADIENT_RECT* rects, unsigned rectCount, unsigned mode);
