// What a toolbar on a ribbon page does with its page: its first showing lays it out, showing
// and hiding it has the page arrange and fit its toolbars, and disabled items show their own
// hints when the pager wants them.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/RibbonPageForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

class ToolBarRibbonPage : public RibbonPageForm {};

// An item that counts the times the toolbar places it.
class TPlacedItem : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
        ++placements;
        TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    }
    int placements = 0;
};

TEST_F(ToolBarRibbonPage, TheFirstShowingLaysTheItemsOutOnce) {
    AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page);
    auto* const item = new TPlacedItem(form_.get());
    item->SetBounds(4, 4, 40, 22);
    item->SetParent(toolBar);
    item->placements = 0;
    UiInput::ShowForm(form_.get());
    EXPECT_GT(item->placements, 0) << "laid out on showing";

    form_->Hide();
    item->placements = 0;
    UiInput::ShowForm(form_.get());
    EXPECT_EQ(item->placements, 0) << "only the first time";
}

TEST_F(ToolBarRibbonPage, ShowingOrHidingItHasThePageArrangeAndFit) {
    AdvToolBar::TAdvToolBar* const toolBar = PageToolBar(3, {"A"});
    UiInput::ShowForm(form_.get());
    page->calls.clear();
    toolBar->SetVisible(false);
    EXPECT_EQ(page->calls,
              (std::vector<std::string>{"ArrangePageToolBars", "ExpandToolBarsToFit"}));
    page->calls.clear();
    toolBar->SetVisible(true);
    EXPECT_EQ(page->calls,
              (std::vector<std::string>{"ArrangePageToolBars", "CompactToolBarsToFit"}));
}

TEST_F(ToolBarRibbonPage, ADisabledItemShowsItsOwnHintWhenThePagerWantsIt) {
    AdvToolBar::TAdvToolBar* const toolBar = PageToolBar(3, {"A"});
    toolBar->SetHint(u"Toolbar"_s);
    TAdvGlowButton* const button = buttons[u"A"_s];
    button->SetHint(u"Disabled button"_s);
    button->SetShowHint(true);
    button->SetEnabled(false);
    UiInput::ShowForm(form_.get());
    const TPoint over(button->Left() + 5, button->Top() + 5);

    struct Case {
        bool pagerWants;
        bool enabled;
        const char16_t* shown;
        const char16_t* expected;
    };
    for (const Case& c :
         {Case{true, false, u"", u"Disabled button"},
          Case{true, false, u"Toolbar", u"Disabled button"}, Case{true, false, u"Other", u"Other"},
          Case{false, false, u"", u""}, Case{true, true, u"", u""}}) {
        pager->showDisabledControlsHint = c.pagerWants;
        button->SetEnabled(c.enabled);
        // Over a disabled item the toolbar sees the mouse.
        toolBar->Perform(WM_MOUSEMOVE, 0, MakeMousePos(over.X, over.Y));
        THintInfo info;
        info.HintStr = String::fromUtf16(c.shown);
        info.CursorPos = over;
        toolBar->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        EXPECT_EQ(info.HintStr, String::fromUtf16(c.expected))
            << c.pagerWants << c.enabled << String::fromUtf16(c.shown).toStdString();
    }
}

}  // namespace
