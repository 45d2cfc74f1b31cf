// The canonical text of an office styler's scheme, for tests and reviews: one line per
// property, "key=value", keyed by the property's dotted path from the styler.
#pragma once

#include "platform/core/String.h"

namespace AdvToolBar {

class TAdvToolBarOfficeStyler;

// The style, then the theme file's properties in its order, then what the file leaves out
// (system-button colour, edges, bevel, caption font name, application colours, the glow
// flags, the sharp quick access curve and the two library styles). Colours read as the theme
// file writes them: a colour name, else "$" and eight hexadecimal digits. Lines end in "\n".
String DumpOfficeStyler(const TAdvToolBarOfficeStyler& Styler);

}  // namespace AdvToolBar
