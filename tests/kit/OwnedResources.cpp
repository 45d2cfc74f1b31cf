/*
 * Counts what this process holds by walking its own folders under /proc. Each count is a snapshot:
 * a descriptor or thread that is gone before its entry is read is left out.
 */
#include "tests/kit/OwnedResources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

std::string ThreadName(const std::filesystem::path& Task) {
    std::ifstream comm(Task / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

int DescriptorsOpenOn(const std::string& Prefix) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with(Prefix)) {
            ++count;
        }
    }
    return count;
}

int ThreadsOfTheProgram() {
    const std::filesystem::path tasks("/proc/self/task");
    const std::string own = std::to_string(::gettid());
    // The main thread's id equals the process id, so its comm gives the program's name, cut by the
    // kernel just as the other threads' names are.
    const std::string programName = ThreadName(tasks / std::to_string(::getpid()));
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (task.path().filename() != own && ThreadName(task.path()) == programName) {
            ++count;
        }
    }
    return count;
}
