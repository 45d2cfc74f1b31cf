// Every line in and out, written to a stream (standard error in the program) with control
// characters made visible, or nowhere.
#pragma once

#include <ostream>
#include <string_view>

class TrafficLog {
public:
    explicit TrafficLog(std::ostream* out = nullptr) : out_(out) {}

    void In(std::string_view bytes) const { Write("<- ", bytes); }
    void Out(std::string_view bytes) const { Write("-> ", bytes); }
    void Note(std::string_view text) const { Write("-- ", text); }

private:
    void Write(const char* direction, std::string_view bytes) const;

    std::ostream* out_;
};
