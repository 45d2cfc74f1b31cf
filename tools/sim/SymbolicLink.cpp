/*
 * Ties a link on disk to an object's life: the constructor clears an old link and makes the new
 * one, and the destructor removes it after checking where it points.
 */
#include "tools/sim/SymbolicLink.h"

#include "tools/sim/SimError.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

std::string LinkTarget(const std::string& path) {
    char target[4096];
    // readlink adds no closing zero, so the string is built from the returned length.
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string() : std::string(target, std::size_t(length));
}

[[noreturn]] void Fail(const std::string& path, const char* reason) {
    throw ESimError(QStringLiteral("Cannot make the link %1: %2")
                        .arg(QString::fromLocal8Bit(path.c_str()))
                        .arg(QString::fromLocal8Bit(reason)));
}

}  // namespace

SymbolicLink::SymbolicLink(std::string path, std::string target)
    : path_(std::move(path)), target_(std::move(target)) {
    struct stat existing {};
    // lstat looks at the link itself, so a stale link whose target is gone is found too.
    if (::lstat(path_.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode)) {
            Fail(path_, "a file that is not a link is in the way");
        }
        ::unlink(path_.c_str());
    }
    if (::symlink(target_.c_str(), path_.c_str()) != 0) {
        Fail(path_, std::strerror(errno));
    }
}

SymbolicLink::~SymbolicLink() {
    if (LinkTarget(path_) == target_) {
        ::unlink(path_.c_str());
    }
}
