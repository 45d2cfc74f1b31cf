// Font families, the installed-font collection and fonts. Families and fonts show their
// recorded status through Status without resetting it.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "platform/graphics/Font.h"

class TGPFontCollection;

class TGPFontFamily : public TGPWrapper<GpFontFamily, GdipDeleteFontFamily> {
public:
    // The family of that name in the collection (nil: the installed fonts); a name that is
    // not installed leaves a null handle and the status FontFamilyNotFound.
    explicit TGPFontFamily(const String& name, const TGPFontCollection* fontCollection = nullptr);
    TGPFontFamily(GpFontFamily* nativeOrig, ::Status status);

    // Made on first use and kept for the life of the process; callers never free them.
    static TGPFontFamily* GenericSansSerif();
    static TGPFontFamily* GenericSerif();
    static TGPFontFamily* GenericMonospace();

    ::Status Status() const { return LastResult(); }
};

// Stands for the installed fonts where a collection is wanted: it holds no handle.
class TGPFontCollection : public TGdiplusBase {
public:
    GpFontCollection* NativeHandle() const { return nullptr; }
};

class TGPFont : public TGPWrapper<GpFont, GdipDeleteFont> {
public:
    // Style bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
    TGPFont(const TGPFontFamily* family, REAL emSize, INT style = FontStyleRegular,
            Unit_ unit_ = UnitPoint);
    // A family name that cannot make the font falls back to the generic sans-serif family.
    TGPFont(const String& familyName, REAL emSize, TFontStyles style = {}, Unit_ unit_ = UnitPoint,
            const TGPFontCollection* fontCollection = nullptr);
    TGPFont(GpFont* font, ::Status status);

    ::Status Status() const { return LastResult(); }
};
