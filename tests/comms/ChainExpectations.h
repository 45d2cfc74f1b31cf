// A fixture for whole chains against the simulator: the chain's addresses and requests, and
// the start of a write, with the dial page handled as the code handles a page without a codec
// until it has one (a read then ends at that page with the codec's error; a whole write does
// not start, so the chain is started with the first page's frame instead and ends at the
// acknowledgement of page 0x0FC0).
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
    // Starts a whole write.
    void StartWrite();
    // The acknowledgements a whole write handles.
    static int WriteAnswers() { return DialCodecPresent() ? kChainPages : kChainPages - 1; }
    // The lines received by the simulator, each cut to its command and address.
    std::vector<std::string> RequestHeads() const;
};
