// Where the per-user files go, for each environment a program may start in.
#include "platform/comm/PortMap.h"
#include "platform/core/Exception.h"
#include "platform/system/ConfigPaths.h"
#include "platform/system/Registry.h"

#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/system/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// The home the password database gives the user who runs the test.
std::string PasswordHome() {
    const passwd* const entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

// Without a home in the environment the user's home is its account's, never the file system's
// root; a configuration home that is not absolute is ignored, as the base directory rules say,
// rather than taken from wherever the program was started. The port map lives in the same folder.
TEST(ConfigPaths, TheFolderFollowsTheBaseDirectoryRules) {
    using Value = std::optional<std::string>;
    const std::string accountFolder = PasswordHome() + "/.config/qv61";
    const struct {
        Value home;
        Value configHome;
        std::string folder;
    } cases[] = {
        {std::nullopt, std::nullopt, accountFolder},
        {"", std::nullopt, accountFolder},
        {"", "", accountFolder},
        {std::nullopt, "relative/config", accountFolder},
        {"/home/given", std::nullopt, "/home/given/.config/qv61"},
        {"/home/given", "", "/home/given/.config/qv61"},
        {"/home/given", "relative/config", "/home/given/.config/qv61"},
        {"/home/given", "/srv/config", "/srv/config/qv61"},
        {std::nullopt, "/srv/config", "/srv/config/qv61"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "HOME " << c.home.value_or("unset")
                                        << ", XDG_CONFIG_HOME " << c.configHome.value_or("unset"));
        ScopedEnvironment environment;
        environment.Set("HOME", c.home);
        environment.Set("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(UserConfigDir().toStdString(), c.folder);
        EXPECT_EQ(comm::PortMapPath().toStdString(), c.folder + "/ports.ini");
    }
}

// A user with no home at all (no HOME, no XDG_CONFIG_HOME, and no entry in the password
// database, as a job run under a bare id has) has no configuration folder: the registry has no
// file, its lookups find nothing and its changes are refused, and nothing is made where the
// program runs nor at the file system's root. In a child that becomes an id without an account.
TEST(ConfigPaths, WithoutAnyHomeThereIsNoFileAtAll) {
    constexpr uid_t kNoAccount = 4247;
    if (::getuid() != 0 && ::getpwuid(::getuid()) != nullptr) {
        GTEST_SKIP() << "needs root, to run as an id without an account";
    }
    if (::getpwuid(kNoAccount) != nullptr) {
        GTEST_SKIP() << "id " << kNoAccount << " has an account here";
    }
    QTemporaryDir work;
    ASSERT_EQ(::chown(QFile::encodeName(work.path()).constData(), kNoAccount, kNoAccount), 0);
    enum Outcome { kNoFile = 0, kNotNoAccount, kFolder, kFound, kChanged, kMadeSomething };
    ForkedChild child([&] {
        ScopedEnvironment environment;
        environment.Set("HOME", std::nullopt);
        environment.Set("XDG_CONFIG_HOME", std::nullopt);
        const gid_t group = kNoAccount;
        if (::getuid() == 0 &&
            (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(kNoAccount) != 0)) {
            return int(kNotNoAccount);
        }
        if (::chdir(QFile::encodeName(work.path()).constData()) != 0) {
            return int(kNotNoAccount);
        }
        if (!UserConfigDir().isEmpty() || !RegistryFileName().isEmpty() ||
            !comm::PortMapPath().isEmpty()) {
            return int(kFolder);
        }
        TRegistry registry;
        if (registry.OpenKey("\\Software\\Kept", false)) {
            return int(kFound);
        }
        try {
            if (registry.OpenKey("\\Software\\New", true)) {
                registry.WriteString("Port", "COM3");
                return int(kChanged);
            }
        } catch (const Exception&) {
            // refused
        }
        const bool madeHere =
            !QDir(work.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return madeHere || QFile::exists("/.config/qv61") ? int(kMadeSomething) : int(kNoFile);
    });
    EXPECT_TRUE(child.ExitedWith(kNoFile)) << child.Wait();
}

}  // namespace
