// The help and expand/collapse buttons at the right end of the ribbon's tab strip: their
// places, glyphs, hints and the help click.
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PagerHints.h"
#include "office/ribbon/PagerPictures.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PagerButtonProbes::PictureImage;
using PagerButtonProbes::ResourceImage;

class PagerHelpButtons : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
    }
    // The pager in the Office 2013 group look.
    void SetOffice2013Look() {
        AdvToolBar::TOfficeTones tones;
        // The tones keep a pointer to the colours, so app is a member of the fixture. A local
        // would be gone when this function returns, while the pager goes on using the tones.
        tones.App = &app;
        pager->SetOfficeTones(tones, AdvToolBar::gsOffice2013);
    }

    AdvToolBar::TAppColor app;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

// Both places are 20 by 20. The help button has the outer one, and the other button sits to its
// left with one pixel between them, 573 to 574. Alone, the expand/collapse button moves into the
// outer place.
TEST_F(PagerHelpButtons, SitAtTheRightEndOfTheTabStrip) {
    const TRect helpPlace(574, 31, 594, 51);
    const struct {
        bool help;
        bool expCollaps;
        TRect helpRect;
        TRect expCollapsRect;
    } cases[] = {
        {true, false, helpPlace, AdvToolBar::kNoRect},
        {true, true, helpPlace, TRect(553, 31, 573, 51)},
        {false, true, AdvToolBar::kNoRect, helpPlace},
        {false, false, AdvToolBar::kNoRect, AdvToolBar::kNoRect},
    };
    // One pager runs through all four combinations, so the rows also cover buttons going away and
    // coming back. A button switched off is gone: its getter returns null and its rectangle is
    // kNoRect.
    for (const auto& c : cases) {
        pager->SetShowHelpButton(c.help);
        pager->SetShowExpandCollapsButton(c.expCollaps);
        EXPECT_EQ(pager->GetHelpButtonRect(), c.helpRect) << c.help << c.expCollaps;
        EXPECT_EQ(pager->GetExpCollapsButtonRect(), c.expCollapsRect) << c.help << c.expCollaps;
        EXPECT_EQ(pager->HelpButton() != nullptr, c.help);
        EXPECT_EQ(pager->ExpandCollapsButton() != nullptr, c.expCollaps);
        if (c.help) {
            EXPECT_EQ(pager->HelpButton()->BoundsRect(), c.helpRect);
        }
        if (c.expCollaps) {
            EXPECT_EQ(pager->ExpandCollapsButton()->BoundsRect(), c.expCollapsRect);
        }
    }
}

TEST_F(PagerHelpButtons, GlyphsComeFromTheResourcesOfTheGroupLook) {
    // Only this button has to be switched on; the help button is there from the start.
    pager->SetShowExpandCollapsButton(true);
    EXPECT_EQ(PictureImage(*pager->HelpButton()->Picture()), ResourceImage("ATBHELP_BTN"));
    EXPECT_EQ(PictureImage(*pager->ExpandCollapsButton()->Picture()), ResourceImage("ATBECUP_BTN"))
        << "expanded";
    // Setting the tones reloads both glyphs without a further call.
    SetOffice2013Look();
    EXPECT_EQ(PictureImage(*pager->HelpButton()->Picture()), ResourceImage("ATBHELP_BTN2"));
    EXPECT_EQ(PictureImage(*pager->ExpandCollapsButton()->Picture()),
              ResourceImage("ATBECUPF_BTN"));
    // After clearing the tones the test asks for both glyphs explicitly, and the default resources
    // return.
    pager->ClearOfficeTones();
    pager->UpdateHelpButton();
    pager->UpdateExpCollapsGlyph();
    EXPECT_EQ(PictureImage(*pager->HelpButton()->Picture()), ResourceImage("ATBHELP_BTN"));
    EXPECT_EQ(PictureImage(*pager->ExpandCollapsButton()->Picture()), ResourceImage("ATBECUP_BTN"));
}

TEST_F(PagerHelpButtons, AnOwnPictureStandsInForTheResourceUntilCleared) {
    TGDIPPicture own;
    // This resource differs from the help button's own, so a match can only come from the picture
    // that was set.
    AdvToolBar::LoadPictureFromBitmapResource(own, "ATBECCLOSE");
    pager->SetHelpButtonPicture(&own);
    EXPECT_EQ(PictureImage(*pager->HelpButton()->Picture()), PictureImage(own));
    // Null clears the own picture and brings the resource back, here while the local picture is
    // still alive.
    pager->SetHelpButtonPicture(nullptr);
    EXPECT_EQ(PictureImage(*pager->HelpButton()->Picture()), ResourceImage("ATBHELP_BTN"));
}

TEST_F(PagerHelpButtons, TheStylersReloadRequestIsMetByTheNextUpdate) {
    // The flag is a one-time request: UpdateHelpButton carries it out and resets it.
    pager->SetUpdateHelpButtonRes(true);
    pager->UpdateHelpButton();
    EXPECT_FALSE(pager->UpdateHelpButtonRes());
}

TEST_F(PagerHelpButtons, HintsFollowThePagerHints) {
    pager->Hints()->SetHelpBtnHint(QStringLiteral("Help"));
    EXPECT_EQ(pager->HelpButton()->Hint(), QStringLiteral("Help"));
    EXPECT_TRUE(pager->HelpButton()->ShowHint());
    // An empty hint switches ShowHint off, so the button does not keep showing the old one.
    pager->Hints()->SetHelpBtnHint(String());
    EXPECT_FALSE(pager->HelpButton()->ShowHint());

    pager->Hints()->SetHelpBtnHint(QStringLiteral("Help again"));
    // Switching the button off frees it, and switching it on creates another that must pick up the
    // stored hint. A HelpButton() pointer must therefore not be kept across this pair of calls.
    pager->SetShowHelpButton(false);
    pager->SetShowHelpButton(true);
    EXPECT_EQ(pager->HelpButton()->Hint(), QStringLiteral("Help again")) << "a new button";
    EXPECT_TRUE(pager->HelpButton()->ShowHint());
}

TEST_F(PagerHelpButtons, AClickOnHelpTellsThePager) {
    UiInput::ShowForm(form_.get());
    std::vector<TObject*> senders;
    pager->OnHelpClick = [&](TObject* Sender) { senders.push_back(Sender); };
    // The point is the middle of the 20 by 20 button. The event names the pager as sender, not the
    // button that was clicked.
    UiInput::Click(pager->HelpButton(), 10, 10);
    EXPECT_EQ(senders, std::vector<TObject*>{pager});
}

}  // namespace
