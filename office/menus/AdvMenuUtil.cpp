/*
 * Supplies the menu painting with stateless helpers for rectangles, colour bytes and a turned
 * font, and holds one shared table of layered-window entry points. LoadLayeredWindowEntries fills
 * that table and LayeredWindowEntries reads it, so a read before the load sees null pointers and
 * Available false.
 */
#include "office/menus/AdvMenuUtil.h"

#include "platform/core/Format.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

EInvalidPropertyIndex::EInvalidPropertyIndex(int Index)
    : Exception(Format(QStringLiteral("Invalid property index %d."), {Index})) {}

void CheckPropertyIndex(int Index, int Count) {
    if (Index < 0 || Index >= Count) {
        throw EInvalidPropertyIndex(Index);
    }
}

int RectWidth(const TRect& R) {
    return R.Right - R.Left;
}

int RectHeight(const TRect& R) {
    return R.Bottom - R.Top;
}

// The right edge must come first, as it needs the old Left, and Left then follows from the new
// Right. With Left 10, Right 30 and Width 10, Right becomes 50 / 2 = 25 and Left 15. A size larger
// than R grows it beyond its old edges.
void CenterRect(TRect& R, int Width, int Height) {
    R.Right = (R.Left + R.Right + Width) / 2;
    R.Left = R.Right - Width;
    R.Bottom = (R.Top + R.Bottom + Height) / 2;
    R.Top = R.Bottom - Height;
}

TRect BitmapRect(const TBitmap* Bitmap) {
    return Bitmap == nullptr ? TRect() : TRect(0, 0, Bitmap->Width(), Bitmap->Height());
}

void SplitColor(TColor Color, int& Red, int& Green, int& Blue) {
    const COLORREF rgb = ColorToRGB(Color);
    Red = GetRValue(rgb);
    Green = GetGValue(rgb);
    Blue = GetBValue(rgb);
}

// Blue has to be within 0 to 255, since higher bits would run into the alpha byte. Red 0x12, green
// 0x34, blue 0x56 and alpha 0 give 0x563412.
TColor MakeColor(int Red, int Green, int Blue, int Alpha) {
    return TColor(std::uint32_t(Alpha) << 24 | std::uint32_t(Blue) << 16 |
                  std::uint32_t(Green & 0xFF) << 8 | std::uint32_t(Red & 0xFF));
}

int Min(int A, int B) {
    return A < B ? A : B;
}

int Max(int A, int B) {
    return A > B ? A : B;
}

HFONT CreateRotatedFont(TFont* Font, int Angle) {
    const TFontStyles style = Font->Style();
    LOGFONT logFont;
    logFont.lfHeight = Font->Height();
    logFont.lfWidth = 0;
    // GDI counts escapement in tenths of a degree, anticlockwise, so an Angle of 90 is stored as
    // 900.
    logFont.lfEscapement = Angle * 10;
    logFont.lfOrientation = 0;
    logFont.lfWeight = style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = style.Contains(fsItalic);
    logFont.lfUnderline = style.Contains(fsUnderline);
    logFont.lfStrikeOut = style.Contains(fsStrikeOut);
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfFaceName = Font->Name();
    logFont.lfQuality = 0;
    logFont.lfOutPrecision = 0;
    logFont.lfClipPrecision = 0;
    switch (Font->Pitch()) {
        case fpVariable:
            logFont.lfPitchAndFamily = VARIABLE_PITCH;
            break;
        case fpFixed:
            logFont.lfPitchAndFamily = FIXED_PITCH;
            break;
        default:
            logFont.lfPitchAndFamily = DEFAULT_PITCH;
            break;
    }
    return CreateFontIndirect(&logFont);
}

namespace {

// The table is built on first use, so it exists even when called during static initialisation;
// outside this unit it is reachable only as const.
TLayeredWindowEntries& LayeredEntries() {
    static TLayeredWindowEntries entries;
    return entries;
}

}  // namespace

const TLayeredWindowEntries& LayeredWindowEntries() {
    return LayeredEntries();
}

void LoadLayeredWindowEntries() {
    // Collected in a local and stored at the end, so a failed load resets the table to nulls.
    // Available depends on SetLayeredWindowAttributes alone.
    TLayeredWindowEntries found;
    const winapi::HMODULE user = winapi::LoadLibrary(QStringLiteral("user32.dll"));
    if (user != 0) {
        found.UpdateLayeredWindow = winapi::GetProcAddress(user, "UpdateLayeredWindow");
        found.SetLayeredWindowAttributes =
            winapi::GetProcAddress(user, "SetLayeredWindowAttributes");
        winapi::FreeLibrary(user);
        found.Available = found.SetLayeredWindowAttributes != nullptr;
    }
    LayeredEntries() = found;
}
