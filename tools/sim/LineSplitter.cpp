/*
 * Collects bytes until a line end and hands each complete line to the handler.
 */
#include "tools/sim/LineSplitter.h"

void LineSplitter::Feed(std::string_view bytes) {
    for (const char byte : bytes) {
        Feed(byte);
    }
}

void LineSplitter::Feed(char byte) {
    if (byte == '\r' || byte == '\n') {
        const bool complete = !overflowed_ && !line_.empty();
        // Taken out and reset before the handler runs, so the handler may call Clear; its view is
        // valid only during the call.
        const std::string line = std::move(line_);
        Clear();
        if (complete) {
            handler_(line);
        }
        return;
    }
    if (line_.size() >= kMaxLine) {
        overflowed_ = true;
        line_.clear();
    }
    if (!overflowed_) {
        line_.push_back(byte);
    }
}

void LineSplitter::Clear() {
    line_.clear();
    overflowed_ = false;
}
