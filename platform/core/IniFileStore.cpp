#include "platform/core/IniFileStore.h"

#include "platform/core/Accounts.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileLock.h"
#include "platform/core/RegularFile.h"
#include "platform/core/WritersTurn.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <cerrno>
#include <functional>
#include <string_view>

namespace {

// An INI file is a regular file of at most kSettingsFileLimit bytes; anything else is not read
// (a FIFO would hold the read, a device could fill the memory).
RegularFileRead ReadSettings(const QByteArray& NativePath) {
    return ReadRegularFile(NativePath, kSettingsFileLimit);
}

std::size_t DigestOf(const AnsiString& Bytes) {
    return std::hash<std::string_view>{}(Bytes);
}

}  // namespace

std::shared_ptr<IniFileStore> IniFileStore::Of(const String& Path) {
    static std::mutex mutex;
    static QHash<String, std::weak_ptr<IniFileStore>> stores;
    const String realPath = RealFileName(Path);
    const std::lock_guard lock(mutex);
    if (const std::shared_ptr<IniFileStore> store = stores.value(realPath).lock()) {
        return store;
    }
    stores.removeIf([](const auto& entry) { return entry.value().expired(); });
    auto store = std::make_shared<IniFileStore>(realPath);
    stores.insert(realPath, store);
    return store;
}

IniFileStore::IniFileStore(const String& RealPath)
    : path_(RealPath), nativePath_(QFile::encodeName(RealPath)) {}

const IniFileText& IniFileStore::Current(WhenHeld Held) const {
    const std::int64_t moment = FileClockNow();
    const FileStamp now = FileStamp::Of(nativePath_);
    // While writes wait, a change that keeps the stamp is left to the sync, which reads the file
    // afresh and makes every waiting write: comparing the bytes at each write of a burst would
    // cost the file per write.
    if (stamp_ == now && (!recheck_ || !pending_.empty())) {
        return text_;
    }
    // An unreadable file holds no values; one another process keeps from being read is read
    // again at the next access, and meanwhile gives no value at all, rather than defaults.
    const RegularFileRead read = now.exists ? ReadSettings(nativePath_) : RegularFileRead();
    if (HeldByAnotherProcess(read.error)) {
        if (Held == WhenHeld::Raise) {
            throw EIniFileException(
                String("Unable to read %1. %2").arg(path_, FileErrorText(read.error)));
        }
        return text_;
    }
    const AnsiString& bytes = read.bytes;
    const std::size_t digest = DigestOf(bytes);
    if (stamp_ != now || digest != digest_) {
        text_ = IniFileText::Decode(bytes);
        for (const IniEdit& change : pending_) {
            change.ApplyTo(text_);
        }
    }
    stamp_ = now;
    digest_ = digest;
    recheck_ = now.MayChangeUnseen(moment);
    return text_;
}

void IniFileStore::Edit(const IniEdit& Change) {
    const std::lock_guard lock(mutex_);
    Current(WhenHeld::KeepLastRead);
    const bool changed = Change.ApplyTo(text_);
    if (pending_.empty()) {
        if (!changed) {
            return;  // the file, read just now, holds it already: nothing to write
        }
        const int refused = SaveTargetError(path_);
        if (refused != 0) {
            stamp_.reset();  // the next access reads the file's values again
            RaiseWriteError(refused);
        }
        const WritersTurn turn(nativePath_);
        if (!turn.Held()) {
            stamp_.reset();
            RaiseWriteError(*turn.Lock());
        }
    }
    // Kept even when the view holds it already: the file may have changed since the view was
    // read, and every write of this process is made at the sync.
    pending_.push_back(Change);
    PostSync();
}

void IniFileStore::PostSync() {
    QCoreApplication* const application = QCoreApplication::instance();
    if (syncPosted_ || application == nullptr) {
        return;
    }
    syncPosted_ = true;
    QMetaObject::invokeMethod(
        application,
        [weak = weak_from_this()] {
            const std::shared_ptr<IniFileStore> store = weak.lock();
            if (store == nullptr) {
                return;
            }
            const std::lock_guard lock(store->mutex_);
            store->syncPosted_ = false;
            try {
                store->SyncLocked();
            } catch (const Exception&) {
                // The writes wait for the next sync, whose caller hears of the failure.
            }
        },
        Qt::QueuedConnection);
}

void IniFileStore::Sync() {
    const std::lock_guard lock(mutex_);
    SyncLocked();
}

void IniFileStore::SyncLocked() {
    if (pending_.empty()) {
        return;
    }
    const std::int64_t moment = FileClockNow();
    // A write refused for its target makes no lock file beside it.
    if (const int refused = SaveTargetError(path_)) {
        RaiseWriteError(refused);
    }
    const WritersTurn turn(nativePath_);
    if (!turn.Held()) {
        RaiseWriteError(*turn.Lock());
    }
    // Replacing what could not be read would lose it.
    const RegularFileRead read = ReadSettings(nativePath_);
    if (read.error != 0 && read.error != ENOENT) {
        RaiseWriteError(read.error);
    }
    const AnsiString& found = read.bytes;
    IniFileText fresh = IniFileText::Decode(found);
    for (const IniEdit& change : pending_) {
        change.ApplyTo(fresh);
    }
    const AnsiString bytes = fresh.Encode();
    // A file past what a read takes would read as empty and refuse every later write.
    if (bytes.size() > kSettingsFileLimit) {
        RaiseWriteError(kOverLimit);
    }
    if (bytes != found) {
        if (const auto failure = ReplaceFileContent(path_, bytes)) {
            RaiseWriteError(failure->error);
        }
    }
    stamp_ = FileStamp::Of(nativePath_);
    text_ = std::move(fresh);
    digest_ = DigestOf(bytes);
    recheck_ = stamp_->MayChangeUnseen(moment);
    pending_.clear();
}

void IniFileStore::RaiseWriteError(int Error) const {
    String message = String("Unable to write to %1").arg(path_);
    // The platform's message for what its users know; the reason for what it never met.
    if (Error < 0) {
        message += ". " + SettingsFileErrorText(Error);
    }
    throw EIniFileException(message);
}

void IniFileStore::RaiseWriteError(const ExclusiveFileLock& Lock) const {
    // A lock file that could not be made for the reasons any write of the file meets (a missing
    // or closed folder) gives the platform's message; any other refusal names the lock file with
    // the reason, so that the user knows what to remove (one that is no regular file, one this
    // user may neither open nor replace, with who may), what holds the writes up (another
    // process), or why a name that fits the folder cannot be written (its lock file's name is too
    // long).
    const ExclusiveFileLock::Refusal refusal = Lock.Refused();
    if (refusal == ExclusiveFileLock::Refusal::Making && Lock.Error() != ENAMETOOLONG) {
        RaiseWriteError(0);
    }
    const String step = refusal == ExclusiveFileLock::Refusal::Making    ? QStringLiteral("make")
                        : refusal == ExclusiveFileLock::Refusal::Opening ? QStringLiteral("open")
                                                                         : QStringLiteral("lock");
    String message = String("Unable to write to %1: cannot %2 its lock file %1.lock (%3)")
                         .arg(path_, step, FileErrorText(Lock.Error()));
    // One this user may not replace either: only its owner or root can mend it.
    if (const uid_t owner = Lock.LockFileOwner(); owner == 0) {
        message += QStringLiteral("; root may remove it");
    } else if (owner != uid_t(-1)) {
        message += String("; its owner, %1, or root may remove it").arg(AccountName(owner));
    }
    throw EIniFileException(message);
}
