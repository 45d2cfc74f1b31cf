/*
 * Opens the pair in a fixed order: the master first, then its unlocking, then the slave by the
 * name the system gives for that master. Both ends are then set to raw mode. A step that fails
 * throws, and the descriptors opened so far are closed by their owning members.
 */
#include "tools/sim/PseudoTerminal.h"

#include <fcntl.h>
#include <termios.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void RaiseSystemError(const char* what) {
    // Saved first, since building the message may itself change errno.
    const int error = errno;
    throw EPseudoTerminalError(
        String::fromUtf8(what) +
        QStringLiteral(" (%1), %2").arg(error).arg(String::fromLocal8Bit(std::strerror(error))));
}

}  // namespace

void MakeRaw(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        RaiseSystemError("Cannot read terminal settings");
    }
    ::cfmakeraw(&settings);
    // A blocking read returns once one byte is there, with no timer.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        RaiseSystemError("Cannot set terminal settings");
    }
}

PseudoTerminal::PseudoTerminal() {
    master_.Reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master_.Valid()) {
        RaiseSystemError("Cannot open a pseudo-terminal");
    }
    // The slave cannot be opened while the pair is still locked.
    if (::grantpt(master_.Get()) != 0 || ::unlockpt(master_.Get()) != 0) {
        RaiseSystemError("Cannot unlock the pseudo-terminal");
    }
    char name[128] = {};
    if (::ptsname_r(master_.Get(), name, sizeof name) != 0) {
        RaiseSystemError("Cannot name the pseudo-terminal");
    }
    slavePath_ = name;
    slave_.Reset(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave_.Valid()) {
        RaiseSystemError("Cannot open the pseudo-terminal's slave side");
    }
    MakeRaw(slave_.Get());
    MakeRaw(master_.Get());
}
