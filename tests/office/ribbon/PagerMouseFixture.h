// A shown ribbon with the pages "Home", "Insert" and "View" under the fake clock, for tests that
// drive it with the mouse: where its tabs and caption are, and what its events report.
#pragma once

#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "platform/ui/MouseInput.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <string>
#include <vector>

// Counts the repaints of the tab strip a glow tick asks for.
class TStripCountingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    int stripInvalidations = 0;

protected:
    void InvalidateTabStrip() override {
        ++stripInvalidations;
        TAdvToolBarPager::InvalidateTabStrip();
    }
};

class PagerMouseFixture : public RibbonFixture {
protected:
    static constexpr int kHome = 0;
    static constexpr int kInsert = 1;
    static constexpr int kView = 2;

    void SetUp() override {
        RibbonFixture::SetUp();
        pager = new TStripCountingPager(form_.get());
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        for (const char* const caption : {"Home", "Insert", "View"}) {
            NewPage(pager, QString::fromLatin1(caption));
        }
        pager->SetActivePageIndex(kHome);
        pager->OnTabClick = [this](TObject*, int Page) { Record("click", Page); };
        pager->OnChanging = [this](TObject*, int, int To, bool& Allow) {
            Record("changing", To);
            Allow = allowChange;
        };
        pager->OnChange = [this](TObject*) { Record("change", pager->ActivePageIndex()); };
        pager->OnTabChanged = [this](TObject*) { Record("tabChanged", pager->ActivePageIndex()); };
        pager->OnTabGroupClick = [this](TObject*, int Group) { Record("groupClick", Group); };
        pager->OnTabDblClick = [this](TObject*, int Page) { Record("dblClick", Page); };
        UiInput::ShowForm(form_.get());
    }

    void Record(const char* Event, int Index) {
        events.push_back(std::string(Event) + " " + std::to_string(Index));
    }

    TPoint TabCenter(int Index) const {
        const TRect tab = pager->GetTabRect(Index);
        return TPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    }
    // A point of the caption band left of its title and buttons.
    TPoint CaptionPoint() const { return TPoint(250, pager->GetCaptionRect().Top + 8); }
    // A point of the tab strip right of the tabs.
    TPoint StripGap() const {
        const TPoint view = TabCenter(kView);
        return TPoint(pager->GetTabRect(kView).Right + 40, view.Y);
    }

    // A tab group over Insert and View with Insert's tab disabled, laid out; its rectangle.
    TRect AddGroupOverInsertAndView(const String& Caption = String()) {
        AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
        group->SetCaption(Caption);
        group->SetTabIndexStart(kInsert);
        group->SetTabIndexEnd(kView);
        pager->AdvPages(kInsert)->SetTabEnabled(false);
        pager->Update();
        bool leftVisible = true;
        bool rightVisible = true;
        TRect groupRect;
        pager->GetTabGroupRect(0, leftVisible, groupRect, rightVisible);
        return groupRect;
    }

    void MoveTo(TPoint At) { UiInput::MouseMove(pager, At.X, At.Y); }
    void ClickAt(TPoint At) { UiInput::Click(pager, At.X, At.Y); }
    void ClickTab(int Index) { ClickAt(TabCenter(Index)); }
    // The cursor goes onto the form below the ribbon in one move: the ribbon hears of the leave
    // before the move reaches the form, and asks where the cursor is then.
    void LeaveRibbon() { UiInput::MouseMove(form_.get(), 300, 300); }
    // The cursor stands at a point of the pager without a mouse event.
    void PlaceCursor(TPoint At) { MouseInput::SetCursorPos(pager->ClientToScreen(At)); }

    // Advances the fake clock one glow interval and answers the page's hover level.
    int HoverAfterTick(int Index) {
        clock.Advance(20);
        return pager->AdvPages(Index)->StepHover();
    }

    FakeClock clock;
    TStripCountingPager* pager = nullptr;
    bool allowChange = true;
    std::vector<std::string> events;
};
