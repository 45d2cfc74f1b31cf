/*
 * Starts a program with its standard input and output on pipes, reads its output line by line
 * under a time limit, and reaps it once. The constructor spawns the child and opens a pidfd for
 * it, so ReadLine can poll for output and for the child's end together. Bytes gather in pending_
 * until a newline completes a line; when no line comes, NoLine turns the child's state into text.
 * Wait stores its result in ended_, which later calls and the destructor consult before they touch
 * the pid again.
 */
#include "tests/kit/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace {

using Steady = std::chrono::steady_clock;

std::vector<std::string> ChildEnvironment(
    const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // An entry such as PATH=/bin gives the name PATH. Entries named in the changes are dropped
        // here; the loop below adds back those with a value, so a nullopt removes the variable.
        const std::string name = text.substr(0, text.find('='));
        if (changes.count(name) == 0) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            result.push_back(name + '=' + *value);
        }
    }
    return result;
}

// The pointers lead into the strings' own buffers, so the vector must stay alive and unchanged
// until posix_spawn has returned. The closing null ends the list, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Takes an error number, not a -1 result: posix_spawn returns one directly, while callers of pipe2
// and pidfd_open pass errno.
void Check(int result, const char* what) {
    if (result != 0) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
    }
}

// A pipe whose ends close with it unless taken.
struct Pipe {
    Pipe() {
        int ends[2];
        // Close-on-exec keeps the child from inheriting the parent's ends. Otherwise it would hold
        // the write end of its own input and never see end of file there. The copies dup2 makes on
        // 0 and 1 lose the flag and survive.
        Check(::pipe2(ends, O_CLOEXEC) != 0 ? errno : 0, "pipe");
        read = FileDescriptor(ends[0]);
        write = FileDescriptor(ends[1]);
    }
    FileDescriptor read;
    FileDescriptor write;
};

// What an ended child did: killed by signal `number`, or exited with status `number`.
std::string EndText(bool killed, int number) {
    if (killed) {
        return "was killed by signal " + std::to_string(number) + " (" + strsignal(number) + ")";
    }
    return "ended with exit status " + std::to_string(number);
}

std::string SecondsText(std::chrono::milliseconds span) {
    std::ostringstream text;
    text << double(span.count()) / 1000 << " s";
    return text.str();
}

// Waits for a descriptor until `deadline`; false when it stays quiet.
bool ReadableBefore(int fd, Steady::time_point deadline) {
    for (;;) {
        // The time left is worked out again after each interruption, so signals cannot stretch the
        // wait. It is held at 0 or more because poll takes a negative timeout as no limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(std::max<long long>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

}  // namespace

ChildLine ChildLine::Said(std::string text) {
    ChildLine line;
    line.text_ = std::move(text);
    return line;
}

ChildLine ChildLine::Missing(std::string why) {
    ChildLine line;
    line.why_ = std::move(why);
    return line;
}

std::ostream& operator<<(std::ostream& out, const ChildLine& line) {
    if (line.text_) {
        return out << '"' << *line.text_ << '"';
    }
    return out << "<no line: the child " << line.why_ << '>';
}

bool ChildProcess::Ended::Exited(int code) const {
    // The first test matters: a child killed by a signal has no exit code, so Exited(0) must be
    // false for it.
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

ChildProcess::ChildProcess(const std::string& program, const Options& options)
    : startLimit_(options.startLimit), replyLimit_(options.replyLimit) {
    Pipe toChild;
    Pipe fromChild;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild.read.Get(), 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild.write.Get(), 1);
    if (options.inheritedFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, options.inheritedFd, 3);
    }
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(options.environment);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const int spawned =
        ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Check(spawned, "posix_spawn");
    input_ = std::move(toChild.write);
    output_ = std::move(fromChild.read);
    childEnd_ = FileDescriptor(int(::syscall(SYS_pidfd_open, pid_, 0)));
    if (!childEnd_.Valid()) {
        // A constructor that throws runs no destructor, so the child is killed and reaped here.
        // The error is saved first because those calls may change errno.
        const int error = errno;
        Signal(SIGKILL);
        Wait();
        Check(error, "pidfd_open");
    }
}

ChildProcess::~ChildProcess() {
    // Once reaped, the pid may belong to another process, so it must not be signalled. Otherwise
    // the kill comes first, since Wait blocks until the child ends.
    if (!ended_) {
        Signal(SIGKILL);
        Wait();
    }
}

ChildLine ChildProcess::ReadLine() {
    const std::chrono::milliseconds limit = started_ ? replyLimit_ : startLimit_;
    // The deadline is fixed once per call, so output that trickles in without a newline does not
    // extend it.
    const auto deadline = Steady::now() + limit;
    for (;;) {
        // Buffered text is served before polling: after one read of "a\nb\n", this call returns a
        // and the next returns b without touching the pipe.
        const std::size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            started_ = true;
            return ChildLine::Said(std::move(line));
        }
        if (outputClosed_) {
            // Text left without a final newline still counts as a line. Emptying the buffer makes
            // the next call report the missing line.
            if (!pending_.empty()) {
                started_ = true;
                return ChildLine::Said(std::exchange(pending_, std::string()));
            }
            // The child's end, if it is on its way, gives the failure its status.
            ReadableBefore(childEnd_.Get(), deadline);
            return NoLine(limit);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        pollfd waits[2] = {{output_.Get(), POLLIN, 0}, {childEnd_.Get(), POLLIN, 0}};
        const int ready = ::poll(waits, 2, int(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return NoLine(limit);
        }
        // Output is looked at before the child's end, because both may be ready at once and the
        // last lines would otherwise be lost. A hang-up also lands here; read then returns 0 and
        // marks the output closed.
        if (waits[0].revents != 0) {
            char buffer[512];
            const ssize_t got = ::read(output_.Get(), buffer, sizeof buffer);
            if (got > 0) {
                pending_.append(buffer, std::size_t(got));
            } else if (got == 0 || errno != EINTR) {
                outputClosed_ = true;
            }
            continue;
        }
        // The child has ended with everything it wrote read; whoever still holds its output
        // (a program it started) is not the child.
        return NoLine(limit);
    }
}

ChildLine ChildProcess::NoLine(std::chrono::milliseconds limit) const {
    if (ended_) {
        const int status = ended_->status;
        const bool killed = WIFSIGNALED(status);
        return ChildLine::Missing(EndText(killed, killed ? WTERMSIG(status) : WEXITSTATUS(status)));
    }
    siginfo_t info{};  // looked at, not reaped: Wait still gives the child's resource usage
    // With WNOHANG, waitid also returns 0 when the child still runs; si_pid then stays 0, which
    // tells the two apart.
    if (::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0) {
        return ChildLine::Missing(EndText(info.si_code != CLD_EXITED, info.si_status));
    }
    return ChildLine::Missing(
        (outputClosed_ ? "closed its output and still runs after " : "still runs after ") +
        SecondsText(limit));
}

std::vector<std::string> ChildProcess::ReadAllLines() {
    std::vector<std::string> lines;
    // Each line gets its own limit, and the first missing line ends the loop, whether the output
    // closed or the limit passed.
    while (const ChildLine line = ReadLine()) {
        lines.push_back(*line);
    }
    return lines;
}

void ChildProcess::CloseInput() {
    input_.Reset();
}

void ChildProcess::Signal(int signal) {
    ::kill(pid_, signal);
}

ChildProcess::Ended ChildProcess::Wait() {
    // A child can be reaped only once, so the first call keeps status and usage for the later
    // ones.
    if (!ended_) {
        Ended ended;
        while (::wait4(pid_, &ended.status, 0, &ended.usage) < 0 && errno == EINTR) {
        }
        ended_ = ended;
    }
    return *ended_;
}
