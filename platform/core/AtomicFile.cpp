#include "platform/core/AtomicFile.h"

#include "platform/core/Exception.h"
#include "platform/core/ExtendedAttributes.h"
#include "platform/core/FileOwners.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/InPlaceSave.h"
#include "platform/core/InodeFlags.h"
#include "platform/core/LeftCopies.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SaveSteps.h"
#include "platform/core/SysError.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

namespace fs = FileSystemCalls;
using SaveSteps::SyncFolder;
using SaveSteps::TemporaryFile;
using SaveSteps::WriteSyncClose;

// Whether the new file took the old one's owner and group: root may give both, another user only
// a group it belongs to, and no owner but itself.
bool TookOwnersOf(int fd, const struct stat& old) {
    GiveOwnersOf(fd, old);
    struct stat made {};
    return ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

// The new file, which has the old one's owner and group, takes its extended attributes with its
// ACL, then its permission bits (a change of owner drops some): 0, or the errno that refuses the
// save. The setuid bit never comes over to new content. Nobody who could not open the old file
// may open the new one: a save whose ACL or attributes could not be kept is refused, and so is
// one whose bits could not be set where the file's bits would be wider than the old one's (a
// file system with fixed modes gives all its files the same).
int KeepMode(int fd, const std::string& oldPath, const struct stat& old) {
    if (const int error = CopyExtendedAttributes(oldPath.c_str(), fd)) {
        return error;
    }
    if (fs::Chmod(fd, old.st_mode & (0777 | S_ISVTX | S_ISGID)) == 0) {
        return 0;
    }
    const int error = errno;
    struct stat made {};
    const bool wider = ::fstat(fd, &made) != 0 || (made.st_mode & 0777 & ~old.st_mode) != 0;
    return wider ? error : 0;
}

struct stat NoStatus() {
    return {};
}

}  // namespace

SaveTarget CheckSaveTarget(const String& FileName) {
    if (FileName.isEmpty()) {
        return {{}, {}, ENOENT};  // not the working folder's hidden "" + suffix
    }
    auto [path, unreachable] = FollowLinks(QFile::encodeName(FileName).toStdString());
    if (unreachable) {
        return {std::move(path), {}, unreachable};
    }
    // Nothing this save makes could take the file's place or be removed again.
    if (const int fixed = RefusedByInodeFlags(path)) {
        return {std::move(path), {}, fixed};
    }
    struct stat old {};
    if (fs::Stat(path.c_str(), &old) != 0) {
        return {std::move(path), {}, 0};  // a new file
    }
    // Another user's file planted in a shared folder: writing it would hand what is saved to
    // that user, and the new file, given its owner, too.
    if (S_ISREG(old.st_mode) || S_ISFIFO(old.st_mode)) {
        if (const int foreign = SharedFolderRule(old.st_uid, FolderOf(path), kForeignFile)) {
            return {std::move(path), {}, foreign};
        }
    }
    // A FIFO, a socket or a device node serves other programs: it is never replaced.
    if (const int kind = NotRegularFileError(old)) {
        return {std::move(path), {}, kind};
    }
    // A file its user may not write is not replaced, though its folder would take a new one: a
    // read-only file stays as it is.
    if (fs::Access(path.c_str(), W_OK) != 0) {
        return {std::move(path), {}, errno};
    }
    return {std::move(path), old, 0};
}

int SaveTargetError(const String& FileName) {
    return CheckSaveTarget(FileName).error;
}

std::optional<SaveFailure> ReplaceFileContent(const String& FileName, std::string_view Bytes,
                                              WhenNoFileCanBeMade Fallback) {
    const SaveTarget checked = CheckSaveTarget(FileName);
    if (checked.error) {
        return SaveFailure{SaveStep::Create, checked.error};
    }
    const std::string& target = checked.path;
    const bool exists = checked.old.has_value();
    const struct stat old = exists ? *checked.old : NoStatus();
    // Open to the saver alone until it takes the old file's owner, ACL and bits: a descriptor
    // another user opened meanwhile would read the new content whatever the bits say after.
    std::optional<TemporaryFile> made;
    TemporaryFile& temporary =
        made.emplace(target, exists ? S_IRUSR | S_IWUSR : 0666, kNewContentSuffix);
    if (const int error = temporary.Error()) {
        const bool folderClosed = error == EACCES || error == EPERM;
        if (exists && folderClosed && Fallback == WhenNoFileCanBeMade::WriteInPlace) {
            return WriteInPlace(target, old, Bytes, OldContent::NotKept);
        }
        return SaveFailure{SaveStep::Create, error};
    }
    const int fd = temporary.File().Fd();
    if (exists && !TookOwnersOf(fd, old)) {
        // A new file would be the saver's, and its group and ACL would stand for others: the file
        // itself takes the content, and keeps who may open it.
        made.reset();
        return WriteInPlace(target, old, Bytes, OldContent::Kept);
    }
    if (exists) {
        if (const int error = KeepMode(fd, target, old)) {
            return SaveFailure{SaveStep::Create, error};
        }
    } else if (const auto owners = OwnersForNewEntryIn(FolderOf(target).c_str())) {
        fs::Chown(fd, owners->owner, owners->group);  // failing, the file stays root's
    }
    if (const int error = WriteSyncClose(temporary.File(), Bytes)) {
        return SaveFailure{SaveStep::Write, error};
    }
    if (const int error = temporary.Replace(target)) {
        return SaveFailure{SaveStep::Replace, error};
    }
    if (const int error = SyncFolder(FolderOf(target))) {
        return SaveFailure{SaveStep::Replace, error};
    }
    return std::nullopt;
}

void WriteFileAtomically(const String& FileName, std::string_view Bytes,
                         WhenNoFileCanBeMade Fallback) {
    if (const auto failure = ReplaceFileContent(FileName, Bytes, Fallback)) {
        throw EFCreateError(
            String("Cannot create file \"%1\". %2").arg(FileName, FileErrorText(failure->error)));
    }
}

std::optional<AnsiString> ReadFileIfPresent(const String& FileName) {
    RegularFileRead read = ReadRegularFile(QFile::encodeName(FileName));
    if (read.error == ENOENT) {
        return std::nullopt;
    }
    if (read.error != 0) {
        throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, ReadErrorText(read)));
    }
    return std::move(read.bytes);
}

AnsiString ReadWholeFile(const String& FileName) {
    if (std::optional<AnsiString> bytes = ReadFileIfPresent(FileName)) {
        return std::move(*bytes);
    }
    throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, SysErrorMessage(ENOENT)));
}
