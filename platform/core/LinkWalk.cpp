#include "platform/core/LinkWalk.h"

#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// 0 when the link at Path, in Folder, may be followed by this process, or why not.
int LinkFollowable(const std::string& Path, const std::string& Folder) {
    struct stat link {};
    if (::lstat(Path.c_str(), &link) != 0) {
        return errno;
    }
    return SharedFolderRule(link.st_uid, Folder, kForeignLink);
}

// The state of Folder ("" for the working folder): 0, or the errno.
int FolderState(const std::string& Folder, struct stat& State) {
    return ::stat(Folder.empty() ? "." : Folder.c_str(), &State) == 0 ? 0 : errno;
}

// Whether a folder is sticky and everyone may write it, as /tmp is.
bool IsShared(const struct stat& Folder) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (Folder.st_mode & kShared) == kShared;
}

}  // namespace

int SharedFolderRule(uid_t Owner, const std::string& Folder, int Refusal) {
    if (Owner == ::geteuid()) {
        return 0;
    }
    struct stat folder {};
    if (const int error = FolderState(Folder, folder)) {
        return error;
    }
    return !IsShared(folder) || Owner == folder.st_uid ? 0 : Refusal;
}

int SharedFolderLinksRule(nlink_t Links, const std::string& Folder) {
    if (Links <= 1) {
        return 0;
    }
    struct stat folder {};
    if (const int error = FolderState(Folder, folder)) {
        return error;
    }
    return IsShared(folder) ? kLinkedFile : 0;
}

std::string FolderOf(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? std::string() : Path.substr(0, slash + 1);
}

FollowedPath FollowLinks(std::string Path) {
    constexpr int kMostLinks = 40;  // as the kernel's own limit
    for (int hop = 0; hop < kMostLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = FileSystemCalls::ReadLink(Path.c_str(), target, sizeof target);
        if (length < 0) {
            // Not a link, or nothing there yet: this is the file to write.
            const bool end = errno == EINVAL || errno == ENOENT;
            return {Path, end ? 0 : errno};
        }
        if (length == 0 || std::size_t(length) == sizeof target) {
            return {Path, ENAMETOOLONG};
        }
        const std::string folder = FolderOf(Path);
        if (const int refused = LinkFollowable(Path, folder)) {
            return {Path, refused};
        }
        const std::string link(target, std::size_t(length));
        Path = link.front() == '/' ? link : folder + link;
    }
    return {Path, ELOOP};
}
