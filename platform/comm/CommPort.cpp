/*
 * Drives one serial device for callers that expect overlapped I/O. Client threads enter through
 * the comm functions, which take mutex_ and work on shared queues, masks and error bits; one
 * monitor thread blocks in poll without the lock, then moves bytes and raises events under it. An
 * operation that cannot finish at once is parked in wait_ or writes_, and whoever finishes it
 * calls Complete before dropping it. Client calls can write to an eventfd to make the monitor work
 * out its poll set again. The monitor must be joined before the descriptors are closed, an order
 * the destructor keeps.
 */
#include "platform/comm/CommPort.h"

#include "platform/comm/Events.h"
#include "platform/comm/LastError.h"
#include "platform/comm/LineSettings.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace comm {

namespace {

// Size of the stack buffer for one read; ReceiveAvailable loops, so a larger backlog just takes
// several reads.
constexpr std::size_t kReadChunk = 4096;
// How often a device with modem lines is asked for line changes, and how often a transmitter
// that still holds bytes is asked whether it has emptied.
constexpr int kLineWatchMs = 50;
constexpr int kTxDrainMs = 10;
// Events that a change in the line counters can raise. No poll result announces such a change, so
// PollTimeout ticks while the mask holds one of these.
constexpr DWORD kLineEvents = EV_CTS | EV_DSR | EV_RLSD | EV_RING | EV_BREAK | EV_ERR;

// Writes from data + done on until all is taken or the device would block; 0 or the errno.
int WriteAvailable(int fd, const char* data, std::size_t size, std::size_t& done) {
    while (done < size) {
        const ssize_t sent = ::write(fd, data + done, size - done);
        // A short write only moves done forward and tries again. Since done belongs to the caller,
        // a later call resumes at the right byte, and the count stays known after an error.
        if (sent > 0) {
            done += std::size_t(sent);
        } else if (sent == 0 || errno == EAGAIN) {
            return 0;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

void CloseQuietly(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace

// Each failure path stores errno before closing fd, because close may overwrite it. The exclusive
// lock goes away with the descriptor, so closing is all the clean-up needed.
std::shared_ptr<CommPort> CommPort::Open(const std::string& path, DWORD& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = DWORD(errno);
        return nullptr;
    }
    // No sharing: a second open of the same device by anyone is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere shows up as EWOULDBLOCK; the caller gets EBUSY instead, which
        // tells a device in use from other failures.
        error = errno == EWOULDBLOCK ? EBUSY : DWORD(errno);
        CloseQuietly(fd);
        return nullptr;
    }
    if (!::isatty(fd)) {
        error = ENOTTY;
        CloseQuietly(fd);
        return nullptr;
    }
    if (const int rawError = MakeRaw(fd)) {
        error = DWORD(rawError);
        CloseQuietly(fd);
        return nullptr;
    }
    // Non-blocking at both ends: Wake may run with mutex_ held and must not stall there, and the
    // monitor's read of the counter must not stall either.
    const int wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) {
        error = DWORD(errno);
        CloseQuietly(fd);
        return nullptr;
    }
    auto port = std::make_shared<CommPort>(fd, wakeFd);
    // The thread gets a raw pointer because a shared_ptr would keep the port alive for as long as
    // the loop runs, and the destructor that ends the loop would never be reached.
    port->monitor_ = std::thread([raw = port.get()] { raw->MonitorLoop(); });
    return port;
}

// Takes the device's present settings as the first DCB, and the present counters as the baseline
// for WatchLines. Without counters lineCounters_ stays empty, which turns line watching off.
CommPort::CommPort(int fd, int wakeFd) : fd_(fd), wakeFd_(wakeFd) {
    ReadDcb(fd_, dcb_);
    lineCounters_ = ReadLineCounters(fd_);
}

CommPort::~CommPort() {
    // Joins the monitor if that has not happened yet, so no thread is left polling the descriptors
    // closed below.
    HandleClosed();
    CloseQuietly(wakeFd_);
    CloseQuietly(fd_);
}

// Finishes everything pending with ERROR_OPERATION_ABORTED, then stops the monitor. The
// descriptors stay open until the destructor, since SetMask may still call Wake after it has let
// go of the lock.
void CommPort::HandleClosed() {
    {
        const std::lock_guard lock(mutex_);
        if (closed_) {
            return;
        }
        closed_ = true;
        if (wait_) {
            Complete(wait_->overlapped, ERROR_OPERATION_ABORTED, 0);
            wait_.reset();
        }
        AbortWrites(ERROR_OPERATION_ABORTED);
    }
    // The join has to happen without mutex_: the monitor needs the lock to see closed_. Wake gets
    // it out of a poll that may have no time limit.
    Wake();
    if (monitor_.joinable()) {
        monitor_.join();
    }
}

// --- helpers, called with mutex_ held ---------------------------------------------------

bool CommPort::Fail(DWORD error) const {
    SetLastError(error);
    return false;
}

bool CommPort::Closed() const {
    return closed_;
}

// An eventfd takes exactly eight bytes and adds them to its counter, so several wakes before the
// monitor runs merge into one. The result can be ignored: a write refused because the counter is
// full means a wake is already waiting.
void CommPort::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

// The result fields are filled before the event is set, because a waiting client may read them at
// once. Callers drop the record from wait_ or writes_ under the same lock, so Result cannot find a
// finished operation still listed.
void CommPort::Complete(OVERLAPPED* overlapped, DWORD error, DWORD transferred) {
    overlapped->Internal = error;
    overlapped->InternalHigh = transferred;
    if (overlapped->hEvent) {
        SetEvent(overlapped->hEvent);
    }
}

// An operation is pending while its record's address is in wait_ or writes_; the value in Internal
// is not consulted.
bool CommPort::IsPending(const OVERLAPPED* overlapped) const {
    if (wait_ && wait_->overlapped == overlapped) {
        return true;
    }
    for (const auto& write : writes_) {
        if (write.overlapped == overlapped) {
            return true;
        }
    }
    return false;
}

void CommPort::AbortWrites(DWORD error) {
    for (auto& write : writes_) {
        // Bytes the device took before the abort are still reported: a 100-byte write with 40 sent
        // ends with InternalHigh 40.
        Complete(write.overlapped, error, DWORD(write.done));
    }
    writes_.clear();
}

// Keeps only watched events: with mask 0x1, events 0x3 add just 0x1. They go to the pending wait
// if there is one, else they collect in history_ for the next WaitEvent. A parked wait and a
// non-empty history_ therefore never outlast the lock together.
void CommPort::RaiseEvents(DWORD events) {
    history_ |= events & mask_;
    if (wait_ && history_) {
        *wait_->mask = history_;
        history_ = 0;
        Complete(wait_->overlapped, 0, 0);
        wait_.reset();
    }
}

// Happens once per port, and the first error is the one kept. The input queue is left alone, so
// Read can still hand out what arrived earlier.
void CommPort::HangUp(int error) {
    if (hungUp_) {
        return;
    }
    hungUp_ = true;
    hangUpError_ = error;
    errors_ |= CE_IOE;
    if (wait_) {
        Complete(wait_->overlapped, DWORD(error), 0);
        wait_.reset();
    }
    AbortWrites(DWORD(error));
}

// --- monitor thread -----------------------------------------------------------------------

short CommPort::PollEvents() const {
    short events = 0;
    // With a full queue POLLIN is not asked for; the unread bytes would otherwise make every poll
    // return at once. Read wakes the monitor when there is room again.
    if (input_.Room() > 0) {
        events |= POLLIN;
    }
    // POLLOUT is asked for only while a write waits, because an idle transmitter is nearly always
    // writable and would keep the loop spinning.
    if (!writes_.empty()) {
        events |= POLLOUT;
    }
    return events;
}

int CommPort::PollTimeout() const {
    // The shorter period goes first and serves both needs, since each turn of the loop also runs
    // WatchLines.
    if (txEmptyDue_) {
        return kTxDrainMs;
    }
    if (lineCounters_ && (mask_ & kLineEvents)) {
        return kLineWatchMs;
    }
    return -1;
}

void CommPort::MonitorLoop() {
    for (;;) {
        // poll skips an entry with a negative descriptor, so after a hang-up only the eventfd is
        // watched.
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {-1, 0, 0}};
        int timeout = -1;
        {
            // The poll set and time-out are worked out under the lock, which is released before
            // poll so that the comm functions can run while the monitor sleeps.
            const std::lock_guard lock(mutex_);
            if (closed_) {
                return;
            }
            // A hung-up device reports POLLHUP for ever; it is not polled again.
            if (!hungUp_) {
                fds[1] = {fd_, PollEvents(), 0};
            }
            timeout = PollTimeout();
        }
        // An interrupted poll leaves revents at zero, so that turn only looks at the lines and the
        // transmitter.
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR) {
            const std::lock_guard lock(mutex_);
            HangUp(errno);
            continue;
        }
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            // One read sets the counter back to zero however many wakes it holds; left unread, it
            // would end every later poll at once.
            [[maybe_unused]] const auto drained = ::read(wakeFd_, &count, sizeof count);
        }
        const std::lock_guard lock(mutex_);
        // The port may have been closed while poll slept without the lock.
        if (closed_) {
            return;
        }
        const short revents = fds[1].revents;
        // Receiving comes before HangUp, because ReceiveAvailable reads nothing once hungUp_ is
        // set.
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            ReceiveAvailable();
        }
        if (revents & (POLLHUP | POLLERR | POLLNVAL)) {
            HangUp(EIO);  // what could still be read is in the input queue now
        }
        if (revents & POLLOUT) {
            SendPending();
        }
        WatchLines();
        CheckTxEmpty();
    }
}

void CommPort::ReceiveAvailable() {
    char chunk[kReadChunk];
    DWORD events = 0;
    while (!hungUp_ && input_.Room() > 0) {
        // Never reads more than the queue has room for, so each byte pushed below fits; the rest
        // stays in the driver.
        const ssize_t got = ::read(fd_, chunk, std::min(sizeof chunk, input_.Room()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno == EAGAIN) {
            break;
        }
        if (got <= 0) {
            // End of file or EIO: the other side of the line is gone.
            HangUp(got == 0 ? EIO : errno);
            break;
        }
        const bool stripNul = dcb_.Flags & DCB_fNull;
        for (ssize_t i = 0; i < got; ++i) {
            // A dropped NUL takes no room in the queue and raises neither EV_RXCHAR nor EV_RXFLAG.
            if (stripNul && chunk[i] == '\0') {
                continue;
            }
            input_.Push(&chunk[i], 1);
            events |= EV_RXCHAR;
            if (chunk[i] == dcb_.EvtChar) {
                events |= EV_RXFLAG;
            }
        }
    }
    // Events are gathered over the whole drain and raised once, after the last push, so the fill
    // level is judged on the final size.
    RaiseEvents(events | Rx80Event());
}

DWORD CommPort::Rx80Event() {
    // Whole-number form of size / capacity < 4/5. With a capacity of 4096 the event is due from
    // 3277 bytes: 3277 * 5 = 16385 reaches 16384, while 3276 * 5 = 16380 does not.
    if (rx80Reported_ || input_.Size() * 5 < input_.Capacity() * 4) {
        return 0;
    }
    rx80Reported_ = true;
    return EV_RX80FULL;
}

// Works strictly from the front, so bytes leave in the order they were written, and stops at the
// first write the device cannot take whole.
void CommPort::SendPending() {
    while (!writes_.empty()) {
        PendingWrite& front = writes_.front();
        if (const int error =
                WriteAvailable(fd_, front.data.data(), front.data.size(), front.done)) {
            // On EIO the hang-up has already completed and cleared every pending write, so front
            // no longer refers to anything and must not be touched.
            if (WriteFailed(error)) {
                return;
            }
            // Any other error ends this write alone, with the bytes it managed to send; the loop
            // goes on to the next one.
            Complete(front.overlapped, DWORD(error), DWORD(front.done));
            writes_.pop_front();
            RaiseEvents(EV_ERR);
            continue;
        }
        if (front.done < front.data.size()) {
            return;  // the device takes the rest once it has room
        }
        Complete(front.overlapped, 0, DWORD(front.done));
        writes_.pop_front();
        // Only the last write to leave the queue makes EV_TXEMPTY due, and even then the driver
        // may still hold its bytes.
        txEmptyDue_ = writes_.empty();
    }
}

bool CommPort::WriteFailed(int error) {
    errors_ |= CE_IOE;
    if (error != EIO) {
        return false;
    }
    HangUp(error);
    return true;
}

// Raises EV_TXEMPTY once the driver's own queue has drained. Until then txEmptyDue_ stays set and
// PollTimeout brings the monitor back every 10 ms.
void CommPort::CheckTxEmpty() {
    if (!txEmptyDue_ || !writes_.empty()) {
        return;
    }
    const auto queued = DriverOutputQueue(fd_);
    // A device that cannot tell its queue length counts as empty; otherwise the event would never
    // come and the short ticking would never end.
    if (!queued || *queued == 0) {
        txEmptyDue_ = false;
        RaiseEvents(EV_TXEMPTY);
    }
}

// Compares the counters with the last reading and then makes the new one the baseline, so no
// change is counted twice. ClearError calls this too, and events found there are raised in the
// same way.
void CommPort::WatchLines() {
    if (!lineCounters_ || hungUp_) {
        return;
    }
    const auto now = ReadLineCounters(fd_);
    // The old baseline is kept, so changes missed now show up at the next successful reading.
    if (!now) {
        return;
    }
    errors_ |= LineErrorsBetween(*lineCounters_, *now);
    const DWORD events = LineEventsBetween(*lineCounters_, *now);
    lineCounters_ = now;
    RaiseEvents(events);
}

// --- the comm functions ---------------------------------------------------------------------

bool CommPort::GetState(DCB& dcb) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    // The caller's own DCBlength survives the copy. The rest comes from the stored record, without
    // asking the device.
    const DWORD length = dcb.DCBlength;
    dcb = dcb_;
    dcb.DCBlength = length;
    return true;
}

bool CommPort::SetState(const DCB& dcb) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    if (const int error = ApplyDcb(fd_, dcb)) {
        return Fail(DWORD(error));
    }
    // Two-bit fields cut out of Flags: 0x2010 gives dtr 1 (enable) and rts 2 (handshake), so DTR
    // is raised below and RTS is left alone.
    const DWORD dtr = (dcb.Flags & DCB_fDtrControlMask) >> DCB_fDtrControlShift;
    const DWORD rts = (dcb.Flags & DCB_fRtsControlMask) >> DCB_fRtsControlShift;
    int error = 0;
    if (dtr != DTR_CONTROL_HANDSHAKE) {
        error = SetDtr(fd_, dtr == DTR_CONTROL_ENABLE);
    }
    if (!error && rts != RTS_CONTROL_HANDSHAKE && rts != RTS_CONTROL_TOGGLE) {
        error = SetRts(fd_, rts == RTS_CONTROL_ENABLE);
    }
    if (error) {
        return Fail(DWORD(error));
    }
    // Stored only after the device has accepted everything. ReceiveAvailable takes DCB_fNull and
    // EvtChar from this record.
    dcb_ = dcb;
    return true;
}

bool CommPort::Setup(DWORD inQueue, DWORD outQueue) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    if (inQueue == 0 || outQueue == 0) {
        return Fail(EINVAL);
    }
    input_.Resize(inQueue);
    // Only reported back by Properties; it does not limit how much Write queues.
    outQueueSize_ = outQueue;
    rx80Reported_ = false;
    // The monitor may be asleep with a poll set chosen for the old amount of room.
    Wake();
    return true;
}

bool CommPort::SetTimeouts(const COMMTIMEOUTS& timeouts) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    // Reads return at once with what is queued, and writes have no total time-out: the only
    // mode the serial library uses, and the only one this driver offers.
    const bool immediateReads = timeouts.ReadIntervalTimeout == MAXDWORD &&
                                timeouts.ReadTotalTimeoutMultiplier == 0 &&
                                timeouts.ReadTotalTimeoutConstant == 0;
    const bool untimedWrites =
        timeouts.WriteTotalTimeoutMultiplier == 0 && timeouts.WriteTotalTimeoutConstant == 0;
    // Nothing is stored: the values are only checked against the one mode on offer.
    return immediateReads && untimedWrites ? true : Fail(EINVAL);
}

bool CommPort::SetMask(DWORD mask) {
    {
        const std::lock_guard lock(mutex_);
        if (Closed()) {
            return Fail(EBADF);
        }
        mask_ = mask;
        // Events gathered under the old mask must not answer a wait made under the new one.
        history_ = 0;
        if (wait_) {
            // A new mask ends the pending wait with no event.
            *wait_->mask = 0;
            Complete(wait_->overlapped, 0, 0);
            wait_.reset();
        }
        // Bytes that came while they were not watched raised no event, and once they fill the
        // input queue no further byte can: reported now, so the client reads them.
        if (input_.Size() > 0) {
            rx80Reported_ = false;
            RaiseEvents(EV_RXCHAR | Rx80Event());
        }
    }
    // The mask decides whether PollTimeout ticks for line changes, so a monitor sleeping without a
    // limit has to work it out again.
    Wake();
    return true;
}

// Answers at once from history_ or parks the wait, one at a time. Both pointers are kept until the
// wait ends, so the caller must keep the records they point to alive until then.
bool CommPort::WaitEvent(DWORD* mask, OVERLAPPED* overlapped) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    if (!overlapped || !mask || wait_ || mask_ == 0) {
        return Fail(EINVAL);
    }
    // Reset before anything can complete the record, so a signal left from an earlier use is not
    // taken for this one.
    if (overlapped->hEvent) {
        ResetEvent(overlapped->hEvent);
    }
    // What happened before a hang-up (the last bytes received) is reported first; the wait
    // after that fails.
    if (hungUp_ && !history_) {
        return Fail(DWORD(hangUpError_));
    }
    if (history_) {
        *mask = history_;
        history_ = 0;
        Complete(overlapped, 0, 0);
        return true;
    }
    overlapped->Internal = ERROR_IO_PENDING;
    wait_ = PendingWait{overlapped, mask};
    // The normal answer for a parked wait: false, with ERROR_IO_PENDING as the last error.
    return Fail(ERROR_IO_PENDING);
}

// Never goes pending. It hands out what is queued, and an empty queue on a live line is a success
// with 0 bytes.
bool CommPort::Read(void* buffer, DWORD count, DWORD* read, OVERLAPPED* overlapped) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    if (overlapped && overlapped->hEvent) {
        ResetEvent(overlapped->hEvent);
    }
    if (hungUp_ && input_.Size() == 0) {
        return Fail(DWORD(hangUpError_));
    }
    const bool wasFull = input_.Room() == 0;
    const DWORD got = DWORD(input_.Pop(static_cast<char*>(buffer), count));
    // Dropping below four fifths arms EV_RX80FULL again.
    if (input_.Size() * 5 < input_.Capacity() * 4) {
        rx80Reported_ = false;
    }
    if (read) {
        *read = got;
    }
    if (overlapped) {
        Complete(overlapped, 0, got);
    }
    if (wasFull && got > 0) {
        Wake();  // the monitor stopped reading the device while the queue was full
    }
    return true;
}

// Tries the device directly and queues only what it would not take. Success means the driver
// accepted every byte, not that they have been transmitted.
bool CommPort::Write(const void* buffer, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    if (overlapped && overlapped->hEvent) {
        ResetEvent(overlapped->hEvent);
    }
    if (hungUp_) {
        return Fail(DWORD(hangUpError_));
    }
    const char* const bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    // Bytes go out at once unless earlier writes still wait; order is kept either way.
    if (writes_.empty()) {
        if (const int error = WriteAvailable(fd_, bytes, count, done)) {
            WriteFailed(error);
            return Fail(DWORD(error));
        }
    }
    if (done == count) {
        if (written) {
            *written = count;
        }
        if (overlapped) {
            Complete(overlapped, 0, count);
        }
        txEmptyDue_ = true;
        // The driver may have drained already; EV_TXEMPTY is then raised here and the monitor can
        // sleep on.
        CheckTxEmpty();
        if (txEmptyDue_) {
            Wake();  // the monitor watches the transmitter drain; else it has nothing new to do
        }
        return true;
    }
    if (!overlapped) {
        // Without an overlapped record there is nothing to complete later.
        if (written) {
            *written = DWORD(done);
        }
        return Fail(EAGAIN);
    }
    overlapped->Internal = ERROR_IO_PENDING;
    // The bytes are copied, so the caller's buffer is free once this returns. If the device took
    // 600 of 1000, done is 600 and SendPending goes on from there.
    writes_.push_back(PendingWrite{overlapped, std::vector<char>(bytes, bytes + count), done});
    Wake();
    return Fail(ERROR_IO_PENDING);
}

// Works on a closed port too, so results aborted by HandleClosed can still be collected.
bool CommPort::Result(OVERLAPPED* overlapped, DWORD* transferred, bool wait) {
    std::unique_lock lock(mutex_);
    while (IsPending(overlapped)) {
        // Without an event there is nothing to block on, so even a waiting caller is told the
        // operation is incomplete.
        if (!wait || !overlapped->hEvent) {
            return Fail(ERROR_IO_INCOMPLETE);
        }
        // Whoever completes the operation needs mutex_, so waiting with it held would never end.
        // The loop then checks the queues again instead of relying on the signal alone.
        lock.unlock();
        WaitForSingleObject(overlapped->hEvent, INFINITE);
        lock.lock();
    }
    if (transferred) {
        *transferred = DWORD(overlapped->InternalHigh);
    }
    return overlapped->Internal == 0 ? true : Fail(DWORD(overlapped->Internal));
}

// A null record matches everything pending. Bytes the driver already took are not called back;
// they are counted in InternalHigh.
bool CommPort::Cancel(OVERLAPPED* overlapped) {
    const std::lock_guard lock(mutex_);
    bool found = false;
    if (wait_ && (!overlapped || wait_->overlapped == overlapped)) {
        Complete(wait_->overlapped, ERROR_OPERATION_ABORTED, 0);
        wait_.reset();
        found = true;
    }
    for (auto it = writes_.begin(); it != writes_.end();) {
        if (!overlapped || it->overlapped == overlapped) {
            Complete(it->overlapped, ERROR_OPERATION_ABORTED, DWORD(it->done));
            it = writes_.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found ? true : Fail(ENOENT);
}

bool CommPort::ClearError(DWORD* errors, COMSTAT* status) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    // Takes a fresh reading first, so errors since the monitor's last look are included.
    WatchLines();
    // A hung-up line stays in error until the port is closed.
    const DWORD found = errors_ | (hungUp_ ? CE_IOE : 0);
    errors_ = 0;
    if (errors) {
        *errors = found;
    }
    if (status) {
        DWORD pending = 0;
        for (const auto& write : writes_) {
            pending += DWORD(write.data.size() - write.done);
        }
        *status = COMSTAT{};
        status->cbInQue = DWORD(input_.Size());
        // Adds what is still held here to what the driver holds: a 1000-byte write with 600 sent,
        // and 200 of those still in the driver, gives 400 + 200 = 600.
        status->cbOutQue = pending + (hungUp_ ? 0 : DriverOutputQueue(fd_).value_or(0));
    }
    return true;
}

bool CommPort::Purge(DWORD flags) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    // PURGE_TXABORT ends the writes queued here, while PURGE_TXCLEAR empties only the driver's
    // queue. PURGE_RXABORT needs no branch, because Read never leaves anything pending.
    if (flags & PURGE_TXABORT) {
        AbortWrites(ERROR_OPERATION_ABORTED);
    }
    int error = 0;
    if ((flags & PURGE_TXCLEAR) && !hungUp_) {
        error = FlushOutput(fd_);
    }
    if ((flags & PURGE_RXCLEAR)) {
        input_.Clear();
        rx80Reported_ = false;
        if (!error && !hungUp_) {
            error = FlushInput(fd_);
        }
    }
    // Cleared input makes room and aborted writes end the need for POLLOUT, so the poll set may
    // have changed.
    Wake();
    return error ? Fail(DWORD(error)) : true;
}

bool CommPort::Escape(DWORD function) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    const int error = EscapeFunction(fd_, function);
    return error ? Fail(DWORD(error)) : true;
}

bool CommPort::ModemStatus(DWORD* status) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    DWORD lines = 0;
    const int error = ReadModemStatus(fd_, lines);
    if (error) {
        return Fail(DWORD(error));
    }
    if (status) {
        *status = lines;
    }
    return true;
}

bool CommPort::Properties(COMMPROP* properties) {
    const std::lock_guard lock(mutex_);
    if (Closed()) {
        return Fail(EBADF);
    }
    COMMPROP result;
    result.wPacketLength = sizeof(COMMPROP);
    result.wPacketVersion = 2;
    result.dwServiceMask = SP_SERIALCOMM;
    result.dwMaxBaud = BAUD_USER;
    result.dwProvSubType = PST_RS232;
    // The time-out capability bits are left out, in keeping with SetTimeouts, which accepts a
    // single mode.
    result.dwProvCapabilities = PCF_RTSCTS | PCF_PARITY_CHECK | PCF_XONXOFF | PCF_SETXCHAR;
    result.dwSettableParams =
        SP_PARITY | SP_BAUD | SP_DATABITS | SP_STOPBITS | SP_HANDSHAKING | SP_PARITY_CHECK;
    // Every standard rate and any other (BAUD_USER): the kernel takes arbitrary rates.
    result.dwSettableBaud = 0x1007FFFF;
    result.wSettableData = 0x000F;        // 5 to 8 data bits
    result.wSettableStopParity = 0x1F07;  // 1, 1.5, 2 stop bits; every parity
    result.dwCurrentTxQueue = outQueueSize_;
    result.dwCurrentRxQueue = DWORD(input_.Capacity());
    if (properties) {
        *properties = result;
    }
    return true;
}

}  // namespace comm
