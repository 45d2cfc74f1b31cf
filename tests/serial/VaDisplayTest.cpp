/*
 * Checks that a port calls its display before its clients, and that it carries on once the display
 * is freed. The display used here notes how much data a client held at each call.
 */
#include "serial/VaDisplay.h"
#include "tests/serial/CommFixture.h"
#include "tests/serial/RecordingClient.h"

namespace {

class CountingDisplay : public TVaDisplay {
public:
    using TVaDisplay::TVaDisplay;
    void UpdateDisplay(TVaCustomComm* Comm) override {
        ++updates;
        lastComm = Comm;
        // Sampled during the call, because the client's data grows afterwards; without a client it
        // is 0.
        clientDataSoFar = client ? client->data.size() : 0;
    }
    int updates = 0;
    TVaCustomComm* lastComm = nullptr;
    const RecordingClient* client = nullptr;
    std::size_t clientDataSoFar = 0;
};

class VaDisplayTest : public CommFixture {};

TEST_F(VaDisplayTest, TheDisplayHearsOfEachDispatchBeforeTheClients) {
    RecordingClient client(nullptr);
    client.SetComm(comm_.get());
    auto display = std::make_unique<CountingDisplay>(nullptr);
    display->client = &client;
    comm_->SetDisplay(display.get());
    comm_->Open();
    peer_.Send("status\r\n");
    ASSERT_TRUE(PumpMessagesUntil([&] { return client.data == "status\r\n"; }));
    EXPECT_GE(display->updates, 1);
    EXPECT_EQ(display->lastComm, comm_.get());
    EXPECT_EQ(display->clientDataSoFar, 0u);

    display.reset();  // a freed display is forgotten by the port
    EXPECT_EQ(comm_->Display(), nullptr);
    // The client must still be served when no display is left.
    peer_.Send("more");
    EXPECT_TRUE(PumpMessagesUntil([&] { return client.data == "status\r\nmore"; }));
}

}  // namespace
