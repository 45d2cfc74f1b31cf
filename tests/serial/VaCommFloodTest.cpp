// A port opened and closed over and over while its peer never stops sending: every opening
// hears the line, and nothing of the closed ports stays behind.
#include "tests/kit/OwnedResources.h"
#include "tests/kit/PortStatusPoll.h"
#include "tests/serial/CommFixture.h"
#include "tests/serial/RecordingClient.h"

namespace {

// What the ports hold: descriptors on the line's device and the threads they start.
struct PortResources {
    explicit PortResources(const std::string& Device)
        : descriptors(DescriptorsOpenOn(Device)), threads(ThreadsOfTheProgram()) {}
    int descriptors;
    int threads;
    bool operator==(const PortResources&) const = default;
};

// Can hold an opening, once the device is open and before its event mask is set, until the
// line has filled the input queue: the bytes are all there before anyone watches for them.
class HeldOpenComm : public TVaComm {
public:
    using TVaComm::TVaComm;
    bool holdOpen = false;

protected:
    void CreateHandle() override {
        TVaComm::CreateHandle();
        if (holdOpen) {
            PollPortStatus(Handle(), [this](comm::DWORD, comm::DWORD inQueue) {
                return int(inQueue) >= Buffers()->ReadSize();
            });
        }
    }
};

class VaCommFlood : public CommFixture {
protected:
    VaCommFlood() {
        auto port = std::make_unique<HeldOpenComm>(nullptr);
        heldOpen_ = port.get();
        UsePort(std::move(port));
    }
    HeldOpenComm* heldOpen_ = nullptr;
};

TEST_F(VaCommFlood, EveryOpeningHearsAPeerThatNeverPausesAndNothingIsLeftBehind) {
    constexpr int kRounds = 200;
    RecordingClient client(nullptr);
    client.SetComm(comm_.get());
    bool closeFromHandler = false;
    client.onData = [&] {
        if (closeFromHandler && comm_->Active()) {
            comm_->Close();
        }
    };
    const std::string device = peer_.DevicePath();
    const PortResources before(device);
    peer_.StartFlood();
    for (int round = 0; round < kRounds; ++round) {
        closeFromHandler = round % 2 == 1;
        heldOpen_->holdOpen = round % 4 >= 2;
        client.data.clear();
        comm_->Open();
        ASSERT_TRUE(PumpMessagesUntil([&] { return !client.data.empty(); }))
            << "round " << round << " heard nothing";
        if (!closeFromHandler) {
            comm_->Close();
        }
        ASSERT_FALSE(comm_->Active()) << "round " << round;
    }
    peer_.StopFlood();
    // Closes made inside a dispatch finish once that dispatch has returned.
    EXPECT_TRUE(PumpMessagesUntil([&] { return PortResources(device) == before; }));
    const PortResources after(device);
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_EQ(after.threads, before.threads);
}

}  // namespace
