// The controller's SD-card log: the records of any day, made up reproducibly from the seed and
// the date, so the same day always gives the same records. Some days have none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SdCardLog {
public:
    explicit SdCardLog(std::uint64_t seed) : seed_(seed) {}

    // The record texts of the day, in time order (what follows "*SDREC" on the wire).
    std::vector<std::string> Day(int year, int month, int day) const;

private:
    std::uint64_t seed_;
};
