/*
 * Wraps the terminal and modem-line requests of a Linux serial device in small functions that keep
 * no state of their own. Those that act on the device return 0 or an errno, and the optional
 * readings come back empty when the device refuses. Line changes are found in two steps: the
 * caller keeps one counter snapshot, takes another later, and has the pair turned into error bits
 * and event bits through two tables.
 */
#include "platform/comm/DeviceLines.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

namespace comm {

namespace {

// A device without modem lines (a PTY) refuses these requests; that is not a failure.
int Result(int rc) {
    if (rc == 0) {
        return 0;
    }
    // errno must still be that of the failed call, so nothing may run in between. ENOTTY and
    // EINVAL become success, while others such as EIO reach the caller.
    return (errno == ENOTTY || errno == EINVAL) ? 0 : errno;
}

// The set and clear requests touch only the lines named in bits, so changing DTR leaves RTS as it
// was.
int ModemBits(int fd, unsigned long request, int bits) {
    return Result(::ioctl(fd, request, &bits));
}

}  // namespace

int SetDtr(int fd, bool on) {
    return ModemBits(fd, on ? TIOCMBIS : TIOCMBIC, TIOCM_DTR);
}

int SetRts(int fd, bool on) {
    return ModemBits(fd, on ? TIOCMBIS : TIOCMBIC, TIOCM_RTS);
}

int EscapeFunction(int fd, DWORD function) {
    switch (function) {
        case SETDTR:
        case CLRDTR:
            // Both codes of a pair share one call: SETDTR makes the comparison true and CLRDTR
            // makes it false.
            return SetDtr(fd, function == SETDTR);
        case SETRTS:
        case CLRRTS:
            return SetRts(fd, function == SETRTS);
        case SETBREAK:
            return Result(::ioctl(fd, TIOCSBRK));
        case CLRBREAK:
            return Result(::ioctl(fd, TIOCCBRK));
        case SETXON:
            return Result(::tcflow(fd, TCOON));
        case SETXOFF:
            return Result(::tcflow(fd, TCOOFF));
        case RESETDEV:
            return 0;  // nothing to reset on a terminal device
        default:
            return EINVAL;
    }
}

int ReadModemStatus(int fd, DWORD& status) {
    int lines = 0;
    // Cleared before the request, so a device without modem lines gives success with every line
    // off.
    status = 0;
    if (::ioctl(fd, TIOCMGET, &lines) != 0) {
        return Result(-1);
    }
    if (lines & TIOCM_CTS) {
        status |= MS_CTS_ON;
    }
    if (lines & TIOCM_DSR) {
        status |= MS_DSR_ON;
    }
    if (lines & TIOCM_RNG) {
        status |= MS_RING_ON;
    }
    if (lines & TIOCM_CAR) {
        status |= MS_RLSD_ON;
    }
    return 0;
}

// Unlike the modem-line calls, a refusal here is passed on whatever the errno.
int FlushInput(int fd) {
    return ::tcflush(fd, TCIFLUSH) == 0 ? 0 : errno;
}

int FlushOutput(int fd) {
    return ::tcflush(fd, TCOFLUSH) == 0 ? 0 : errno;
}

int MakeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        return errno;
    }
    // No line editing, echo, signals or translation; rate, framing and flow stay as they are.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY | IMAXBEL);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // CREAD turns the receiver on; CLOCAL makes the terminal ignore carrier, so losing it does not
    // hang up the line.
    tio.c_cflag |= CREAD | CLOCAL;
    // With a minimum of 1, a non-blocking read of an empty line fails with EAGAIN. A minimum of 0
    // would make it return 0, which CommPort::ReceiveAvailable takes for a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    return ::tcsetattr(fd, TCSANOW, &tio) == 0 ? 0 : errno;
}

std::optional<DWORD> DriverOutputQueue(int fd) {
    int queued = 0;
    if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued < 0) {
        return std::nullopt;
    }
    return DWORD(queued);
}

// The counters are running totals, so a single snapshot says little; only the difference between
// two has meaning.
std::optional<LineCounters> ReadLineCounters(int fd) {
    serial_icounter_struct counters{};
    if (::ioctl(fd, TIOCGICOUNT, &counters) != 0) {
        return std::nullopt;
    }
    LineCounters result;
    result.cts = counters.cts;
    result.dsr = counters.dsr;
    result.rng = counters.rng;
    result.dcd = counters.dcd;
    result.frame = counters.frame;
    result.overrun = counters.overrun;
    result.parity = counters.parity;
    result.brk = counters.brk;
    result.bufOverrun = counters.buf_overrun;
    return result;
}

namespace {

// Ties a counter, named by pointer to member, to the bit reported when it moves, so a new counter
// needs only a table row.
struct CounterBit {
    int LineCounters::*counter;
    DWORD bit;
};

constexpr CounterBit kErrorCounters[] = {
    {&LineCounters::frame, CE_FRAME},       {&LineCounters::overrun, CE_OVERRUN},
    {&LineCounters::parity, CE_RXPARITY},   {&LineCounters::brk, CE_BREAK},
    {&LineCounters::bufOverrun, CE_RXOVER},
};

// A break stands in both tables: it is a line error and an event as well.
constexpr CounterBit kEventCounters[] = {
    {&LineCounters::cts, EV_CTS},  {&LineCounters::dsr, EV_DSR},   {&LineCounters::rng, EV_RING},
    {&LineCounters::dcd, EV_RLSD}, {&LineCounters::brk, EV_BREAK},
};

template <std::size_t N>
DWORD BitsOfChanged(const CounterBit (&table)[N], const LineCounters& before,
                    const LineCounters& after) {
    DWORD bits = 0;
    for (const CounterBit& entry : table) {
        // Any difference counts, so a counter that wraps round is still noticed. Several changes
        // merge: cts going from 4 to 6 sets EV_CTS once.
        if (after.*entry.counter != before.*entry.counter) {
            bits |= entry.bit;
        }
    }
    return bits;
}

}  // namespace

DWORD LineErrorsBetween(const LineCounters& before, const LineCounters& after) {
    return BitsOfChanged(kErrorCounters, before, after);
}

DWORD LineEventsBetween(const LineCounters& before, const LineCounters& after) {
    DWORD events = BitsOfChanged(kEventCounters, before, after);
    // A break is its own event; the other line errors raise EV_ERR.
    if (LineErrorsBetween(before, after) & ~CE_BREAK) {
        events |= EV_ERR;
    }
    return events;
}

}  // namespace comm
