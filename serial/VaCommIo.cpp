/*
 * Moves bytes through the open port and asks the driver about its state. Reads, status queries and
 * purges hold globalSection_, the lock under which closing takes the handle away; direct writes
 * hold writeSection_ instead, and other writes are queued for the write thread. Driver failures go
 * through RaiseOnFailure, while a closed port makes the transfers and counts yield 0.
 */
#include "platform/comm/CommApi.h"
#include "serial/VaComm.h"
#include "serial/VaCommMessages.h"
#include "serial/VaCommThreads.h"

#include <algorithm>
#include <mutex>

using comm::DWORD;

// One overlapped transfer on the port's own event, waited for up to Timeout ms. A transfer
// still pending then is cancelled and finished with before its record goes out of scope.
int TVaCustomComm::OverlappedIo(bool Write, void* Buf, int Count, int Timeout) {
    const comm::HANDLE handle = handle_.load();
    // Reads and direct writes hold different locks and can overlap, so each direction has its own
    // event; a shared one would let one transfer's end wake the other.
    TVaWaitEvent& event = Write ? event_ : readEvent_;
    comm::OVERLAPPED overlapped{};
    overlapped.hEvent = event.Handle();
    const bool started = Write ? comm::WriteFile(handle, Buf, DWORD(Count), nullptr, &overlapped)
                               : comm::ReadFile(handle, Buf, DWORD(Count), nullptr, &overlapped);
    if (!started && comm::GetLastError() != comm::ERROR_IO_PENDING) {
        RaiseOnFailure(false, Write ? VaCommMessages::WriteError : VaCommMessages::ReadError);
    }
    DWORD transferred = 0;
    // Clamped because a negative timeout turns into a huge unsigned one: -1 would wait forever.
    if (event.WaitFor(DWORD(std::max(Timeout, 0))) != wrSignaled) {
        comm::CancelIoEx(handle, &overlapped);
        comm::GetOverlappedResult(handle, &overlapped, &transferred, true);
        return 0;
    }
    if (!comm::GetOverlappedResult(handle, &overlapped, &transferred, false)) {
        return 0;
    }
    return int(transferred);
}

// A direct write returns the bytes actually transferred, 0 on timeout. A queued write returns
// Count as soon as the whole block is in the queue, which says nothing yet about the line; a block
// that finds no room within the write timeout throws.
int TVaCustomComm::WriteBuf(const void* Buf, int Count) {
    if (!Active() || Count <= 0) {
        return 0;
    }
    if (directWrite_) {
        const std::lock_guard lock(writeSection_);
        return OverlappedIo(true, const_cast<void*>(Buf), Count, buffers_.WriteTimeout());
    }
    if (!writeThread_ || !writeThread_->WriteData(Buf, Count, buffers_.WriteTimeout())) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::OutputFull));
    }
    return Count;
}

bool TVaCustomComm::WriteText(const AnsiString& S) {
    return WriteBuf(S.data(), int(S.size())) == int(S.size());
}

bool TVaCustomComm::WriteChar(char Ch) {
    return WriteBuf(&Ch, 1) == 1;
}

int TVaCustomComm::ReadBuf(void* Buf, int Count) {
    // Locked before the Active test, so a close on another thread cannot take the handle between
    // the test and the end of the read.
    const std::lock_guard lock(globalSection_);
    if (!Active() || Count <= 0) {
        return 0;
    }
    return OverlappedIo(false, Buf, Count, buffers_.ReadTimeout());
}

void TVaCustomComm::ReadText(AnsiString& S) {
    // Sized by the driver's count, then cut to what arrived: 10 counted and 7 read leaves 7
    // characters. The old content is lost even if nothing is read.
    S.assign(std::size_t(std::max(ReadBufUsed(), 0)), '\0');
    S.resize(std::size_t(std::max(ReadBuf(S.data(), int(S.size())), 0)));
}

bool TVaCustomComm::ReadChar(char& Ch) {
    return ReadBuf(&Ch, 1) == 1;
}

// Only reports that input is queued; the byte stays there for a later read. SetDone has to come
// before WaitFor, or the wait would last until a byte arrives.
bool TVaCustomComm::WaitChar(int TimeOut) {
    TWaitThread waiter(this);
    waiter.Start();
    const bool arrived = waiter.Arrived().WaitFor(DWORD(std::max(TimeOut, 0))) == wrSignaled;
    // The wait thread belongs to this call and ends before it returns.
    waiter.SetDone();
    waiter.WaitFor();
    return arrived;
}

bool TVaCustomComm::ReadCharWait(char& Ch, int TimeOut) {
    WaitChar(TimeOut);
    return ReadBuf(&Ch, 1) == 1;
}

TVaCustomComm::StatusRecord TVaCustomComm::GetCommStatus() {
    const std::lock_guard lock(globalSection_);
    StatusRecord status;
    if (Active()) {
        // ClearCommError also resets the driver's error flags, so errors returned here are not
        // reported again by the next call.
        RaiseOnFailure(comm::ClearCommError(handle_.load(), &status.errors, &status.stat),
                       VaCommMessages::Statistics);
    }
    return status;
}

int TVaCustomComm::ReadBufUsed() {
    return Active() ? int(GetCommStatus().stat.cbInQue) : 0;
}

int TVaCustomComm::ReadBufFree() {
    return Active() ? buffers_.ReadSize() - ReadBufUsed() : 0;
}

int TVaCustomComm::UARTWriteBufUsed() {
    return Active() ? int(GetCommStatus().stat.cbOutQue) : 0;
}

int TVaCustomComm::WriteBufUsed() {
    if (!Active()) {
        return 0;
    }
    if (directWrite_ || !writeThread_) {
        return UARTWriteBufUsed();
    }
    // A block being written stays counted until the write thread removes it after the transfer.
    return writeThread_->QueuedBytes();
}

int TVaCustomComm::WriteBufFree() {
    return Active() ? buffers_.WriteSize() - WriteBufUsed() : 0;
}

// --- purges and escape functions ------------------------------------------------------------

void TVaCustomComm::Purge(DWORD Flags) {
    const std::lock_guard lock(globalSection_);
    if (!Active()) {
        return;
    }
    // The write thread's queue goes first, so that none of it reaches the line afterwards.
    if ((Flags & comm::PURGE_TXCLEAR) && writeThread_) {
        writeThread_->PurgeWrite();
    }
    RaiseOnFailure(comm::PurgeComm(handle_.load(), Flags), VaCommMessages::ClearBuffers);
}

void TVaCustomComm::PurgeRead() {
    Purge(comm::PURGE_RXABORT | comm::PURGE_RXCLEAR);
}

void TVaCustomComm::PurgeWrite() {
    Purge(comm::PURGE_TXABORT | comm::PURGE_TXCLEAR);
}

void TVaCustomComm::PurgeReadWrite() {
    Purge(comm::PURGE_RXABORT | comm::PURGE_RXCLEAR | comm::PURGE_TXABORT | comm::PURGE_TXCLEAR);
}

void TVaCustomComm::EscapeComm(DWORD Function) {
    if (Active()) {
        RaiseOnFailure(comm::EscapeCommFunction(handle_.load(), Function),
                       VaCommMessages::CommFunction);
    }
}

void TVaCustomComm::SetDTR(bool Value) {
    if (!Active()) {
        return;
    }
    // With handshaking the driver works the line itself, so a manual change is refused before it
    // reaches the driver. On a closed port the call is ignored before this test.
    if (flowControl_.ControlDtr() == dtrHandshake) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::DtrHandshake));
    }
    EscapeComm(Value ? comm::SETDTR : comm::CLRDTR);
}

void TVaCustomComm::SetRTS(bool Value) {
    if (!Active()) {
        return;
    }
    const TVaControlRts rts = flowControl_.ControlRts();
    if (rts == rtsHandshake || rts == rtsToggle) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::RtsHandshake));
    }
    EscapeComm(Value ? comm::SETRTS : comm::CLRRTS);
}

void TVaCustomComm::SetBreak(bool Value) {
    EscapeComm(Value ? comm::SETBREAK : comm::CLRBREAK);
}

void TVaCustomComm::SetXon(bool Value) {
    // SETXON makes the driver act as if an XON had been received, so held output resumes; SETXOFF
    // holds it the same way. Neither sends a character.
    EscapeComm(Value ? comm::SETXON : comm::SETXOFF);
}

void TVaCustomComm::ResetDev() {
    EscapeComm(comm::RESETDEV);
}

// --- modem lines, hold states, properties ---------------------------------------------------

DWORD TVaCustomComm::ModemStatus() {
    DWORD status = 0;
    if (Active()) {
        RaiseOnFailure(comm::GetCommModemStatus(handle_.load(), &status),
                       VaCommMessages::ModemState);
    }
    return status;
}

bool TVaCustomComm::CTS() {
    return ModemStatus() & comm::MS_CTS_ON;
}
bool TVaCustomComm::DSR() {
    return ModemStatus() & comm::MS_DSR_ON;
}
bool TVaCustomComm::RING() {
    return ModemStatus() & comm::MS_RING_ON;
}
bool TVaCustomComm::RLSD() {
    return ModemStatus() & comm::MS_RLSD_ON;
}

bool TVaCustomComm::CTSHold() {
    // The hold tests pick single COMSTAT bits, lowest first: Flags of 0x9 makes CTSHold and
    // XOffHold both true.
    return GetCommStatus().stat.Flags & 0x1;
}
bool TVaCustomComm::DSRHold() {
    return GetCommStatus().stat.Flags & 0x2;
}
bool TVaCustomComm::RLSDHold() {
    return GetCommStatus().stat.Flags & 0x4;
}
bool TVaCustomComm::XOffHold() {
    return GetCommStatus().stat.Flags & 0x8;
}
bool TVaCustomComm::XOffSent() {
    return GetCommStatus().stat.Flags & 0x10;
}

const comm::COMMPROP& TVaCustomComm::Properties() {
    // Cleared before the checks, so a call on a closed port leaves no older values. The returned
    // reference is to this member, which the next call overwrites.
    properties_ = comm::COMMPROP{};
    if (!Active()) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::PortClosed));
    }
    RaiseOnFailure(comm::GetCommProperties(handle_.load(), &properties_),
                   VaCommMessages::PortProperties);
    return properties_;
}
