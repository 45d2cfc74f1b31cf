// Cuts received bytes into command lines. A line ends at CR or LF (so CR LF ends one line and
// adds no empty one); empty lines are skipped, and a line longer than the limit is dropped
// whole, so garbage never runs into the next command.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class LineSplitter {
public:
    static constexpr std::size_t kMaxLine = 1024;

    using LineHandler = std::function<void(std::string_view line)>;

    explicit LineSplitter(LineHandler handler) : handler_(std::move(handler)) {}

    void Feed(std::string_view bytes);
    void Feed(char byte);
    void Clear();

private:
    LineHandler handler_;
    std::string line_;
    bool overflowed_ = false;
};
