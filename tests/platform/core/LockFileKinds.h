// Nodes other than a regular file found where a lock file belongs, as another program or a hand
// may leave them: the writers refuse each at once and name it, and none waits on it.
#pragma once

#include "platform/core/String.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/OrdinaryUser.h"

#include <QtCore/QByteArray>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

struct LockNodeKind {
    const char* what;
    std::function<bool(const QByteArray& Path)> make;
    String reason;  // as the error names it
};

inline std::vector<LockNodeKind> LockNodeKinds() {
    const String notRegular = QStringLiteral("Is not a regular file");
    const auto fifo = [](mode_t Mode) {
        // The mode exactly, whatever the umask.
        return [Mode](const QByteArray& Path) {
            return ::mkfifo(Path.constData(), Mode) == 0 && ::chmod(Path.constData(), Mode) == 0;
        };
    };
    return {
        {"a FIFO its user may only read", fifo(0444), notRegular},
        {"a FIFO its user may read and write", fifo(0666), notRegular},
        {"a socket",
         [](const QByteArray& Path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, Path.constData(), sizeof address.sun_path - 1);
             const int bound = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             const bool made =
                 ::bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             ::close(bound);  // the node stays
             return made;
         },
         notRegular},
        {"a device node (a link to /dev/null)",
         [](const QByteArray& Path) { return ::symlink("/dev/null", Path.constData()) == 0; },
         notRegular},
        {"a folder", [](const QByteArray& Path) { return ::mkdir(Path.constData(), 0755) == 0; },
         SysErrorMessage(EISDIR)},
    };
}

// What a write as the ordinary user came to, with a write that waits ended after a while.
enum LockNodeOutcome { kNodeNamed = 10, kNodeWritten, kNodeOtherError };
constexpr int kNodeWaitedOnIt = 128 + SIGALRM;

inline int WithinSecondsAsOrdinaryUser(const std::function<int()>& Work) {
    return RunAsOrdinaryUser([&] {
        ::alarm(10);  // far above an answer at once
        return Work();
    });
}
