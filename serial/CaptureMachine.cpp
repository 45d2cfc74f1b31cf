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
// bytes count: after the delimiter was shortened, the window may still be longer. The last
// byte is compared first: it rules out nearly every position of a stream at no cost.
bool Completes(const AnsiString& window, const AnsiString& delimiter) {
    return !delimiter.empty() && window.back() == delimiter.back() && window.ends_with(delimiter);
}

}  // namespace

void CaptureMachine::Reset() {
    collecting_ = false;
    window_.clear();
    buffer_.clear();
}

void CaptureMachine::Feed(const char* data, std::size_t count, const MessageSink& sink) {
    for (std::size_t i = 0; i < count; ++i) {
        // A NUL would end the text early wherever the message goes next.
        ProcessByte(data[i] == '\0' ? ' ' : data[i], sink);
    }
}

void CaptureMachine::ProcessByte(char byte, const MessageSink& sink) {
    if (!collecting_) {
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
        return;
    }

    window_ += byte;
    if (Completes(window_, finish_)) {
        collecting_ = false;
        window_.clear();
        const AnsiString message = std::move(buffer_);
        buffer_.clear();
        sink(message);
        return;
    }
    SlideWindow(window_, finish_.size());
    buffer_ += byte;
    TrimBuffer();
}

void CaptureMachine::TrimBuffer() {
    const std::size_t limit = std::size_t(std::max(maxLength_, 0));
    if (buffer_.size() > limit) {
        buffer_.erase(0, buffer_.size() - limit);
    }
}
