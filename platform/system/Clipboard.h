// The text of the system clipboard, for controls that handle their own paste and copy.
#pragma once

#include "platform/core/String.h"

// The clipboard's text; empty when it holds none.
String ClipboardText();
void SetClipboardText(const String& Value);
