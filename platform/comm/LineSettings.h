// A DCB applied to and read from a terminal device (raw mode: no echo, no CR/LF translation,
// no signals). Kept apart because the kernel's termios2 record (needed for rates such as
// 14400 or 256000) cannot share a translation unit with <termios.h>.
#pragma once

#include "platform/comm/CommTypes.h"

namespace comm {

// Returns 0 or the errno. Settings the hardware cannot take (4 data bits, 1.5 stop bits
// with more than 5 data bits, a rate of 0) give EINVAL and change nothing.
int ApplyDcb(int fd, const DCB& dcb);
// Fills the fields that termios carries (rate, framing, parity, Xon/Xoff, RTS/CTS,
// characters) and reports DTR and RTS raised, as an open terminal has them; returns 0 or
// the errno.
int ReadDcb(int fd, DCB& dcb);

}  // namespace comm
