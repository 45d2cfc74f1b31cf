// Small helpers of the menu painting: rectangles, colour bytes, the rotated side-bar font,
// the indexed-colour error and the layered-window entry points.
#pragma once

#include "platform/core/Exception.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/VersionProfile.h"

class TBitmap;
class TFont;

// An indexed colour accessor was given an index it does not have.
class EInvalidPropertyIndex : public Exception {
public:
    explicit EInvalidPropertyIndex(int Index);
};
// Raises EInvalidPropertyIndex unless 0 <= Index < Count.
void CheckPropertyIndex(int Index, int Count);

int RectWidth(const TRect& R);
int RectHeight(const TRect& R);
// Makes R a Width x Height rectangle centred in itself.
void CenterRect(TRect& R, int Width, int Height);
// (0, 0, width, height) of the bitmap; the empty rectangle for none.
TRect BitmapRect(const TBitmap* Bitmap);

// The red, green and blue bytes of a colour, system colours resolved first.
void SplitColor(TColor Color, int& Red, int& Green, int& Blue);
// Alpha shl 24 or blue shl 16 or green shl 8 or red (green and red kept to 8 bits).
TColor MakeColor(int Red, int Green, int Blue, int Alpha);

int Min(int A, int B);
int Max(int A, int B);

// A font handle like Font turned by Angle degrees (escapement), for the side-bar caption.
// The caller selects it and deletes it.
HFONT CreateRotatedFont(TFont* Font, int Angle);

// The system's layered-window entry points, looked up once at start (nothing here calls
// them).
struct TLayeredWindowEntries {
    winapi::FARPROC UpdateLayeredWindow = nullptr;
    winapi::FARPROC SetLayeredWindowAttributes = nullptr;
    bool Available = false;
};
const TLayeredWindowEntries& LayeredWindowEntries();
// Loads "user32.dll", looks both entry points up and releases the library again.
void LoadLayeredWindowEntries();
