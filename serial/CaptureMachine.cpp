#include "serial/CaptureMachine.h"

#include <algorithm>

namespace {

// Keeps only the last (length - 1) bytes of the window, so that the next byte can complete
// a delimiter of that length. Trimming to the delimiter's current length (not just one byte)
// also recovers after the delimiter was shortened mid-stream, and keeps the window empty
// when there is no delimiter at all.
void SlideWindow(AnsiString& window, std::size_t delimiterLength) {
    const std::size_t keep = delimiterLength == 0 ? 0 : delimiterLength - 1;
    if (window.size() > keep) {
        window.erase(0, window.size() - keep);
    }
}

// Whether the window (just grown by one byte) now ends with the delimiter. Only its last
// bytes count: after the delimiter was shortened, the window may still be longer.
bool Completes(const AnsiString& window, const AnsiString& delimiter) {
    return !delimiter.empty() && window.ends_with(delimiter);
}

}  // namespace

void CaptureMachine::Reset() {
    collecting_ = false;
    window_.clear();
    buffer_.clear();
}

void CaptureMachine::Feed(const char* data, std::size_t count, const MessageSink& sink) {
    // A NUL would end the text early wherever the message goes next.
    AnsiString bytes(data, count);
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (collecting_) {
            at = Collect(bytes, at, sink);
        } else {
            Seek(bytes[at++]);
        }
    }
}

void CaptureMachine::Seek(char byte) {
    window_ += byte;
    if (start_.empty() || Completes(window_, start_)) {
        collecting_ = true;
        window_.clear();
        if (start_.empty()) {
            // Without a start delimiter the byte opens the new message.
            buffer_.assign(1, byte);
            TrimBuffer();
        }
    } else {
        SlideWindow(window_, start_.size());
    }
}

// A received line arrives in one or a few reads, so the bytes up to the finish delimiter are
// taken as one run rather than byte by byte; the result is the same as byte by byte.
std::size_t CaptureMachine::Collect(const AnsiString& bytes, std::size_t at,
                                    const MessageSink& sink) {
    const std::size_t last = FindFinish(bytes, at);
    if (last == AnsiString::npos) {
        window_.append(bytes, at);
        SlideWindow(window_, finish_.size());
        buffer_.append(bytes, at);
        TrimBuffer();
        return bytes.size();
    }
    // The byte that completes the delimiter is not part of the message.
    buffer_.append(bytes, at, last - at);
    TrimBuffer();
    collecting_ = false;
    window_.clear();
    const AnsiString message = std::move(buffer_);
    buffer_.clear();
    sink(message);
    return last + 1;
}

std::size_t CaptureMachine::FindFinish(const AnsiString& bytes, std::size_t at) const {
    if (finish_.empty()) {
        return AnsiString::npos;
    }
    // Only a byte equal to the delimiter's last one can complete it.
    for (std::size_t last = bytes.find(finish_.back(), at); last != AnsiString::npos;
         last = bytes.find(finish_.back(), last + 1)) {
        if (FinishesAt(bytes, at, last)) {
            return last;
        }
    }
    return AnsiString::npos;
}

bool CaptureMachine::FinishesAt(const AnsiString& bytes, std::size_t at, std::size_t last) const {
    const std::size_t length = finish_.size();
    const std::size_t run = last + 1 - at;
    if (run >= length) {
        return bytes.compare(last + 1 - length, length, finish_) == 0;
    }
    // The delimiter begins in the window: its bytes before this run's.
    const std::size_t fromWindow = length - run;
    return window_.size() >= fromWindow &&
           window_.compare(window_.size() - fromWindow, fromWindow, finish_, 0, fromWindow) == 0 &&
           bytes.compare(at, run, finish_, fromWindow, run) == 0;
}

void CaptureMachine::TrimBuffer() {
    const std::size_t limit = std::size_t(std::max(maxLength_, 0));
    if (buffer_.size() > limit) {
        buffer_.erase(0, buffer_.size() - limit);
    }
}
