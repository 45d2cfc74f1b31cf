// The steps both saves of a file's content take (the renamed one, AtomicFile.h, and the one
// written in place, InPlaceSave.h): writes repeated where a signal cut them and written whole,
// content brought to the disk, a file beside the target for a while.
#pragma once

#include "platform/core/HookedDescriptor.h"

#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace SaveSteps {

// Repeats a call that a signal interrupted.
template <typename Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

// Writes all of bytes to fd from where it stands: 0 or the errno.
int WriteAll(int fd, std::string_view bytes);

// Writes the whole content, brings it to the disk and closes the file: 0 or the first errno.
int WriteSyncClose(HookedDescriptor& file, std::string_view bytes);

// Brings the folder's new entry to the disk: 0 or the errno. A folder that cannot be opened or
// synced on its file system is left to the system.
int SyncFolder(const std::string& folder);

// The new content's file beside the target (or the old content's, while the target is written in
// place), removed when it goes unless it took the target's place or is kept.
class TemporaryFile {
public:
    // Mode: the new file's bits until the save sets them; Suffix: kNewContentSuffix or
    // kOldContentSuffix.
    TemporaryFile(const std::string& target, mode_t mode, std::string_view suffix);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0 when the file was made, or the errno of the last try.
    int Error() const { return error_; }
    HookedDescriptor& File() { return *file_; }
    // Renames the file into the target's place: 0 or the errno.
    int Replace(const std::string& target);
    // Leaves the file where it is: it holds what the target no longer does.
    void Keep() { kept_ = true; }

private:
    std::string path_;
    std::optional<HookedDescriptor> file_;
    int error_ = 0;
    bool kept_ = false;
};

}  // namespace SaveSteps
