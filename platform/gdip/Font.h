// Font families and fonts. A family is a name that counts as installed (the substitution
// table's Windows names and the faces installed here); a font copies its family's name and
// adds an em size in a unit and the style bits (bold 1, italic 2, underline 4, strikeout 8).
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtCore/QString>

using LANGID = std::uint16_t;
constexpr int LF_FACESIZE_GDIP = 32;
constexpr INT FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleUnderline = 4,
              FontStyleStrikeout = 8;

struct GpFontFamily {
    QString name;
};

struct GpFont {
    QString familyName;
    REAL emSize = 0;
    INT style = FontStyleRegular;
    GpUnit unit = UnitPoint;
};

// The em size in pixels (world units) at 96 DPI.
double EmPixels(REAL emSize, GpUnit unit);

// The text of a string argument: `length` characters, or up to the terminating null when
// length is -1; it never reads past a null, whatever length says.
QString TextArgument(const WCHAR* text, INT length);

// The collection argument is ignored: there is one collection, the installed fonts.
Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* fontCollection,
                                    GpFontFamily** fontFamily);
Status GdipGetGenericFontFamilySansSerif(GpFontFamily** nativeFamily);
Status GdipGetGenericFontFamilySerif(GpFontFamily** nativeFamily);
Status GdipGetGenericFontFamilyMonospace(GpFontFamily** nativeFamily);
Status GdipCloneFontFamily(GpFontFamily* fontFamily, GpFontFamily** clonedFontFamily);
Status GdipDeleteFontFamily(GpFontFamily* fontFamily);
// name holds 32 characters (LF_FACESIZE).
Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID language);
Status GdipCreateFont(const GpFontFamily* fontFamily, REAL emSize, INT style, GpUnit unit,
                      GpFont** font);
Status GdipCloneFont(GpFont* font, GpFont** cloneFont);
Status GdipDeleteFont(GpFont* font);
Status GdipGetFontSize(GpFont* font, REAL* size);
Status GdipGetFontStyle(GpFont* font, INT* style);
Status GdipGetFontUnit(GpFont* font, GpUnit* unit);
Status GdipGetFamily(GpFont* font, GpFontFamily** family);
