// The vocabulary by which the styled controls agree on a look: the style enumeration, the two
// one-method interfaces (apply a named style, apply colour tones), the tone records and their
// builders, the operating-system tests with the default interface font, and the detection of
// the user's Office colour theme. The theme notifier lives in AdvStyleIFNotifier.h.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"

#include <cstdint>

enum TAdvStyle : std::uint8_t {
    tsOffice2003Blue,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2003Classic,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsWindowsXP,
    tsWhidbey,
    tsCustom,
    tsOffice2007Silver,
    tsWindowsVista,
    tsWindows7,
    tsTerminal,
    tsOffice2010Blue,
    tsOffice2010Silver,
    tsOffice2010Black,
    tsWindows8,
    tsOffice2013White,
    tsOffice2013LightGray,
    tsOffice2013Gray,
};

enum TOfficeTheme : std::uint8_t {
    ot2003Blue,
    ot2003Silver,
    ot2003Olive,
    ot2003Classic,
    ot2007Blue,
    ot2007Silver,
    ot2007Black,
    ot2010Blue,
    ot2010Silver,
    ot2010Black,
    ot2013White,
    ot2013Silver,
    ot2013Gray,
    otUnknown,  // never detected; callers use it for "not detected yet"
};

struct TColorTone {
    TColor BrushColor = clNone;
    TColor BorderColor = clNone;
    TColor TextColor = clNone;

    bool operator==(const TColorTone&) const = default;
};

struct TColorTones {
    TColorTone Background;
    TColorTone Foreground;
    TColorTone Selected;
    TColorTone Hover;
    TColorTone Disabled;

    bool operator==(const TColorTones&) const = default;
};

// The interfaces a styled control implements; asked of a control with dynamic_cast. The GUIDs
// are kept for the record of which interface is which.
inline constexpr const char* IID_IAdvStyle = "{11AC2DDC-C087-4298-AB6E-EA1B5017511B}";
inline constexpr const char* IID_IAdvTones = "{1F492643-6699-4F25-8B34-3233FA735036}";

class IAdvStyle {
public:
    virtual void SetComponentStyle(TAdvStyle AStyle) = 0;

protected:
    ~IAdvStyle() = default;
};

class IAdvTones {
public:
    virtual void SetColorTones(const TColorTones& ATones) = 0;

protected:
    ~IAdvTones() = default;
};

// ---- operating-system tests (from the platform's version profile) ----
bool IsWindowsVistaOrLater();
bool IsWindowsXPOrLater();
bool IsComCtl6OrLater();
// "Segoe UI" on Vista or later, else "Tahoma".
void DefaultUIFontName(String& Name);

// ---- Office theme detection (HKEY_CURRENT_USER of the registry stand-in) ----
class TRegistry;

// 0 none (or Office 11 only), 1 Office 12, 2 Office 14, 3 Office 15: the newest wins.
std::uint8_t InstalledOfficeVersion();
// The integer value "Theme" (or "UI Theme") of Key, or -1 when the key or the value is
// missing. A value that is not an integer counts as missing too, so detection raises nothing.
int ReadOfficeThemeValue(TRegistry& Registry, const String& Key);
int ReadOfficeUIThemeValue(TRegistry& Registry, const String& Key);
// The two entry points of the visual-style library that the colour scheme needs.
using TIsThemeActiveProc = std::int32_t (*)();
using TGetCurrentThemeNameProc = std::int32_t (*)(char16_t* ThemeFileName, int MaxNameChars,
                                                  char16_t* ColorBuff, int MaxColorChars,
                                                  char16_t* SizeBuff, int MaxSizeChars);
// 0 none or classic, 1 "NormalColor", 2 "HomeStead", 3 "Metallic".
std::uint8_t CurrentXPColorScheme();
// Never otUnknown.
TOfficeTheme DetectOfficeTheme();

// ---- tone builders ----
// Each channel of the resolved colour times (100 - Percent) / 100, rounded half to even.
TColor DarkenColor(TColor Color, int Percent);
// Tones from one accent colour; OtherColor does not enter the result.
TColorTones MetroColorTones(bool Light, TColor Color, TColor OtherColor);
TColorTones ClearColorTones();
// True when the background tone's three colours are all clNone.
bool ColorTonesEmpty(const TColorTones& Tones);
