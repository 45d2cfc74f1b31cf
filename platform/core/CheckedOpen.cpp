/*
 * Opens first and judges afterwards. The file's identity, kind, owner and number of links are read
 * from the open descriptor, not from the name, so a name that changes after the open cannot alter
 * what they say. A descriptor that fails a check is closed before the caller sees it.
 */
#include "platform/core/CheckedOpen.h"

#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"

#include <fcntl.h>

#include <cerrno>

namespace {

// 0 when the file open as Fd is the one the writer found at Path (or one the open made) and may
// be written, or why not.
int OpenedFileError(int Fd, const std::string& Path, const std::optional<struct stat>& Found) {
    struct stat opened {};
    if (FileSystemCalls::FileStat(Fd, &opened) != 0) {
        return errno;
    }
    if (Found && (opened.st_dev != Found->st_dev || opened.st_ino != Found->st_ino)) {
        return kReplacedMeanwhile;
    }
    if (const int kind = NotRegularFileError(opened)) {
        return kind;
    }
    if (const int foreign = SharedFolderRule(opened.st_uid, FolderOf(Path), kForeignFile)) {
        return foreign;
    }
    return SharedFolderLinksRule(opened.st_nlink, FolderOf(Path));
}

}  // namespace

int OpenWithoutWaiting(const char* Path, int Flags, mode_t NewMode) {
    int fd = -1;
    do {
        fd = FileSystemCalls::Open(Path, Flags | O_NONBLOCK | O_NOCTTY, NewMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int OpenCheckedForWriting(const std::string& Path, const std::optional<struct stat>& Found,
                          int Flags, mode_t NewMode) {
    // With O_EXCL the open fails if anything, even a dangling link, has taken the name since the
    // writer found nothing there.
    const int making = Found ? 0 : O_CREAT | O_EXCL;
    const int fd = OpenWithoutWaiting(Path.c_str(), Flags | making | O_NOFOLLOW, NewMode);
    if (fd < 0) {
        if (errno == ELOOP && Found) {
            errno = kReplacedMeanwhile;  // a link where the file was
        }
        return -1;
    }
    int error = OpenedFileError(fd, Path, Found);
    // O_NONBLOCK has done its work once the open returns; left on, it would reach the caller's own
    // calls.
    if (error == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error != 0) {
        // The close may overwrite errno, so the reason waits in error and is put back afterwards.
        FileSystemCalls::Close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
