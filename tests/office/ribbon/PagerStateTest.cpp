// The ribbon's saved state: collapsed or not and the quick access toolbar's place, written
// when the pager goes and read once it has loaded.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/core/IniFile.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks that a ribbon's state makes the round trip through an ini file in a temporary directory.
// A pager is built against that file and changed, deleting it writes the state, and a second pager
// or a direct read of the file shows what was kept. Some tests write the file themselves first, to
// control exactly what the pager loads. The directory belongs to the fixture, so each test starts
// with no stored state.
class PagerState : public RibbonFixture {
protected:
    String File() const { return dir_.filePath(QStringLiteral("ribbon.ini")); }
    // A pager that keeps its state in File (or Key), loaded as the form builder loads it.
    AdvToolBar::TAdvToolBarPager* NewStoredPager(const String& Section = QStringLiteral("Ribbon"),
                                                 const String& Key = String()) {
        AdvToolBar::TPersistence settings(nullptr);
        settings.SetLocation(AdvToolBar::plIniFile);
        settings.SetKey(Key.isEmpty() ? File() : Key);
        settings.SetSection(Section);
        settings.SetEnabled(true);
        auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
        // The settings go in before Update, because callers expect the stored state to be already
        // applied when this returns.
        pager->SetPersistence(&settings);
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        return pager;
    }
    int Stored(const char* Ident) const {
        // The default of -1 tells a missing entry from a stored 0.
        return TIniFile(File()).ReadInteger(QStringLiteral("Ribbon"), QString::fromLatin1(Ident),
                                            -1);
    }
    void Store(int Minimized, int QATBelow) const {
        TIniFile ini(File());
        ini.WriteInteger(QStringLiteral("Ribbon"), QStringLiteral("Minimized"), Minimized);
        ini.WriteInteger(QStringLiteral("Ribbon"), QStringLiteral("ShowQATBelow"), QATBelow);
    }

    QTemporaryDir dir_;
};

TEST_F(PagerState, CollapsedStateSurvivesTheNextRun) {
    // Collapsed comes first, so the second pass starts from a file holding Minimized=1 and shows
    // that expanding overwrites it with 0.
    for (const bool collapsed : {true, false}) {
        AdvToolBar::TAdvToolBarPager* const pager = NewStoredPager();
        pager->SetExpanded(!collapsed);
        delete pager;
        EXPECT_EQ(Stored("Minimized"), collapsed ? 1 : 0);
        EXPECT_EQ(Stored("ShowQATBelow"), 0);
        AdvToolBar::TAdvToolBarPager* const next = NewStoredPager();
        EXPECT_EQ(next->Expanded(), !collapsed);
        // The bounds given were 149 px high, so a height of 53 shows that loading really shrank
        // the pager and did not merely set a flag.
        EXPECT_EQ(next->Height(), collapsed ? 53 : 149);
        delete next;
    }
}

TEST_F(PagerState, QuickAccessToolBarBelowSurvivesTheNextRun) {
    // The file is written before the pager exists, but the pager has no quick access toolbar when
    // it first loads. LoadState therefore runs again once the toolbar has its parent.
    Store(0, 1);
    AdvToolBar::TAdvToolBarPager* const pager = NewStoredPager();
    auto* const quickAccess = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    quickAccess->SetParent(pager);
    pager->LoadState();
    EXPECT_TRUE(pager->ShowQATBelow());
    // The toolbar's row below adds the caption's height less 2 px to the 149 px.
    EXPECT_EQ(pager->Height(), 149 + pager->Caption()->Height() - 2);
    delete pager;
    EXPECT_EQ(Stored("ShowQATBelow"), 1);
}

// Loading only collapses: a stored 0 leaves a collapsed ribbon collapsed.
TEST_F(PagerState, AStoredZeroChangesNothing) {
    AdvToolBar::TAdvToolBarPager* const pager = NewStoredPager();
    pager->Collaps();
    Store(0, 0);
    pager->LoadState();
    EXPECT_FALSE(pager->Expanded());
    // A negative number counts as not collapsed, just like 0, so the ribbon expanded on the next
    // line stays expanded.
    Store(-3, 0);
    pager->Expand();
    pager->LoadState();
    EXPECT_TRUE(pager->Expanded()) << "not above 0";
}

TEST_F(PagerState, IncompleteSettingsOpenNoStore) {
    // Only the section is empty here; the key is still given and the settings are enabled. Neither
    // the explicit save nor the one at deletion may create the file.
    AdvToolBar::TAdvToolBarPager* const pager = NewStoredPager(String());
    pager->Collaps();
    pager->SaveState();
    delete pager;
    EXPECT_FALSE(QFile::exists(File()));
}

// The store cannot be written when the pager goes: the error reaches the application's
// handler and the pager is freed all the same.
TEST_F(PagerState, AnUnwritableStoreAtDestructionIsReported) {
    {
        // An ordinary file now has the name that the store's path uses as a directory, so
        // blocker/r.ini cannot be created.
        QFile blocker(dir_.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    AdvToolBar::TAdvToolBarPager* const pager =
        NewStoredPager(QStringLiteral("Ribbon"), dir_.filePath(QStringLiteral("blocker/r.ini")));
    EXPECT_TRUE(pager->Expanded()) << "nothing to read";
    delete pager;
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_TRUE(shown_[0].startsWith(QStringLiteral("Unable to write to")))
        << shown_[0].toStdString();
    // With no control left on the form, the failed save has not stopped the pager's destructor
    // from finishing.
    EXPECT_EQ(form_->ControlCount(), 0);
}

}  // namespace
