// The link's form on a bare peer with the port open and the device's number set, for the
// tests of the SMS sender and the modem buttons: what the port writes, read on the peer's side.
#pragma once

#include "tests/comms/LinkFormFixture.h"

#include <QtCore/QStringList>

#include <chrono>
#include <string>

class SmsPortFixture : public LinkFormFixture {
protected:
    void SetUp() override;

    PtyPeer& Peer() { return *peer_; }
    // The next bytes the port wrote, as many as Expected has (fewer after a wait).
    std::string Expect(const std::string& Expected);
    // True when the port writes nothing for a moment.
    bool Silent();
    // A popup-menu item's click.
    void ClickItem(const char* Name);

    static inline const std::string kNumber = "+27821234567";
    static inline const std::string kHeader = "AT+CMGF=1;+CMGS=\"" + kNumber + "\"\r\n";
};
