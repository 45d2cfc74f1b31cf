// The hint of a ribbon tab under the pointer.
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Messages.h"
#include "tests/office/ribbon/PagerKeysFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks which text the pager leaves in a hint request when the pointer is over a page's tab.
// HintOver moves the pointer to the middle of the tab and then sends CM_HINTSHOW with a preset
// text in the record. Getting that text back means the pager did not replace it; an empty string
// means it cleared it.
class PagerTabHints : public PagerKeysFixture {
protected:
    // The hint text the pager gives with the pointer over the page's tab.
    String HintOver(const AdvToolBar::TAdvPage* Page) {
        const TRect tab = pager->GetTabRect(Page);
        UiInput::MouseMove(pager, tab.Left + tab.Width() / 2, tab.Top + tab.Height() / 2);
        THintInfo info;
        info.HintControl = pager;
        info.HintStr = QStringLiteral("the ribbon's hint");
        pager->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        return info.HintStr;
    }
};

TEST_F(PagerTabHints, ATabsHintIsItsOwnOrItsWholeCaptionWhenCut) {
    EXPECT_EQ(HintOver(home), String()) << "ShowTabHint off";

    pager->SetShowTabHint(true);
    EXPECT_EQ(HintOver(home), QStringLiteral("the ribbon's hint")) << "a whole caption";
    insert->SetTabHint(QStringLiteral("Tables and pictures"));
    EXPECT_EQ(HintOver(insert), QStringLiteral("Tables and pictures"));
    EXPECT_EQ(HintOver(home), QStringLiteral("the ribbon's hint")) << "another tab, its own";

    const String longCaption = QStringLiteral("References and citations of the document");
    view->SetCaption(longCaption);
    // The narrow pager forces the long caption to be cut, which is the condition for the caption
    // itself becoming the hint.
    pager->SetBounds(0, 0, 240, 149);
    ASSERT_LT(pager->GetTabRect(view).Width(), 200) << "the tab is cut";
    EXPECT_EQ(HintOver(view), longCaption);
}

}  // namespace
