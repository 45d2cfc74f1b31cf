/*
 * Creates font families and fonts, and keeps one shared wrapper for each generic family. A font
 * asked for by family name falls back to the generic sans serif family when it cannot be made; one
 * built from a family object has no such fallback.
 */
#include "gdiplus/AdvGDIPFonts.h"

namespace {

// A cached generic family, made by the flat function on first use.
TGPFontFamily* Generic(TGPFontFamily*& cache, Status (*make)(GpFontFamily**)) {
    // The cache is taken by reference, so the first call fills the variable below and later calls
    // return the same pointer. It is shared, so callers must not delete it.
    if (cache == nullptr) {
        GpFontFamily* family = nullptr;
        make(&family);
        cache = new TGPFontFamily(family, Ok);
    }
    return cache;
}

TGPFontFamily* genericSansSerif = nullptr;
TGPFontFamily* genericSerif = nullptr;
TGPFontFamily* genericMonospace = nullptr;

}  // namespace

TGPFontFamily::TGPFontFamily(const String& name, const TGPFontCollection* fontCollection) {
    CreateNative([&](GpFontFamily** f) {
        // A null collection means the name is looked up among the installed fonts.
        return GdipCreateFontFamilyFromName(WideText(name), NativeOf(fontCollection), f);
    });
}

TGPFontFamily::TGPFontFamily(GpFontFamily* nativeOrig, ::Status status)
    : TGPWrapper(nativeOrig, status) {}

TGPFontFamily* TGPFontFamily::GenericSansSerif() {
    return Generic(genericSansSerif, GdipGetGenericFontFamilySansSerif);
}

TGPFontFamily* TGPFontFamily::GenericSerif() {
    return Generic(genericSerif, GdipGetGenericFontFamilySerif);
}

TGPFontFamily* TGPFontFamily::GenericMonospace() {
    return Generic(genericMonospace, GdipGetGenericFontFamilyMonospace);
}

TGPFont::TGPFont(const TGPFontFamily* family, REAL emSize, INT style, Unit_ unit_) {
    CreateNative(
        [&](GpFont** f) { return GdipCreateFont(NativeOf(family), emSize, style, unit_, f); });
}

TGPFont::TGPFont(const String& familyName, REAL emSize, TFontStyles style, Unit_ unit_,
                 const TGPFontCollection* fontCollection) {
    // Needed only while the font is created; its handle is freed when the constructor ends.
    const TGPFontFamily family(familyName, fontCollection);
    const INT styleBits = style.Bits();
    CreateNative([&](GpFont** f) {
        return GdipCreateFont(family.NativeHandle(), emSize, styleBits, unit_, f);
    });
    // The first attempt leaves a null handle when, for example, the family is not installed. The
    // second CreateNative overwrites the status, so a successful fallback reports Ok and hides
    // that another family was used.
    if (NativeHandle() == nullptr) {
        CreateNative([&](GpFont** f) {
            return GdipCreateFont(TGPFontFamily::GenericSansSerif()->NativeHandle(), emSize,
                                  styleBits, unit_, f);
        });
    }
}

TGPFont::TGPFont(GpFont* font, ::Status status) : TGPWrapper(font, status) {}
