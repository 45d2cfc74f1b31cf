// The byte-wise state machine that cuts a received stream into messages between a start and
// a finish delimiter. It keeps its state between deliveries, so delimiters and messages may
// be split over any number of reads.
#pragma once

#include "platform/core/String.h"

#include <cstddef>
#include <functional>

class CaptureMachine {
public:
    using MessageSink = std::function<void(const AnsiString& message)>;

    // Delimiters are given already converted from caret notation. Changing one keeps the
    // level, the window and the bytes collected so far.
    void SetStart(const AnsiString& delimiter) { start_ = delimiter; }
    void SetFinish(const AnsiString& delimiter) { finish_ = delimiter; }
    // Most bytes a message keeps (its last ones). Values below 1 keep none, so every
    // message is delivered empty rather than the trimming running without end.
    void SetMaxMsgLen(int maxLength) { maxLength_ = maxLength; }

    // Back to seeking the start, with nothing collected.
    void Reset();
    // Feeds `count` bytes in order; every completed message goes to `sink`.
    void Feed(const char* data, std::size_t count, const MessageSink& sink);

    bool Collecting() const { return collecting_; }
    const AnsiString& Collected() const { return buffer_; }

private:
    void ProcessByte(char byte, const MessageSink& sink);
    void TrimBuffer();

    AnsiString start_;
    AnsiString finish_;
    int maxLength_ = 999;
    AnsiString buffer_;
    AnsiString window_;  // the last bytes received, compared with the delimiter sought
    bool collecting_ = false;
};
