// Programs changing the registry at the same moment: none undoes another's values.
#include "platform/system/Registry.h"

#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Forks three writers that wait on one pipe, releases them together, and lets each write 30 values
// under a key of its own. The parent then looks for all 90, so a writer that saved over another's
// change shows up as a missing value.
TEST(RegistryProcesses, WritersInSeveralProcessesKeepEachOthersValues) {
    const TemporaryRegistry home;
    ASSERT_TRUE(home.Valid());
    constexpr int kWriters = 3;
    constexpr int kValues = 30;
    const auto keyOf = [](int Writer) {
        // The leading backslash makes the path start at the root key, so the reader can go from
        // Writer0 to Writer1 without looking beneath Writer0.
        return QStringLiteral("\\Software\\Writer%1").arg(Writer);
    };
    // Made before the writers start, so that each inherits the read end.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<std::unique_ptr<ForkedChild>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<ForkedChild>([&, w] {
            char start = 0;
            // Blocks until the parent writes; each writer takes one byte. Exit code 2 means no
            // start byte came, 3 that the key did not open.
            if (::read(go[0], &start, 1) != 1) {
                return 2;
            }
            TRegistry registry;
            registry.SetRootKey(HKEY_CURRENT_USER);
            if (!registry.OpenKey(keyOf(w), true)) {
                return 3;
            }
            for (int v = 0; v < kValues; ++v) {
                registry.WriteInteger(QStringLiteral("V%1").arg(v), v);
            }
            return 0;
        }));
        ASSERT_TRUE(writers.back()->Started());
    }
    ::close(go[0]);
    // One byte per writer: the string must hold at least kWriters of them.
    ASSERT_EQ(::write(go[1], "ggg", kWriters), kWriters);
    ::close(go[1]);
    for (auto& writer : writers) {
        EXPECT_TRUE(writer->ExitedWith(0));
    }
    TRegistry reader(KEY_READ);
    reader.SetRootKey(HKEY_CURRENT_USER);
    for (int w = 0; w < kWriters; ++w) {
        ASSERT_TRUE(reader.OpenKeyReadOnly(keyOf(w))) << w;
        for (int v = 0; v < kValues; ++v) {
            EXPECT_TRUE(reader.ValueExists(QStringLiteral("V%1").arg(v))) << w << " " << v;
        }
    }
}

// Two users' configuration folders whose stores are links to one shared store: the writers of
// both take turns on the store itself, and every change reported done is in it.
TEST(RegistryProcesses, WritersThroughTwoLinksToOneStoreKeepEachOthersValues) {
    const TemporaryRegistry shared;
    ASSERT_TRUE(shared.Valid());
    const String store = shared.Path() + QStringLiteral("/registry.ini");
    const String homes[] = {shared.Path() + QStringLiteral("/one"),
                            shared.Path() + QStringLiteral("/two")};
    for (const String& home : homes) {
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/qv61")));
        // The first argument is the link's target, which need not exist yet.
        ASSERT_TRUE(QFile::link(store, home + QStringLiteral("/qv61/registry.ini")));
    }
    constexpr int kValues = 100;
    const auto keyOf = [](int Writer) {
        return QStringLiteral("\\Software\\Writer%1").arg(Writer);
    };
    std::vector<std::unique_ptr<ForkedChild>> writers;
    for (int w = 0; w < 2; ++w) {
        // The variable is set inside the child, before its TRegistry is made, so each writer
        // reaches the store through its own link.
        writers.push_back(std::make_unique<ForkedChild>([&, w] {
            ::setenv("XDG_CONFIG_HOME", QFile::encodeName(homes[w]).constData(), 1);
            TRegistry registry;
            if (!registry.OpenKey(keyOf(w), true)) {
                return 3;
            }
            for (int v = 0; v < kValues; ++v) {
                registry.WriteInteger(QStringLiteral("V%1").arg(v), v);  // raises when refused
            }
            return 0;
        }));
        ASSERT_TRUE(writers.back()->Started());
    }
    for (auto& writer : writers) {
        EXPECT_TRUE(writer->ExitedWith(0));
    }
    ::setenv("XDG_CONFIG_HOME", QFile::encodeName(homes[0]).constData(), 1);
    // Reads through the first link only. Had the second writer replaced its link with a file of
    // its own, its key would be missing here.
    TRegistry reader(KEY_READ);
    for (int w = 0; w < 2; ++w) {
        ASSERT_TRUE(reader.OpenKeyReadOnly(keyOf(w))) << w;
        // Counting gives one failure per writer that shows the extent of a loss, such as 97
        // against 100.
        int found = 0;
        for (int v = 0; v < kValues; ++v) {
            found += reader.ValueExists(QStringLiteral("V%1").arg(v)) ? 1 : 0;
        }
        EXPECT_EQ(found, kValues) << "writer " << w;
    }
}

}  // namespace
