// A child program for tests and benchmarks that need several processes: started with pipes on
// its standard input and output and extra environment, read line by line, killed, and waited
// for with its resource usage (peak RSS). A child still running when the object goes is
// killed and reaped.
#pragma once

#include "tests/kit/TestLimits.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Variables set (a value) or removed (nullopt) for the child.
        std::map<std::string, std::optional<std::string>> environment;
        // A descriptor of this process the child gets as its descriptor 3.
        int inheritedFd = -1;
    };

    ChildProcess(const std::string& program, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The next line of the child's standard output without its newline; nullopt at its end or
    // when none arrives within `limit` (a safety limit, not a timing rule).
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit = ConditionLimit());
    // Everything the child writes until it closes its output.
    std::vector<std::string> ReadAllLines();
    void CloseInput();
    void Signal(int signal);

    struct Ended {
        int status = 0;  // as wait4 reports it
        rusage usage{};
        bool Exited(int code) const;
    };
    Ended Wait();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool reaped_ = false;
};
