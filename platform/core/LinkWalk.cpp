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

}  // namespace

int SharedFolderRule(uid_t Owner, const std::string& Folder, int Refusal) {
    if (Owner == ::geteuid()) {
        return 0;
    }
    struct stat folder {};
    if (::stat(Folder.empty() ? "." : Folder.c_str(), &folder) != 0) {
        return errno;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    const bool shared = (folder.st_mode & kShared) == kShared;
    return !shared || Owner == folder.st_uid ? 0 : Refusal;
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
