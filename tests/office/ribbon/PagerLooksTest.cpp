// The ribbon's look switches: the program-wide scenic look, leaving the Office colouring, the
// reaction to a styler's change, the office styler's presets reaching the ribbon, and the
// version.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/office/ribbon/RibbonDoubles.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PagerButtonProbes::ImageColor;
using PagerButtonProbes::PictureImage;

// Counts its own repaints and those of its active page.
class TInvalidationCountingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    // Counts before passing the call on, so the figure is the number of Invalidate calls, not of
    // paints.
    void Invalidate() override {
        ++invalidations;
        TAdvToolBarPager::Invalidate();
    }
    int invalidations = 0;
};

class PagerLooks : public RibbonFixture {
protected:
    // A pager with the same bounds the other tests expect of NewPager. Align is set to alNone
    // because the default alTop would let the form set the width. The closing Update runs the
    // Loaded step that a pager made at run time goes through once, so it cannot add to a count
    // taken later.
    TInvalidationCountingPager* NewCountingPager() {
        auto* const pager = new TInvalidationCountingPager(form_.get());
        pager->SetName(QStringLiteral("CountingRibbon"));
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        return pager;
    }
    // An office styler of the form, assigned to the pager.
    AdvToolBar::TAdvToolBarOfficeStyler* AssignOfficeStyler(AdvToolBar::TAdvToolBarPager* Pager) {
        // The form owns the styler, so it does not go away with the pager it is assigned to.
        auto* const styler = new AdvToolBar::TAdvToolBarOfficeStyler(form_.get());
        styler->SetName(QStringLiteral("Styler"));
        Pager->SetToolBarStyler(styler);
        return styler;
    }
    // Only App is filled in; the other tones keep their defaults. The tones carry a pointer to
    // app, which is a member of the fixture so that it stays valid after this method returns.
    void SetOffice2013Tones(AdvToolBar::TAdvToolBarPager* Pager) {
        AdvToolBar::TOfficeTones tones;
        tones.App = &app;
        Pager->SetOfficeTones(tones, AdvToolBar::gsOffice2013);
    }

    AdvToolBar::TAppColor app;
};

// The look is set through one pager and read through another and through the global flag. The
// child's recorded call carries the look as 1 or 0 and then the assigned styler's style as a
// number, with -1 when the pager has no styler.
TEST_F(PagerLooks, TheScenicLookIsTheWholeProgramsAndEveryChildHearsOfIt) {
    AdvToolBar::TAdvToolBarPager* const first = NewPager();
    AdvToolBar::TAdvToolBarPager* const second = NewPager();
    auto* const child = new RibbonDoubles::TRecordingRibbonChild(form_.get());
    child->SetParent(first);
    first->SetWin7ScenicRibbon(true);
    EXPECT_TRUE(second->Win7ScenicRibbon());
    EXPECT_TRUE(GetWin7ScenicRibbonFlag());
    EXPECT_EQ(child->calls, std::vector<String>{QStringLiteral("StyleChanged(1, -1)")})
        << "no styler assigned";
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = AssignOfficeStyler(first);
    // The style is set before the calls are cleared, so whatever this change tells the child stays
    // out of the comparison below.
    styler->SetStyle(AdvToolBar::bsOffice2007Silver);
    child->calls.clear();
    first->SetWin7ScenicRibbon(false);
    EXPECT_FALSE(second->Win7ScenicRibbon());
    // Comparing the whole vector also proves that the child was told exactly once.
    EXPECT_EQ(
        child->calls,
        std::vector<String>{QStringLiteral("StyleChanged(0, %1)").arg(int(styler->AdvStyle()))});
    EXPECT_EQ(first->BoundsRect(), TRect(0, 0, 600, 149)) << "laid out anew at its size";
}

// The setter accepts a value and changes nothing. The number packs one part of the version into
// each byte: 06, 01, 03 and 00 stand for 6.1.3.0.
TEST_F(PagerLooks, TheVersionIsFixed) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    pager->SetVersion(QStringLiteral("9.9.9.9"));
    EXPECT_EQ(pager->Version(), QStringLiteral("6.1.3.0"));
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::GetVersionNr(), 0x06010300);
}

// Clearing the tones resets the flags and the group style at once but leaves the appearance
// colours as they were. The hot text colour is therefore read before the call and must be the same
// after it.
TEST_F(PagerLooks, LeavingTheOfficeColouringRepaintsNothing) {
    TInvalidationCountingPager* const pager = NewCountingPager();
    SetOffice2013Tones(pager);
    const TColor tabText = pager->TabAppearance()->TextColorHot();
    // Reset after the tones are set, since setting them may repaint.
    pager->invalidations = 0;
    pager->ClearOfficeTones();
    EXPECT_EQ(pager->invalidations, 0);
    EXPECT_FALSE(pager->UsesColorTones());
    EXPECT_FALSE(pager->Office2013Look());
    EXPECT_EQ(pager->GroupStyle(), AdvToolBar::gsClassic);
    EXPECT_EQ(pager->TabAppearance()->TextColorHot(), tabText) << "kept for the next paint";
}

TEST_F(PagerLooks, AStylerChangeReskinsTheSystemButtons) {
    TInvalidationCountingPager* const pager = NewCountingPager();
    // This button is off by default and has to be switched on before the loop below can read its
    // appearance.
    pager->SetShowExpandCollapsButton(true);
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = AssignOfficeStyler(pager);
    NewPage(pager, QStringLiteral("Home"));
    pager->invalidations = 0;
    // The change is made on an appearance object inside the styler. It has to pass from there
    // through the styler to the pager, and from the pager to its system buttons, without a call on
    // the pager itself.
    styler->GlowButtonAppearance()->SetColorHot(0x00123456);
    EXPECT_GT(pager->invalidations, 0);
    for (TAdvGlowButton* const button : {pager->CaptionMinButton(), pager->CaptionMaxButton(),
                                         pager->HelpButton(), pager->ExpandCollapsButton()}) {
        EXPECT_EQ(button->Appearance()->ColorHot(), TColor(0x00123456));
    }
    // The close button does not keep the styler's hot colour; its own is put back after the
    // reskin. TColor holds blue, green and red from the higher byte to the lowest, so 0x008384FF
    // has red 255, green 132 and blue 131.
    EXPECT_EQ(pager->CaptionCloseButton()->Appearance()->ColorHot(), TColor(0x008384FF))
        << "red again";
}

TEST_F(PagerLooks, TheCaptionCodeRedrawsTheCaptionGlyphs) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    pager->SetName(QStringLiteral("Ribbon"));
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = AssignOfficeStyler(pager);
    styler->SetSysButtonColor(0x00203040);
    // Reads a single pixel of the close button's picture, at 2, 2, which has to carry the new
    // colour.
    EXPECT_EQ(ImageColor(PictureImage(*pager->CaptionCloseButton()->Picture()), 2, 2),
              TColor(0x00203040));
}

// The same general change is sent twice and only the tones differ. While they apply, the notice
// keeps the flat look; once they are cleared, it ends the flat look and the tabs have round edges.
TEST_F(PagerLooks, AStylerChangeWithoutTonesLeavesTheFlatLook) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    pager->SetColorTones(MetroColorTones(true, 0x00D77800, 0x00D77800));
    ASSERT_TRUE(pager->Metro());
    pager->StylerChanged(AdvToolBar::kStylerGeneralChange);
    EXPECT_TRUE(pager->Metro()) << "tones still applied";
    pager->ClearOfficeTones();
    pager->StylerChanged(AdvToolBar::kStylerGeneralChange);
    EXPECT_FALSE(pager->Metro());
    EXPECT_TRUE(pager->TabRoundEdges());
}

// The pager is never given tones directly here: choosing a 2013 style on the styler hands them
// over, and choosing a 2007 style afterwards has to take back the look, the group style and the
// tones.
TEST_F(PagerLooks, TheOfficeStylersPresetsColourItsFirstPager) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    pager->SetName(QStringLiteral("Ribbon"));
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = AssignOfficeStyler(pager);
    styler->SetStyle(AdvToolBar::bsOffice2013White);
    EXPECT_TRUE(pager->Office2013Look());
    EXPECT_EQ(pager->GroupStyle(), AdvToolBar::gsOffice2013);
    EXPECT_TRUE(pager->UsesColorTones());
    EXPECT_EQ(pager->TabAppearance()->TextColorHot(), styler->AppColor()->AppButtonColor());
    styler->SetStyle(AdvToolBar::bsOffice2007Luna);
    EXPECT_FALSE(pager->Office2013Look());
    EXPECT_EQ(pager->GroupStyle(), AdvToolBar::gsClassic);
    EXPECT_FALSE(pager->UsesColorTones());
    EXPECT_FALSE(pager->Metro());
}

// What the stylers rely on, through the pager's role as they see it.
class PagerStylerContract : public PagerLooks {
protected:
    // The base SetUp comes first because the pager and the button are made on its form_. The
    // button becomes a child of the pager, which is how the pager's messages reach it.
    void SetUp() override {
        PagerLooks::SetUp();
        pager = NewCountingPager();
        appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
        appButton->SetParent(pager);
    }
    // Calls made through this reference see only the interface, so the tests below depend on what
    // a styler can call and not on the pager's wider class.
    AdvToolBar::IPagerStylerClient& Role() const { return *pager; }

    TInvalidationCountingPager* pager = nullptr;
    RibbonDoubles::ZAreRavirUduvev* appButton = nullptr;
};

TEST_F(PagerStylerContract, ClearOfficeTonesClearsTheFlagsAndTellsTheApplicationButton) {
    SetOffice2013Tones(pager);
    // Setting the tones may already have sent messages to the button; clearing the record leaves
    // only what ClearOfficeTones sends.
    appButton->received.clear();
    Role().ClearOfficeTones();
    EXPECT_FALSE(pager->Office2013Look());
    EXPECT_FALSE(pager->UsesColorTones());
    EXPECT_EQ(pager->GroupStyle(), AdvToolBar::gsClassic);
    const std::vector<RibbonDoubles::TReceived> told{{QStringLiteral("TBSetOffice2013"), 0, 0}};
    EXPECT_EQ(appButton->received, told);
}

// The button tones are built from the one colour 0x00112233, while the expected values come from
// app, which shows that the application colours win for the hot and down states. The Windows 8
// group style also switches on the program-wide scenic flag.
TEST_F(PagerStylerContract, SetOfficeTonesTakesTheApplicationColoursForHoverAndSelected) {
    AdvToolBar::TOfficeTones tones;
    tones.Buttons = MetroColorTones(true, 0x00112233, 0x00112233);
    tones.Tab = tones.Pager = tones.Buttons;
    tones.App = &app;
    Role().SetOfficeTones(tones, AdvToolBar::gsWindows8);
    const TGlowButtonAppearance& glow = *pager->GlowButtonAppearance();
    EXPECT_EQ(glow.ColorHot(), app.HoverColor());
    EXPECT_EQ(glow.TextColorHot(), app.HoverTextColor());
    EXPECT_EQ(glow.ColorDown(), app.SelectedColor());
    EXPECT_EQ(glow.BorderColorDown(), app.SelectedBorderColor());
    EXPECT_TRUE(GetWin7ScenicRibbonFlag());
    EXPECT_TRUE(pager->DoubleBuffered());
}

TEST_F(PagerStylerContract, StylerChangedRepaintsThePagerAndItsActivePage) {
    NewPage(pager, QStringLiteral("Home"));
    pager->invalidations = 0;
    Role().StylerChanged(AdvToolBar::kStylerRibbonAppearanceChanged);
    EXPECT_GT(pager->invalidations, 0);
}

TEST_F(PagerStylerContract, Win7ScenicRibbonSetsTheLookAndPlacesTheButtonsAnew) {
    Role().SetWin7ScenicRibbon(true);
    EXPECT_TRUE(GetWin7ScenicRibbonFlag());
    // The arithmetic gives 582: the width of 600 less a border of 0, the button's 16 and a gap of
    // 2, so the button ends at 598.
    EXPECT_EQ(pager->CaptionCloseButton()->Left(), 600 - 0 - 16 - 2) << "no page border";
}

TEST_F(PagerStylerContract, UpdateHelpButtonMakesPlacesAndFreesTheButton) {
    // The flag asks for the button to be brought up to date, and UpdateHelpButton resets it once
    // done. The second call finds the button switched off and frees it, so a pointer to it must
    // not be kept across the call.
    Role().SetUpdateHelpButtonRes(true);
    Role().UpdateHelpButton();
    ASSERT_NE(pager->HelpButton(), nullptr);
    EXPECT_EQ(pager->HelpButton()->BoundsRect(), pager->GetHelpButtonRect());
    EXPECT_FALSE(Role().UpdateHelpButtonRes());
    pager->SetShowHelpButton(false);
    Role().UpdateHelpButton();
    EXPECT_EQ(pager->HelpButton(), nullptr);
}

// Assigning the styler is enough to be told of its changes: nothing is called on the pager between
// the reset of the counter and the check.
TEST_F(PagerStylerContract, AnAssignedStylerReachesThePagerThroughItsBroadcast) {
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = AssignOfficeStyler(pager);
    EXPECT_EQ(Role().ToolBarStyler(), styler);
    pager->invalidations = 0;
    styler->SetSysButtonColor(0x00010203);
    EXPECT_GT(pager->invalidations, 0);
}

}  // namespace
