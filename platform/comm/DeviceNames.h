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

// Whether a resolved name may be opened: only absolute paths are, so that no name is ever
// looked up relative to the working directory.
bool IsDevicePath(const String& path);

// Where ListSerialPorts looks; tests point it at directories of their own.
struct PortListSources {
    String devDir = QStringLiteral("/dev");
    String byIdDir = QStringLiteral("/dev/serial/by-id");
    String portMapPath = PortMapPath();
    // The serial driver's report per tty node: <ttyClassDir>/ttyS<n>/type, 0 without a UART.
    String ttyClassDir = QStringLiteral("/sys/class/tty");
};

// Each device once: the COM names of the port map whose devices exist (by number), then, as
// paths in natural order, the /dev/serial/by-id links and the ttyS*, ttyUSB* and ttyACM*
// devices that no earlier entry names. ttyS nodes without a UART are left out.
QStringList ListSerialPorts(const PortListSources& sources = {});

}  // namespace comm
