/*
 * Takes a file's lock once per thread: the outermost object for a path locks it and lists the
 * path, and nested ones find it there and lock nothing.
 */
#include "platform/core/WritersTurn.h"

#include <algorithm>
#include <vector>

namespace {

// The files whose turn this thread holds, innermost last.
thread_local std::vector<QByteArray> turnsHeld;

}  // namespace

WritersTurn::WritersTurn(const QByteArray& RealPath) : path_(RealPath) {
    if (std::find(turnsHeld.begin(), turnsHeld.end(), path_) != turnsHeld.end()) {
        return;
    }
    lock_.emplace(path_);
    if (lock_->Held()) {
        // Listed only when the lock was obtained; the destructor tests the same condition before
        // it erases the entry.
        turnsHeld.push_back(path_);
    }
}

WritersTurn::~WritersTurn() {
    if (lock_ && lock_->Held()) {
        turnsHeld.erase(std::find(turnsHeld.begin(), turnsHeld.end(), path_));
    }
}
