/*
 * Changes a port's settings through the comm calls and checks the outcome on two sides: the state
 * the port gives back, and the termios and speed the peer reads from the device. Most tests take
 * the present DCB, alter some fields and set it whole, so that the untouched fields keep their
 * values. Refused settings are checked for their error code, and a refused DCB also for leaving
 * both sides as they were.
 */
#include "tests/platform/comm/PortFixture.h"

#include <termios.h>

using namespace comm;

namespace {

class CommPortSettings : public PortFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void.
    DCB State() {
        DCB dcb;
        EXPECT_TRUE(GetCommState(port_, &dcb));
        return dcb;
    }
};

// A PTY keeps the rate, the stop bits and the parity kind, but always reports 8 data bits
// without a parity bit; the port's own state keeps everything.
TEST_F(CommPortSettings, LineSettingsReachTheDevice) {
    // The last two columns are the expected termios bits: odd parity is PARODD, space is CMSPAR,
    // mark is both and even is neither. One and a half stop bits share CSTOPB with two. The rates
    // 14400 and 256000 are outside the usual termios speed constants, so the speed is compared as
    // a plain number.
    const struct {
        DWORD rate;
        BYTE byteSize, parity, stopBits;
        tcflag_t parityKind, stopFlag;
    } cases[] = {
        {9600, 8, NOPARITY, ONESTOPBIT, 0, 0},
        {115200, 7, EVENPARITY, TWOSTOPBITS, 0, CSTOPB},
        {1200, 6, ODDPARITY, ONESTOPBIT, PARODD, 0},
        {14400, 8, MARKPARITY, ONESTOPBIT, PARODD | CMSPAR, 0},
        {256000, 8, SPACEPARITY, ONESTOPBIT, CMSPAR, 0},
        {300, 5, NOPARITY, ONE5STOPBITS, 0, CSTOPB},
    };
    ASSERT_NE(port_, INVALID_HANDLE_VALUE);
    for (const auto& c : cases) {
        DCB dcb = State();
        dcb.BaudRate = c.rate;
        dcb.ByteSize = c.byteSize;
        dcb.Parity = c.parity;
        dcb.StopBits = c.stopBits;
        ASSERT_TRUE(SetCommState(port_, &dcb)) << c.rate;
        const termios device = peer_.DeviceSettings();
        EXPECT_EQ(peer_.DeviceSpeed(), c.rate);
        EXPECT_EQ(device.c_cflag & (PARODD | CMSPAR), c.parityKind) << c.rate;
        EXPECT_EQ(device.c_cflag & CSTOPB, c.stopFlag) << c.rate;
        // The second case must come back with 7 data bits although the PTY itself reports 8.
        const DCB back = State();
        EXPECT_EQ(back.BaudRate, c.rate);
        EXPECT_EQ(back.ByteSize, c.byteSize);
        EXPECT_EQ(back.Parity, c.parity);
        EXPECT_EQ(back.StopBits, c.stopBits);
    }
}

TEST_F(CommPortSettings, FlowControlAndRawModeReachTheDevice) {
    DCB dcb = State();
    dcb.BaudRate = 9600;
    // On the device fOutX becomes IXON, fInX IXOFF, fParity INPCK and fOutxCtsFlow CRTSCTS.
    dcb.Flags = DCB_fBinary | DCB_fOutX | DCB_fInX | DCB_fParity | DCB_fOutxCtsFlow;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    ASSERT_TRUE(SetCommState(port_, &dcb));
    termios device = peer_.DeviceSettings();
    EXPECT_TRUE(device.c_iflag & IXON);
    EXPECT_TRUE(device.c_iflag & IXOFF);
    EXPECT_TRUE(device.c_iflag & INPCK);
    EXPECT_TRUE(device.c_cflag & CRTSCTS);
    EXPECT_EQ(device.c_cc[VSTART], 0x11);
    EXPECT_EQ(device.c_cc[VSTOP], 0x13);
    // The masked value is zero only if each of these bits is off. Any of them left on would echo
    // input to the peer, hold it back until a line end, or turn bytes into signals.
    EXPECT_FALSE(device.c_lflag & (ECHO | ICANON | ISIG));
    EXPECT_FALSE(device.c_iflag & (ICRNL | INLCR | IGNCR));
    EXPECT_FALSE(device.c_oflag & OPOST);

    // The second round shows that flags no longer asked for are cleared on the device, not merely
    // left unset by default.
    dcb.Flags = DCB_fBinary;
    ASSERT_TRUE(SetCommState(port_, &dcb));
    device = peer_.DeviceSettings();
    EXPECT_FALSE(device.c_iflag & (IXON | IXOFF | INPCK));
    EXPECT_FALSE(device.c_cflag & CRTSCTS);
}

TEST_F(CommPortSettings, SettingsTheLineCannotTakeAreRefusedAndChangeNothing) {
    DCB good = State();
    good.BaudRate = 19200;
    good.ByteSize = 8;
    good.StopBits = ONESTOPBIT;
    ASSERT_TRUE(SetCommState(port_, &good));
    // Each row breaks one thing: too few data bits, one and a half stop bits with 8 data bits, a
    // parity code past SPACEPARITY, and a rate of 0.
    const struct {
        BYTE byteSize, stopBits, parity;
        DWORD rate;
    } cases[] = {
        {4, ONESTOPBIT, NOPARITY, 9600},
        {8, ONE5STOPBITS, NOPARITY, 9600},
        {8, ONESTOPBIT, 5, 9600},
        {8, ONESTOPBIT, NOPARITY, 0},
    };
    for (const auto& c : cases) {
        DCB bad = good;
        bad.ByteSize = c.byteSize;
        bad.StopBits = c.stopBits;
        bad.Parity = c.parity;
        bad.BaudRate = c.rate;
        EXPECT_FALSE(SetCommState(port_, &bad));
        EXPECT_EQ(GetLastError(), DWORD(EINVAL));
        // Three of the rows ask for 9600 and one for 0, so a speed still at 19200 shows that
        // nothing reached the device.
        EXPECT_EQ(peer_.DeviceSpeed(), 19200u);
        EXPECT_EQ(State().ByteSize, 8);
    }
}

TEST_F(CommPortSettings, OnlyImmediateReadTimeoutsAreOffered) {
    // MAXDWORD followed by two zeros is the Win32 way to ask for reads that return at once with
    // what is queued. The 100 in the second record asks for a read that waits up to 100 ms.
    COMMTIMEOUTS immediate{MAXDWORD, 0, 0, 0, 0};
    EXPECT_TRUE(SetCommTimeouts(port_, &immediate));
    COMMTIMEOUTS blocking{0, 0, 100, 0, 0};
    EXPECT_FALSE(SetCommTimeouts(port_, &blocking));
    EXPECT_EQ(GetLastError(), DWORD(EINVAL));
}

TEST_F(CommPortSettings, PseudoTerminalModemLinesAreQuietlyAbsent) {
    // Starts as nonzero so that the 0 expected below must have been written by the call.
    DWORD status = 0xFF;
    EXPECT_TRUE(GetCommModemStatus(port_, &status));
    EXPECT_EQ(status, 0u);
    for (const DWORD function :
         {SETDTR, CLRDTR, SETRTS, CLRRTS, SETBREAK, CLRBREAK, SETXON, RESETDEV}) {
        EXPECT_TRUE(EscapeCommFunction(port_, function)) << function;
    }
    // A function code outside the known ones is an error, unlike a known one the PTY has no line
    // for.
    EXPECT_FALSE(EscapeCommFunction(port_, 42));
    EXPECT_EQ(GetLastError(), DWORD(EINVAL));
}

TEST_F(CommPortSettings, PropertiesReportTheQueueSizes) {
    // Different sizes, so that swapped receive and transmit queues would show.
    ASSERT_TRUE(SetupComm(port_, 1000, 500));
    COMMPROP properties;
    ASSERT_TRUE(GetCommProperties(port_, &properties));
    EXPECT_EQ(properties.dwCurrentRxQueue, 1000u);
    EXPECT_EQ(properties.dwCurrentTxQueue, 500u);
    EXPECT_EQ(properties.dwMaxBaud, BAUD_USER);
    EXPECT_FALSE(SetupComm(port_, 0, 500));
}

TEST_F(CommPortSettings, DefaultConfigIsTheDevicesPresentSettings) {
    DCB dcb = State();
    dcb.BaudRate = 57600;
    dcb.StopBits = TWOSTOPBITS;
    ASSERT_TRUE(SetCommState(port_, &dcb));
    COMMCONFIG config;
    DWORD size = sizeof config;
    // Asks by device path, not through port_, so the 57600 has to be read from the device itself.
    ASSERT_TRUE(GetDefaultCommConfigW(QString::fromStdString(peer_.DevicePath()), &config, &size));
    EXPECT_EQ(config.dcb.BaudRate, 57600u);
    EXPECT_EQ(config.dcb.StopBits, TWOSTOPBITS);
    // An open terminal has DTR and RTS raised.
    EXPECT_EQ(config.dcb.Flags & (DCB_fDtrControlMask | DCB_fRtsControlMask | DCB_fOutxCtsFlow),
              (DTR_CONTROL_ENABLE << DCB_fDtrControlShift) |
                  (RTS_CONTROL_ENABLE << DCB_fRtsControlShift));

    // Under RTS/CTS flow the driver drives RTS: handshake, not a raised (or toggled) line.
    dcb.Flags = DCB_fBinary | DCB_fOutxCtsFlow | (RTS_CONTROL_HANDSHAKE << DCB_fRtsControlShift);
    ASSERT_TRUE(SetCommState(port_, &dcb));
    ASSERT_TRUE(GetDefaultCommConfigW(QString::fromStdString(peer_.DevicePath()), &config, &size));
    // The mask covers the whole two-bit RTS field: handshake is 2 and toggle is 3, so testing the
    // handshake bit alone could not tell them apart.
    EXPECT_EQ(config.dcb.Flags & (DCB_fRtsControlMask | DCB_fOutxCtsFlow),
              (RTS_CONTROL_HANDSHAKE << DCB_fRtsControlShift) | DCB_fOutxCtsFlow);
    EXPECT_FALSE(GetDefaultCommConfigW(QStringLiteral("/dev/qv61-missing"), &config, &size));
    // 2 is ENOENT, and ERROR_FILE_NOT_FOUND has the same number.
    EXPECT_EQ(GetLastError(), 2u);
}

}  // namespace
