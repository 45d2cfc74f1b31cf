/*
 * Applies the system font to appearance objects, choosing it by whether Windows is Vista or later.
 */
#include "office/stylers/ChangeNotifier.h"

#include "gdiplus/AdvStyleIF.h"
#include "office/toolbar/SystemFont.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

void ApplyAppearanceSystemFont(TFont& Font) {
    ApplySystemFont(Font, IsWindowsVistaOrLater());
}

void ApplySmallSystemFont(TFont& Font) {
    ApplyAppearanceSystemFont(Font);
    // Set after the system font, so that this size and the empty style win.
    Font.SetSize(8);
    Font.SetStyle(TFontStyles{});
}

void StoreSystemFont(bool& Field, bool Value, TFont& Font) {
    if (StoreChanged(Field, Value) && Value) {
        ApplyAppearanceSystemFont(Font);
    }
}

}  // namespace AdvToolBar
