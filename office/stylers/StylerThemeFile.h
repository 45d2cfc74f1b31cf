// The theme text file of an office styler: its style, AutoThemeAdapt and every colour, font
// and switch of the scheme, one key=value line each in a fixed order (Windows-1252, CR LF).
// TAdvToolBarOfficeStyler::SaveToFile and LoadFromFile (OfficeStyler.h) write and read it.
#pragma once

#include "platform/core/String.h"

#include <functional>

class QIODevice;

namespace AdvToolBar {

// The number of lines a theme file holds.
inline constexpr int kThemeFileLineCount = 304;

// How SaveToFile hands its bytes to the temporary file: returns the number of bytes written,
// or -1. Tests replace it to make a write fail halfway; an empty function restores the device
// write.
using TThemeFileWriteHook = std::function<qint64(QIODevice& Device, const AnsiString& Bytes)>;
void SetThemeFileWriteHook(TThemeFileWriteHook Hook);

}  // namespace AdvToolBar
