#include "tools/sim/PortSink.h"

#include <unistd.h>
#include <cerrno>

namespace {

// A real pause between the pieces of a split line, so that the reader sees them as separate
// arrivals. It is not a timing rule of the protocol, so it does not go through the
// replaceable clock.
constexpr auto kPauseLength = std::chrono::microseconds(500);
// A reader that stops reading must not stall the line for ever.
constexpr auto kGiveUpAfter = std::chrono::seconds(2);

}  // namespace

void PortSink::Write(std::string_view bytes) {
    if (bytes.empty() || hangUpRequested_) {
        return;
    }
    const Time now = std::chrono::steady_clock::now();
    if (pieces_.empty()) {
        lastProgress_ = now;  // the give-up time counts from the first byte that waits
    }
    pieces_.push_back(Piece{std::string(bytes)});
    Flush(now);
    if (!Drained()) {
        wake_();
    }
}

void PortSink::Pause() {
    if (!pieces_.empty()) {
        pieces_.back().pauseAfter = true;
    } else if (!hangUpRequested_) {
        pausedUntil_ = std::chrono::steady_clock::now() + kPauseLength;
    }
}

void PortSink::HangUp() {
    if (!hangUpRequested_) {
        hangUpRequested_ = true;
        wake_();
    }
}

void PortSink::Flush(Time now) {
    while (!pieces_.empty()) {
        if (pausedUntil_) {
            if (now < *pausedUntil_) {
                return;
            }
            pausedUntil_.reset();
        }
        Piece& front = pieces_.front();
        const ssize_t written =
            ::write(fd_, front.bytes.data() + sentOfFront_, front.bytes.size() - sentOfFront_);
        if (written > 0) {
            lastProgress_ = now;
            sentOfFront_ += std::size_t(written);
            if (sentOfFront_ == front.bytes.size()) {
                if (front.pauseAfter) {
                    pausedUntil_ = now + kPauseLength;
                }
                pieces_.pop_front();
                sentOfFront_ = 0;
            }
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EAGAIN && now - lastProgress_ < kGiveUpAfter) {
            return;  // the serving thread comes back when the line has room
        }
        Drop();  // the bytes are lost, as on a line nobody listens to
    }
    pausedUntil_.reset();  // nothing follows that could be kept apart
}

std::optional<PortSink::Time> PortSink::NextTime() const {
    if (pieces_.empty()) {
        return std::nullopt;
    }
    return pausedUntil_ ? *pausedUntil_ : lastProgress_ + kGiveUpAfter;
}

void PortSink::Drop() {
    pieces_.clear();
    sentOfFront_ = 0;
    pausedUntil_.reset();
}
