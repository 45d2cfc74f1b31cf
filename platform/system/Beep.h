// The message beep: the desktop's default sound, whatever type is asked for. Tests put a
// counter in its place for as long as the scope lives, so a beep can be checked headless.
#pragma once

#include <functional>

namespace winapi {

// The default sound; every type gives the same beep here.
inline constexpr unsigned MB_OK = 0;

// Sounds the beep (type 0 is the default sound); true, as the platform answers once the sound is
// queued.
bool MessageBeep(unsigned Type);

// Where MessageBeep goes; the desktop's beep by default.
using MessageBeepHandler = std::function<void(unsigned Type)>;

class ScopedMessageBeepHandler {
public:
    explicit ScopedMessageBeepHandler(MessageBeepHandler Handler);
    ~ScopedMessageBeepHandler();
    ScopedMessageBeepHandler(const ScopedMessageBeepHandler&) = delete;
    ScopedMessageBeepHandler& operator=(const ScopedMessageBeepHandler&) = delete;

private:
    MessageBeepHandler previous_;
};

}  // namespace winapi
