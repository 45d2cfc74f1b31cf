// The theme text file of an office styler: its style, AutoThemeAdapt and every colour, font
// and switch of the scheme, one key=value line each in a fixed order (Windows-1252, CR LF).
// TAdvToolBarOfficeStyler::SaveToFile and LoadFromFile (OfficeStyler.h) write and read it.
#pragma once

#include "platform/core/String.h"

namespace AdvToolBar {

// The number of lines a theme file holds.
inline constexpr int kThemeFileLineCount = 304;

}  // namespace AdvToolBar
