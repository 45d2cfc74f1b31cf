/*
 * Tests that of several starts under one name a single one is admitted, and that a refused start
 * asks the admitted one to show itself. Admission rests on a lock file and the raise request on a
 * Unix socket, both found through InstancePaths. Some tests put several guards in one process and
 * pump the event loop to receive the raise; others start a probe program, whose state shows in the
 * lines it prints.
 */
#include "platform/core/Clock.h"
#include "platform/system/InstanceFolder.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/RaiseChannel.h"
#include "platform/system/SingleInstance.h"
#include "tests/kit/ChildProcess.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/InstanceEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString kName = QStringLiteral("qv61m-00000000000000aa");
const QString kOtherName = QStringLiteral("qv61m-00000000000000bb");

// Serves the GUI thread's events until `done` holds (bounded, so a fault fails, not hangs).
template <class Condition>
bool PumpUntil(Condition done) {
    // The limit counts turns, not time: a turn with nothing pending returns before its 10 ms are
    // up.
    for (int turn = 0; turn < 2000 && !done(); ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Each call overwrites admitted_, so a test reads it before the next Start. The guard's
    // callback keeps the raised pointer, so the counter has to outlive the guard.
    std::unique_ptr<SingleInstanceGuard> Start(const QString& name, int* raised) {
        auto guard = std::make_unique<SingleInstanceGuard>(InstancePaths(InstanceFolder(), name));
        admitted_ = guard->Admit(1, [raised] { ++*raised; });
        return guard;
    }

    ChildProcess Probe(std::vector<std::string> arguments, int gate = -1) {
        ChildProcess::Options options;
        options.arguments = std::move(arguments);
        options.environment = environment_.ForChild();
        options.inheritedFd = gate;
        return ChildProcess(QV_INSTANCE_PROBE, options);
    }

    InstanceEnvironment environment_;
    bool admitted_ = false;
};

TEST_F(SingleInstanceTest, SecondStartIsRefusedAndRaisesTheFirst) {
    int firstRaised = 0;
    int secondRaised = 0;
    const auto first = Start(kName, &firstRaised);
    EXPECT_TRUE(admitted_);
    const auto second = Start(kName, &secondRaised);
    EXPECT_FALSE(admitted_);
    EXPECT_TRUE(second->RaiseDelivered());
    // The delivery is already confirmed, but the first guard's callback still needs this thread to
    // serve its events.
    EXPECT_TRUE(PumpUntil([&] { return firstRaised == 1; }));
    EXPECT_EQ(secondRaised, 0);

    int besideRaised = 0;
    const auto beside = Start(kOtherName, &besideRaised);
    EXPECT_TRUE(admitted_) << "another program path runs beside";

    // Release gives up the name while the object first still exists, so the last check can show
    // that the later raise went to next and not to it.
    first->Release();
    int nextRaised = 0;
    const auto next = Start(kName, &nextRaised);
    EXPECT_TRUE(admitted_) << "after a normal end the next start is first";
    const auto again = Start(kName, &secondRaised);
    EXPECT_FALSE(admitted_);
    EXPECT_TRUE(PumpUntil([&] { return nextRaised == 1; }));
    EXPECT_EQ(firstRaised, 1);
}

TEST_F(SingleInstanceTest, RefusedStartWithoutListenerRetriesForAMomentThenEnds) {
    const InstancePaths paths(InstanceFolder(), kName);
    const auto held = InstanceLock::TryAcquire(paths.LockFile(0));  // admitted, not listening yet
    ASSERT_NE(held, nullptr);
    FakeClock clock;
    const std::uint64_t start = GetTickCount();
    SingleInstanceGuard refused(paths);
    EXPECT_FALSE(refused.Admit(1, [] {}));
    EXPECT_FALSE(refused.RaiseDelivered());
    EXPECT_GE(GetTickCount() - start, SingleInstanceGuard::kRaisePatienceMs);
}

TEST_F(SingleInstanceTest, StaleSocketOfADeadInstanceIsReplaced) {
    const InstancePaths paths(InstanceFolder(), kName);
    {  // a socket bound and never removed, as a killed instance leaves it
        // Closing a bound Unix socket leaves its file behind, and a later bind to that path fails
        // while the file exists, so the next start must clear it.
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, paths.socket.toLocal8Bit().constData());
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(stale);
    }
    int raised = 0;
    const auto first = Start(kName, &raised);
    ASSERT_TRUE(admitted_);
    EXPECT_TRUE(SendRaise(paths.socket, 0));
    EXPECT_TRUE(PumpUntil([&] { return raised == 1; }));
    first->Release();
    EXPECT_FALSE(QFile::exists(paths.socket));
}

TEST_F(SingleInstanceTest, KilledInstanceNeverBlocksTheNextStart) {
    ChildProcess killed = Probe({kName.toStdString(), "--hold"});
    // The line proves that the child held the instance before it is killed; Wait then makes sure
    // it is gone before the next start.
    ASSERT_EQ(killed.ReadLine(), "admitted");
    killed.Signal(SIGKILL);
    killed.Wait();

    ChildProcess next = Probe({kName.toStdString(), "--hold"});
    ASSERT_EQ(next.ReadLine(), "admitted");
    ChildProcess refused = Probe({kName.toStdString()});
    EXPECT_EQ(refused.ReadLine(), "refused delivered");
    EXPECT_TRUE(refused.Wait().Exited(0));
    EXPECT_EQ(next.ReadLine(), "raised");
    next.CloseInput();
    EXPECT_TRUE(next.Wait().Exited(0));
}

TEST_F(SingleInstanceTest, OfEightRacingStartsOneIsAdmitted) {
    int gate[2];
    // Close-on-exec keeps the write end out of the children; a copy there would keep the pipe open
    // after the parent closes its own.
    ASSERT_EQ(::pipe2(gate, O_CLOEXEC), 0);
    std::vector<std::unique_ptr<ChildProcess>> starts;
    for (int i = 0; i < 8; ++i) {
        ChildProcess::Options options;
        options.arguments = {kName.toStdString(), "--hold", "--gate"};
        options.environment = environment_.ForChild();
        options.inheritedFd = gate[0];
        starts.push_back(std::make_unique<ChildProcess>(QV_INSTANCE_PROBE, options));
    }
    ::close(gate[0]);
    ::close(gate[1]);  // all go at once
    int admitted = 0;
    int refused = 0;
    for (const auto& start : starts) {
        const ChildLine said = start->ReadLine();
        ASSERT_TRUE(said) << said;
        admitted += said == "admitted";
        // Tests for a prefix, because the rest of the line tells whether the raise was delivered,
        // which does not matter to this count.
        refused += said->rfind("refused", 0) == 0;
    }
    EXPECT_EQ(admitted, 1);
    EXPECT_EQ(refused, 7);
}

}  // namespace
