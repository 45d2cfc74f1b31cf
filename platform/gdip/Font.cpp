/*
 * Makes, copies, reads and frees the heap objects behind font family and font handles, and turns
 * em sizes and string arguments into pixels and QStrings. A font keeps its family's name and no
 * pointer to the family, so the two may be deleted in either order. Each object made here belongs
 * to the caller until the matching delete call.
 */
#include "platform/gdip/Font.h"

#include "platform/gdip/Check.h"
#include "platform/graphics/FontMapping.h"

#include <algorithm>

namespace {

Status NewFamily(const QString& name, GpFontFamily** family) {
    GDIP_CHECK(family);
    *family = new GpFontFamily{name};
    return Ok;
}

}  // namespace

// World and pixel sizes pass through the default case unchanged. The others go by way of inches:
// 12 points are 12 * 96 / 72 = 16 pixels.
double EmPixels(REAL emSize, GpUnit unit) {
    switch (unit) {
        case UnitPoint:
            return emSize * 96.0 / 72.0;
        case UnitInch:
            return emSize * 96.0;
        case UnitDocument:
            return emSize * 96.0 / 300.0;
        case UnitMillimeter:
            return emSize * 96.0 / 25.4;
        default:
            return emSize;
    }
}

QString TextArgument(const WCHAR* text, INT length) {
    INT count = 0;
    // The length test comes before the read, so a text of exactly `length` characters needs no
    // terminating null.
    while ((length < 0 || count < length) && text[count] != 0) {
        ++count;
    }
    return QString::fromUtf16(text, count);
}

Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection*,
                                    GpFontFamily** fontFamily) {
    GDIP_CHECK(name, fontFamily);
    const QString text = TextArgument(name, -1);
    // A name of blanks only counts as not found.
    if (text.trimmed().isEmpty() || !IsFontInstalled(text)) {
        return FontFamilyNotFound;
    }
    return NewFamily(text.trimmed(), fontFamily);
}

Status GdipGetGenericFontFamilySansSerif(GpFontFamily** nativeFamily) {
    return NewFamily(QStringLiteral("Microsoft Sans Serif"), nativeFamily);
}

Status GdipGetGenericFontFamilySerif(GpFontFamily** nativeFamily) {
    return NewFamily(QStringLiteral("Times New Roman"), nativeFamily);
}

Status GdipGetGenericFontFamilyMonospace(GpFontFamily** nativeFamily) {
    return NewFamily(QStringLiteral("Courier New"), nativeFamily);
}

Status GdipCloneFontFamily(GpFontFamily* fontFamily, GpFontFamily** clonedFontFamily) {
    GDIP_CHECK(fontFamily);
    return NewFamily(fontFamily->name, clonedFontFamily);
}

Status GdipDeleteFontFamily(GpFontFamily* fontFamily) {
    GDIP_CHECK(fontFamily);
    delete fontFamily;
    return Ok;
}

Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID) {
    GDIP_CHECK(family, name);
    // Leaves room for the null: a 40-character name is cut to 31 characters, with the null at
    // index 31.
    const QString text = family->name.left(LF_FACESIZE_GDIP - 1);
    std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), text.size(), name);
    name[text.size()] = 0;
    return Ok;
}

Status GdipCreateFont(const GpFontFamily* fontFamily, REAL emSize, INT style, GpUnit unit,
                      GpFont** font) {
    GDIP_CHECK(fontFamily, font);
    // Written as !(emSize > 0) so that NaN is refused along with zero and negatives. Style 15 is
    // all four bits set, 1 + 2 + 4 + 8.
    if (!(emSize > 0) || unit == UnitDisplay || unit < UnitWorld || unit > UnitMillimeter ||
        style < 0 || style > 15) {
        return InvalidParameter;
    }
    *font = new GpFont{fontFamily->name, emSize, style, unit};
    return Ok;
}

Status GdipCloneFont(GpFont* font, GpFont** cloneFont) {
    GDIP_CHECK(font, cloneFont);
    *cloneFont = new GpFont(*font);
    return Ok;
}

Status GdipDeleteFont(GpFont* font) {
    GDIP_CHECK(font);
    delete font;
    return Ok;
}

Status GdipGetFontSize(GpFont* font, REAL* size) {
    GDIP_CHECK(font, size);
    *size = font->emSize;
    return Ok;
}

Status GdipGetFontStyle(GpFont* font, INT* style) {
    GDIP_CHECK(font, style);
    *style = font->style;
    return Ok;
}

Status GdipGetFontUnit(GpFont* font, GpUnit* unit) {
    GDIP_CHECK(font, unit);
    *unit = font->unit;
    return Ok;
}

// The caller gets a new family to delete, not one shared with the font.
Status GdipGetFamily(GpFont* font, GpFontFamily** family) {
    GDIP_CHECK(font);
    return NewFamily(font->familyName, family);
}
