// The user's port map, ~/.config/qv61/ports.ini: section [Ports], one key per COM name
// ("COM3=/dev/ttyUSB0"). Sections and keys compare case-insensitively, as profile files do.
#pragma once

#include "platform/core/String.h"

#include <map>

namespace comm {

// ports.ini in the per-user folder (UserConfigFolder: $XDG_CONFIG_HOME/qv61 or ~/.config/qv61).
// Empty where no home is known (see UserConfigFolder).
String PortMapPath();

// COM number -> device path, for every "COMn" key of [Ports] with n >= 1 and a non-empty
// value. A missing or unreadable file gives an empty map.
std::map<int, String> ReadPortMap(const String& path);

}  // namespace comm
