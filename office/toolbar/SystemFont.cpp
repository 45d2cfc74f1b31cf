/*
 * Changes the name and size of the caller's font in place.
 */
#include "office/toolbar/SystemFont.h"

#include "platform/graphics/Font.h"

namespace AdvToolBar {

void ApplySystemFont(TFont& Font, bool Vista) {
    Font.SetName(Vista ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma"));
    Font.SetSize(Vista ? 9 : 8);
}

}  // namespace AdvToolBar
