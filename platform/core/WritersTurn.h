// A writer's turn at a file: the lock file beside it (see FileLock.h), which only the file's
// writers can open, held while the object lives. A thread that holds the turn already (an INI
// sync or a registry change that saves the file in place) is not made to take it again: flock
// through a second descriptor would wait on the thread's own lock.
#pragma once

#include "platform/core/FileLock.h"

#include <QtCore/QByteArray>

#include <optional>

class WritersTurn {
public:
    // Takes the turn at the file RealPath names (in the file system's encoding, as RealFileName
    // gives it, so that every name of one file takes one turn).
    explicit WritersTurn(const QByteArray& RealPath);
    ~WritersTurn();
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;

    bool Held() const { return !lock_ || lock_->Held(); }
    // The lock this object took; nothing where the thread held the turn already.
    const ExclusiveFileLock* Lock() const { return lock_ ? &*lock_ : nullptr; }

private:
    QByteArray path_;
    std::optional<ExclusiveFileLock> lock_;
};
