// The pager's creation, parents, loading and the rectangles of its bands.
#include "gdiplus/GDIPicture.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/core/Exception.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Timer.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/toolbar/ToolBarDoubles.h"

#include <gtest/gtest.h>

namespace {

class PagerModel : public RibbonFixture {};

// A new pager has an internal styler that it owns and uses until another is assigned:
// CurrentToolBarStyler returns it while ToolBarStyler stays null. Both timers exist but are
// stopped, with intervals in milliseconds.
TEST_F(PagerModel, CreateMakesTheStylersTimersAndPictures) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    AdvToolBar::TCustomAdvToolBarStyler* const internal = pager->InternalToolBarStyler();
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal->Name(), QStringLiteral("InternalStyler"));
    // The flag marks the styler as a part of the pager, so streaming treats it as a property of
    // the pager and not as a component of its own.
    EXPECT_TRUE(internal->ComponentStyle() & csSubComponent);
    EXPECT_EQ(internal->Owner(), pager);
    EXPECT_EQ(pager->CurrentToolBarStyler(), pager->OfficeToolBarStyler());
    EXPECT_EQ(pager->OfficeToolBarStyler()->Style(), AdvToolBar::bsOffice2007Luna);
    EXPECT_EQ(pager->ToolBarStyler(), nullptr);

    EXPECT_FALSE(pager->ShortCutTimer()->Enabled());
    EXPECT_EQ(pager->ShortCutTimer()->Interval(), 50u);
    EXPECT_FALSE(pager->DblClickTimer()->Enabled());
    EXPECT_EQ(pager->DblClickTimer()->Interval(), 600u);

    // The option pictures come with the pager and are 7 pixels in size, whereas the help and
    // branding pictures stay empty until they are set.
    EXPECT_FALSE(pager->OptionPicture()->Empty());
    EXPECT_FALSE(pager->OptionDisabledPicture()->Empty());
    EXPECT_EQ(pager->OptionPicture()->Width(), 7);
    EXPECT_EQ(pager->OptionDisabledPicture()->Height(), 7);
    EXPECT_TRUE(pager->HelpButtonPicture()->Empty());
    EXPECT_TRUE(pager->BrandingPicture()->Empty());

    EXPECT_FALSE(pager->IsAeroVista()) << "no composition library";
    EXPECT_TRUE(pager->IsWin7());
    EXPECT_FALSE(pager->IsWin8());
    EXPECT_FALSE(GetWindows8Flag());
    EXPECT_EQ(pager->Height(), 149);
    EXPECT_EQ(pager->Align(), alTop);
    EXPECT_TRUE(pager->ControlStyle() & csAcceptsControls);
    EXPECT_FALSE(pager->ControlStyle() & csOpaque);
    EXPECT_TRUE(pager->DoubleBuffered());
    EXPECT_TRUE(pager->TabStop());
    EXPECT_FALSE(pager->ShowHint());
    // Creation alone does not count as loading; that follows from the form's loading or from the
    // first Update.
    EXPECT_FALSE(pager->PropertiesLoaded());
}

TEST_F(PagerModel, CreateDefaults) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    // An index of -1 means no page, and it goes with a null ActivePage.
    EXPECT_EQ(pager->ActivePageIndex(), -1);
    EXPECT_EQ(pager->ActivePage(), nullptr);
    EXPECT_EQ(pager->HotPageIndex(), -1);
    EXPECT_EQ(pager->AdvPageCount(), 0);
    EXPECT_EQ(pager->AntiAlias(), aaClearType);
    EXPECT_FALSE(pager->AutoMDIButtons());
    EXPECT_TRUE(pager->CanMove());
    EXPECT_EQ(pager->CaptionButtons(), AdvToolBar::kAllCaptionButtons);
    EXPECT_TRUE(pager->HidePagesOnDblClick());
    EXPECT_TRUE(pager->EnableWheel());
    EXPECT_FALSE(pager->ShowDisabledControlsHint());
    EXPECT_TRUE(pager->ShowHelpButton());
    EXPECT_FALSE(pager->ShowExpandCollapsButton());
    EXPECT_FALSE(pager->ShowNonSelectedTabs());
    EXPECT_FALSE(pager->ShowTabHint());
    EXPECT_FALSE(pager->ShowQATBelow());
    EXPECT_TRUE(pager->Expanded());
    EXPECT_FALSE(pager->NonActiveMouseWheelOnFocus());
    EXPECT_TRUE(pager->MinimizeApp());
    EXPECT_TRUE(pager->AutoCompactToolBars());
    EXPECT_EQ(pager->PageLeftMargin(), 0);
    EXPECT_EQ(pager->PageRightMargin(), 0);
    EXPECT_EQ(pager->GetDockAlign(), AdvToolBar::daTop);
    EXPECT_EQ(pager->CurrentTabSpacing(), 4);
    EXPECT_EQ(pager->CurrentTabLeftMargin(), 4);
    EXPECT_EQ(pager->CurrentGroupTabRightMargin(), 4);
    EXPECT_EQ(pager->QuickAccessToolBar(), nullptr);
}

TEST_F(PagerModel, AWindows8ProfileSetsTheProcessWideFlag) {
    // The profile is changed before the pager is made, because the pager works out its Windows
    // flags while it is created. Version 6.2 is Windows 8, and IsWin7 stays true for it, so that
    // flag means Windows 7 or later.
    winapi::ScopedVersionProfile profile;
    profile.SetVersion(6, 2);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    EXPECT_TRUE(pager->IsWin7());
    EXPECT_TRUE(pager->IsWin8());
    EXPECT_TRUE(GetWindows8Flag());
}

TEST_F(PagerModel, APagerRefusesRibbonAndToolBarParentsAndKeepsItsParent) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const page = NewPage(pager, "A");
    auto* const otherPager = new AdvToolBar::TAdvToolBarPager(form_.get());
    auto* const panel = new AdvToolBar::ToolBarDoubles::TRecordingDockPanel(form_.get());
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
    // The list type is spelled out because the pointers are of different classes and no common
    // type could be deduced from them.
    for (TWinControl* const parent :
         std::initializer_list<TWinControl*>{page, otherPager, panel, toolBar}) {
        SCOPED_TRACE(parent->ClassName().toStdString());
        try {
            pager->SetParent(parent);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid Parent"));
        }
        // Checked after the exception: a refused parent must leave the pager where it was, not
        // without a parent.
        EXPECT_EQ(pager->Parent(), form_.get());
    }
}

// A page refuses these parents in the same way as a pager does, and it stays with its pager after
// the exception.
TEST_F(PagerModel, APageRefusesDockPanelsAndToolBars) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const page = NewPage(pager, "A");
    auto* const panel = new AdvToolBar::ToolBarDoubles::TRecordingDockPanel(form_.get());
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
    for (TWinControl* const parent : std::initializer_list<TWinControl*>{panel, toolBar}) {
        try {
            page->SetParent(parent);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid Parent"));
        }
        EXPECT_EQ(page->Parent(), pager);
    }
}

TEST_F(PagerModel, APageDroppedOnAnotherPageTakesItsPlace) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(pager, "A");
    AdvToolBar::TAdvPage* const b = NewPage(pager, "B");
    AdvToolBar::TAdvPage* const c = NewPage(pager, "C");
    // C goes from place 2 to place 0, and A and B move up by one. The page given as parent only
    // names the place; the real parent is still the pager.
    c->SetParent(a);
    EXPECT_EQ(c->PageIndex(), 0);
    EXPECT_EQ(a->PageIndex(), 1);
    EXPECT_EQ(b->PageIndex(), 2);
    EXPECT_EQ(c->Parent(), pager) << "the pager stays the parent";
}

// AttachPagerUnlisted gives the page a link to the pager without entering it in the pager's list.
// The message then holds the index of the moved page, 2 for C, and that of the target, -1 because
// it is not found. The failed move changes neither the parent nor the order.
TEST_F(PagerModel, APageDroppedOnAPageItsPagerDoesNotListRaisesBothIndexes) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    NewPage(pager, "A");
    NewPage(pager, "B");
    AdvToolBar::TAdvPage* const c = NewPage(pager, "C");
    auto* const standIn = new AdvToolBar::TAdvPage(form_.get());
    standIn->AttachPagerUnlisted(pager);
    try {
        c->SetParent(standIn);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid Parent 2:-1"));
    }
    EXPECT_EQ(c->Parent(), pager);
    EXPECT_EQ(c->PageIndex(), 2);
    // Takes the link off again, so that the page does not go into the teardown naming a pager that
    // does not list it.
    standIn->AttachPagerUnlisted(nullptr);
}

// Both ways have to keep the page's pager, its parent and the two page lists in step. Dropping A
// on B takes A out of the first pager and puts it at place 0 of the second. Setting B's pager
// moves it the other way, and a null pager leaves it without a parent and off the list.
TEST_F(PagerModel, APageMovesToAnotherPagerThroughItsParentOrItsPagerProperty) {
    AdvToolBar::TAdvToolBarPager* const first = NewPager();
    AdvToolBar::TAdvToolBarPager* const second = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(first, "A");
    AdvToolBar::TAdvPage* const b = NewPage(second, "B");
    a->SetParent(b);
    EXPECT_EQ(a->AdvToolBarPager(), second);
    EXPECT_EQ(first->AdvPageCount(), 0);
    EXPECT_EQ(second->IndexOfPage(a), 0) << "moved onto the place of B";
    b->SetAdvToolBarPager(first);
    EXPECT_EQ(b->Parent(), first);
    EXPECT_EQ(first->IndexOfPage(b), 0);
    b->SetAdvToolBarPager(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(first->AdvPageCount(), 0);
}

// The parent here is a plain form and not a TAdvToolBarForm, so the pager must not count on glass
// or on a parent background showing through.
TEST_F(PagerModel, GlassIsDroppedOutsideTheRibbonForm) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    pager->SetParent(form_.get());
    EXPECT_FALSE(pager->IsAeroVista());
    EXPECT_FALSE(pager->ControlStyle() & csParentBackground);
}

// A pager that counts its Loaded runs.
class TCountingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    int loadedRuns = 0;

protected:
    // Counts before calling the base, which does the real work and sets PropertiesLoaded.
    void Loaded() override {
        ++loadedRuns;
        TAdvToolBarPager::Loaded();
    }
};

// Imitates a form being read from its resource: while it loads, pages and toolbars are only
// attached, and the layout waits for EndLoading.
TEST_F(PagerModel, ALoadedPagerRunsLoadedOnceAndLaysOut) {
    form_->BeginLoading();
    auto* const pager = new TCountingPager(form_.get());
    pager->SetParent(form_.get());
    auto* const page = new AdvToolBar::TAdvPage(form_.get());
    page->SetAdvToolBarPager(pager);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
    // The left edge of 40 is deliberately not where the page would put the toolbar; the 3 found
    // after loading proves that the page has placed it.
    toolBar->SetBounds(40, 0, 100, 60);
    toolBar->SetParent(page);
    pager->SetActivePageIndex(0);
    EXPECT_FALSE(pager->PropertiesLoaded());
    form_->EndLoading();
    EXPECT_EQ(pager->loadedRuns, 1);
    EXPECT_TRUE(pager->PropertiesLoaded());
    EXPECT_EQ(page->AdvToolBarCount(), 1);
    EXPECT_EQ(toolBar->Left(), 3) << "the page placed its toolbar once loaded";
    // Update runs the Loaded step for a pager that has not had it, so here it must notice that
    // loading has already done so.
    pager->Update();
    EXPECT_EQ(pager->loadedRuns, 1);
}

// Without a loading form nobody calls Loaded. Setting the parent and adding a page do not do it
// either; the first Update does, and the second must not repeat it.
TEST_F(PagerModel, APagerMadeAtRunTimeLoadsOnItsFirstUpdate) {
    auto* const pager = new TCountingPager(form_.get());
    pager->SetParent(form_.get());
    pager->AddAdvPage(QStringLiteral("A"));
    EXPECT_FALSE(pager->PropertiesLoaded());
    EXPECT_EQ(pager->loadedRuns, 0);
    pager->Update();
    EXPECT_TRUE(pager->PropertiesLoaded());
    EXPECT_EQ(pager->loadedRuns, 1);
    pager->Update();
    EXPECT_EQ(pager->loadedRuns, 1);
}

struct RectCase {
    const char* name;
    // Applied to a pager that already has one page. The loop calls AlignPages afterwards, so a
    // case only has to set properties.
    std::function<void(AdvToolBar::TAdvToolBarPager&)> setUp;
    TRect caption;
    TRect strip;
    TRect tabs;
    TRect page;
};

TEST_F(PagerModel, RectanglesOfA600By149Pager) {
    // By default the strip overlaps the caption by 1, the tabs start 4 below the top of the strip
    // and the page keeps 4 at either side. Hiding the caption moves strip, tabs and page top up by
    // 27, as in 53 to 26, while the page bottom stays at 144. The scenic look drops the side
    // border, so the page spans 0 to 600. The MDI buttons take 59 from the tabs, 596 to 537.
    const std::vector<RectCase> cases = {
        {"defaults",
         [](AdvToolBar::TAdvToolBarPager&) {},
         {0, 0, 600, 28},
         {0, 27, 600, 53},
         {64, 31, 596, 57},
         {4, 53, 596, 144}},
        {"caption hidden",
         [](AdvToolBar::TAdvToolBarPager& Pager) { Pager.Caption()->SetVisible(false); },
         AdvToolBar::kNoRect,
         {0, 0, 600, 26},
         {64, 4, 596, 30},
         {4, 26, 596, 144}},
        {"scenic look",
         [](AdvToolBar::TAdvToolBarPager&) { SetWin7ScenicRibbonFlag(true); },
         {0, 0, 600, 28},
         {0, 27, 600, 53},
         {60, 31, 600, 57},
         {0, 53, 600, 148}},
        {"MDI buttons",
         [](AdvToolBar::TAdvToolBarPager& Pager) { Pager.SetAutoMDIButtons(true); },
         {0, 0, 600, 28},
         {0, 27, 600, 53},
         {64, 31, 537, 57},
         {4, 53, 596, 144}},
        {"page margins",
         [](AdvToolBar::TAdvToolBarPager& Pager) {
             Pager.SetPageLeftMargin(10);
             Pager.SetPageRightMargin(6);
             // A negative margin is ignored and the 10 stays in force: the tabs start at 64 + 10 =
             // 74 and the page at 4 + 10 = 14, while the right margin of 6 ends both at 590.
             Pager.SetPageLeftMargin(-1);
         },
         {0, 0, 600, 28},
         {0, 27, 600, 53},
         {74, 31, 590, 57},
         {14, 53, 590, 144}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdvToolBar::TAdvToolBarPager* const pager = NewPager();
        AdvToolBar::TAdvPage* const page = NewPage(pager, "A");
        c.setUp(*pager);
        pager->AlignPages();
        EXPECT_EQ(pager->GetCaptionRect(), c.caption);
        EXPECT_EQ(pager->GetCaptionHitRect(), c.caption);
        EXPECT_EQ(pager->GetTabStripRect(), c.strip);
        EXPECT_EQ(pager->GetTabsRect(), c.tabs);
        EXPECT_EQ(pager->GetPageRect(), c.page);
        EXPECT_EQ(page->BoundsRect(), c.page);
        // Each case gets a pager of its own, so the settings of one do not carry over into the
        // next.
        delete pager;
        // The scenic flag belongs to the whole process and outlives the pager; left on, it would
        // change the rectangles of the cases that follow.
        SetWin7ScenicRibbonFlag(false);
    }
}

TEST_F(PagerModel, PagesFollowThePageRectangleWhenThePagerIsResized) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const a = NewPage(pager, "A");
    AdvToolBar::TAdvPage* const b = NewPage(pager, "B");
    pager->SetBounds(0, 0, 500, 160);
    // Follows from the size: 500 - 4 = 496 on the right and 160 - 5 = 155 at the bottom. Both
    // pages are resized, not just one of them.
    EXPECT_EQ(pager->GetPageRect(), TRect(4, 53, 496, 155));
    EXPECT_EQ(a->BoundsRect(), pager->GetPageRect());
    EXPECT_EQ(b->BoundsRect(), pager->GetPageRect());
    pager->SetPageLeftMargin(8);
    // The border of 4 plus the margin of 8, with no call to AlignPages from the test.
    EXPECT_EQ(a->Left(), 12) << "a margin change aligns the pages";
}

// The pager picks up the toolbar when it becomes a child and must forget it when it leaves, or it
// would keep a pointer to a control it no longer holds. The height below the ribbon is 0 because
// ShowQATBelow is off by default.
TEST_F(PagerModel, AQuickAccessToolBarChildIsTracked) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    auto* const qat = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    qat->SetParent(pager);
    EXPECT_EQ(pager->QuickAccessToolBar(), qat);
    EXPECT_EQ(pager->ShownQATBelowHeight(), 0) << "shown in the caption";
    qat->SetParent(nullptr);
    EXPECT_EQ(pager->QuickAccessToolBar(), nullptr);
}

TEST_F(PagerModel, TheShellsCarryTheirLinksAndDefaults) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    auto* const window = new AdvToolBar::TMinimizedRibbonWindow(form_.get());
    EXPECT_EQ(window->BorderStyle(), bsNone);
    EXPECT_EQ(window->Pager(), nullptr);
    window->SetAdvToolBarPager(pager);
    // The cast turns the pager into the interface type that Pager returns, so that both sides
    // compare the same part of the object.
    EXPECT_EQ(window->Pager(), static_cast<AdvToolBar::IRibbonPager*>(pager));

    // The form lives on the stack without an owner. The pager made on it further down is owned by
    // it and goes with it at the end of the test, so it is not deleted by hand.
    AdvToolBar::TAdvToolBarForm created(nullptr);
    EXPECT_EQ(created.BorderPenWidth(), 2);
    EXPECT_TRUE(created.Created());
    EXPECT_TRUE(created.SubclassAsRibbon());
    EXPECT_FALSE(created.DoSetMetro());
    EXPECT_EQ(created.SizeGripColor(), TColor(0x00F2BC00));
    // The second argument selects the other constructor, which leaves the border pen at 0 where
    // the first one sets it to 2.
    AdvToolBar::TAdvToolBarForm createdNew(nullptr, 0);
    EXPECT_EQ(createdNew.BorderPenWidth(), 0);

    auto* const onRibbonForm = new AdvToolBar::TAdvToolBarPager(&created);
    onRibbonForm->SetParent(&created);
    // Unlike the parents refused above, a ribbon form is accepted as the parent of a pager.
    EXPECT_EQ(onRibbonForm->Parent(), &created);
}

}  // namespace
