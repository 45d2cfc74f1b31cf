// One bounded wait for every flock the program takes on files (the lock files its writers take in
// turn beside INI files, the registry and files written in place): a holder that never lets go
// (stopped, or another writer's) holds nobody for longer than the bound.
#pragma once

#include <cstdint>

class WaitBound;

// How long a writer or reader waits for another to let a lock go: longer than a sync of the
// largest settings file (16 MiB) takes on a loaded machine (5.5 to 7.7 s measured on 8 cores at a
// load of 25), and short enough that a program that holds a lock for good holds nobody long.
constexpr std::uint32_t kLockWaitLimitMs = 10000;

// Takes the flock Operation (LOCK_EX or LOCK_SH) on Fd within what is left of Bound on the
// program's clock (a test's fake one passes the wait at once): 0, EWOULDBLOCK when another still
// held it at the bound, or the errno of a failing flock.
int LockWithinTheLimit(int Fd, int Operation, const WaitBound& Bound);
