// What a ribbon toolbar relies on when its page fits toolbars into its width, checked on the
// stand-in page the toolbar tests use and on the ribbon's own page: which pass a change asks
// for, that a toolbar forced compact stays so through the page's passes, and the passes a
// resize of the page runs.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/toolbar/ToolBarDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AdvToolBar::ToolBarDoubles::TRibbonPageDouble;
using AdvToolBar::ToolBarDoubles::TRibbonPagerDouble;

// The ribbon's page, noting each pass before running it.
class TPassRecordingPage : public AdvToolBar::TAdvPage {
public:
    using TAdvPage::TAdvPage;
    // Each override notes its name before calling the base, so a pass that started another through
    // these virtual methods would be listed ahead of it. A list with a single name therefore also
    // shows that no further recorded pass ran inside.
    void CompactToolBarsToFit() override {
        passes.push_back("compact");
        TAdvPage::CompactToolBarsToFit();
    }
    void ExpandToolBarsToFit() override {
        passes.push_back("expand");
        TAdvPage::ExpandToolBarsToFit();
    }
    void UpdateAllToolBars() override {
        passes.push_back("update");
        TAdvPage::UpdateAllToolBars();
    }
    // Names in the order the passes began, kept until the host's ClearPasses empties them.
    std::vector<std::string> passes;
};

// The stand-in page on a stand-in pager, 700 px wide.
struct StandInFitPage {
    using Page = TRibbonPageDouble;
    // Here the page's bounds are set by hand. The form owns both the pager and the page, so
    // nothing returned from here is freed by the tests.
    static Page* Make(TForm* Form) {
        auto* const pager = new TRibbonPagerDouble(Form);
        pager->SetParent(Form);
        pager->SetBounds(0, 0, 700, 140);
        auto* const page = new Page(Form);
        page->SetParent(pager);
        page->SetBounds(0, 30, 700, 100);
        return page;
    }
    static std::vector<std::string> Passes(const Page* P) {
        std::vector<std::string> passes = P->fits;
        passes.insert(passes.end(), P->sizeFits.begin(), P->sizeFits.end());
        return passes;
    }
    static void ClearPasses(Page* P) {
        P->fits.clear();
        P->sizeFits.clear();
    }
    static void SetWidth(Page* P, int Width) {
        P->SetBounds(P->Left(), P->Top(), Width, P->Height());
    }
};

// The ribbon's page on the ribbon's pager, sized by the pager.
struct RibbonFitPage {
    using Page = TPassRecordingPage;
    static Page* Make(TForm* Form) {
        auto* const pager = new AdvToolBar::TAdvToolBarPager(Form);
        // Without alignment the pager keeps the bounds given below and does not stretch with the
        // form, which lets SetWidth change its width freely.
        pager->SetAlign(alNone);
        pager->SetParent(Form);
        pager->SetBounds(0, 0, 710, 149);
        pager->Update();
        auto* const page = new Page(Form);
        page->SetCaption(QStringLiteral("Home"));
        // Adding the page comes last, once the pager has its size, since the page takes its own
        // size from the pager.
        pager->AddAdvPage(page);
        return page;
    }
    static std::vector<std::string> Passes(const Page* P) { return P->passes; }
    static void ClearPasses(Page* P) { P->passes.clear(); }
    static void SetWidth(Page* P, int Width) {
        AdvToolBar::TAdvToolBarPager* const pager = P->AdvToolBarPager();
        // The page is resized through its pager, by the difference between the wanted and the
        // present width. If the page is 700 wide in a pager of 710, asking for 650 gives the pager
        // 710 + 650 - 700 = 660. The page must belong to a pager by then.
        pager->SetBounds(0, 0, pager->Width() + Width - P->Width(), pager->Height());
    }
};

// Runs the same contract on both kinds of page. A host supplies the Page type and the static
// functions Make, Passes, ClearPasses and SetWidth; a new host needs all of them.
template <typename Host>
class PageFitContract : public RibbonFixture {
protected:
    using Page = typename Host::Page;
    void SetUp() override {
        RibbonFixture::SetUp();
        page = Host::Make(form_.get());
        UiInput::ShowForm(form_.get());
        toolBar = new AdvToolBar::TAdvToolBar(form_.get());
        toolBar->SetParent(page);
        toolBar->SetBounds(3, 3, 100, 92);
        toolBar->MarkPropertiesLoaded();
        for (const char* const caption : {"Cut", "Copy", "Paste"}) {
            auto* const button = new TAdvGlowButton(form_.get());
            button->SetCaption(QString::fromLatin1(caption));
            button->SetAutoSize(true);
            button->SetButtonSizeState(bsLarge);
            button->SetParent(toolBar);
            button->Repaint();  // glow buttons take their size when painted
        }
        // Adding the toolbar and its buttons may itself have asked for passes. They are dropped
        // here, so that the tests count just what their own calls cause.
        Host::ClearPasses(page);
    }
    std::vector<std::string> Passes() const { return Host::Passes(page); }

    // Both are owned by the form and go with it.
    Page* page = nullptr;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};

using PageHosts = ::testing::Types<StandInFitPage, RibbonFitPage>;
// Every test below runs once per host. Inherited members need this-> there, because the fixture
// depends on the type parameter.
TYPED_TEST_SUITE(PageFitContract, PageHosts);

// SetCompact is the user's choice, SwitchCompact the page's. Forcing compact turns IsAutoCompact
// off, and from then on SwitchCompact(false) has no effect. Releasing it turns automatic
// compacting on again and asks for a second full pass, after which SwitchCompact(true) works.
TYPED_TEST(PageFitContract, ForcedCompactAsksForTheFullPassAndSurvivesIt) {
    using Strings = std::vector<std::string>;
    this->toolBar->SetCompact(true);
    EXPECT_TRUE(this->toolBar->Compact());
    EXPECT_FALSE(this->toolBar->IsAutoCompact());
    EXPECT_EQ(this->Passes(), Strings{"update"});
    this->toolBar->SwitchCompact(false);
    EXPECT_TRUE(this->toolBar->Compact()) << "the page's pass cannot expand it";

    this->toolBar->SetCompact(false);
    EXPECT_FALSE(this->toolBar->Compact()) << "room enough: the pass leaves it expanded";
    EXPECT_TRUE(this->toolBar->IsAutoCompact());
    EXPECT_EQ(this->Passes(), (Strings{"update", "update"}));
    this->toolBar->SwitchCompact(true);
    EXPECT_TRUE(this->toolBar->Compact()) << "the page may compact it again";
    this->toolBar->SetCompact(true);
    // The toolbar was compacted by the page just before, so forcing it changes nothing visible and
    // the count stays at the two updates from above.
    EXPECT_EQ(this->Passes().size(), 2u) << "already compact: no pass";
}

TYPED_TEST(PageFitContract, ResizesRunShrinkStepsNarrowerAndGrowStepsWider) {
    using Strings = std::vector<std::string>;
    // Read from the page and not written as a number, since the two hosts give their pages
    // different surroundings.
    const int width = this->page->Width();
    TypeParam::SetWidth(this->page, width - 50);
    EXPECT_EQ(this->Passes(), Strings{"compact"});
    // Cleared between the steps, so each expected list holds the passes of one resize alone.
    TypeParam::ClearPasses(this->page);
    TypeParam::SetWidth(this->page, width);
    EXPECT_EQ(this->Passes(), Strings{"expand"});
    TypeParam::ClearPasses(this->page);
    // Calls SetBounds on the page itself for both hosts, with the values it already has: the pass
    // depends on a change of width, not on the call.
    this->page->SetBounds(this->page->Left(), this->page->Top(), this->page->Width(),
                          this->page->Height());
    EXPECT_TRUE(this->Passes().empty()) << "same width: no pass";
}

}  // namespace
