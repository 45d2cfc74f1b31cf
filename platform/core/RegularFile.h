// Reading a file that must be a regular one (a settings file, a configuration file, a file
// loaded whole). A FIFO, a socket or a device node is refused before it is opened: the open of
// a FIFO with no writer waits for one, and a device may never end (/dev/zero) or may act on
// being opened (a serial line). The open itself never waits (O_NONBLOCK), and the file is
// checked again once open, in case another program put something else in its place.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <limits>

// Errors of the reads and saves of files, besides the errno values.
constexpr int kNotRegularFile = -1;  // a FIFO, a socket or a device node
constexpr int kOverLimit = -2;       // more bytes than the reader takes

// The system's text for an errno, and this program's for the errors above.
String FileErrorText(int Error);

// The most a settings file (an INI file, the registry store) may hold: far above any a user
// keeps, and a bound on what a file that never ends costs.
constexpr std::size_t kSettingsFileLimit = std::size_t(16) << 20;
// FileErrorText, naming that bound for kOverLimit.
String SettingsFileErrorText(int Error);

struct RegularFileRead {
    int error = 0;  // 0, an errno (ENOENT: there is no file), kNotRegularFile or kOverLimit
    AnsiString bytes;
};
// The whole content of the file a path names (in the file system's encoding), links followed,
// when it is a regular file of at most Limit bytes.
RegularFileRead ReadRegularFile(const QByteArray& NativePath,
                                std::size_t Limit = std::numeric_limits<std::size_t>::max());
