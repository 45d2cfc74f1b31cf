// Where the per-user files go, for each environment a program may start in.
#include "platform/comm/PortMap.h"
#include "platform/system/ConfigPaths.h"

#include "tests/platform/system/ScopedEnvironment.h"

#include <gtest/gtest.h>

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

}  // namespace
