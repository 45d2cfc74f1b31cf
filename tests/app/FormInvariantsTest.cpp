// What holds on the whole built form, whichever page a control stands on: every lamp group shows
// one word on every member, mirrors included; and on every page nothing visible is cut by its
// parent or overlaps a visible sibling.
#include "instruments/AbLED.h"
#include "platform/ui/Edit.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

namespace {

using FormInvariantsTest = MainFormFixture;

TEST_F(FormInvariantsTest, EveryGroupHoldsOneWordOnEveryMemberAndEachLampShowsItsBit) {
    for (const auto& [group, lamps] : page_checks::LampsByGroup(SharedForm())) {
        SCOPED_TRACE(group);
        for (const TAbLED* lamp : lamps) {
            EXPECT_EQ(lamp->StatusInt(), lamps.front()->StatusInt());
            EXPECT_EQ(lamp->Checked(), (lamp->StatusInt() >> lamp->StatusBit() & 1) != 0);
        }
    }
}

// A page's visible controls, and theirs in turn, inside their parent's client area and apart.
void ExpectPlacedApart(TWinControl* page) {
    std::vector<TWinControl*> parents{page};
    for (std::size_t p = 0; p < parents.size(); ++p) {
        TWinControl* const parent = parents[p];
        std::vector<TRect> placed;
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* const child = parent->Controls(i);
            if (!child->Visible()) {
                continue;
            }
            SCOPED_TRACE(child->Name().toStdString());
            const TRect box = child->BoundsRect();
            EXPECT_GE(box.Left, 0);
            EXPECT_GE(box.Top, 0);
            EXPECT_LE(box.Right, parent->ClientWidth());
            EXPECT_LE(box.Bottom, parent->ClientHeight());
            for (const TRect& other : placed) {
                const bool apart = box.Right <= other.Left || other.Right <= box.Left ||
                                   box.Bottom <= other.Top || other.Bottom <= box.Top;
                EXPECT_TRUE(apart);
            }
            placed.push_back(box);
            // A pager's pages are checked one by one; an edit's own parts (a spin edit's buttons)
            // lie where the control puts them.
            if (auto* const holder = dynamic_cast<TWinControl*>(child);
                holder != nullptr && dynamic_cast<TAdvSmoothTabPager*>(child) == nullptr &&
                dynamic_cast<TCustomEdit*>(child) == nullptr) {
                parents.push_back(holder);
            }
        }
    }
}

TEST_F(FormInvariantsTest, VisibleControlsOfEveryPageStayInsideTheirParentAndDoNotOverlap) {
    TQV61umM& form = SharedForm();
    int pages = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* const page = dynamic_cast<TAdvSmoothTabPage*>(form.Components(i));
        // The top pages hold a sub-pager (checked page by page) or their own controls.
        if (page == nullptr) {
            continue;
        }
        SCOPED_TRACE(page->Name().toStdString());
        ExpectPlacedApart(page);
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
