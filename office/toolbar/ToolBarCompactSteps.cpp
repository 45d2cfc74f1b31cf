// A ribbon toolbar gives up width, or takes it back, by stepping a few of its glow buttons
// down (large to label to glyph) or up, starting at its right end. Each step also has a
// measure that changes nothing, so the page can choose which toolbar steps next.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace AdvToolBar {

namespace {

constexpr int kButtonsPerStep = 3;

TAdvGlowButton* SizingGlowButton(const TControl* Control) {
    auto* const button = dynamic_cast<TAdvGlowButton*>(const_cast<TControl*>(Control));
    return button != nullptr && button->AutoSize() ? button : nullptr;
}

int WidthIn(TAdvGlowButton& Button, TButtonSizeState State) {
    TPoint size;
    Button.CalcGlowButtonSize(State, size);
    return size.X;
}

// The width each button has in NewState: set (Apply) or calculated.
std::vector<int> WidthsAfter(const std::vector<TAdvGlowButton*>& Buttons, TButtonSizeState NewState,
                             bool Apply) {
    std::vector<int> widths;
    for (TAdvGlowButton* const button : Buttons) {
        if (Apply) {
            button->SetButtonSizeState(NewState);
            widths.push_back(button->Width());
        } else {
            widths.push_back(WidthIn(*button, NewState));
        }
    }
    return widths;
}

int Largest(const std::vector<int>& Widths) {
    return Widths.empty() ? 0 : *std::ranges::max_element(Widths);
}

int Sum(const std::vector<int>& Widths) {
    int sum = 0;
    for (const int width : Widths) {
        sum += width;
    }
    return sum;
}

std::vector<int> WidthsNow(const std::vector<TAdvGlowButton*>& Buttons) {
    std::vector<int> widths;
    for (const TAdvGlowButton* const button : Buttons) {
        widths.push_back(button->Width());
    }
    return widths;
}

using TCandidateTest = bool (*)(const TControl*, TButtonSizeState);

// From the right end, the first place where two neighbours pass Test: that one and up to two
// more to its left that pass too (in one column, with SameColumn).
std::vector<TAdvGlowButton*> StepGroup(const TDbgList& Sequence, TCandidateTest Test,
                                       TButtonSizeState State, bool SameColumn) {
    const auto item = [&](int Index) { return static_cast<TControl*>(Sequence.Items(Index)); };
    for (int i = Sequence.Count() - 1; i >= 1; --i) {
        if (!Test(item(i), State) || !Test(item(i - 1), State)) {
            continue;
        }
        std::vector<TAdvGlowButton*> group;
        for (int k = i; k >= 0 && k > i - kButtonsPerStep; --k) {
            if (!Test(item(k), State) || (SameColumn && item(k)->Left() != item(i)->Left())) {
                break;
            }
            group.push_back(SizingGlowButton(item(k)));
        }
        return group;
    }
    return {};
}

}  // namespace

bool CanShrinkButton(const TControl* Control, TButtonSizeState State) {
    const TAdvGlowButton* const button = SizingGlowButton(Control);
    return button != nullptr && button->ButtonSizeState() == State &&
           button->MinButtonSizeState() < State;
}

bool CanGrowButton(const TControl* Control, TButtonSizeState State) {
    const TAdvGlowButton* const button = SizingGlowButton(Control);
    return button != nullptr && button->ButtonSizeState() == State &&
           State < button->MaxButtonSizeState();
}

// Runs one step on the toolbar's visible items with the layout bookkeeping held off.
struct TButtonSizeStep {
    // The change in width a step makes (gained when shrinking, needed when growing), or none
    // when no step is possible.
    static std::optional<int> Run(TAdvCustomToolBar& ToolBar, bool Shrink,
                                  TButtonSizeState& NewState, bool Apply) {
        const bool onRibbon = dynamic_cast<IRibbonPage*>(ToolBar.Parent()) != nullptr ||
                              dynamic_cast<TCompactWindow*>(ToolBar.Parent()) != nullptr;
        if (!ToolBar.autoPositionControls_ || !ToolBar.autoSize_ || !onRibbon || ToolBar.compact_) {
            return std::nullopt;
        }
        std::optional<int> change;
        {
            const bool positioning = std::exchange(ToolBar.internalControlPositioning_, true);
            const bool updation = std::exchange(ToolBar.internalControlUpdation_, true);
            ToolBar.BuildSequenceList(ToolBar.seqControlList_.get(), true);
            change = Shrink ? ShrinkStep(*ToolBar.seqControlList_, NewState, Apply)
                            : GrowStep(*ToolBar.seqControlList_, NewState, Apply);
            ToolBar.internalControlPositioning_ = positioning;
            ToolBar.internalControlUpdation_ = updation;
        }
        if (Apply && change.has_value()) {
            ToolBar.PositionControls(true);
        }
        return change;
    }

    // Three large buttons become one column of labels; else a label column becomes glyphs.
    static std::optional<int> ShrinkStep(const TDbgList& Sequence, TButtonSizeState& NewState,
                                         bool Apply) {
        if (const auto group = StepGroup(Sequence, CanShrinkButton, bsLarge, false);
            !group.empty()) {
            const int old = Sum(WidthsNow(group));
            NewState = bsLabel;
            return old - Largest(WidthsAfter(group, bsLabel, Apply));
        }
        if (const auto group = StepGroup(Sequence, CanShrinkButton, bsLabel, true);
            !group.empty()) {
            const int old = Largest(WidthsNow(group));
            NewState = bsGlyph;
            return old - Largest(WidthsAfter(group, bsGlyph, Apply));
        }
        return std::nullopt;
    }

    static std::optional<int> GrowStep(const TDbgList& Sequence, TButtonSizeState& NewState,
                                       bool Apply) {
        if (const auto group = StepGroup(Sequence, CanGrowButton, bsGlyph, true); !group.empty()) {
            const int old = Largest(WidthsNow(group));
            NewState = bsLabel;
            return Largest(WidthsAfter(group, bsLabel, Apply)) - old;
        }
        if (const auto group = StepGroup(Sequence, CanGrowButton, bsLabel, false); !group.empty()) {
            const int old = Largest(WidthsNow(group));
            NewState = bsLarge;
            return Sum(WidthsAfter(group, bsLarge, Apply)) - old;
        }
        return std::nullopt;
    }
};

// A shrink step that widens the toolbar (long captions make a wide label column) reports
// what it costs as a gain of 0 or less, so the page does not take it for room won.
int ShrinkToolBarButtons(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState, bool Apply) {
    if (ToolBar == nullptr) {
        return 0;
    }
    return TButtonSizeStep::Run(*ToolBar, true, NewState, Apply).value_or(0);
}

// A grow step that narrows the toolbar only asks for more room than it takes.
int GrowToolBarButtons(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState, bool Apply) {
    if (ToolBar == nullptr) {
        return 0;
    }
    return std::abs(TButtonSizeStep::Run(*ToolBar, false, NewState, Apply).value_or(0));
}

int ToolBarShrinkWidth(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState) {
    return ShrinkToolBarButtons(ToolBar, NewState, false);
}

int ToolBarGrowWidth(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState) {
    return GrowToolBarButtons(ToolBar, NewState, false);
}

// Every step lowers (raises) the state of at least one button, so both loops end.
void ShrinkToolBarToSmallest(TAdvCustomToolBar* ToolBar) {
    TButtonSizeState state = bsLarge;
    while (ToolBar != nullptr && TButtonSizeStep::Run(*ToolBar, true, state, true).has_value()) {
    }
}

void GrowToolBarToLargest(TAdvCustomToolBar* ToolBar) {
    TButtonSizeState state = bsLarge;
    while (ToolBar != nullptr && TButtonSizeStep::Run(*ToolBar, false, state, true).has_value()) {
    }
}

}  // namespace AdvToolBar
