/*
 * Translates between the component's settings and the device's configuration. The Apply methods
 * carry settings to the open handle and raise through RaiseOnFailure when the device call fails.
 * ReadDCB goes the other way, and ResetPortParameters feeds it the device's present configuration.
 * The rate and option tables serve both directions, so a change to either affects what is written
 * as well as what is read back.
 */
#include "platform/comm/CommApi.h"
#include "serial/VaComm.h"
#include "serial/VaCommMessages.h"

using namespace comm;

namespace {

// The rate of each TVaBaudrate value; brUser's rate is UserBaudrate.
constexpr DWORD kRates[] = {0,     110,   300,   600,   1200,  2400,   4800,   9600,
                            14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};

// ApplyEventMask builds the mask from this table alone, so an event without an entry could be
// selected but would not be requested from the device.
constexpr struct {
    TVaCommEvent event;
    DWORD bit;
} kEventBits[] = {
    {ceBreak, EV_BREAK},   {ceCts, EV_CTS},   {ceDsr, EV_DSR},           {ceError, EV_ERR},
    {ceRing, EV_RING},     {ceRlsd, EV_RLSD}, {ceRxChar, EV_RXCHAR},     {ceTxEmpty, EV_TXEMPTY},
    {ceRxFlag, EV_RXFLAG}, {cePErr, EV_PERR}, {ceRx80Full, EV_RX80FULL}, {ceEvent1, EV_EVENT1},
    {ceEvent2, EV_EVENT2},
};

constexpr struct {
    TVaCommOption option;
    DWORD flag;
} kOptionFlags[] = {
    {coErrorChar, DCB_fErrorChar},
    {coNullStrip, DCB_fNull},
    {coParityCheck, DCB_fParity},
};

}  // namespace

void TVaCustomComm::ApplyDCB() {
    // With updateDCB_ off the settings are still stored, but the device's configuration is left
    // alone here.
    if (!Active() || !updateDCB_) {
        return;
    }
    DCB dcb;
    GetCommState(handle_.load(), &dcb);  // fills what the settings below leave alone
    // The enum value is the index, so kRates must keep the order of TVaBaudrate.
    dcb.BaudRate = baudrate_ == brUser ? DWORD(userBaudrate_) : kRates[baudrate_];
    dcb.Parity = BYTE(parity_);
    dcb.StopBits = BYTE(stopbits_);
    // The enum counts from 4 data bits: a stored 4 gives a ByteSize of 8. ReadDCB subtracts the
    // same 4.
    dcb.ByteSize = BYTE(databits_ + 4);
    dcb.XonChar = eventChars_.XonChar();
    dcb.XoffChar = eventChars_.XoffChar();
    dcb.ErrorChar = eventChars_.ErrorChar();
    dcb.EofChar = eventChars_.EofChar();
    dcb.EvtChar = eventChars_.EventChar();
    dcb.XonLim = WORD(buffers_.XonLimit() & 0xFFFF);
    dcb.XoffLim = WORD(buffers_.XoffLimit() & 0xFFFF);

    // Built from scratch instead of from the flags just read, so a setting that is off clears its
    // bit. Flags that have no setting here are cleared too.
    DWORD flags = DCB_fBinary;
    if (flowControl_.OutCtsFlow()) {
        flags |= DCB_fOutxCtsFlow;
    }
    if (flowControl_.OutDsrFlow()) {
        flags |= DCB_fOutxDsrFlow;
    }
    if (flowControl_.XonXoffOut()) {
        flags |= DCB_fOutX;
    }
    if (flowControl_.XonXoffIn()) {
        flags |= DCB_fInX;
    }
    // DTR and RTS control are fields of several bits, not single flags, so the enum value itself
    // is shifted into place.
    flags |= DWORD(flowControl_.ControlDtr()) << DCB_fDtrControlShift;
    flags |= DWORD(flowControl_.ControlRts()) << DCB_fRtsControlShift;
    if (flowControl_.DsrSensitivity()) {
        flags |= DCB_fDsrSensitivity;
    }
    if (flowControl_.TxContinueOnXoff()) {
        flags |= DCB_fTXContinueOnXoff;
    }
    for (const auto& entry : kOptionFlags) {
        if (options_.Contains(entry.option)) {
            flags |= entry.flag;
        }
    }
    dcb.Flags = flags;
    RaiseOnFailure(SetCommState(handle_.load(), &dcb), VaCommMessages::WriteDcb);
}

void TVaCustomComm::ApplyBuffers() {
    if (Active()) {
        RaiseOnFailure(
            SetupComm(handle_.load(), DWORD(buffers_.ReadSize()), DWORD(buffers_.WriteSize())),
            VaCommMessages::InitBuffers);
    }
}

// Expects an open handle; unlike the other Apply methods it does not test Active first.
void TVaCustomComm::ApplyTimeouts() {
    // Reads return at once with what is queued.
    const COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, 0};
    RaiseOnFailure(SetCommTimeouts(handle_.load(), &timeouts), VaCommMessages::Timeouts);
}

void TVaCustomComm::ApplyEventMask() {
    DWORD mask = 0;
    for (const auto& entry : kEventBits) {
        if (monitorEvents_.Contains(entry.event)) {
            mask |= entry.bit;
        }
    }
    if (!directWrite_) {
        mask &= ~EV_TXEMPTY;  // the write thread reports its empty queue itself
    }
    // Stored before the test, so eventMask_ follows the settings even while the port is closed.
    eventMask_ = mask;
    if (Active()) {
        RaiseOnFailure(SetCommMask(handle_.load(), mask), VaCommMessages::EventMask);
    }
}

void TVaCustomComm::ReadDCB(const DCB& Dcb) {
    // Assumes a custom rate until the table proves otherwise: 9600 is found and becomes a named
    // rate with UserBaudrate 0, while 250000 is not and stays under brUser.
    baudrate_ = brUser;
    userBaudrate_ = int(Dcb.BaudRate);
    for (int rate = brUser; rate <= br256000; ++rate) {
        if (kRates[rate] == Dcb.BaudRate) {
            baudrate_ = TVaBaudrate(rate);
            userBaudrate_ = 0;
            break;
        }
    }
    // Values the enums cannot express fall back to no parity, 8 data bits and 1 stop bit; a
    // ByteSize of 9, for example, is read as db8.
    parity_ = Dcb.Parity <= SPACEPARITY ? TVaParity(Dcb.Parity) : paNone;
    databits_ = Dcb.ByteSize >= 4 && Dcb.ByteSize <= 8 ? TVaDatabits(Dcb.ByteSize - 4) : db8;
    stopbits_ = Dcb.StopBits <= TWOSTOPBITS ? TVaStopbits(Dcb.StopBits) : sb1;

    const DWORD dtr = (Dcb.Flags & DCB_fDtrControlMask) >> DCB_fDtrControlShift;
    const DWORD rts = (Dcb.Flags & DCB_fRtsControlMask) >> DCB_fRtsControlShift;
    // The two-bit DTR field can hold 3, one past DTR_CONTROL_HANDSHAKE, and that is read as
    // disabled. All four RTS values have a meaning, so RTS needs no such test.
    flowControl_.SetControlDtr(dtr <= DTR_CONTROL_HANDSHAKE ? TVaControlDtr(dtr) : dtrDisabled);
    flowControl_.SetControlRts(TVaControlRts(rts));
    flowControl_.SetOutCtsFlow(Dcb.Flags & DCB_fOutxCtsFlow);
    flowControl_.SetOutDsrFlow(Dcb.Flags & DCB_fOutxDsrFlow);
    flowControl_.SetXonXoffOut(Dcb.Flags & DCB_fOutX);
    flowControl_.SetXonXoffIn(Dcb.Flags & DCB_fInX);
    flowControl_.SetDsrSensitivity(Dcb.Flags & DCB_fDsrSensitivity);
    flowControl_.SetTxContinueOnXoff(Dcb.Flags & DCB_fTXContinueOnXoff);
    eventChars_.SetXonChar(Dcb.XonChar);
    eventChars_.SetXoffChar(Dcb.XoffChar);
    eventChars_.SetErrorChar(Dcb.ErrorChar);
    eventChars_.SetEventChar(Dcb.EvtChar);
    eventChars_.SetEofChar(Dcb.EofChar);
    buffers_.SetXonLimit(Dcb.XonLim);
    buffers_.SetXoffLimit(Dcb.XoffLim);
    // Starts from an empty set, so options that are off in the device are dropped and not merged
    // with the old ones.
    options_ = TVaCommOptions();
    for (const auto& entry : kOptionFlags) {
        if (Dcb.Flags & entry.flag) {
            options_.Include(entry.option);
        }
    }
}

void TVaCustomComm::ResetPortParameters() {
    COMMCONFIG config;
    DWORD size = sizeof config;
    // Asks by device path, not by handle, so the port need not be open. The settings are
    // overwritten only after the call has succeeded; on failure they stay as they were.
    if (!GetDefaultCommConfigW(DevicePath(), &config, &size)) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::DefaultParameters));
    }
    ReadDCB(config.dcb);
}
