// Event objects and the waits on them. Time-outs run on the program's clock (monotonic
// ticks), so under the tests' fake clock a wait ends when the test advances time past it.
#pragma once

#include "platform/comm/CommTypes.h"

#include <cstdint>
#include <optional>

namespace comm {

// Name is accepted for the platform's signature; events are private to the process.
HANDLE CreateEventW(const void* attributes, bool manualReset, bool initialState,
                    const char16_t* name);
bool SetEvent(HANDLE event);
bool ResetEvent(HANDLE event);
// WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED (last error set).
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Waits for any one of the events; the first signalled one in array order wins
// (WAIT_OBJECT_0 + its index). Waiting for all at once is not supported.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds);

// The earliest deadline (clock ticks) of the timed waits blocked now under a fake clock; none
// while no thread waits so. A test that stalls a thread in such a wait advances the clock to it.
std::optional<std::uint64_t> EarliestFakeWaitDeadline();

}  // namespace comm
