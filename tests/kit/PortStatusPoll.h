// Asks an open comm handle for its line errors and input count until a condition holds, with
// a real-time limit; for tests that must know what the driver has noticed without taking an
// event from it.
#pragma once

#include "platform/comm/CommApi.h"
#include "tests/kit/TestLimits.h"

#include <chrono>
#include <functional>
#include <thread>

// True once `done`(errors seen so far, bytes queued) holds; false after `limit` or when the
// handle refuses the query.
inline bool PollPortStatus(comm::HANDLE port,
                           const std::function<bool(comm::DWORD, comm::DWORD)>& done,
                           std::chrono::milliseconds limit = ConditionLimit()) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    comm::DWORD seenErrors = 0;
    for (;;) {
        comm::DWORD errors = 0;
        comm::COMSTAT status{};
        if (!comm::ClearCommError(port, &errors, &status)) {
            return false;
        }
        seenErrors |= errors;
        if (done(seenErrors, status.cbInQue)) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
}
