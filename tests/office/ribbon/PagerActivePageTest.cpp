// The pager's active page: what a change, a veto, a removal or a move tells the host and which
// pages it hides and shows; and the searches for the next page.
#include "platform/core/Exception.h"
#include "platform/ui/Panel.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using EventLog = std::vector<std::string>;

// A page that writes every hide and show into the shared log.
class TLoggedPage : public AdvToolBar::TAdvPage {
public:
    // Records what the pager does to its pages and tells its host, as one list of strings in the
    // order it happens. Pages write their hides and shows into the log, and the pager's event
    // handlers write into the same one, so a test can compare the order across both. Build sets up
    // the pager from captions, StartLogging drops what the set-up wrote, and the action under test
    // follows. The larger test runs a table of such actions; the others check the page searches,
    // the removal of pages and the streaming order.
    TLoggedPage(TComponent* AOwner, EventLog& Into) : TAdvPage(AOwner), log_(Into) {}
    // Logs each call and not just real changes, so hiding and showing the same page again stays
    // visible in the log.
    void SetVisible(bool Value) override {
        if (recording) {
            log_.push_back((Value ? "show " : "hide ") + Caption().toStdString());
        }
        TAdvPage::SetVisible(Value);
    }
    bool recording = false;

private:
    EventLog& log_;
};

class PagerActivePage : public RibbonFixture {
public:
    // Public because the table's actions get the fixture as a PagerActivePage reference, through
    // which a derived test class cannot reach protected members. Also finds pages already removed
    // from the pager, and answers null for an unknown caption.
    TLoggedPage* Page(const std::string& Caption) const {
        for (TLoggedPage* const page : pages_) {
            if (page->Caption().toStdString() == Caption) {
                return page;
            }
        }
        return nullptr;
    }

protected:
    // Pages named by their captions; a caption ending in '-' has its tab hidden, in '/' its
    // tab disabled.
    void Build(const std::vector<std::string>& Captions) {
        pager_ = NewPager();
        for (const std::string& caption : Captions) {
            // Owned by the form and not the pager, so a page taken out of the pager can still be
            // looked at.
            auto* const page = new TLoggedPage(form_.get(), log_);
            page->SetCaption(QString::fromStdString(caption));
            // The mark stays part of the caption, so such a page is looked up as "C-". A caption
            // must not be empty, since back() needs a character.
            page->SetTabVisible(caption.back() != '-');
            page->SetTabEnabled(caption.back() != '/');
            pager_->AddAdvPage(page);
            pages_.push_back(page);
        }
        // The handlers are attached after the pages are added, so adding them leaves no events in
        // the log.
        pager_->OnChanging = [this](TObject*, int From, int To, bool& Allow) {
            // Written before the answer is given, so a vetoed change still leaves its \"changing\"
            // line.
            log_.push_back("changing " + std::to_string(From) + ">" + std::to_string(To));
            Allow = !veto_;
        };
        pager_->OnChange = [this](TObject*) { log_.push_back("change"); };
        pager_->OnTabChanged = [this](TObject*) { log_.push_back("tab changed"); };
    }
    void StartLogging() {
        // Choosing the start page may already have fired events, and a deleted pager of an earlier
        // case may have left entries too.
        log_.clear();
        for (TLoggedPage* const page : pages_) {
            page->recording = true;
        }
    }
    // The captions of the listed pages that are visible.
    std::vector<std::string> VisiblePages() const {
        // Follows the pager's order and not that of pages_, and so leaves out removed pages.
        std::vector<std::string> visible;
        for (int i = 0; i < pager_->AdvPageCount(); ++i) {
            if (pager_->AdvPages(i)->Visible()) {
                visible.push_back(pager_->AdvPages(i)->Caption().toStdString());
            }
        }
        return visible;
    }

    AdvToolBar::TAdvToolBarPager* pager_ = nullptr;
    std::vector<TLoggedPage*> pages_;
    EventLog log_;
    // Read each time OnChanging fires, so it can be switched after Build.
    bool veto_ = false;
};

// One row of the table: the pages and the start, the action, and what must be seen afterwards. The
// log has to match entry by entry, so an extra event fails as well.
struct ActiveCase {
    const char* name;
    std::vector<std::string> pages;
    int startIndex;
    bool veto;
    std::function<void(AdvToolBar::TAdvToolBarPager&, PagerActivePage&)> act;
    EventLog log;
    // Compared even without an active page; after the only page is removed it is still 0.
    int activeIndex;
    std::string activeCaption;  // empty: no active page
    std::vector<std::string> visible;
};

TEST_F(PagerActivePage, EventsAndPagesOfEachChange) {
    const auto setIndex = [](int Index) {
        return [Index](AdvToolBar::TAdvToolBarPager& Pager, PagerActivePage&) {
            Pager.SetActivePageIndex(Index);
        };
    };
    const auto remove = [](const char* Caption) {
        return [Caption](AdvToolBar::TAdvToolBarPager& Pager, PagerActivePage& Test) {
            Pager.RemoveAdvPage(Test.Page(Caption));
        };
    };
    // Removing an active page can take two rounds. With B removed from A, B, C the pager first
    // goes to C, 1>2, and once B has left the list C moves up, 2>1. Going back to A needs one
    // round, since A keeps its index. A veto cannot stop an index from following its page: the
    // vetoed move still ends at 2, and only the hide, the show and \"change\" are missing.
    const std::vector<ActiveCase> cases = {
        {"0 to 2",
         {"A", "B", "C"},
         0,
         false,
         setIndex(2),
         {"changing 0>2", "hide A", "show C", "change", "tab changed"},
         2,
         "C",
         {"C"}},
        {"veto",
         {"A", "B", "C"},
         0,
         true,
         setIndex(2),
         {"changing 0>2", "tab changed"},
         0,
         "A",
         {"A"}},
        {"the active index again", {"A", "B", "C"}, 1, false, setIndex(1), {}, 1, "B", {"B"}},
        {"an index out of range",
         {"A", "B"},
         1,
         false,
         setIndex(5),
         {"tab changed"},
         1,
         "B",
         {"B"}},
        {"removing the active middle page",
         {"A", "B", "C"},
         1,
         false,
         remove("B"),
         {"changing 1>2", "hide B", "show C", "change", "tab changed", "changing 2>1", "hide C",
          "show C", "change", "tab changed"},
         1,
         "C",
         {"C"}},
        {"removing the active page in front of a hidden tab",
         {"A", "B", "C-", "D"},
         1,
         false,
         remove("B"),
         {"changing 1>3", "hide B", "show D", "change", "tab changed", "changing 3>2", "hide D",
          "show D", "change", "tab changed"},
         2,
         "D",
         {"D"}},
        {"removing the active page in front of a disabled tab",
         {"A", "B", "C/"},
         1,
         false,
         remove("B"),
         {"changing 1>0", "hide B", "show A", "change", "tab changed"},
         0,
         "A",
         {"A"}},
        {"removing the only page", {"A"}, 0, false, remove("A"), {}, 0, "", {}},
        {"removing a page before the active one",
         {"A", "B", "C"},
         2,
         false,
         remove("A"),
         {"changing 2>1", "hide C", "show C", "change", "tab changed"},
         1,
         "C",
         {"C"}},
        {"removing a page before the active one, vetoed",
         {"A", "B", "C"},
         2,
         true,
         remove("A"),
         {"changing 2>1", "tab changed"},
         1,
         "C",
         {"C"}},
        {"moving the active page 0 to 2",
         {"A", "B", "C"},
         0,
         false,
         [](AdvToolBar::TAdvToolBarPager& Pager, PagerActivePage&) { Pager.MoveAdvPage(0, 2); },
         {"changing 0>2", "hide A", "show A", "change", "tab changed"},
         2,
         "A",
         {"A"}},
        {"moving the active page 0 to 2, vetoed",
         {"A", "B", "C"},
         0,
         true,
         [](AdvToolBar::TAdvToolBarPager& Pager, PagerActivePage&) { Pager.MoveAdvPage(0, 2); },
         {"changing 0>2", "tab changed"},
         2,
         "A",
         {"A"}},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.pages);
        pager_->SetActivePageIndex(c.startIndex);
        // Set after the start page is chosen, or the veto would block that choice as well.
        veto_ = c.veto;
        StartLogging();
        c.act(*pager_, *this);
        EXPECT_EQ(log_, c.log);
        EXPECT_EQ(pager_->ActivePageIndex(), c.activeIndex);
        AdvToolBar::TAdvPage* const active = pager_->ActivePage();
        // No active page is compared as an empty caption, which keeps a failure readable and
        // avoids using a null pointer.
        EXPECT_EQ(active != nullptr ? active->Caption().toStdString() : std::string(),
                  c.activeCaption);
        EXPECT_EQ(VisiblePages(), c.visible);
        if (active != nullptr) {
            // The stored index and the page must still agree after the list has shifted.
            EXPECT_EQ(pager_->IndexOfPage(active), pager_->ActivePageIndex());
        }
        // The next case starts on a fresh pager; the pages go with it.
        delete pager_;
        // The pointers would dangle after the delete, and Page would find pages of the case
        // before.
        pages_.clear();
        // The next case has to reach its start page without a veto.
        veto_ = false;
    }
}

TEST_F(PagerActivePage, ARemovedPageForgetsThePagerAndTheHiddenTabStaysHidden) {
    Build({"A", "B", "C-", "D"});
    pager_->SetActivePageIndex(1);
    // Kept in a variable because the page is used again after it has left the pager.
    AdvToolBar::TAdvPage* const removed = Page("B");
    pager_->RemoveAdvPage(removed);
    EXPECT_EQ(removed->AdvToolBarPager(), nullptr);
    EXPECT_EQ(pager_->AdvPageCount(), 3);
    EXPECT_FALSE(Page("C-")->Visible()) << "a page without a tab is never shown";
    // Removing the page a second time must not take out the one that now stands at its old index.
    pager_->RemoveAdvPage(removed);
    EXPECT_EQ(pager_->AdvPageCount(), 3) << "a page not listed is left alone";
}

// The form frees its toolbars before their pages and marks every part as being destroyed, so
// the pages never hear that their toolbars left: a page leaving may not bring another forward.
TEST_F(PagerActivePage, AFormFreedWithItsRibbonShowsNoOtherPageAndFiresNoEvent) {
    Build({"A", "B", "C"});
    for (TLoggedPage* const page : pages_) {
        // Each page gets a toolbar so that the form really has toolbars to free before the pages.
        AddLargeButtonToolBar(page, page->Caption(), {"Paste"});
    }
    pager_->SetActivePageIndex(0);
    StartLogging();
    form_.reset();
    for (const std::string& entry : log_) {
        // Accepts only entries that begin with \"hide\"; a show or one of the three events fails,
        // while an empty log is fine.
        EXPECT_EQ(entry.rfind("hide", 0), 0u) << entry;
    }
}

TEST_F(PagerActivePage, SelectNextPageSkipsHiddenAndDisabledTabsAndNeverTheActiveOne) {
    Build({"A", "B-", "C/", "D"});
    pager_->SetActivePageIndex(0);
    pager_->SelectNextPage(true);
    // From A the hidden tab at 1 and the disabled one at 2 are passed over.
    EXPECT_EQ(pager_->ActivePageIndex(), 3);
    pager_->SelectNextPage(true);
    EXPECT_EQ(pager_->ActivePageIndex(), 0) << "wraps from the last page to the first";
    pager_->SelectNextPage(false);
    EXPECT_EQ(pager_->ActivePageIndex(), 3) << "wraps from the first page to the last";

    Page("D")->SetTabEnabled(false);
    // The page just disabled is the active one, so A is made active first; after that no other tab
    // is usable.
    pager_->SetActivePageIndex(0);
    StartLogging();
    pager_->SelectNextPage(true);
    EXPECT_EQ(pager_->ActivePageIndex(), 0) << "no other usable page";
    // Not even \"changing\" may be fired when the search finds no other page.
    EXPECT_TRUE(log_.empty());
}

TEST_F(PagerActivePage, FindNextPageWrapsAndAnswersNoneForAForeignPage) {
    Build({"A", "B-", "C"});
    // Without a page to start from, the search begins at the first page going forward and, further
    // below, at the last going back.
    EXPECT_EQ(pager_->FindNextPage(nullptr, true, false), Page("A"));
    EXPECT_EQ(pager_->FindNextPage(Page("C"), true, false), Page("A"));
    EXPECT_EQ(pager_->FindNextPage(Page("A"), true, true), Page("C")) << "hidden tab skipped";
    // Going back from the first page wraps to the last one.
    EXPECT_EQ(pager_->FindNextPage(Page("A"), false, false), Page("C"));
    EXPECT_EQ(pager_->FindNextPage(nullptr, false, false), Page("C"));
    AdvToolBar::TAdvPage foreign(form_.get());
    EXPECT_EQ(pager_->FindNextPage(&foreign, true, false), nullptr);
}

TEST_F(PagerActivePage, NextAndPrevActivePageSkipUnusableTabsAndStopAtTheEnds) {
    Build({"A", "B-", "C", "D/"});
    pager_->SetActivePageIndex(0);
    pager_->NextActivePage();
    // The hidden tab at 1 is skipped, and with the last tab disabled index 2 is as far as it goes.
    EXPECT_EQ(pager_->ActivePageIndex(), 2);
    pager_->NextActivePage();
    EXPECT_EQ(pager_->ActivePageIndex(), 2) << "the last usable page: no wrap";
    pager_->PrevActivePage();
    EXPECT_EQ(pager_->ActivePageIndex(), 0);
    pager_->PrevActivePage();
    EXPECT_EQ(pager_->ActivePageIndex(), 0);
}

TEST_F(PagerActivePage, ActivePageWriterTakesOnlyListedPages) {
    Build({"A", "B"});
    pager_->SetActivePage(Page("B"));
    EXPECT_EQ(pager_->ActivePage(), Page("B"));
    AdvToolBar::TAdvPage foreign(form_.get());
    pager_->SetActivePage(&foreign);
    // A page that is not listed is ignored and the active page stays, without an exception.
    EXPECT_EQ(pager_->ActivePage(), Page("B"));
    EXPECT_EQ(pager_->AddAdvPage(Page("A")), 0) << "a listed page keeps its index";
    // Adding a page that is already listed must not bring it forward either.
    EXPECT_FALSE(Page("A")->Visible());
    // With two pages, index 2 is the first one out of range.
    EXPECT_THROW(pager_->AdvPages(2), Exception);
}

TEST_F(PagerActivePage, ChildrenStreamPagesFirstInListOrder) {
    Build({"A", "B"});
    // Puts B in front of A, so the expected order can come only from the page list and not from
    // the order of creation.
    pager_->MoveAdvPage(1, 0);
    auto* const other = new TPanel(form_.get());
    other->SetParent(pager_);
    // Owned by the pager but placed on the form: being owned is not enough to be streamed as a
    // child of the pager.
    auto* const owned = new AdvToolBar::TAdvPage(pager_);
    owned->SetParent(form_.get());
    std::vector<TComponent*> streamed;
    pager_->GetChildren([&](TComponent* Child) { streamed.push_back(Child); }, form_.get());
    const std::vector<TComponent*> expected = {Page("B"), Page("A"), other};
    EXPECT_EQ(streamed, expected);
}

}  // namespace
