// A port map of the test's own: points XDG_CONFIG_HOME at a temporary directory whose
// qv61/ports.ini maps COM names to devices, and restores the variable afterwards.
#pragma once

#include "tests/kit/ScopedConfigHome.h"

#include <string>

class PtyPortMap {
public:
    PtyPortMap();
    PtyPortMap(const PtyPortMap&) = delete;
    PtyPortMap& operator=(const PtyPortMap&) = delete;

    // Adds "COM<number>=<device>" to [Ports].
    void Map(int comNumber, const std::string& device);
    // Replaces the whole file with `text`.
    void WriteRaw(const std::string& text);
    std::string FilePath() const;

private:
    ScopedConfigHome home_;
    std::string entries_;
};
