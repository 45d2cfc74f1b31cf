#include "platform/core/InodeFlags.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

namespace {

constexpr std::uint64_t kFixed = STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE;

// Whether the entry at Path, followed through links, carries a flag that fixes it; false for
// nothing there.
bool Fixed(const std::string& Path) {
    struct statx status {};
    if (::statx(AT_FDCWD, Path.c_str(), 0, 0, &status) != 0) {
        return false;
    }
    return (status.stx_attributes & status.stx_attributes_mask & kFixed) != 0;
}

std::string FolderHolding(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : Path.substr(0, slash);
}

}  // namespace

int RefusedByInodeFlags(const std::string& Path) {
    return Fixed(Path) || Fixed(FolderHolding(Path)) ? EPERM : 0;
}
