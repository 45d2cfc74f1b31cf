// Where the program keeps its per-user files: $XDG_CONFIG_HOME/qv61, or ~/.config/qv61.
#pragma once

#include "platform/core/String.h"

String UserConfigDir();
// A file in that folder.
String UserConfigFile(const String& name);
