// A forked copy of the test process that runs one body and ends with its answer, for tests of
// what several processes, or a process killed at a chosen moment, do to shared files.
#pragma once

#include <cerrno>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class ForkedChild {
public:
    // The body's answer is the child's exit code; an exception escaping it ends the child with
    // code 99. The child never returns into the test.
    explicit ForkedChild(const std::function<int()>& Body) : pid_(::fork()) {
        if (pid_ == 0) {
            int code = 99;
            try {
                code = Body();
            } catch (...) {
            }
            ::_exit(code);
        }
    }
    ~ForkedChild() { Wait(); }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The status waitpid reports; waits for the end once.
    int Wait() {
        if (pid_ > 0 && !reaped_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        }
        return status_;
    }
    bool Running() {
        if (pid_ <= 0 || reaped_) {
            return false;
        }
        reaped_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
        return !reaped_;
    }
    bool ExitedWith(int Code) {
        const int status = Wait();
        return WIFEXITED(status) && WEXITSTATUS(status) == Code;
    }

private:
    pid_t pid_;
    int status_ = 0;
    bool reaped_ = false;
};
