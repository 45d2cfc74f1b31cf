// The modem lines and driver queues of a terminal device. A pseudo-terminal has no modem
// lines: the requests it refuses (ENOTTY, EINVAL) count as done, with every line off.
#pragma once

#include "platform/comm/CommTypes.h"

#include <optional>

namespace comm {

// Each returns 0 or the errno.
int EscapeFunction(int fd, DWORD function);
int ReadModemStatus(int fd, DWORD& status);  // MS_* bits
int SetDtr(int fd, bool on);
int SetRts(int fd, bool on);
int FlushInput(int fd);
int FlushOutput(int fd);
int MakeRaw(int fd);

// Bytes the driver still holds for sending; nullopt when the device cannot tell.
std::optional<DWORD> DriverOutputQueue(int fd);

// The driver's counters of line events; nullopt when the device keeps none (a PTY).
struct LineCounters {
    int cts = 0, dsr = 0, rng = 0, dcd = 0;
    int frame = 0, overrun = 0, parity = 0, brk = 0, bufOverrun = 0;
};
std::optional<LineCounters> ReadLineCounters(int fd);
// The CE_* error bits and EV_* event bits that happened between two readings.
DWORD LineErrorsBetween(const LineCounters& before, const LineCounters& after);
DWORD LineEventsBetween(const LineCounters& before, const LineCounters& after);

}  // namespace comm
