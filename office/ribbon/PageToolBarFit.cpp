// A ribbon page keeps its toolbars inside its width: it shrinks the glow buttons of one
// toolbar at a time and collapses whole toolbars into their compact button, right-most
// first, when it narrows, and gives the room back when it widens.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"

#include <cassert>

namespace AdvToolBar {

namespace {

// The page's real toolbars as the fitting sees them. A step that changes a toolbar's width
// places the page's toolbars side by side again at once, so the next measure of the free width
// sees where they stand now.
class RealFitToolBar final : public IPageFitToolBar {
public:
    RealFitToolBar(TAdvPage& Page, TAdvToolBar& ToolBar) : page_(Page), toolBar_(ToolBar) {}
    int Left() const override { return toolBar_.Left(); }
    int Width() const override { return toolBar_.Width(); }
    bool Visible() const override { return toolBar_.Visible(); }
    void SetLeft(int Value) override { toolBar_.SetLeft(Value); }
    bool Compact() const override { return toolBar_.Compact(); }
    bool IsAutoCompact() const override { return toolBar_.IsAutoCompact(); }
    bool PropertiesLoaded() const override { return toolBar_.PropertiesLoaded(); }
    int ShrinkButtons(TButtonSizeState& NewState, bool Apply) override {
        return Stepped(ShrinkToolBarButtons(&toolBar_, NewState, Apply), Apply);
    }
    int GrowButtons(TButtonSizeState& NewState, bool Apply) override {
        return Stepped(GrowToolBarButtons(&toolBar_, NewState, Apply), Apply);
    }
    void SwitchCompact(bool Value) override {
        toolBar_.SwitchCompact(Value);
        page_.ArrangePageToolBars();
    }
    void MarkCompactSmallest() override { toolBar_.MarkCompactSmallest(); }
    int ExpandedWidth() override { return toolBar_.GetExpandedWidth(); }
    int CompactWidth() override { return toolBar_.GetCompactWidth(); }

private:
    int Stepped(int Measure, bool Applied) {
        if (Applied) {
            page_.ArrangePageToolBars();
        }
        return Measure;
    }

    TAdvPage& page_;
    TAdvToolBar& toolBar_;
};

class RealFitSource final : public IPageFitSource {
public:
    explicit RealFitSource(TAdvPage& Page) : page_(Page) {}
    std::vector<IPageFitToolBar*> ChildToolBars() override {
        adapters_.clear();
        std::vector<IPageFitToolBar*> list;
        for (int i = 0; i < page_.ControlCount(); ++i) {
            if (auto* const toolBar = dynamic_cast<TAdvToolBar*>(page_.Controls(i))) {
                adapters_.push_back(std::make_unique<RealFitToolBar>(page_, *toolBar));
                list.push_back(adapters_.back().get());
            }
        }
        return list;
    }

private:
    TAdvPage& page_;
    std::vector<std::unique_ptr<RealFitToolBar>> adapters_;
};

// Shown: the step operations skip a toolbar of width 0, the full pass looks at Visible.
bool ShownForFit(const IPageFitToolBar& ToolBar, bool StepRule) {
    return ToolBar.Visible() && (!StepRule || ToolBar.Width() > 0);
}

bool ButtonCandidate(const IPageFitToolBar& ToolBar, bool StepRule) {
    return !ToolBar.Compact() && ToolBar.PropertiesLoaded() && ShownForFit(ToolBar, StepRule);
}

bool CompactCandidate(const IPageFitToolBar& ToolBar, bool StepRule) {
    return ToolBar.Compact() && ToolBar.IsAutoCompact() && ShownForFit(ToolBar, StepRule);
}

// The toolbar chosen for a step, its measure and the state it goes to.
struct Choice {
    IPageFitToolBar* toolBar = nullptr;
    int measure = 0;
    TButtonSizeState state = bsLarge;
};

// Large-to-label steps win over label-to-glyph steps; among one kind the smallest gain, or
// (AlsoBelowNeed, the full pass) any gain while the taken one does not cover Need.
Choice ChooseShrink(const std::vector<IPageFitToolBar*>& List, bool StepRule, bool AlsoBelowNeed,
                    int Need) {
    Choice taken;
    for (auto it = List.rbegin(); it != List.rend(); ++it) {
        IPageFitToolBar& toolBar = **it;
        if (!ButtonCandidate(toolBar, StepRule)) {
            continue;
        }
        TButtonSizeState state = bsLarge;
        const int gain = toolBar.ShrinkButtons(state, false);
        if (gain <= 0) {
            continue;
        }
        const bool sameKindBetter =
            state == taken.state &&
            (gain < taken.measure || (AlsoBelowNeed && taken.measure < Need));
        if (taken.toolBar == nullptr || sameKindBetter ||
            (state == bsLabel && taken.state == bsGlyph)) {
            taken = {&toolBar, gain, state};
        }
    }
    return taken;
}

// Glyph-to-label steps win over label-to-large steps; among one kind the largest need.
// The full pass walks from the right and only looks at needs below Free.
Choice ChooseGrow(const std::vector<IPageFitToolBar*>& List, bool StepRule, int Free) {
    Choice taken;
    const auto consider = [&](IPageFitToolBar& ToolBar) {
        if (!ButtonCandidate(ToolBar, StepRule)) {
            return;
        }
        TButtonSizeState state = bsLarge;
        const int need = ToolBar.GrowButtons(state, false);
        if (need <= 0 || (!StepRule && need >= Free)) {
            return;
        }
        if (taken.toolBar == nullptr || (need > taken.measure && state == taken.state) ||
            (state == bsLabel && taken.state == bsLarge)) {
            taken = {&ToolBar, need, state};
        }
    };
    if (StepRule) {
        for (IPageFitToolBar* toolBar : List) {
            consider(*toolBar);
        }
    } else {
        for (auto it = List.rbegin(); it != List.rend(); ++it) {
            consider(**it);
        }
    }
    return taken;
}

enum class Expansion { None, Expanded, Blocked };

// The first compact candidate from the left comes out of compact mode when its need fits;
// while it stays compact no button grows.
Expansion ExpandFirstCompact(const std::vector<IPageFitToolBar*>& List, bool StepRule, int Free,
                             int Border) {
    for (IPageFitToolBar* toolBar : List) {
        if (!CompactCandidate(*toolBar, StepRule)) {
            continue;
        }
        if (toolBar->ExpandedWidth() - toolBar->CompactWidth() + Border <= Free) {
            toolBar->SwitchCompact(false);
            // A toolbar that cannot leave compact mode stays in the way.
            return toolBar->Compact() ? Expansion::Blocked : Expansion::Expanded;
        }
        return Expansion::Blocked;
    }
    return Expansion::None;
}

// False when the toolbar could not enter compact mode: the pass makes no more progress.
bool SwitchedCompact(IPageFitToolBar& ToolBar) {
    ToolBar.SwitchCompact(true);
    return ToolBar.Compact();
}

IPageFitToolBar* RightMostButtonCandidate(const std::vector<IPageFitToolBar*>& List,
                                          bool StepRule) {
    for (auto it = List.rbegin(); it != List.rend(); ++it) {
        if (ButtonCandidate(**it, StepRule)) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace

void TAdvPage::SetFitSource(std::unique_ptr<IPageFitSource> Source) {
    fitSource_ = std::move(Source);
}

void TAdvPage::CollectToolBarsByLeft(std::vector<IPageFitToolBar*>* List) {
    if (List == nullptr) {
        return;
    }
    if (fitSource_ == nullptr) {
        fitSource_ = std::make_unique<RealFitSource>(*this);
    }
    List->clear();
    for (IPageFitToolBar* toolBar : fitSource_->ChildToolBars()) {
        if (!Designing() && !toolBar->Visible()) {
            continue;
        }
        auto at = List->begin();
        while (at != List->end() && (*at)->Left() <= toolBar->Left()) {
            ++at;
        }
        List->insert(at, toolBar);
    }
}

bool TAdvPage::FitsToolBars() const {
    return !Designing() && (advToolBarPager_ == nullptr || advToolBarPager_->AutoCompactToolBars());
}

int TAdvPage::FreeWidth(const std::vector<IPageFitToolBar*>& List) const {
    const IPageFitToolBar& last = *List.back();
    return Width() - (last.Left() + last.Width()) - 2;
}

int TAdvPage::FitBorder() const {
    return advToolBarPager_ != nullptr ? advToolBarPager_->GetPageBorder() : 0;
}

// Each pass below repeats from the common start until a stop condition holds, and ends when a
// step makes no progress. The bound (64 button steps per toolbar, plus one) only guards
// against measures that do not agree with the steps they announce.
namespace {

int RepetitionBound(const std::vector<IPageFitToolBar*>& List) {
    constexpr int kStepsPerToolBar = 64;
    return int(List.size()) * (kStepsPerToolBar + 1) + 1;
}

}  // namespace

// Runs Round over the shown toolbars (collected afresh each time) until it answers false, the
// page holds none, or the bound is reached.
void TAdvPage::RunFitRounds(const std::function<bool(std::vector<IPageFitToolBar*>&)>& Round) {
    if (!FitsToolBars()) {
        return;
    }
    std::vector<IPageFitToolBar*> list;
    CollectToolBarsByLeft(&list);
    const int bound = RepetitionBound(list);
    for (int round = 0; round < bound; ++round) {
        CollectToolBarsByLeft(&list);
        if (list.empty() || !Round(list)) {
            return;
        }
    }
    assert(!"the page's toolbars did not settle");
}

void TAdvPage::CompactToolBarsToFit() {
    RunFitRounds([&](std::vector<IPageFitToolBar*>& list) {
        const int free = FreeWidth(list);
        if (free > 0) {
            return false;
        }
        int need = -free;
        const Choice taken = ChooseShrink(list, true, false, need);
        if (taken.toolBar != nullptr) {
            TButtonSizeState state = taken.state;
            const int gained = taken.toolBar->ShrinkButtons(state, true);
            if (gained <= 0) {
                return false;
            }
            need -= gained;
        }
        if (need <= 0) {
            return false;
        }
        if (taken.toolBar == nullptr) {
            IPageFitToolBar* const toolBar = RightMostButtonCandidate(list, true);
            if (toolBar == nullptr) {
                return false;
            }
            if (!SwitchedCompact(*toolBar)) {
                return false;
            }
            toolBar->MarkCompactSmallest();
        }
        return true;
    });
}

namespace {

// Applies the chosen grow step; the rounds go on while it grew and room is left.
bool GrowTaken(const Choice& Taken, int Free) {
    TButtonSizeState state = Taken.state;
    const int grown = Taken.toolBar->GrowButtons(state, true);
    return grown > 0 && Free - grown > 0;
}

}  // namespace

void TAdvPage::ExpandToolBarsToFit() {
    RunFitRounds([&](std::vector<IPageFitToolBar*>& list) {
        const int free = FreeWidth(list);
        if (free <= 0) {
            return false;
        }
        const Expansion expansion = ExpandFirstCompact(list, true, free, FitBorder());
        if (expansion == Expansion::Expanded) {
            return true;
        }
        if (expansion == Expansion::Blocked) {
            return false;
        }
        const Choice taken = ChooseGrow(list, true, free);
        if (taken.toolBar == nullptr || taken.measure >= free) {
            return false;
        }
        return GrowTaken(taken, free);
    });
}

void TAdvPage::UpdateAllToolBars() {
    RunFitRounds([&](std::vector<IPageFitToolBar*>& list) {
        const int free = FreeWidth(list);
        if (free > 0) {
            const Expansion expansion = ExpandFirstCompact(list, false, free, FitBorder());
            if (expansion == Expansion::Expanded) {
                return true;
            }
            if (expansion == Expansion::Blocked) {
                return false;
            }
            const Choice taken = ChooseGrow(list, false, free);
            if (taken.toolBar == nullptr) {
                return false;
            }
            return GrowTaken(taken, free);
        }
        // Repeated after a shrink step whether or not it covered the overflow: left-over room
        // goes to the grow branch.
        const Choice taken = ChooseShrink(list, false, true, -free);
        if (taken.toolBar != nullptr) {
            TButtonSizeState state = taken.state;
            if (taken.toolBar->ShrinkButtons(state, true) <= 0) {
                return false;
            }
            return true;
        }
        IPageFitToolBar* const toolBar = RightMostButtonCandidate(list, false);
        if (toolBar == nullptr || !SwitchedCompact(*toolBar)) {
            return false;
        }
        return true;
    });
}

void TAdvPage::ToolBarVisibilityChanged(bool Visible) {
    ArrangePageToolBars();
    if (Visible) {
        CompactToolBarsToFit();
    } else {
        ExpandToolBarsToFit();
    }
}

}  // namespace AdvToolBar
