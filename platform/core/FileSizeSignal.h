// A write past the process's file size limit raises SIGXFSZ, which by default ends the program
// with the user's work. Every write of a file holds it back for its thread while it runs, and
// takes it back if the write raised it, so that the write fails with EFBIG and is reported like a
// full disk.
#pragma once

#include <csignal>

class FileSizeSignalHeld {
public:
    FileSizeSignalHeld();
    ~FileSizeSignalHeld();
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    static bool Pending();

    sigset_t signal_;
    sigset_t previous_;
    bool pendingBefore_ = false;
};
