// Once every toolbar on a ribbon page is compact and they still do not fit, the page scrolls
// them sideways with an arrow button at either end.
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/TabScroller.h"
#include "office/stylers/ToolBarStyler.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// The gap the page keeps at its edges and between toolbars.
constexpr int kToolBarGap = 3;
// Pixels moved per round of the scroll loops in ScrollToToolBar; the last round uses an adjusted
// step so the row lands exactly.
constexpr int kToolBarScrollStep = 5;
constexpr int kToolBarScrollButtonWidth = 12;

// One delta for the whole row, hidden toolbars included, keeps the spacing between them unchanged.
void MoveAll(const std::vector<IPageFitToolBar*>& List, int Delta) {
    for (IPageFitToolBar* toolBar : List) {
        toolBar->SetLeft(toolBar->Left() + Delta);
    }
}

}  // namespace

int TAdvPage::VisibleToolBarCount() {
    std::vector<IPageFitToolBar*> list;
    CollectToolBarsByLeft(&list);
    return int(std::count_if(list.begin(), list.end(),
                             [](const IPageFitToolBar* T) { return T->Visible(); }));
}

// Hidden toolbars don't count against the answer, and a page without toolbars counts as compact.
bool TAdvPage::AllToolBarsCompact() {
    if (fitSource_ == nullptr) {
        std::vector<IPageFitToolBar*> unused;
        // The list itself is thrown away; the call is made for fitSource_, which is dereferenced
        // right below.
        CollectToolBarsByLeft(&unused);
    }
    const std::vector<IPageFitToolBar*> all = fitSource_->ChildToolBars();
    return std::all_of(all.begin(), all.end(),
                       [](const IPageFitToolBar* T) { return !T->Visible() || T->Compact(); });
}

// Counts the visible toolbars, from Index on in the given direction, that fit the page width if
// the first one stood at the left gap. With a width of 200 and toolbars 60 wide, their right edges
// fall at 63, 126, 189 and 252, so the answer is 3. An index outside the list gives 0, and so does
// a first toolbar wider than the page.
int TAdvPage::CountFittingToolBars(int Index, bool Forward) {
    std::vector<IPageFitToolBar*> list;
    CollectToolBarsByLeft(&list);
    int count = 0;
    int x = kToolBarGap;
    if (Index < 0 || Index >= int(list.size())) {
        return 0;
    }
    for (int i = Index; i >= 0 && i < int(list.size()); i += Forward ? 1 : -1) {
        if (!list[i]->Visible()) {
            continue;
        }
        x += list[i]->Width() + kToolBarGap;
        // x already holds the gap after this toolbar, so it is taken off to get the right edge,
        // which must stay below the page width.
        if (x - kToolBarGap >= Width()) {
            break;
        }
        ++count;
    }
    return count;
}

void TAdvPage::UpdateToolBarScroller() {
    if (Designing()) {
        return;
    }
    // At least 1, so a toolbar wider than the page still makes a strip of its own.
    const int fitting = std::max(CountFittingToolBars(0, true), 1);
    const int visible = VisibleToolBarCount();
    int steps = 0;
    if (fitting < visible && AllToolBarsCompact()) {
        // Each further strip starts after the toolbars counted so far.
        int counted = 0;
        // Seven toolbars with three to a strip count up to 3, 6 and 7, which makes two steps. Each
        // pass adds at least one, so the limit is only a backstop.
        for (int pass = 0; pass < AdvToolBarCount() + visible; ++pass) {
            counted += std::max(CountFittingToolBars(counted, true), 1);
            if (counted >= visible) {
                break;
            }
            ++steps;
        }
    }
    toolBarScroller_->SetMax(steps);
    // A narrower range can leave the old position past its end; it is pulled back before the
    // arrows are chosen from it.
    toolBarScroller_->SetPosition(std::min(toolBarScroller_->Position(), toolBarScroller_->Max()));
    ShowToolBarScrollButton(leftScrollBtn_, toolBarScroller_->CanGoBack(), true);
    ShowToolBarScrollButton(rightScrollBtn_, toolBarScroller_->CanGoForward(), false);
}

// Button is a reference to the page's own field, so the button made on first need is kept there
// and later only hidden and shown again.
void TAdvPage::ShowToolBarScrollButton(TAdvPageScrollButton*& Button, bool Needed, bool Left) {
    if (!Needed) {
        if (Button != nullptr) {
            Button->Hide();
        }
        return;
    }
    if (Button == nullptr) {
        Button = new TAdvPageScrollButton(this);
        Button->SetParent(this);
        Button->SetAlign(Left ? alLeft : alRight);
        Button->SetWidth(kToolBarScrollButtonWidth);
        Button->SetButtonPosition(Left ? bpLeft : bpRight);
        Button->SetScrollArrow(Left ? saLeft : saRight);
        Button->OnClick = [this, Left](TObject*) {
            if (Left) {
                ScrollToolBarsLeft();
            } else {
                ScrollToolBarsRight();
            }
        };
    }
    Button->Show();
    // Copied on each showing, so a styler changed since the button was made takes effect.
    if (advToolBarPager_ != nullptr && advToolBarPager_->CurrentToolBarStyler() != nullptr) {
        Button->Appearance()->Assign(
            advToolBarPager_->CurrentToolBarStyler()->CompactGlowButtonAppearance());
    }
}

void TAdvPage::ResetToolBarScroller() {
    leftATBIndex_ = 0;
    toolBarScroller_->SetMin(0);
    toolBarScroller_->SetMax(0);
    toolBarScroller_->SetPosition(0);
    UpdateToolBarScroller();
}

// Moves by up to Count strips, forward if positive and back if negative, and returns the signed
// number of steps taken, 0 at either end.
int TAdvPage::ScrollToolBars(int Count) {
    TATBTabScroller& scroller = *toolBarScroller_;
    if (Count > 0) {
        Count = std::min(Count, scroller.Max() - scroller.Position());
        if (!scroller.CanGoForward() || Count <= 0) {
            return Count;
        }
        scroller.SetPosition(scroller.Position() + Count);
        int index = leftATBIndex_;
        // A strip is as long as the toolbars that fit from its start: with three to a strip, one
        // step takes index 0 to 3.
        for (int step = 0; step < Count && index < VisibleToolBarCount(); ++step) {
            index += CountFittingToolBars(index, true);
        }
        ScrollToToolBar(index);
        InvalidateScrollButtons();
        return Count;
    }
    if (Count < 0) {
        const int back = std::min(-Count, scroller.Position() - scroller.Min());
        if (!scroller.CanGoBack() || back <= 0 || leftATBIndex_ <= 0) {
            return 0;
        }
        scroller.SetPosition(scroller.Position() - back);
        int index = leftATBIndex_;
        for (int step = 0; step < back && index > 0; ++step) {
            // Counts leftward from the toolbar before the current first one, so from index 6 it
            // takes in 5, 4 and 3 and lands on 3.
            index -= CountFittingToolBars(index - 1, false);
        }
        ScrollToToolBar(index);
        InvalidateScrollButtons();
        return -back;
    }
    return 0;
}

void TAdvPage::ScrollToToolBar(int Index) {
    // The flag turns away calls that arrive while the toolbars are being moved; once it is set,
    // every path must reach the line that clears it.
    if (Index < 0 || Index >= VisibleToolBarCount() || updatingATBPosition_) {
        return;
    }
    std::vector<IPageFitToolBar*> list;
    CollectToolBarsByLeft(&list);
    updatingATBPosition_ = true;
    const int passes = int(list.size());
    // Enough 5-px steps to carry every toolbar across the page.
    int rounds = 2;
    for (const IPageFitToolBar* toolBar : list) {
        // A 60-pixel toolbar adds 13 rounds, or 65 pixels, which covers its width and the gap
        // beside it.
        rounds += toolBar->Width() / kToolBarScrollStep + 1;
    }
    if (Index > leftATBIndex_) {
        int fitting = CountFittingToolBars(Index, true);
        // Near the end of the row, starting earlier may show more. With seven toolbars and three
        // to a strip, index 6 shows one, 5 two and 4 three; 3 shows no more than 4, so the index
        // settles at 4.
        for (int pass = 0; pass < passes; ++pass) {
            const int earlier = CountFittingToolBars(Index - 1, true);
            if (earlier <= fitting) {
                break;
            }
            --Index;
            fitting = earlier;
        }
        if (Index > leftATBIndex_) {
            const IPageFitToolBar& last = *list.back();
            for (int round = 0; round < rounds; ++round) {
                int step = kToolBarScrollStep;
                bool final = false;
                const int right = last.Left() + last.Width();
                // Stops with the last toolbar one gap from the page's right edge. The step turns
                // negative, moving the row back, if the round before went slightly too far.
                if (right + kToolBarGap - step <= Width() - kToolBarGap) {
                    step = right - (Width() - kToolBarGap);
                    final = true;
                }
                // Checked second so that it overrides the step above: the target toolbar must not
                // pass the left gap.
                if (list[Index]->Left() - step <= kToolBarGap) {
                    step = list[Index]->Left() - kToolBarGap;
                    final = true;
                }
                MoveAll(list, -step);
                if (final) {
                    break;
                }
            }
            leftATBIndex_ = Index;
            UpdateToolBarScroller();
        }
    } else if (Index < leftATBIndex_) {
        for (int round = 0; round < rounds; ++round) {
            int step = kToolBarScrollStep;
            bool final = false;
            // Ends the way back once the first toolbar is within reach, using a step that puts it
            // exactly on the left gap. A left of -6 moves to -1, and the next step of 4 brings it
            // to 3.
            if (list.front()->Left() + step + kToolBarGap > 2) {
                step = kToolBarGap - list.front()->Left();
                final = true;
            }
            if (list[Index]->Left() + step + kToolBarGap > 2) {
                step = kToolBarGap - list[Index]->Left();
                final = true;
            }
            MoveAll(list, step);
            if (final) {
                break;
            }
        }
        leftATBIndex_ = Index;
        // ScrollToolBars has already set the new position, so the arrows are shown or hidden to
        // match it here.
        UpdateToolBarScroller();
    }
    updatingATBPosition_ = false;
}

void TAdvPage::InvalidateScrollButtons() {
    // Either pointer stays null until its arrow is first needed.
    for (TAdvPageScrollButton* button : {leftScrollBtn_, rightScrollBtn_}) {
        if (button != nullptr && button->Visible()) {
            button->Invalidate();
        }
    }
}

}  // namespace AdvToolBar
