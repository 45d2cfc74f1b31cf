/*
 * Reads collect bytes in a buffer the caller keeps, test whether enough has come and cut off only
 * the wanted front part. ReadUntil and ReadCount differ just in that test, which runs before each
 * read, so buffered bytes can answer a call without touching the descriptor. Use one buffer for
 * all reads of a descriptor, or bytes read early are missed. WaitHangUp knows no such buffer and
 * drops what it reads.
 */
#include "tests/kit/SimWire.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace simwire {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Reads what is available within the time left; false on time-out or hang-up.
bool ReadSome(int fd, std::string& into, SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd entry{fd, POLLIN, 0};
    const int ready = ::poll(&entry, 1, int(left.count()));
    // Covers a failed poll as well as a time-out, so a signal that interrupts it also ends the
    // wait.
    if (ready <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        return false;
    }
    into.append(buffer, std::size_t(got));
    return true;
}

// done answers how many bytes to hand over from the front, or npos for not yet. After a failure
// the bytes so far stay in pending, where a later call finds them.
template <typename Done>
std::optional<std::string> ReadWhile(int fd, std::string& pending, std::chrono::milliseconds wait,
                                     Done done) {
    const auto deadline = SteadyClock::now() + wait;
    for (;;) {
        if (const std::size_t end = done(pending); end != std::string::npos) {
            std::string result = pending.substr(0, end);
            pending.erase(0, end);
            return result;
        }
        if (!ReadSome(fd, pending, deadline)) {
            return std::nullopt;
        }
    }
}

}  // namespace

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // ASSERT_GT returns from the function, which therefore has to be void; a write of 0 bytes
        // fails here too instead of looping forever.
        ASSERT_GT(written, 0) << "write to the pseudo-terminal failed, errno " << errno;
        bytes.remove_prefix(std::size_t(written));
    }
}

std::optional<std::string> ReadUntil(int fd, std::string& pending, std::string_view ending,
                                     std::chrono::milliseconds wait) {
    return ReadWhile(fd, pending, wait, [ending](const std::string& text) {
        const std::size_t at = text.find(ending);
        // The end lies past the ending: with "OK\r\n12" and "\r\n", at is 2 and the end 4, so "12"
        // stays pending.
        return at == std::string::npos ? at : at + ending.size();
    });
}

std::optional<std::string> ReadCount(int fd, std::string& pending, std::size_t count,
                                     std::chrono::milliseconds wait) {
    return ReadWhile(fd, pending, wait, [count](const std::string& text) {
        return text.size() >= count ? count : std::string::npos;
    });
}

bool WaitHangUp(int fd, std::chrono::milliseconds wait) {
    const auto deadline = SteadyClock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, int(left.count())) <= 0) {
            return false;
        }
        // Looked at before the read, so bytes still queued do not delay the answer.
        if (entry.revents & (POLLHUP | POLLERR)) {
            return true;
        }
        char buffer[4096];
        // Emptying the input lets the next poll wait for something new; end of file or a read
        // error counts as a hang-up.
        if (::read(fd, buffer, sizeof buffer) <= 0) {
            return true;
        }
    }
}

}  // namespace simwire
