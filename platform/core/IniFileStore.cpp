#include "platform/core/IniFileStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileSystemCalls.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <string_view>

namespace {

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadAll(const QByteArray& NativePath, AnsiString& Bytes) {
    Bytes.clear();
    const int handle = FileSystemCalls::Open(NativePath.constData(), O_RDONLY);
    if (handle < 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    ssize_t got = 0;
    do {
        const std::size_t used = Bytes.size();
        Bytes.resize(used + kChunk);
        got = FileSystemCalls::Read(handle, Bytes.data() + used, kChunk);
        Bytes.resize(used + std::size_t(std::max<ssize_t>(got, 0)));
    } while (got > 0 || (got < 0 && errno == EINTR));
    FileSystemCalls::Close(handle);
    return got == 0 ? ReadResult::Read : ReadResult::Failed;
}

// Whether this process may replace the file: its lock can be taken, and the file, if there
// is one, is open to writing (a read-only file stays as it is, as on the original platform).
bool MayReplace(const QByteArray& NativePath) {
    const int handle = FileSystemCalls::Open(NativePath.constData(), O_WRONLY | O_NONBLOCK);
    if (handle >= 0) {
        FileSystemCalls::Close(handle);
    }
    return handle >= 0 || errno == ENOENT;
}

std::size_t DigestOf(const AnsiString& Bytes) {
    return std::hash<std::string_view>{}(Bytes);
}

}  // namespace

std::shared_ptr<IniFileStore> IniFileStore::Of(const String& Path) {
    static std::mutex mutex;
    static QHash<String, std::weak_ptr<IniFileStore>> stores;
    const std::lock_guard lock(mutex);
    if (const std::shared_ptr<IniFileStore> store = stores.value(Path).lock()) {
        return store;
    }
    stores.removeIf([](const auto& entry) { return entry.value().expired(); });
    auto store = std::make_shared<IniFileStore>(Path);
    stores.insert(Path, store);
    return store;
}

IniFileStore::IniFileStore(const String& Path)
    : path_(Path), nativePath_(QFile::encodeName(Path)) {}

const IniDocument& IniFileStore::Current() const {
    if (!pending_.empty()) {
        return text_.document;
    }
    const std::int64_t moment = FileClockNow();
    const FileStamp now = FileStamp::Of(nativePath_);
    if (stamp_ == now && !recheck_) {
        return text_.document;
    }
    AnsiString bytes;
    if (now.exists && ReadAll(nativePath_, bytes) != ReadResult::Read) {
        bytes.clear();  // an unreadable file holds no values
    }
    const std::size_t digest = DigestOf(bytes);
    if (stamp_ != now || digest != digest_) {
        text_ = IniFileText::Decode(bytes);
    }
    stamp_ = now;
    digest_ = digest;
    recheck_ = now.MayChangeUnseen(moment);
    return text_.document;
}

void IniFileStore::Edit(const IniEdit& Change) {
    const std::lock_guard lock(mutex_);
    Current();
    if (!Change.ApplyTo(text_)) {
        return;  // an edit that changes nothing writes nothing
    }
    if (pending_.empty()) {
        const ExclusiveFileLock fileLock(nativePath_);
        if (!fileLock.Held() || !MayReplace(nativePath_)) {
            stamp_.reset();  // the next access reads the file's values again
            RaiseWriteError();
        }
    }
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
    const ExclusiveFileLock fileLock(nativePath_);
    AnsiString found;
    const ReadResult read = fileLock.Held() && MayReplace(nativePath_) ? ReadAll(nativePath_, found)
                                                                       : ReadResult::Failed;
    if (read == ReadResult::Failed) {
        RaiseWriteError();  // replacing what could not be read would lose it
    }
    IniFileText fresh = IniFileText::Decode(found);
    for (const IniEdit& change : pending_) {
        change.ApplyTo(fresh);
    }
    const AnsiString bytes = fresh.Encode();
    if (bytes != found) {
        try {
            WriteFileAtomically(path_, bytes);
        } catch (const Exception&) {
            RaiseWriteError();
        }
    }
    stamp_ = FileStamp::Of(nativePath_);
    text_ = std::move(fresh);
    digest_ = DigestOf(bytes);
    recheck_ = stamp_->MayChangeUnseen(moment);
    pending_.clear();
}

void IniFileStore::RaiseWriteError() const {
    throw EIniFileException(String("Unable to write to %1").arg(path_));
}
