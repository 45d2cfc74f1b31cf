// The records and constants of the Windows serial API, with the platform's values, so that
// the serial library reads like code written against it.
#pragma once

#include <cstdint>

namespace comm {

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using HANDLE = std::uintptr_t;

// All bits set, at whatever width uintptr_t has; zero is a different value, which hEvent uses for
// no event.
inline constexpr HANDLE INVALID_HANDLE_VALUE = ~HANDLE(0);
inline constexpr DWORD INFINITE = 0xFFFFFFFF;
// Same value as INFINITE but a different use: SetTimeouts wants it in ReadIntervalTimeout to mean
// that reads return at once.
inline constexpr DWORD MAXDWORD = 0xFFFFFFFF;

// Error codes: errno values, plus the three overlapped-I/O codes of the platform, which lie
// far above every errno.
inline constexpr DWORD ERROR_OPERATION_ABORTED = 995;
// Given by CommPort::Result while the operation is still listed as pending.
inline constexpr DWORD ERROR_IO_INCOMPLETE = 996;
// Not a failure: WaitEvent and Write return false with this code when the operation was accepted
// and will finish later.
inline constexpr DWORD ERROR_IO_PENDING = 997;

// Wait results.
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_ABANDONED = 0x80;
inline constexpr DWORD WAIT_TIMEOUT = 258;
// Has the same bits as INFINITE, but is a wait result and not a time-out.
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Access and creation flags of CreateFileW.
inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD OPEN_EXISTING = 3;
// Equal to GENERIC_WRITE. The two belong to different arguments of CreateFileW, access and flags,
// so the value alone does not tell which is meant.
inline constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000;

// Event mask bits.
inline constexpr DWORD EV_RXCHAR = 0x1;
// Raised together with EV_RXCHAR when a received byte equals the DCB's EvtChar.
inline constexpr DWORD EV_RXFLAG = 0x2;
// Raised when the driver's output queue has drained, not when the last write was accepted.
inline constexpr DWORD EV_TXEMPTY = 0x4;
inline constexpr DWORD EV_CTS = 0x8;
inline constexpr DWORD EV_DSR = 0x10;
inline constexpr DWORD EV_RLSD = 0x20;
inline constexpr DWORD EV_BREAK = 0x40;
// Stands for framing, overrun, parity and buffer-overrun errors; a break raises EV_BREAK alone.
inline constexpr DWORD EV_ERR = 0x80;
inline constexpr DWORD EV_RING = 0x100;
inline constexpr DWORD EV_PERR = 0x200;
inline constexpr DWORD EV_RX80FULL = 0x400;
inline constexpr DWORD EV_EVENT1 = 0x800;
inline constexpr DWORD EV_EVENT2 = 0x1000;

// Line-error bits of ClearCommError.
inline constexpr DWORD CE_RXOVER = 0x1;
// The receiver lost a byte, while CE_RXOVER reports the driver's buffer overflowing; each has its
// own line counter.
inline constexpr DWORD CE_OVERRUN = 0x2;
inline constexpr DWORD CE_RXPARITY = 0x4;
inline constexpr DWORD CE_FRAME = 0x8;
inline constexpr DWORD CE_BREAK = 0x10;
inline constexpr DWORD CE_IOE = 0x400;  // the device failed or hung up

// PurgeComm flags.
inline constexpr DWORD PURGE_TXABORT = 0x1;
inline constexpr DWORD PURGE_RXABORT = 0x2;
// The ABORT flags concern operations in progress and the CLEAR flags buffered bytes, so a caller
// who wants both combines them.
inline constexpr DWORD PURGE_TXCLEAR = 0x4;
inline constexpr DWORD PURGE_RXCLEAR = 0x8;

// EscapeCommFunction codes.
inline constexpr DWORD SETXOFF = 1;
inline constexpr DWORD SETXON = 2;
inline constexpr DWORD SETRTS = 3;
inline constexpr DWORD CLRRTS = 4;
inline constexpr DWORD SETDTR = 5;
inline constexpr DWORD CLRDTR = 6;
// Accepted by EscapeFunction but without effect on a terminal device.
inline constexpr DWORD RESETDEV = 7;
inline constexpr DWORD SETBREAK = 8;
inline constexpr DWORD CLRBREAK = 9;

// GetCommModemStatus bits.
inline constexpr DWORD MS_CTS_ON = 0x10;
inline constexpr DWORD MS_DSR_ON = 0x20;
inline constexpr DWORD MS_RING_ON = 0x40;
inline constexpr DWORD MS_RLSD_ON = 0x80;

// DCB flag bits (the platform keeps them as bit fields of one word).
inline constexpr DWORD DCB_fBinary = 0x1;
inline constexpr DWORD DCB_fParity = 0x2;
inline constexpr DWORD DCB_fOutxCtsFlow = 0x4;
inline constexpr DWORD DCB_fOutxDsrFlow = 0x8;
// A two-bit field, not a flag: mask first, then shift. Flags 0x20 gives 0x20 >> 4 = 2,
// DTR_CONTROL_HANDSHAKE.
inline constexpr DWORD DCB_fDtrControlMask = 0x30;
inline constexpr DWORD DCB_fDtrControlShift = 4;
inline constexpr DWORD DCB_fDsrSensitivity = 0x40;
inline constexpr DWORD DCB_fTXContinueOnXoff = 0x80;
inline constexpr DWORD DCB_fOutX = 0x100;
inline constexpr DWORD DCB_fInX = 0x200;
inline constexpr DWORD DCB_fErrorChar = 0x400;
inline constexpr DWORD DCB_fNull = 0x800;
// Read like the DTR field: 0x3000 >> 12 = 3 is RTS_CONTROL_TOGGLE.
inline constexpr DWORD DCB_fRtsControlMask = 0x3000;
inline constexpr DWORD DCB_fRtsControlShift = 12;

// Field values after the shift, not bits to test directly in Flags.
inline constexpr DWORD DTR_CONTROL_DISABLE = 0;
inline constexpr DWORD DTR_CONTROL_ENABLE = 1;
inline constexpr DWORD DTR_CONTROL_HANDSHAKE = 2;
inline constexpr DWORD RTS_CONTROL_DISABLE = 0;
inline constexpr DWORD RTS_CONTROL_ENABLE = 1;
inline constexpr DWORD RTS_CONTROL_HANDSHAKE = 2;
inline constexpr DWORD RTS_CONTROL_TOGGLE = 3;

inline constexpr BYTE NOPARITY = 0;
inline constexpr BYTE ODDPARITY = 1;
inline constexpr BYTE EVENPARITY = 2;
inline constexpr BYTE MARKPARITY = 3;
inline constexpr BYTE SPACEPARITY = 4;
inline constexpr BYTE ONESTOPBIT = 0;
inline constexpr BYTE ONE5STOPBITS = 1;
inline constexpr BYTE TWOSTOPBITS = 2;

// Field order and widths make up the platform's record: three DWORDs, three WORDs, eight single
// bytes and a last WORD, 12 + 6 + 8 + 2 = 28 bytes without padding. Adding or moving a field
// changes that layout.
struct DCB {
    DWORD DCBlength = sizeof(DCB);
    DWORD BaudRate = 0;
    DWORD Flags = 0;  // the DCB_f* bits
    WORD wReserved = 0;
    WORD XonLim = 0;
    WORD XoffLim = 0;
    BYTE ByteSize = 0;
    BYTE Parity = 0;
    BYTE StopBits = 0;
    char XonChar = 0;
    char XoffChar = 0;
    char ErrorChar = 0;
    char EofChar = 0;
    char EvtChar = 0;
    WORD wReserved1 = 0;
};

// The all-zero default is refused by CommPort::SetTimeouts, which needs ReadIntervalTimeout at
// MAXDWORD and the other four fields at zero.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout = 0;
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
    DWORD WriteTotalTimeoutMultiplier = 0;
    DWORD WriteTotalTimeoutConstant = 0;
};

struct COMSTAT {
    // ClearError leaves this at zero and fills only the two byte counts.
    DWORD Flags = 0;  // fCtsHold (bit 0) .. fTxim (bit 6)
    DWORD cbInQue = 0;
    DWORD cbOutQue = 0;
};

// Capability bits of COMMPROP.
inline constexpr DWORD SP_SERIALCOMM = 0x1;
inline constexpr DWORD PST_RS232 = 0x1;
// Marks a rate outside the fixed list. It serves both as dwMaxBaud and as one bit of
// dwSettableBaud.
inline constexpr DWORD BAUD_USER = 0x10000000;
inline constexpr DWORD PCF_DTRDSR = 0x1;
inline constexpr DWORD PCF_RTSCTS = 0x2;
inline constexpr DWORD PCF_PARITY_CHECK = 0x8;
inline constexpr DWORD PCF_XONXOFF = 0x10;
inline constexpr DWORD PCF_SETXCHAR = 0x20;
inline constexpr DWORD PCF_TOTALTIMEOUTS = 0x40;
inline constexpr DWORD PCF_INTTIMEOUTS = 0x80;
inline constexpr DWORD SP_PARITY = 0x1;
inline constexpr DWORD SP_BAUD = 0x2;
inline constexpr DWORD SP_DATABITS = 0x4;
inline constexpr DWORD SP_STOPBITS = 0x8;
inline constexpr DWORD SP_HANDSHAKING = 0x10;
inline constexpr DWORD SP_PARITY_CHECK = 0x20;

// The zero defaults matter: Properties sets only some of the fields, and the rest, such as the
// queue maximums, reach the caller as 0.
struct COMMPROP {
    WORD wPacketLength = 0;
    WORD wPacketVersion = 0;
    DWORD dwServiceMask = 0;
    DWORD dwReserved1 = 0;
    DWORD dwMaxTxQueue = 0;
    DWORD dwMaxRxQueue = 0;
    DWORD dwMaxBaud = 0;
    DWORD dwProvSubType = 0;
    DWORD dwProvCapabilities = 0;
    DWORD dwSettableParams = 0;
    DWORD dwSettableBaud = 0;
    WORD wSettableData = 0;
    WORD wSettableStopParity = 0;
    DWORD dwCurrentTxQueue = 0;
    DWORD dwCurrentRxQueue = 0;
    DWORD dwProvSpec1 = 0;
    DWORD dwProvSpec2 = 0;
};

struct COMMCONFIG {
    DWORD dwSize = sizeof(COMMCONFIG);
    WORD wVersion = 1;
    WORD wReserved = 0;
    DCB dcb;
    DWORD dwProviderSubType = PST_RS232;
    DWORD dwProviderOffset = 0;
    DWORD dwProviderSize = 0;
};

// The record of one overlapped operation. The port fills Internal (0 or the error code) and
// InternalHigh (bytes moved) before it signals hEvent.
struct OVERLAPPED {
    // ERROR_IO_PENDING while the operation is parked, then 0 or the error code.
    std::uintptr_t Internal = 0;
    std::uintptr_t InternalHigh = 0;
    // The port reads neither offset, since a serial line has no file position.
    DWORD Offset = 0;
    DWORD OffsetHigh = 0;
    // Zero means no event: completion is then silent, and Result cannot wait for it.
    HANDLE hEvent = 0;
};

}  // namespace comm
