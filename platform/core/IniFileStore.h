// The values of one INI file as this process sees them, shared by every TIniFile on the file:
// the file as last read, with the writes of this process that are not in it yet. A sync takes
// the file's lock, reads the file afresh, makes this process's writes on what it found and
// replaces the file whole: every reader finds a state some writer completed, and no writer
// undoes another's. Syncs come at UpdateFile, at the end of a TIniFile, and when the program's
// event loop next turns after a write.
#pragma once

#include "platform/core/FileStamp.h"
#include "platform/core/IniFileText.h"
#include "platform/core/String.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ExclusiveFileLock;

class IniFileStore : public std::enable_shared_from_this<IniFileStore> {
public:
    // The store of the file at an absolute path. Stores, and the lock, are those of the file a
    // write really replaces (links followed, the folder's real path), so that the names of one
    // file share them.
    static std::shared_ptr<IniFileStore> Of(const String& Path);
    explicit IniFileStore(const String& RealPath);

    // Runs Read on the text as it is now: the file as last read, with this process's writes
    // that are not in it yet made on it (they win for the keys they touch).
    // Raises EIniFileException "Unable to read <file>. <reason>" when another process keeps the
    // file from being read (a write lock held past the wait): its values are not known.
    template <class Read>
    auto Reading(Read&& read) const {
        const std::lock_guard lock(mutex_);
        return read(Current(WhenHeld::Raise));
    }
    // Makes the change for every reader in this process, to reach the file at the next sync.
    // Raises EIniFileException when the file cannot be written.
    void Edit(const IniEdit& Change);
    // Brings this process's writes into the file. Raises EIniFileException when the file
    // cannot be written; the file is then as it was and the writes wait for the next sync.
    void Sync();

private:
    // What an access does with a file another process keeps from being read: a read raises, a
    // write goes on with the text last read (the sync reads the file afresh).
    enum class WhenHeld { Raise, KeepLastRead };
    // The text, read again, with the waiting writes made on it, when the file's stamp or, within
    // a step of the file's clock and while no write waits, its bytes show another writer's
    // change.
    const IniFileText& Current(WhenHeld Held) const;
    void SyncLocked();
    void PostSync();
    // "Unable to write to <file>", with the reason for an error other than an errno.
    [[noreturn]] void RaiseWriteError(int Error) const;
    // The same for a lock that could not be taken, naming its lock file and the reason.
    [[noreturn]] void RaiseWriteError(const ExclusiveFileLock& Lock) const;

    const String path_;
    const QByteArray nativePath_;
    mutable std::mutex mutex_;
    mutable std::optional<FileStamp> stamp_;  // of the file the text was read from
    mutable IniFileText text_;
    mutable std::size_t digest_ = 0;
    // Read so soon after the file's last change that a next change may keep its stamp: the next
    // access compares the bytes.
    mutable bool recheck_ = false;
    std::vector<IniEdit> pending_;
    bool syncPosted_ = false;
};
