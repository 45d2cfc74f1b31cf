#include "platform/core/LeftCopies.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr char kCopyMark[] = "user.qv61.copy-of";

// The mark's value for a copy of the file Copied describes.
std::string CopyMarkOf(const struct stat& Copied) {
    return std::to_string(Copied.st_dev) + ':' + std::to_string(Copied.st_ino);
}

// Whether Entry is Name followed by a dot, six of the letters and the old content's suffix.
bool IsNamedAsCopyOf(std::string_view Entry, std::string_view Name) {
    constexpr std::size_t kLetters = 6;
    if (Entry.size() != Name.size() + 1 + kLetters + kOldContentSuffix.size() ||
        !Entry.starts_with(Name) || Entry[Name.size()] != '.' ||
        !Entry.ends_with(kOldContentSuffix)) {
        return false;
    }
    const std::string_view letters = Entry.substr(Name.size() + 1, kLetters);
    return letters.find_first_not_of(kBesideLetters) == std::string_view::npos;
}

// Whether the file at Path, named as a copy, is one this user's save made of the file File
// describes: a regular file of this user, marked with that file.
bool IsOwnCopy(const std::string& Path, const struct stat& File) {
    struct stat status {};
    if (::lstat(Path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        return false;
    }
    const std::string expected = CopyMarkOf(File);
    std::string mark(expected.size() + 1, '\0');  // one more, so that a longer mark differs
    const ssize_t length =
        FileSystemCalls::GetAttribute(Path.c_str(), kCopyMark, mark.data(), mark.size());
    return length >= 0 && mark.substr(0, std::size_t(length)) == expected;
}

}  // namespace

void MarkAsCopyOf(int CopyFd, const struct stat& Copied) {
    const std::string mark = CopyMarkOf(Copied);
    FileSystemCalls::SetAttribute(CopyFd, kCopyMark, mark.data(), mark.size());
}

void RemoveLeftCopies(const std::string& Target, const struct stat& File) {
    const std::string folder = FolderOf(Target);
    const std::string_view name = std::string_view(Target).substr(folder.size());
    std::vector<std::string> copies;
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(
            ::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
        if (!listing) {
            return;
        }
        while (const dirent* entry = ::readdir(listing.get())) {
            if (IsNamedAsCopyOf(entry->d_name, name)) {
                copies.push_back(folder + entry->d_name);
            }
        }
    }
    for (const std::string& copy : copies) {
        if (IsOwnCopy(copy, File)) {
            FileSystemCalls::Unlink(copy.c_str());
        }
    }
}
