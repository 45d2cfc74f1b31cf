// The tab pager's model: the change sequence, vetoes, loading, page list operations and the
// active index after them, membership and parent rules, destruction in either order.
#include "tests/smooth/TabPagerFixture.h"

namespace {

// Checks the pager's page list and active index through the events they raise. The tests select,
// move, remove or free pages, then compare Take's log with ActivePage, ActivePageIndex and page
// visibility, which have to stay in agreement. The fixture's veto flag makes the pager's changing
// step refuse, so a refused change logs that step and nothing after it. Most event checks need
// Show first and a Take to drop the events of the setup. Later tests cover parent rules, both
// orders of destruction and how settings are copied.
TEST_F(TabPagerTest, ChangeSequenceAndVeto) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    Show();
    pager->SetActivePage(pages[0]);
    // With no page active the old index is -1 and there is nothing to hide, so no hide event
    // appears.
    EXPECT_EQ(Take(), (Events{"changing -1>0", "show A", "change"}));
    pager->SetActivePageIndex(2);
    EXPECT_EQ(Take(), (Events{"changing 0>2", "hide A", "show C", "change"}));
    EXPECT_FALSE(pages[0]->Visible());
    EXPECT_TRUE(pages[2]->Showing());

    pager->SetActivePage(pages[2]);
    EXPECT_TRUE(Take().empty()) << "the active page again raises nothing";

    veto = true;
    pager->SetActivePageIndex(1);
    // The refusal comes before any page is touched, so C stays visible and B stays hidden.
    EXPECT_EQ(Take(), Events{"changing 2>1"});
    EXPECT_EQ(pager->ActivePage(), pages[2]);
    EXPECT_TRUE(pages[2]->Visible());
    EXPECT_FALSE(pages[1]->Visible());

    // An index past the end, a null page and a page outside the list are dropped early. The veto
    // is still on, but a vetoed change would log its changing event, so the empty log shows that
    // the request never got that far.
    pager->SetActivePageIndex(7);
    pager->SetActivePage(nullptr);
    auto* stranger = new TAdvSmoothTabPage(form_.get());
    pager->SetActivePage(stranger);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(pager->ActivePageIndex(), 2);
}

TEST_F(TabPagerTest, WhileLoadingNoChangeEventsButOnShow) {
    Show();
    // The pager has to be created between BeginLoading and EndLoading to count as loading itself.
    form_->BeginLoading();
    auto* loading = new TAdvSmoothTabPager(form_.get());
    loading->SetParent(form_.get());
    loading->SetBounds(10, 10, 300, 200);
    Log(loading);
    auto pages = AddPages(loading, {"A", "B"});
    EXPECT_FALSE(loading->PropertiesLoaded());
    loading->SetActivePage(pages[1]);
    // The page still becomes active and is shown; only the changing and change events are held
    // back.
    EXPECT_EQ(Take(), Events{"show B"});
    form_->EndLoading();
    EXPECT_TRUE(loading->PropertiesLoaded());
    loading->SetActivePage(pages[0]);
    EXPECT_EQ(Take(), (Events{"changing 1>0", "hide B", "show A", "change"}));
}

TEST_F(TabPagerTest, AppendKeepsPlaceAndHidesInactivePages) {
    auto pages = AddPages(pager, {"A", "B"});
    EXPECT_EQ(pager->AdvSmoothTabPageCount(), 2);
    // Adding a page twice returns its existing index, so the list never holds this page twice and
    // the count stays 2.
    EXPECT_EQ(pager->AddAdvSmoothTabPage(pages[0]), 0) << "already in the list";
    EXPECT_EQ(pages[0]->AdvSmoothTabPager(), pager);
    EXPECT_EQ(pages[0]->Parent(), pager);
    // Pages are laid out on being added, even though none is selected or visible yet.
    EXPECT_EQ(pages[0]->BoundsRect(), pager->PageRect());
    EXPECT_FALSE(pages[1]->Visible()) << "appending does not select";
    EXPECT_EQ(pager->ActivePageIndex(), -1);
    const int index = pager->AddAdvSmoothTabPage(QStringLiteral("New"));
    EXPECT_EQ(index, 2);
    // A page made from a caption is owned by the pager, so it is freed with the pager unless it is
    // freed earlier.
    EXPECT_EQ(pager->AdvSmoothTabPages(2)->Owner(), pager);
    EXPECT_EQ(pager->AdvSmoothTabPages(2)->Caption(), "New");
}

TEST_F(TabPagerTest, RuntimePageCopiesTheLookOfThePageBefore) {
    auto pages = AddPages(pager, {"A"});
    pages[0]->TabAppearance()->SetColor(clRed);
    pages[0]->PageAppearance()->SetColor(clBlue);
    // The colours are set before B is added because the look is taken over at that moment from the
    // page before it.
    auto more = AddPages(pager, {"B"});
    EXPECT_EQ(more[0]->TabAppearance()->Color(), clRed);
    EXPECT_EQ(more[0]->PageAppearance()->Color(), clBlue);
}

TEST_F(TabPagerTest, MovingTheActivePage) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    Show();
    pager->SetActivePage(pages[0]);
    Take();
    pager->MoveAdvSmoothTabPage(0, 2);
    // The move leaves the list as B, C, A. Old index 0 now names B, so B gets the hide event,
    // while A is already shown and gets no show event.
    EXPECT_EQ(Take(), (Events{"changing 0>2", "hide B", "change", "moved 0>2"}));
    EXPECT_EQ(pager->AdvSmoothTabPages(0), pages[1]);
    EXPECT_EQ(pager->AdvSmoothTabPages(2), pages[0]);
    EXPECT_EQ(pager->ActivePage(), pages[0]);
    EXPECT_EQ(pages[0]->PageIndex(), 2);
    pager->MoveAdvSmoothTabPage(0, 3);
    EXPECT_TRUE(Take().empty()) << "an index outside the list";
    // Setting the index moves the page within the list: B, C, A becomes B, A, C.
    pages[0]->SetPageIndex(1);
    EXPECT_EQ(pager->AdvSmoothTabPages(1), pages[0]);
}

TEST_F(TabPagerTest, RemovingTheActiveLastPage) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    Show();
    pager->SetActivePage(pages[2]);
    Take();
    pager->RemoveAdvSmoothTabPage(pages[2]);
    // Removing the last page selects the first one, not the neighbour B.
    EXPECT_EQ(Take(), (Events{"changing 2>0", "hide C", "show A", "change"}));
    EXPECT_EQ(pager->ActivePageIndex(), 0);
    EXPECT_EQ(pages[2]->AdvSmoothTabPager(), nullptr);
    EXPECT_EQ(pager->AdvSmoothTabPageCount(), 2);
}

TEST_F(TabPagerTest, RemovingKeepsTheIndexOnTheShownPage) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    Show();
    pager->SetActivePage(pages[2]);
    Take();
    // Removing A shifts C from index 2 to 1. The index must follow the page, or it would point
    // past the end of the two pages left.
    pager->RemoveAdvSmoothTabPage(pages[0]);
    EXPECT_TRUE(Take().empty()) << "nothing changed for C";
    EXPECT_EQ(pager->ActivePage(), pages[2]);
    EXPECT_EQ(pager->ActivePageIndex(), 1);

    pager->SetActivePage(pages[1]);  // list: B, C
    Take();
    pager->RemoveAdvSmoothTabPage(pages[1]);
    // The event names the indexes while B is still in the list, so C is 1 there. Once B is out, C
    // sits at 0, which is the index checked below.
    EXPECT_EQ(Take(), (Events{"changing 0>1", "hide B", "show C", "change"}));
    EXPECT_EQ(pager->ActivePage(), pages[2]);
    EXPECT_EQ(pager->ActivePageIndex(), 0);
}

TEST_F(TabPagerTest, RemovingUnderAVetoKeepsIndexAndShownPageInAgreement) {
    auto pages = AddPages(pager, {"A", "B", "C"});
    Show();
    pager->SetActivePage(pages[1]);
    veto = true;
    Take();
    // A veto stops the selection of another page but not the removal, so the pager ends with no
    // active page instead of an index that names a page not shown.
    pager->RemoveAdvSmoothTabPage(pages[1]);
    EXPECT_EQ(pager->ActivePageIndex(), -1) << "the shown page has left the list";
    EXPECT_EQ(pager->ActivePage(), nullptr);
    EXPECT_FALSE(pages[0]->Visible());
    EXPECT_FALSE(pages[2]->Visible());
    veto = false;
    // The state after the refused change must still allow a normal selection; C is now at index 1
    // of A, C.
    pager->SetActivePage(pages[2]);
    EXPECT_EQ(pager->ActivePage(), pages[2]);
    EXPECT_TRUE(pages[2]->Visible());
}

TEST_F(TabPagerTest, FindAndSelectNext) {
    auto pages = AddPages(pager, {"A", "B", "C", "D"});
    // Without a starting page the search begins at the first page going forward and at the last
    // going backward.
    EXPECT_EQ(pager->FindNextPage(nullptr, true, false), pages[0]);
    EXPECT_EQ(pager->FindNextPage(nullptr, false, false), pages[3]);
    EXPECT_EQ(pager->FindNextPage(pages[3], true, false), pages[0]);
    pages[0]->SetTabVisible(false);
    // The last argument decides whether hidden tabs are passed over: from D the search wraps to B
    // with it and to the hidden A without it.
    EXPECT_EQ(pager->FindNextPage(pages[3], true, true), pages[1]);
    EXPECT_EQ(pager->FindNextPage(pages[3], true, false), pages[0]);

    pager->SelectNextPage(true);
    EXPECT_EQ(pager->ActivePageIndex(), -1) << "nothing without an active page";
    pager->SetActivePage(pages[1]);
    pages[2]->SetTabEnabled(false);
    pager->SelectNextPage(true);
    EXPECT_EQ(pager->ActivePage(), pages[3]) << "skips the disabled tab";
    pager->SelectNextPage(true);
    EXPECT_EQ(pager->ActivePage(), pages[1]) << "wraps past the hidden tab";
    pager->SelectNextPage(false);
    EXPECT_EQ(pager->ActivePage(), pages[3]);
    pages[1]->SetTabVisible(false);
    pager->SelectNextPage(true);
    // A and B are hidden and C is disabled, so the search comes round to D, and it must end there
    // instead of looping on.
    EXPECT_EQ(pager->ActivePage(), pages[3]) << "the only selectable page";
}

TEST_F(TabPagerTest, ParentRulesAndListErrors) {
    auto* inner = new TAdvSmoothTabPager(form_.get());
    try {
        inner->SetParent(pager);
        // FAIL returns from the test at once, so a wrongly accepted parent is not carried into the
        // later steps.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid Parent");
    }
    // The parent is checked before it is stored, so the refused pager is left without one.
    EXPECT_EQ(inner->Parent(), nullptr);
    auto pages = AddPages(pager, {"A", "B", "C"});
    inner->SetParent(pages[0]);  // a pager on a page is fine
    EXPECT_EQ(inner->Parent(), pages[0]);

    // Giving a page another page as parent reorders the list to C, A, B; it doesn't nest the page.
    pages[2]->SetParent(pages[0]);
    EXPECT_EQ(pages[2]->PageIndex(), 0) << "moved to the other page's place";
    EXPECT_EQ(pages[2]->Parent(), pager);

    auto* other = Place<TAdvSmoothTabPager>(10, 300);
    pages[1]->SetParent(other);
    EXPECT_EQ(pages[1]->AdvSmoothTabPager(), other);
    // B has left for the other pager, so this list is C, A. The next checks depend on that order.
    EXPECT_EQ(pager->AdvSmoothTabPageCount(), 2);

    auto* detached = new TAdvSmoothTabPage(form_.get());
    EXPECT_EQ(detached->PageIndex(), -1);
    try {
        pages[0]->SetParent(detached);
        FAIL();
    } catch (const Exception& e) {
        // The two numbers are the page's own index and the target's: A is at 1 in C, A, and the
        // detached page has -1.
        EXPECT_EQ(e.Message(), "Invalid Parent 1:-1");
    }
    EXPECT_EQ(pages[0]->Parent(), pager) << "unchanged";
    EXPECT_EQ(pages[0]->AdvSmoothTabPager(), pager);

    try {
        // Two pages remain, so 2 is the first index past the end.
        pager->AdvSmoothTabPages(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Index out of bounds in list read access");
    }
    TDbgList list;
    try {
        // The list is new and empty, so even index 0 is out of range for a write.
        list.SetItemsEx(0, nullptr);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Index out of bounds in list write access");
    }
    EXPECT_THROW(list.GetItemsEx(-1), EListError) << "the platform list's own check";
    EXPECT_EQ(pager->Version(), "1.3.2.1");
}

TEST_F(TabPagerTest, FreeingPageThenPager) {
    auto pages = AddPages(pager, {"A", "B"});
    pager->SetActivePage(pages[1]);
    // Deleting the active page directly must take it out of the list and select another, or the
    // pager would keep a pointer to freed memory.
    delete pages[1];
    EXPECT_EQ(pager->AdvSmoothTabPageCount(), 1);
    EXPECT_EQ(pager->ActivePage(), pages[0]);
    delete pager;
    pager = nullptr;
}

TEST_F(TabPagerTest, FreeingPagerThenPages) {
    Show();
    auto pages = AddPages(pager, {"A", "B"});
    auto* detached = new TAdvSmoothTabPage(form_.get());
    pager->AddAdvSmoothTabPage(detached);
    detached->SetParent(form_.get());  // its pager frees no page it does not hold as a child
    delete pager;
    pager = nullptr;
    // The pager has to clear the page's link to it on destruction, because the page outlives it
    // and its own destructor runs next.
    EXPECT_EQ(detached->AdvSmoothTabPager(), nullptr);
    delete detached;
}

TEST_F(TabPagerTest, SettingsAndAppearanceCopies) {
    TAdvSmoothTabSettings settings;
    // The values all differ, so a copy that mixed up two fields would fail below.
    settings.SetLeftMargin(1);
    settings.SetRightMargin(2);
    settings.SetHeight(30);
    settings.SetStartMargin(10);
    settings.SetEndMargin(3);
    settings.SetWidth(50);
    settings.SetSpacing(9);
    pager->SetTabSettings(&settings);
    const TAdvSmoothTabSettings* s = pager->TabSettings();
    EXPECT_EQ(s->LeftMargin(), 1);
    EXPECT_EQ(s->RightMargin(), 2);
    EXPECT_EQ(s->Height(), 30);
    EXPECT_EQ(s->StartMargin(), 10);
    EXPECT_EQ(s->EndMargin(), 3);
    EXPECT_EQ(s->Width(), 50);
    EXPECT_EQ(s->Spacing(), 4) << "Spacing is not copied";

    TAdvSmoothTabAppearance from;
    from.SetColor(clRed);
    from.SetColorHot(clBlue);
    from.SetBevelColorDown(clGreen);
    from.SetColorTextSelected(clYellow);
    from.SetColorTextDisabled(clYellow);
    from.SetColorTextHot(clYellow);
    from.Status()->SetCaption(QStringLiteral("7"));
    TAdvSmoothTabAppearance to;
    int changes = 0;
    // The counter is attached before Assign, and many properties differ, so the single change
    // expected below shows that the copy notifies once and not per property.
    to.OnChange = [&changes](TObject*) { ++changes; };
    to.Assign(&from);
    EXPECT_EQ(to.Color(), clRed);
    EXPECT_EQ(to.ColorHot(), clBlue);
    EXPECT_EQ(to.BevelColorDown(), clGreen);
    EXPECT_EQ(to.Status()->Caption(), "7");
    EXPECT_EQ(to.ColorTextSelected(), clBlack) << "caption colours stay";
    EXPECT_EQ(to.ColorTextDisabled(), clGray);
    EXPECT_EQ(to.ColorTextHot(), clBlack);
    EXPECT_EQ(changes, 1);
    // Red differs from the current black, so the missing notification isn't due to setting an
    // equal value.
    to.SetColorTextHot(clRed);
    EXPECT_EQ(changes, 1) << "ColorTextHot does not notify";
    to.SetColorTextSelected(clRed);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(TAdvSmoothTabAppearance().Status()->Caption(), "0");
}

}  // namespace
