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
    // Seeking the start: one byte.
    void Seek(char byte);
    // Collecting: the bytes from `at` on up to the one that completes the finish delimiter,
    // whose message goes to `sink`. Returns where the rest begins.
    std::size_t Collect(const AnsiString& bytes, std::size_t at, const MessageSink& sink);
    // The position of the byte from `at` on that completes the finish delimiter; npos when
    // none does.
    std::size_t FindFinish(const AnsiString& bytes, std::size_t at) const;
    // Whether the bytes received up to `last` (the window, then bytes[at..last]) end with the
    // finish delimiter.
    bool FinishesAt(const AnsiString& bytes, std::size_t at, std::size_t last) const;
    void TrimBuffer();

    AnsiString start_;
    AnsiString finish_;
    int maxLength_ = 999;
    AnsiString buffer_;
    AnsiString window_;  // the last bytes received, compared with the delimiter sought
    bool collecting_ = false;
};
