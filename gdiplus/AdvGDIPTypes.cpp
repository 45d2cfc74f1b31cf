/*
 * Converts Windows colours to ARGB and keeps the process-wide look flags, plain variables with no
 * locking.
 */
#include "gdiplus/AdvGDIPTypes.h"

namespace {

bool win7ScenicRibbon = false;
bool windows8 = false;
bool glassTabs = false;

}  // namespace

ARGB AlphaColorToARGB(BYTE alpha, TColor color) {
    const std::uint32_t rgb = ColorToRGB(color);
    // A TColor holds red in its lowest byte, ARGB holds blue there: 0x00FF8040 with alpha 255
    // becomes 0xFF4080FF.
    return MakeARGB(alpha, BYTE(rgb), BYTE(rgb >> 8), BYTE(rgb >> 16));
}

ARGB ColorToOpaqueARGB(TColor color) {
    return AlphaColorToARGB(255, color);
}

void SetWin7ScenicRibbonFlag(bool value) {
    win7ScenicRibbon = value;
}

bool GetWin7ScenicRibbonFlag() {
    return win7ScenicRibbon;
}

void SetWindows8Flag(bool value) {
    windows8 = value;
}

bool GetWindows8Flag() {
    return windows8;
}

void SetGlassTabsFlag(bool value) {
    glassTabs = value;
}

bool GetGlassTabsFlag() {
    return glassTabs;
}
