// The kit's child programs: a slow start is waited for as long as the child lives, later lines
// keep the reply limit, and a start that never comes fails at once with what the child did.
#include "platform/system/FileDescriptor.h"
#include "tests/kit/ChildProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

// A shell running `script` as the child program.
ChildProcess Shell(const std::string& script, ChildProcess::Options options) {
    options.arguments = {"-c", script};
    return ChildProcess("/bin/sh", options);
}

TEST(ChildProcessTest, AStartOutlastsTheReplyLimitWhileTheChildLives) {
    ChildProcess::Options options;
    options.replyLimit = 20ms;  // a tenth of what this start takes
    options.startLimit = ConditionLimit();
    ChildProcess child = Shell("sleep 0.2; echo started; read go; echo replied", options);
    EXPECT_EQ(child.ReadLine(), "started");
    EXPECT_EQ(child.ReadLine().Why(), "still runs after 0.02 s") << "a reply keeps its limit";
}

struct FailedStart {
    const char* name;
    // Run with a pipe on descriptor 3; a child that lives on writes to it once it is in the
    // state the case names, so that the short limit runs from there.
    const char* script;
    bool ends;  // the child ends, so the wait must end before its limit
    const char* why;
};

void PrintTo(const FailedStart& c, std::ostream* out) {
    *out << c.name;
}

class FailedStartTest : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStartTest, SaysWhatTheChildDid) {
    const FailedStart& c = GetParam();
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const FileDescriptor settled(ends[0]);
    FileDescriptor settledByChild(ends[1]);
    ChildProcess::Options options;
    options.inheritedFd = settledByChild.Get();
    options.startLimit = c.ends ? ConditionLimit() : std::chrono::milliseconds(100);
    ChildProcess child = Shell(c.script, options);
    settledByChild.Reset();
    if (!c.ends) {
        char byte = 0;
        ASSERT_EQ(::read(settled.Get(), &byte, 1), 1) << "the child did not settle";
    }
    const auto start = std::chrono::steady_clock::now();
    const ChildLine line = child.ReadLine();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(line.has_value()) << line;
    EXPECT_EQ(line.Why(), c.why);
    if (c.ends) {
        EXPECT_LT(waited, options.startLimit) << "an ended child is not waited for";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartTest,
    ::testing::Values(
        FailedStart{"Exits", "exit 3", true, "ended with exit status 3"},
        FailedStart{"IsKilled", "kill -KILL $$", true, "was killed by signal 9 (Killed)"},
        // A program the child started keeps the child's output open.
        FailedStart{"ExitsLeavingItsOutputOpen", "exec 4<&0; (read go <&4) & exit 3", true,
                    "ended with exit status 3"},
        FailedStart{"ClosesItsOutputAndLives", "exec >&-; echo >&3; read go", false,
                    "closed its output and still runs after 0.1 s"},
        FailedStart{"LivesWithoutAWord", "echo >&3; read go", false, "still runs after 0.1 s"}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

}  // namespace
