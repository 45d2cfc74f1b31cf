// Raw byte I/O on a terminal descriptor for tests: whole writes, and reads that wait for an
// expected ending with a real-time limit (a failing peer ends the test instead of hanging it).
#pragma once

#include "tests/kit/TestLimits.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace simwire {

using namespace std::chrono_literals;
inline const std::chrono::milliseconds kDefaultWait = ConditionLimit();

// Writes every byte of `bytes` to `fd`; fails the test when the write fails.
void WriteAll(int fd, std::string_view bytes);

// Reads from `fd` until the bytes read so far end with `ending`; nullopt when `wait` passes
// first or the other side hangs up. `pending` keeps bytes read past the ending for the next call.
std::optional<std::string> ReadUntil(int fd, std::string& pending, std::string_view ending,
                                     std::chrono::milliseconds wait = kDefaultWait);

// Reads exactly `count` bytes; nullopt on time-out or hang-up.
std::optional<std::string> ReadCount(int fd, std::string& pending, std::size_t count,
                                     std::chrono::milliseconds wait = kDefaultWait);

// True when the other side hangs up within `wait` (bytes still arriving are discarded).
bool WaitHangUp(int fd, std::chrono::milliseconds wait = kDefaultWait);

}  // namespace simwire
