#include "platform/core/LeftCopies.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/LinkWalk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// Whether Entry is Name followed by a dot, six of the letters and the old content's suffix.
bool IsCopyOf(std::string_view Entry, std::string_view Name) {
    constexpr std::size_t kLetters = 6;
    if (Entry.size() != Name.size() + 1 + kLetters + kOldContentSuffix.size() ||
        !Entry.starts_with(Name) || Entry[Name.size()] != '.' ||
        !Entry.ends_with(kOldContentSuffix)) {
        return false;
    }
    const std::string_view letters = Entry.substr(Name.size() + 1, kLetters);
    return letters.find_first_not_of(kBesideLetters) == std::string_view::npos;
}

}  // namespace

void RemoveLeftCopies(const std::string& Target) {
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
            if (IsCopyOf(entry->d_name, name)) {
                copies.push_back(folder + entry->d_name);
            }
        }
    }
    for (const std::string& copy : copies) {
        struct stat status {};
        if (::lstat(copy.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            FileSystemCalls::Unlink(copy.c_str());
        }
    }
}
