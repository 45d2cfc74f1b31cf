// A port opened and closed over and over while its peer never stops sending: every opening
// hears the line, and nothing of the closed ports stays behind.
#include "tests/serial/CommFixture.h"
#include "tests/serial/RecordingClient.h"

#include <QtCore/QDir>

namespace {

qsizetype EntriesOf(const char* directory) {
    return QDir(QString::fromLatin1(directory))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

struct ProcessCounts {
    qsizetype descriptors = EntriesOf("/proc/self/fd");
    qsizetype threads = EntriesOf("/proc/self/task");
    bool operator==(const ProcessCounts&) const = default;
};

class VaCommFlood : public CommFixture {};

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
    const ProcessCounts before;
    peer_.StartFlood();
    for (int round = 0; round < kRounds; ++round) {
        closeFromHandler = round % 2 == 1;
        client.data.clear();
        comm_->Open();
        ASSERT_TRUE(PumpUntil([&] { return !client.data.empty(); }, std::chrono::seconds(5)))
            << "round " << round << " heard nothing";
        if (!closeFromHandler) {
            comm_->Close();
        }
        ASSERT_FALSE(comm_->Active()) << "round " << round;
    }
    peer_.StopFlood();
    // Closes made inside a dispatch finish once that dispatch has returned.
    EXPECT_TRUE(PumpUntil([&] { return ProcessCounts() == before; }));
    const ProcessCounts after;
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_EQ(after.threads, before.threads);
}

}  // namespace
