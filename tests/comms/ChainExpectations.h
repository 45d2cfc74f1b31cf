// A fixture for whole chains against the simulator: the chain's addresses and requests.
#pragma once

#include "tests/comms/LinkFormFixture.h"

#include <string>
#include <vector>

inline constexpr int kChainPages = 65;

// 0x0000 to 0x0FC0, then 0x10C0.
const std::vector<int>& ChainAddresses();
// Command + each chain address, as the simulator receives them (up to the password field).
std::vector<std::string> ChainRequests(const std::string& Command);

class ChainFixture : public LinkFormFixture {
protected:
    // The lines received by the simulator, each cut to its command and address.
    std::vector<std::string> RequestHeads() const;
};
