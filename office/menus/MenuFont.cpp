/*
 * Hands the screen's menu font to a caller's font object.
 */
#include "office/menus/MenuFont.h"

#include "platform/graphics/Font.h"
#include "platform/ui/Screen.h"

void CopyScreenMenuFont(TFont& Font) {
    Font.Assign(Screen->MenuFont());
}
