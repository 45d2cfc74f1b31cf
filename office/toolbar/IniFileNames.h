// Where an INI file named by a component's settings lives. The names come from forms written
// for Windows: a bare file name meant the Windows folder, and "\" separates folders.
#pragma once

#include "platform/core/String.h"

namespace AdvToolBar {

// The full path of the INI file Key names: a bare file name lies in the user's configuration
// folder, "\" separators become "/", and a relative name with folders is taken from the current
// folder.
String IniFileName(const String& Key);
// IniFileName, with the configuration folder made when the file lies in it: the folder is the
// program's own, and a first run finds none yet.
String PreparedIniFileName(const String& Key);

}  // namespace AdvToolBar
