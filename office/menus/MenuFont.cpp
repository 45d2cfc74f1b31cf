#include "office/menus/MenuFont.h"

#include "platform/graphics/Font.h"

namespace {

// The menu font of the Windows 7 profile the platform stands in for.
struct WindowsMenuFont {
    WindowsMenuFont() {
        font.SetName(QStringLiteral("Segoe UI"));
        font.SetSize(9);
    }
    TFont font;
};

}  // namespace

void CopyScreenMenuFont(TFont& Font) {
    static WindowsMenuFont menuFont;
    Font.Assign(&menuFont.font);
}
