/*
 * Checks that InstanceFolder() makes a folder with mode 0700 and returns it: qv61 in the runtime
 * directory, or qv61 with the user's id in the fallback. The refusal case prepares the fallback
 * path by hand in one bad state after another and compares the messages. The last case runs the
 * probe program as a child, so that root rights can be dropped there without affecting the test
 * process.
 */
#include "platform/core/Exception.h"
#include "platform/system/InstanceFolder.h"
#include "tests/kit/ChildProcess.h"
#include "tests/kit/InstanceEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat reports on a link itself, not on its target. If it fails, the zeroed status gives 0, which
// matches none of the expected modes.
int ModeOf(const QString& path) {
    struct stat status {};
    ::lstat(path.toLocal8Bit().constData(), &status);
    return int(status.st_mode & 0777);
}

// Turns the outcome into text so that one comparison covers both ways; an exception of another
// type passes through and fails the test.
std::string RefusalOf() {
    try {
        InstanceFolder();
    } catch (const EOSError& e) {
        return e.what();
    }
    return "admitted";
}

TEST(InstanceFolderTest, PrivateFolderInTheRuntimeDirectory) {
    const InstanceEnvironment environment;
    const QString folder = InstanceFolder();
    EXPECT_EQ(folder, environment.Root() + QStringLiteral("/qv61"));
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(InstanceFolder(), folder);  // found again as it was left
}

TEST(InstanceFolderTest, FallbackIsAPrivateFolderPerUserInTheTemporaryDirectory) {
    const InstanceEnvironment environment(InstanceEnvironment::Fallback);
    const QString folder = InstanceFolder();
    EXPECT_EQ(folder, environment.Root() + QStringLiteral("/qv61-%1").arg(::geteuid()));
    EXPECT_EQ(ModeOf(folder), 0700);
}

TEST(InstanceFolderTest, FallbackFolderThatOthersCouldUseIsRefused) {
    const InstanceEnvironment environment(InstanceEnvironment::Fallback);
    const QString folder = environment.Root() + QStringLiteral("/qv61-%1").arg(::geteuid());
    const QByteArray path = folder.toLocal8Bit();

    ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
    // mkdir's mode is cut by the umask (0777 with 022 gives 0755), so chmod sets the exact bits
    // that the message quotes.
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);
    EXPECT_EQ(RefusalOf(),
              "The instance folder " + path.toStdString() + " is open to other users (mode 0777)");

    // Back to a private mode, so that the owner is the only thing left to object to. Giving a
    // folder away takes root, hence the condition.
    ASSERT_EQ(::chmod(path.constData(), 0700), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        EXPECT_EQ(RefusalOf(),
                  "The instance folder " + path.toStdString() + " belongs to another user");
    }

    // The name must be free before symlink can take it. The link leads to a real folder, so a
    // check that followed it would not report "is not a folder".
    ASSERT_EQ(::rmdir(path.constData()), 0);
    ASSERT_EQ(::symlink(environment.Root().toLocal8Bit().constData(), path.constData()), 0);
    EXPECT_EQ(RefusalOf(), "The instance folder " + path.toStdString() + " is not a folder");
}

// Mode 0555 on the runtime directory makes creating a folder in it fail, while 0755 on its parent
// lets the other user id reach it.
TEST(InstanceFolderTest, UnwritableRuntimeDirectoryGivesTheSystemError) {
    const InstanceEnvironment environment;
    const QString runtime = environment.Root() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkdir(runtime));
    ::chmod(environment.Root().toLocal8Bit().constData(), 0755);
    ::chmod(runtime.toLocal8Bit().constData(), 0555);
    ChildProcess::Options options;
    options.arguments = {"qv61m-0000000000000000"};
    if (::geteuid() == 0) {  // root writes anywhere: try as an ordinary user
        options.arguments.insert(options.arguments.end(), {"--as-uid", "65534"});
    }
    options.environment["XDG_RUNTIME_DIR"] = runtime.toStdString();
    ChildProcess probe(QV_INSTANCE_PROBE, options);
    EXPECT_EQ(probe.ReadLine(), "error: Cannot create the instance folder " +
                                    runtime.toStdString() + "/qv61: Permission denied");
    // The probe also exits with 2 when it cannot drop its rights; the line read above tells the
    // two apart.
    EXPECT_TRUE(probe.Wait().Exited(2));
}

}  // namespace
