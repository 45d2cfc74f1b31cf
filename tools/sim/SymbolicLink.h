// A symbolic link that lives as long as its owner: made at `path` pointing to `target`, removed
// again unless something else has replaced it meanwhile. A stale link at `path` is replaced;
// any other file there is left alone and reported.
#pragma once

#include <string>

class SymbolicLink {
public:
    // Raises ESimError when the link cannot be made.
    SymbolicLink(std::string path, std::string target);
    ~SymbolicLink();
    SymbolicLink(const SymbolicLink&) = delete;
    SymbolicLink& operator=(const SymbolicLink&) = delete;

private:
    std::string path_;
    std::string target_;
};
