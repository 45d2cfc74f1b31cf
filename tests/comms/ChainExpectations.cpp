/*
 * Builds the page addresses once from the program's own chain rules, turns them into the request
 * lines to expect, and cuts received lines down to command and address for comparison.
 */
#include "tests/comms/ChainExpectations.h"

#include "comms/PageChains.h"
#include "platform/core/NumberFormat.h"

const std::vector<int>& ChainAddresses() {
    static const std::vector<int> addresses = [] {
        std::vector<int> made;
        for (int address = kFirstChainPage; address <= kLastChainPage;
             address = ChainSuccessor(address)) {
            made.push_back(address);
        }
        return made;
    }();
    return addresses;
}

std::vector<std::string> ChainRequests(const std::string& Command) {
    std::vector<std::string> requests;
    for (const int address : ChainAddresses()) {
        requests.push_back(Command + IntToHex(address, 4).toStdString() +
                           (Command == "*PCER" ? "TLG*22196#" : ""));
    }
    return requests;
}

std::vector<std::string> ChainFixture::RequestHeads() const {
    std::vector<std::string> heads;
    for (const std::string& line : Received()) {
        // Nine characters are a five-character command and four hex digits, as in "*PCER0FC0"; a
        // shorter line is kept whole.
        heads.push_back(line.substr(0, 9));
    }
    return heads;
}
