#include "platform/core/InPlaceSave.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/ContentLock.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/LeftCopies.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/SaveSteps.h"
#include "platform/core/String.h"
#include "platform/core/WritersTurn.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

namespace fs = FileSystemCalls;
using SaveSteps::SyncFolder;
using SaveSteps::TemporaryFile;
using SaveSteps::Uninterrupted;
using SaveSteps::WriteAll;
using SaveSteps::WriteSyncClose;

// The whole content of the file open as fd, read from where it stands: 0 or the errno.
int ReadRest(int fd, AnsiString& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = Uninterrupted([&] { return fs::Read(fd, buffer, sizeof buffer); });
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, std::size_t(got));
    }
}

// Makes the file open as fd hold bytes alone, on the disk: 0 or the first errno.
int Rewrite(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return errno;
    }
    if (const int error = WriteAll(fd, bytes)) {
        return error;
    }
    if (Uninterrupted([&] { return fs::Truncate(fd, off_t(bytes.size())); }) != 0) {
        return errno;
    }
    return Uninterrupted([&] { return fs::Sync(fd); }) == 0 ? 0 : errno;
}

// Copies the old content, read from the file open as fd, to the copy beside it, which the file's
// owner may read, and brings both the copy and its folder entry to the disk: 0 or the errno.
int CopyOldContent(int fd, const std::string& target, const struct stat& checked,
                   TemporaryFile& copy, AnsiString& old) {
    MarkAsCopyOf(copy.File().Fd(), checked);
    LetOwnerRead(copy.File().Fd(), checked);
    if (const int error = ReadRest(fd, old)) {
        return error;
    }
    if (const int error = WriteSyncClose(copy.File(), old)) {
        return error;
    }
    return SyncFolder(FolderOf(target));
}

// Why an in-place writer may not go on without its turn: any refusal of the lock file but that of
// a folder that takes no new file, where no lock file can be, and the writers take turns by the
// file's content lock alone.
int TurnRefusal(const WritersTurn& Turn) {
    if (Turn.Held()) {
        return 0;
    }
    const ExclusiveFileLock& lock = *Turn.Lock();
    const int error = lock.Error();
    const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
    return lock.Refused() == ExclusiveFileLock::Refusal::Making && folderClosed ? 0 : error;
}

}  // namespace

std::optional<SaveFailure> WriteInPlace(const std::string& Target, const struct stat& Checked,
                                        std::string_view Bytes, OldContent Wanted) {
    const WritersTurn turn(
        QFile::encodeName(RealFileName(QFile::decodeName(QByteArray::fromStdString(Target)))));
    if (const int refused = TurnRefusal(turn)) {
        return SaveFailure{SaveStep::Create, refused};
    }
    bool keepCopy = Wanted == OldContent::Kept;
    int fd = keepCopy ? OpenCheckedForWriting(Target, Checked, O_RDWR) : -1;
    if (fd < 0 && (!keepCopy || errno == EACCES)) {
        keepCopy = false;  // a file its saver may write but not read has no copy
        fd = OpenCheckedForWriting(Target, Checked, O_WRONLY);
    }
    if (fd < 0) {
        return SaveFailure{SaveStep::Create, errno};
    }
    HookedDescriptor file(fd);
    std::optional<TemporaryFile> copy;
    AnsiString old;
    if (keepCopy) {
        copy.emplace(Target, S_IRUSR | S_IWUSR, kOldContentSuffix);
        if (const int error = copy->Error()) {
            return SaveFailure{SaveStep::Create, error};
        }
        if (const int error = CopyOldContent(fd, Target, Checked, *copy, old)) {
            return SaveFailure{SaveStep::Create, error};
        }
    }
    // This program's reads keep off the file from its first change until it is closed.
    if (const int busy = LockContent(fd, ContentUse::Writing)) {
        return SaveFailure{SaveStep::Create, busy};
    }
    // The reservation is the first change to the file (its times).
    const OldContent kept = keepCopy ? OldContent::Kept : OldContent::NotKept;
    if (const int error = ReserveRoom(fd, Bytes.size(), kept)) {
        return SaveFailure{SaveStep::Create, error};
    }
    if (const int error = Rewrite(fd, Bytes)) {
        if (keepCopy && Rewrite(fd, old) != 0) {
            copy->Keep();
        }
        return SaveFailure{SaveStep::Write, error};
    }
    // The close may still report a failure (a network file system writes there): the copies go
    // only once it is done, while a second descriptor still holds the file's lock.
    const HookedDescriptor stillHeld(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (const int error = file.Close()) {
        if (copy) {
            copy->Keep();
        }
        return SaveFailure{SaveStep::Write, error};
    }
    copy.reset();
    if (stillHeld.Fd() >= 0) {
        RemoveLeftCopies(Target, Checked);
    }
    return std::nullopt;
}
