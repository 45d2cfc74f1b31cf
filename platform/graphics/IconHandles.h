// Icon handles (HICON): an image the platform keeps until DestroyIcon, copied at another size
// (CopyImage) and drawn through a device context (DrawIconEx). A destroyed or unknown handle
// is refused by every call.
#pragma once

#include "platform/graphics/Gdi.h"

#include <QtGui/QImage>

#include <cstdint>

struct HICON__;
using HICON = HICON__*;

inline constexpr std::uint32_t IMAGE_ICON = 1;
// DrawIconEx's flags: the image with its mask, i.e. with its transparency.
inline constexpr std::uint32_t DI_MASK = 0x0001;
inline constexpr std::uint32_t DI_IMAGE = 0x0002;
inline constexpr std::uint32_t DI_NORMAL = 0x0003;

// A new icon holding a copy of the image; nullptr for an empty image.
HICON CreateIconFromImage(const QImage& Image);
// The icon's image; empty for a handle that names no icon.
QImage IconImage(HICON Icon);
// A new icon of the given size (0: the icon's own) scaled from Icon; nullptr when Icon names
// none or Type is not IMAGE_ICON. Flags are accepted for the callers' sake.
HICON CopyImage(HICON Icon, std::uint32_t Type, int Width, int Height, std::uint32_t Flags);
// Draws the icon scaled to Width x Height (0: its own size) at (X, Y); Step and Background are
// accepted for the callers' sake (no animated cursors, no flicker-free background here).
bool DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height, std::uint32_t Step,
                HBRUSH Background, std::uint32_t Flags);
bool DestroyIcon(HICON Icon);
// Icons made and not destroyed.
int LiveIconCount();
