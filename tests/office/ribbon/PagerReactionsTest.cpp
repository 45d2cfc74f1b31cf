// How the pager follows its settings: the caption band's height, the glass switch that has the
// form extend its frame again, and the update bracket.
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Drives a real ribbon pager through changes to its settings and checks what follows from them in
// layout, repaints and window messages. The pager subclass counts its repaint requests and the
// form subclass logs its activation messages, both passing the call on so normal behaviour stays
// in place. Each count or log is cleared after set-up, so that what remains comes from the change
// under test alone.
class TRepaintCountingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    void Invalidate() override {
        ++invalidations;
        TAdvToolBarPager::Invalidate();
    }
    int invalidations = 0;
};

// Records the WM_ACTIVATE messages it gets as (WParam, LParam).
class TActivationForm : public TForm {
public:
    using TForm::TForm;
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE) {
            activations.emplace_back(Message.WParam, Message.LParam);
        }
        TForm::WndProc(Message);
    }
    std::vector<std::pair<WPARAM, LPARAM>> activations;
};

class PagerReactions : public RibbonFixture {
protected:
    TRepaintCountingPager* NewRepaintCountingPager(TWinControl* Parent) {
        auto* const pager = new TRepaintCountingPager(form_.get());
        pager->SetAlign(alNone);
        pager->SetParent(Parent);
        // Placing and updating the pager may itself ask for repaints, so the counter goes back to
        // 0 only after both.
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        pager->invalidations = 0;
        return pager;
    }
};

TEST_F(PagerReactions, AHigherCaptionMovesThePagesDownAndRepaints) {
    TRepaintCountingPager* const pager = NewRepaintCountingPager(form_.get());
    AdvToolBar::TAdvPage* const page = NewPage(pager, QStringLiteral("Home"));
    const TRect before = pager->GetPageRect();
    pager->invalidations = 0;
    // The caption band lies above the pages, so 10 px more height must lower the page rectangle's
    // top by 10, and the page itself must already have been moved there.
    pager->Caption()->SetHeight(pager->Caption()->Height() + 10);
    const TRect after = pager->GetPageRect();
    EXPECT_EQ(after.Top, before.Top + 10);
    EXPECT_EQ(page->BoundsRect(), after);
    EXPECT_GE(pager->invalidations, 1);
}

TEST_F(PagerReactions, TheGlassSwitchHasTheFormExtendItsFrameAgain) {
    auto form = std::make_unique<TActivationForm>(nullptr);
    form->SetBounds(0, 0, 800, 400);
    UiInput::ShowForm(form.get());
    TRepaintCountingPager* const pager = NewRepaintCountingPager(form.get());
    form->activations.clear();
    pager->TabSettings()->SetGlass(true);
    // The form is told it is inactive, (0, 0), then active, (1, 1); comparing whole vectors fixes
    // both the order and the number of messages.
    const std::vector<std::pair<WPARAM, LPARAM>> expected{{0, 0}, {1, 1}};
    EXPECT_EQ(form->activations, expected);
    EXPECT_GE(pager->invalidations, 1);

    form->activations.clear();
    pager->TabSettings()->SetGlass(true);
    EXPECT_TRUE(form->activations.empty()) << "unchanged";
    // The pager is owned by form_ but parented to the local form, so it is deleted here, before
    // that form goes at the end of the scope.
    delete pager;
}

TEST_F(PagerReactions, EndUpdateRepaintsOnceWhenTheBracketCloses) {
    TRepaintCountingPager* const pager = NewRepaintCountingPager(form_.get());
    // An EndUpdate with no BeginUpdate before it must leave the count at 0 rather than take it to
    // -1.
    pager->EndUpdate();
    EXPECT_EQ(pager->UpdateCount(), 0);
    EXPECT_EQ(pager->invalidations, 0) << "nothing at 0";
    pager->BeginUpdate();
    pager->BeginUpdate();
    // Two BeginUpdate calls make the count 2, so this one leaves 1 and nothing is repainted; the
    // next reaches 0 and repaints once.
    pager->EndUpdate();
    EXPECT_EQ(pager->invalidations, 0);
    pager->EndUpdate();
    EXPECT_EQ(pager->UpdateCount(), 0);
    EXPECT_EQ(pager->invalidations, 1);
}

}  // namespace
