// Where an INI file named in a component's settings lives.
#include "office/toolbar/IniFileNames.h"
#include "platform/system/ConfigPaths.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

namespace {

// Runs a table of names through IniFileName and compares each result with a full path: a bare name
// goes to the configuration folder, while a relative one with a folder part is resolved against
// the current directory, backslashes counting as separators.
TEST(IniFileNames, BareNamesLieInTheConfigurationFolderOthersWhereTheySay) {
    const TemporaryRegistry config;
    ASSERT_TRUE(config.Valid());
    const String here = QDir::currentPath();
    const struct {
        const char* key;
        String expected;
    } cases[] = {
        {"Layout.ini", UserConfigFile(QStringLiteral("Layout.ini"))},
        {"sub\\Layout.ini", here + QStringLiteral("/sub/Layout.ini")},
        {"./sub/Layout.ini", here + QStringLiteral("/sub/Layout.ini")},
        {"../Layout.ini", QDir::cleanPath(here + QStringLiteral("/../Layout.ini"))},
        {"/tmp/x/Layout.ini", QStringLiteral("/tmp/x/Layout.ini")},
        {"\\tmp\\x\\Layout.ini", QStringLiteral("/tmp/x/Layout.ini")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdvToolBar::IniFileName(QString::fromLatin1(c.key)), c.expected) << c.key;
    }
    // The first row takes its expected path from UserConfigFile itself, so this check ties that
    // path to the configuration folder.
    EXPECT_TRUE(UserConfigFile(QStringLiteral("Layout.ini")).startsWith(UserConfigDir()));
}

}  // namespace
