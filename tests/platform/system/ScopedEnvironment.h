// Sets or removes environment variables for the object's life, then puts them back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Keeps a stack of earlier values: Set records what a variable held, or that it was absent, before
// changing it, and the destructor works through the records from last to first.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        // Reverse order matters when a name is set twice: going from unset to "1" to "2" records
        // none and "1", so "1" goes back first and the removal comes last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            Put(it->first, it->second);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Nothing removes the variable.
    void Set(const char* Name, const std::optional<std::string>& Value) {
        const char* const previous = std::getenv(Name);
        // The text is copied before Put, because setenv may invalidate the pointer getenv
        // returned.
        saved_.emplace_back(
            Name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
        Put(Name, Value);
    }

private:
    static void Put(const std::string& Name, const std::optional<std::string>& Value) {
        if (Value) {
            ::setenv(Name.c_str(), Value->c_str(), 1);
        } else {
            ::unsetenv(Name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
