/*
 * Carries new content to the disk in steps that report 0 or an error number. WriteSyncClose builds
 * on WriteAll and stops at the first failure, while TemporaryFile owns a file beside the target
 * until Replace renames it or its destructor removes it.
 */
#include "platform/core/SaveSteps.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/NameBeside.h"

#include <fcntl.h>

namespace SaveSteps {

namespace fs = FileSystemCalls;

int WriteAll(int fd, std::string_view bytes) {
    const FileSizeSignalHeld held;
    while (!bytes.empty()) {
        const ssize_t written =
            Uninterrupted([&] { return fs::Write(fd, bytes.data(), bytes.size()); });
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO;  // a device that takes nothing and names no error
        }
        // A write may take only part of the bytes, so the next one goes on with the rest.
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

int WriteSyncClose(HookedDescriptor& file, std::string_view bytes) {
    if (const int error = WriteAll(file.Fd(), bytes)) {
        return error;
    }
    if (Uninterrupted([&] { return fs::Sync(file.Fd()); }) != 0) {
        return errno;
    }
    return file.Close();
}

int SyncFolder(const std::string& folder) {
    const int fd = Uninterrupted(
        [&] { return fs::Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY); });
    if (fd < 0) {
        return 0;
    }
    HookedDescriptor directory(fd);
    // EINVAL is how fsync refuses something that cannot be synced, so it does not fail the save.
    if (Uninterrupted([&] { return fs::Sync(fd); }) != 0 && errno != EINVAL) {
        return errno;
    }
    return directory.Close();
}

TemporaryFile::TemporaryFile(const std::string& target, mode_t mode, std::string_view suffix) {
    constexpr int kTries = 100;
    // Only a name already taken (EEXIST) is worth another try; any other error ends the loop with
    // errno still set for error_.
    for (int attempt = 0; attempt < kTries && !file_; ++attempt) {
        path_ = NameBeside(target, suffix);
        const int fd = OpenCheckedForWriting(path_, std::nullopt, O_WRONLY, mode);
        if (fd >= 0) {
            file_.emplace(fd);
        } else if (errno != EEXIST) {
            break;
        }
    }
    error_ = file_ ? 0 : errno;
}

TemporaryFile::~TemporaryFile() {
    if (file_ && !kept_) {
        file_.reset();
        fs::Unlink(path_.c_str());
    }
}

int TemporaryFile::Replace(const std::string& target) {
    if (Uninterrupted([&] { return fs::Rename(path_.c_str(), target.c_str()); }) != 0) {
        return errno;
    }
    // After the rename path_ names nothing of ours, so the destructor must not unlink it.
    kept_ = true;
    return 0;
}

}  // namespace SaveSteps
