/*
 * Drives the master side of a pseudo-terminal, either by direct calls from the test or through one
 * worker thread that repeats a step function. Starting a worker ends the one before, so at most
 * one runs. The stop flag is looked at only between steps, which is why the steps poll for 20 ms
 * at a time. The echo worker reads the same descriptor as Receive, so a test that receives during
 * an echo competes with it for the bytes.
 */
#include "tests/kit/PtyPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// The kernel's termios2 record, which carries the rate as a number; declared here because
// its header cannot be included next to <termios.h>.
struct KernelTermios2 {
    // The request number in DeviceSpeed includes this record's size, so the fields must keep the
    // kernel's types, order and array length.
    tcflag_t c_iflag, c_oflag, c_cflag, c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed, c_ospeed;
};

bool WaitReadable(int fd, int timeoutMs) {
    pollfd descriptor{fd, POLLIN, 0};
    return ::poll(&descriptor, 1, timeoutMs) > 0 && (descriptor.revents & POLLIN);
}

}  // namespace

// Destroying a joinable std::thread ends the program, so the worker is joined here, while pty_
// still exists.
PtyPeer::~PtyPeer() {
    StopWorker();
}

void PtyPeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::write(pty_.MasterFd(), bytes.data(), bytes.size());
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0) {
            throw std::runtime_error("PtyPeer: write to the master side failed");
        }
        bytes.remove_prefix(std::size_t(sent));
    }
}

std::string PtyPeer::Receive(std::size_t count, std::chrono::milliseconds wait) {
    // One deadline covers all the reads, so bytes that trickle in do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string received;
    while (received.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitReadable(pty_.MasterFd(), int(left.count()))) {
            break;
        }
        char chunk[4096];
        // Never asks for more than is still missing, so later bytes stay in the line for the next
        // call: for 5000 bytes, a full first read of 4096 leaves 904 to ask for.
        const ssize_t got =
            ::read(pty_.MasterFd(), chunk, std::min(sizeof chunk, count - received.size()));
        if (got <= 0) {
            break;
        }
        received.append(chunk, std::size_t(got));
    }
    return received;
}

std::string PtyPeer::ReceivePending() {
    std::string received;
    while (WaitReadable(pty_.MasterFd(), 0)) {
        char chunk[4096];
        const ssize_t got = ::read(pty_.MasterFd(), chunk, sizeof chunk);
        if (got <= 0) {
            break;
        }
        received.append(chunk, std::size_t(got));
    }
    return received;
}

termios PtyPeer::DeviceSettings() const {
    termios settings{};
    ::tcgetattr(pty_.SlaveFd(), &settings);
    return settings;
}

unsigned PtyPeer::DeviceSpeed() const {
    KernelTermios2 settings{};
    ::ioctl(pty_.SlaveFd(), _IOR('T', 0x2A, KernelTermios2), &settings);  // TCGETS2
    return settings.c_ospeed;
}

void PtyPeer::StartEcho() {
    RunWorker([this] {
        if (!WaitReadable(pty_.MasterFd(), 20)) {
            return true;
        }
        char chunk[4096];
        const ssize_t got = ::read(pty_.MasterFd(), chunk, sizeof chunk);
        if (got <= 0) {
            return false;
        }
        Send(std::string_view(chunk, std::size_t(got)));
        return true;
    });
}

void PtyPeer::StartFlood() {
    // Non-blocking while flooding, so that a full line never keeps the writer from stopping.
    floodFlags_ = ::fcntl(pty_.MasterFd(), F_GETFL);
    ::fcntl(pty_.MasterFd(), F_SETFL, floodFlags_ | O_NONBLOCK);
    // The place in the 34-byte pattern survives partial writes: from 30, a write of 3 bytes leads
    // to 33, and the last byte then wraps it to 0.
    RunWorker([this, next = std::size_t(0)]() mutable {
        static constexpr std::string_view kPattern = "0123456789abcdefghijklmnopqrstuv\r\n";
        pollfd descriptor{pty_.MasterFd(), POLLOUT, 0};
        if (::poll(&descriptor, 1, 20) <= 0 || !(descriptor.revents & POLLOUT)) {
            // After a plain time-out revents is 0, so a full line only means another try; a
            // hang-up or an error ends the worker.
            return !(descriptor.revents & (POLLHUP | POLLERR | POLLNVAL));
        }
        const std::string_view rest = kPattern.substr(next);
        const ssize_t sent = ::write(pty_.MasterFd(), rest.data(), rest.size());
        if (sent > 0) {
            next = (next + std::size_t(sent)) % kPattern.size();
        }
        return sent >= 0 || errno == EAGAIN || errno == EINTR;
    });
}

void PtyPeer::StopFlood() {
    // The worker is joined before the old flags return, since a blocking write on a full line
    // could hold up the join.
    StopWorker();
    ::fcntl(pty_.MasterFd(), F_SETFL, floodFlags_);
}

void PtyPeer::StopEcho() {
    StopWorker();
}

void PtyPeer::RunWorker(std::function<bool()> step) {
    // Assigning to a joinable std::thread would end the program. The flag is set after this call
    // because StopWorker clears it.
    StopWorker();
    working_ = true;
    worker_ = std::thread([this, step = std::move(step)] {
        while (working_ && step()) {
        }
    });
}

void PtyPeer::StopWorker() {
    working_ = false;
    // A worker whose step answered false is still joinable until it is joined here.
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PtyPeer::HangUp() {
    // Joined first, so that no step uses the master descriptor after it is closed.
    StopWorker();
    pty_.CloseMaster();
}
