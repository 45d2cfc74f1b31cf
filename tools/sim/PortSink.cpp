#include "tools/sim/PortSink.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace {
// A reader that stops reading must not stall the simulator for ever.
constexpr int kWriteWaitMs = 2000;
}  // namespace

void PortSink::Write(std::string_view bytes) {
    while (!bytes.empty() && !hangUpRequested_) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(std::size_t(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        pollfd entry{fd_, POLLOUT, 0};
        if (written < 0 && errno == EAGAIN && ::poll(&entry, 1, kWriteWaitMs) > 0) {
            continue;
        }
        return;  // the bytes are lost, as on a line nobody listens to
    }
}

void PortSink::HangUp() {
    if (!hangUpRequested_) {
        hangUpRequested_ = true;
        requestHangUp_();
    }
}
