/*
 * Translates between a DCB and the kernel's termios2 record. Applying checks the DCB first, then
 * reads the device's current record, changes the bits it governs and writes the record back in one
 * request. Reading rebuilds the DCB from the same bits, so the two functions must stay mirror
 * images when a setting is added.
 */
#include "platform/comm/LineSettings.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace comm {

namespace {

struct StandardRate {
    DWORD rate;
    unsigned code;
};

constexpr StandardRate kStandardRates[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// A rate outside the table, such as 14400, gives BOTHER, which tells the kernel to take the number
// from c_ispeed and c_ospeed instead of a code.
unsigned RateCode(DWORD rate) {
    for (const auto& standard : kStandardRates) {
        if (standard.rate == rate) {
            return standard.code;
        }
    }
    return BOTHER;
}

// Failure is -1 because CS5 is itself 0.
int SizeFlag(BYTE byteSize) {
    switch (byteSize) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        case 8:
            return CS8;
        default:
            return -1;
    }
}

}  // namespace

int ApplyDcb(int fd, const DCB& dcb) {
    const int size = SizeFlag(dcb.ByteSize);
    const bool stopBitsValid = dcb.StopBits == ONESTOPBIT || dcb.StopBits == TWOSTOPBITS ||
                               (dcb.StopBits == ONE5STOPBITS && dcb.ByteSize == 5);
    // Checked before the device is touched, so a refused DCB leaves the line as it was.
    if (size < 0 || !stopBitsValid || dcb.Parity > SPACEPARITY || dcb.BaudRate == 0) {
        return EINVAL;
    }
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) {
        return errno;
    }
    // Raw mode: bytes pass unchanged in both directions.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                     IXANY | INPCK | IGNPAR | IUCLC | IMAXBEL);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN | ECHOE | ECHOK | ECHOCTL);
    // Size and rate are fields of several bits, so the old value must go before the new one is
    // ORed in: CS6 left under CS7 would read as CS8. With CIBAUD cleared, the input rate follows
    // the output rate.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD | CIBAUD);
    // CREAD turns the receiver on; CLOCAL ignores carrier detect, so a device that does not drive
    // that line still works.
    tio.c_cflag |= CREAD | CLOCAL | unsigned(size);
    // A blocking read returns once at least one byte is there, with no timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;

    const unsigned rateCode = RateCode(dcb.BaudRate);
    tio.c_cflag |= rateCode;
    tio.c_ispeed = dcb.BaudRate;
    tio.c_ospeed = dcb.BaudRate;

    // CMSPAR makes the parity bit constant, and PARODD then picks its value: set for mark (1),
    // clear for space (0).
    switch (dcb.Parity) {
        case ODDPARITY:
            tio.c_cflag |= PARENB | PARODD;
            break;
        case EVENPARITY:
            tio.c_cflag |= PARENB;
            break;
        case MARKPARITY:
            tio.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case SPACEPARITY:
            tio.c_cflag |= PARENB | CMSPAR;
            break;
        default:
            break;
    }
    // PARENB above adds the parity bit; checking it on received bytes is a separate switch.
    if (dcb.Flags & DCB_fParity) {
        tio.c_iflag |= INPCK;
    }
    // One flag serves both longer settings: the driver takes it as 1.5 stop bits with 5 data bits
    // and as 2 otherwise. Five data bits with TWOSTOPBITS therefore read back as ONE5STOPBITS.
    if (dcb.StopBits != ONESTOPBIT) {
        tio.c_cflag |= CSTOPB;
    }
    const DWORD rtsControl = (dcb.Flags & DCB_fRtsControlMask) >> DCB_fRtsControlShift;
    // Termios has a single flag for both directions, so asking for either CTS or RTS flow turns on
    // both, and ReadDcb reports both.
    if ((dcb.Flags & DCB_fOutxCtsFlow) || rtsControl == RTS_CONTROL_HANDSHAKE) {
        tio.c_cflag |= CRTSCTS;
    }
    if (dcb.Flags & DCB_fOutX) {
        tio.c_iflag |= IXON;
    }
    if (dcb.Flags & DCB_fInX) {
        tio.c_iflag |= IXOFF;
    }
    tio.c_cc[VSTART] = cc_t(dcb.XonChar);
    tio.c_cc[VSTOP] = cc_t(dcb.XoffChar);
    return ioctl(fd, TCSETS2, &tio) == 0 ? 0 : errno;
}

int ReadDcb(int fd, DCB& dcb) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) {
        return errno;
    }
    dcb.BaudRate = tio.c_ospeed;
    switch (tio.c_cflag & CSIZE) {
        case CS5:
            dcb.ByteSize = 5;
            break;
        case CS6:
            dcb.ByteSize = 6;
            break;
        case CS7:
            dcb.ByteSize = 7;
            break;
        default:
            dcb.ByteSize = 8;
            break;
    }
    dcb.Parity = NOPARITY;
    if (tio.c_cflag & PARENB) {
        const bool odd = tio.c_cflag & PARODD;
        if (tio.c_cflag & CMSPAR) {
            dcb.Parity = odd ? MARKPARITY : SPACEPARITY;
        } else {
            dcb.Parity = odd ? ODDPARITY : EVENPARITY;
        }
    }
    dcb.StopBits = !(tio.c_cflag & CSTOPB) ? ONESTOPBIT
                   : dcb.ByteSize == 5     ? ONE5STOPBITS
                                           : TWOSTOPBITS;
    // Opening a terminal raises DTR and RTS; under RTS/CTS flow the driver moves RTS itself.
    const bool rtsCts = tio.c_cflag & CRTSCTS;
    // Assigned rather than ORed, so flags the caller had in the DCB are dropped. The DTR and RTS
    // states are not queried from the device.
    dcb.Flags = DCB_fBinary | (DTR_CONTROL_ENABLE << DCB_fDtrControlShift) |
                ((rtsCts ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE) << DCB_fRtsControlShift);
    if (tio.c_iflag & INPCK) {
        dcb.Flags |= DCB_fParity;
    }
    if (rtsCts) {
        dcb.Flags |= DCB_fOutxCtsFlow;
    }
    if (tio.c_iflag & IXON) {
        dcb.Flags |= DCB_fOutX;
    }
    if (tio.c_iflag & IXOFF) {
        dcb.Flags |= DCB_fInX;
    }
    dcb.XonChar = char(tio.c_cc[VSTART]);
    dcb.XoffChar = char(tio.c_cc[VSTOP]);
    // The kernel keeps no flow thresholds of its own; these are the usual driver defaults.
    dcb.XonLim = 2048;
    dcb.XoffLim = 512;
    return 0;
}

}  // namespace comm
