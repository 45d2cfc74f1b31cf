// A child program for tests and benchmarks that need several processes: started with pipes on
// its standard input and output and extra environment, read line by line, killed, and waited
// for with its resource usage (peak RSS). A child still running when the object goes is
// killed and reaped.
#pragma once

#include "platform/system/FileDescriptor.h"
#include "tests/kit/TestLimits.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A line the child wrote, or, when none came, what the child did instead (ended with a status,
// or still runs after the limit): the text a failing test shows.
class ChildLine {
public:
    static ChildLine Said(std::string text);
    static ChildLine Missing(std::string why);

    bool has_value() const { return text_.has_value(); }
    explicit operator bool() const { return has_value(); }
    const std::string& operator*() const { return *text_; }
    const std::string* operator->() const { return &*text_; }
    std::string value_or(std::string fallback) const { return text_.value_or(fallback); }
    // Empty when a line came.
    const std::string& Why() const { return why_; }

    friend bool operator==(const ChildLine& line, std::string_view text) {
        return line.text_ == text;
    }
    friend std::ostream& operator<<(std::ostream& out, const ChildLine& line);

private:
    std::optional<std::string> text_;
    std::string why_;
};

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Variables set (a value) or removed (nullopt) for the child.
        std::map<std::string, std::optional<std::string>> environment;
        // A descriptor of this process the child gets as its descriptor 3.
        int inheritedFd = -1;
        // How long the child's first line may take (its start) and each later one (a reply).
        std::chrono::milliseconds startLimit = ProgramStartLimit();
        std::chrono::milliseconds replyLimit = ConditionLimit();
    };

    ChildProcess(const std::string& program, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The next line of the child's standard output without its newline. The wait ends at once
    // when the child ends or closes its output, and otherwise at the start limit for the first
    // line and at the reply limit for a later one (safety limits, not timing rules).
    ChildLine ReadLine();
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
    // Why no line came within `limit`: how the child ended, or that it still runs.
    ChildLine NoLine(std::chrono::milliseconds limit) const;

    pid_t pid_ = -1;
    FileDescriptor input_;
    FileDescriptor output_;
    FileDescriptor childEnd_;  // readable once the child has ended
    std::string pending_;
    bool outputClosed_ = false;
    bool started_ = false;  // a first line came
    std::chrono::milliseconds startLimit_;
    std::chrono::milliseconds replyLimit_;
    std::optional<Ended> ended_;
};
