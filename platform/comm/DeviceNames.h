// From the serial library's device names to Linux device paths, and the list of ports the
// user can choose from.
#pragma once

#include "platform/comm/PortMap.h"
#include "platform/core/String.h"

#include <QtCore/QStringList>

namespace comm {

// "COMn" (any case, n >= 1, also behind the "\\.\" prefix) opens the device the port map
// names for it, else /dev/ttyS<n-1>; a name that starts with "/" is a path as it stands;
// any other name is returned unchanged (and will not be found).
String ResolveDeviceName(const String& name, const String& portMapPath = PortMapPath());

// Where ListSerialPorts looks; tests point it at a directory of their own.
struct PortListSources {
    String devDir = QStringLiteral("/dev");
    String byIdDir = QStringLiteral("/dev/serial/by-id");
    String portMapPath = PortMapPath();
};

// The COM names whose devices exist (by number), then every ttyS*, ttyUSB* and ttyACM*
// device and every by-id entry found, as paths in natural order.
QStringList ListSerialPorts(const PortListSources& sources = {});

}  // namespace comm
