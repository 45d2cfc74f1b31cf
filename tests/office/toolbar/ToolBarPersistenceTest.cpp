// Where a toolbar layout is stored: defaults, writers that tell only real changes, and Assign.
#include "office/toolbar/ToolBarPersistence.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace AdvToolBar;

// Each test gets a fresh persistence object whose OnChange handler checks the sender and counts
// calls in changes, so a test can tell a reported write from a silent one.
class ToolBarPersistence : public ::testing::Test {
protected:
    ToolBarPersistence() {
        persistence.OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &persistence);
            ++changes;
        };
    }

    // Declared before persistence, which takes its address, so it is built first and destroyed
    // last.
    TComponent owner{nullptr};
    TPersistence persistence{&owner};
    int changes = 0;
};

TEST_F(ToolBarPersistence, Defaults) {
    EXPECT_EQ(persistence.Location(), plRegistry);
    EXPECT_FALSE(persistence.Enabled());
    EXPECT_TRUE(persistence.Key().isEmpty());
    EXPECT_TRUE(persistence.Section().isEmpty());
}

TEST_F(ToolBarPersistence, WritersTellOnlyAChange) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> written;
    };
    // Each value differs from the default checked in Defaults; a value equal to the default would
    // leave the count at 0 on the first write.
    const Case cases[] = {
        {"Enabled", [&] { persistence.SetEnabled(true); }, [&] { return persistence.Enabled(); }},
        {"Key", [&] { persistence.SetKey(QStringLiteral("Software\\Tools")); },
         [&] { return persistence.Key() == QStringLiteral("Software\\Tools"); }},
        {"Location", [&] { persistence.SetLocation(plIniFile); },
         [&] { return persistence.Location() == plIniFile; }},
        {"Section", [&] { persistence.SetSection(QStringLiteral("UnDockedAdvToolBars")); },
         [&] { return persistence.Section() == QStringLiteral("UnDockedAdvToolBars"); }},
    };
    for (const Case& c : cases) {
        // All four cases write to the same object, so the count restarts for each.
        changes = 0;
        c.write();
        EXPECT_TRUE(c.written()) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
        c.write();
        EXPECT_EQ(changes, 1) << c.name << ": the same value again";
    }
}

TEST_F(ToolBarPersistence, AssignCopiesTheFourSettingsQuietly) {
    TPersistence source(nullptr);
    source.SetLocation(plIniFile);
    source.SetKey(QStringLiteral("layout.ini"));
    source.SetSection(QStringLiteral("Docked"));
    source.SetEnabled(true);
    int sourceChanges = 0;
    // Attached after the four writes above, so the count covers only Assign and what follows.
    source.OnChange = [&](TObject*) { ++sourceChanges; };
    persistence.Assign(&source);
    EXPECT_EQ(persistence.Location(), plIniFile);
    EXPECT_EQ(persistence.Key(), QStringLiteral("layout.ini"));
    EXPECT_EQ(persistence.Section(), QStringLiteral("Docked"));
    EXPECT_TRUE(persistence.Enabled());
    EXPECT_EQ(changes, 0);
    // Enabled is true after Assign, so false is a real change. Had Assign copied the handler,
    // sourceChanges would become 1 and changes would stay 0.
    persistence.SetEnabled(false);
    EXPECT_EQ(changes, 1) << "the target keeps its own OnChange";
    EXPECT_EQ(sourceChanges, 0);
}

TEST_F(ToolBarPersistence, AnotherKindOfSourceIsRefusedAndChangesNothing) {
    persistence.SetKey(QStringLiteral("kept"));
    // SetKey has just raised the count to 1.
    changes = 0;
    TFont font;
    try {
        persistence.Assign(&font);
        // Reached only if Assign returns normally; without it, a missing exception would go
        // unnoticed.
        ADD_FAILURE() << "assigned a font";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TFont to a TPersistence"));
    }
    EXPECT_EQ(persistence.Key(), QStringLiteral("kept"));
    EXPECT_EQ(changes, 0);
}

}  // namespace
