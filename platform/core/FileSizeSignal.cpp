/*
 * Blocks SIGXFSZ for the calling thread during the object's life; the destructor consumes one
 * raised meanwhile before restoring the mask, which would otherwise deliver it.
 */
#include "platform/core/FileSizeSignal.h"

#include <pthread.h>

#include <ctime>

FileSizeSignalHeld::FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
    pendingBefore_ = Pending();
}

FileSizeSignalHeld::~FileSizeSignalHeld() {
    if (!pendingBefore_ && Pending()) {
        // A zero timeout takes the pending signal without waiting.
        const timespec now{};
        sigtimedwait(&signal_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool FileSizeSignalHeld::Pending() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGXFSZ) == 1;
}
