// The pager on glass, reached through the fake composition library and the style services
// hook: when it is on glass, the ribbon form's switch, the glass predicates; and the designed
// height at other screen resolutions.
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvDWM.h"
#include "platform/graphics/ScreenDpi.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StyleServices.h"
#include "platform/ui/WindowPaint.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/GlassSystem.h"
#include "tests/office/ribbon/RibbonDoubles.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using RibbonGlass::GlassSystem;

// Records the part of itself each paint covers.
class TPaintAreaPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    // The area is read before the base class handles the message, so each WM_PAINT for which
    // BeginPaint succeeds adds one entry, in order of arrival. Other messages pass straight
    // through.
    void WndProc(TMessage& Message) override {
        PAINTSTRUCT paint;
        if (Message.Msg == WM_PAINT && BeginPaint(Handle(), &paint) != nullptr) {
            painted.push_back(paint.rcPaint);
        }
        TAdvToolBarPager::WndProc(Message);
    }
    // The newest paint is last. A test clears the list just before the repaint it measures.
    std::vector<TRect> painted;
};

bool HasParentBackground(const TControl& Control) {
    return (Control.ControlStyle() & csParentBackground) != 0;
}

class PagerGlass : public RibbonFixture {
protected:
    // The base fixture comes first and brings form_, the plain form. ribbonForm_ stands beside it,
    // so a test can parent a pager to either kind and compare the outcome.
    void SetUp() override {
        RibbonFixture::SetUp();
        ribbonForm_ = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
        ribbonForm_->SetBounds(0, 0, 800, 400);
    }
    // The ribbon form goes before the base fixture's teardown, the reverse of the order in SetUp.
    void TearDown() override {
        ribbonForm_.reset();
        RibbonFixture::TearDown();
    }

    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm_;
};

// Glass is settled while the pager is constructed, so each case sets up its fake system first and
// builds a new pager under it. Only the row with both conditions met expects glass.
TEST_F(PagerGlass, GlassNeedsCompositionAndTheStyleServices) {
    const struct {
        const char* name;
        bool composition;
        bool styles;
        bool glass;
    } cases[] = {
        {"both", true, true, true},
        {"no composition library", false, true, false},
        {"no style services", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GlassSystem system(c.composition, c.styles);
        auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
        // Checked before SetParent: the constructor alone decides, and the parent can only confirm
        // the result.
        EXPECT_EQ(pager->IsAeroVista(), c.glass);
        EXPECT_EQ(HasParentBackground(*pager), c.glass);
        pager->SetParent(ribbonForm_.get());
        EXPECT_EQ(pager->IsAeroVista(), c.glass) << "a ribbon form keeps it";
        // Freed here so that the pager does not outlive this round's GlassSystem and the next
        // round finds the ribbon form without one.
        delete pager;
    }
}

TEST_F(PagerGlass, ParentingOutsideARibbonFormDropsGlassForGood) {
    const GlassSystem system(true, true);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    // An ASSERT, because the later expectations of no glass would hold trivially if the pager had
    // never been on glass.
    ASSERT_TRUE(pager->IsAeroVista());
    pager->SetParent(form_.get());
    EXPECT_FALSE(pager->IsAeroVista());
    EXPECT_FALSE(HasParentBackground(*pager));
    // A pager that goes straight to a ribbon form keeps its glass, so the loss seen here comes
    // from the earlier stay on the plain form.
    pager->SetParent(ribbonForm_.get());
    EXPECT_FALSE(pager->IsAeroVista());
}

TEST_F(PagerGlass, TheRibbonFormsSwitchTellsTheApplicationButton) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
    pager->SetParent(ribbonForm_.get());
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(ribbonForm_.get());
    appButton->SetParent(pager);
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::FindAppShapeButton(pager), appButton);
    // Parenting the button may already have invalidated it, so the test compares against this
    // count instead of zero.
    const int invalidated = appButton->invalidations;

    // No GlassSystem is set up in this test: the setter alone turns the look on, along with the
    // parent background style.
    pager->SetIsAeroVista(true);
    EXPECT_TRUE(pager->IsAeroVista());
    EXPECT_TRUE(HasParentBackground(*pager));
    pager->SetIsAeroVista(true);  // unchanged: nothing is posted
    pager->SetIsAeroVista(false);
    EXPECT_FALSE(HasParentBackground(*pager));
    // The messages are posted, not sent, so the button has none of them until the event queue
    // runs.
    UiInput::ProcessEvents();
    // The first number carries the new state. Three calls make two changes, on and off, hence two
    // messages and two more invalidations.
    const std::vector<RibbonDoubles::TReceived> expected{{QStringLiteral("TBSetAeroVista"), 1, 0},
                                                         {QStringLiteral("TBSetAeroVista"), 0, 0}};
    EXPECT_EQ(appButton->received, expected);
    EXPECT_EQ(appButton->invalidations, invalidated + 2);
}

TEST_F(PagerGlass, OnGlassTheApplicationButtonTakesTheTabBackground) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
    pager->SetParent(ribbonForm_.get());
    // Glass has to be on before the button is parented, because parenting is the first of the two
    // moments at which the button gets its colour.
    pager->SetIsAeroVista(true);
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(ribbonForm_.get());
    appButton->SetColor(clFuchsia);
    appButton->SetParent(pager);
    const TColor tabBackground =
        pager->CurrentToolBarStyler()->TabAppearance()->BackGround()->Color();
    EXPECT_EQ(appButton->Color(), tabBackground);
    // The colour is spoiled again so that the next expectation proves the work of
    // ShapeButtonRefreshed and not a leftover from parenting.
    appButton->SetColor(clFuchsia);
    pager->ShapeButtonRefreshed();
    EXPECT_EQ(appButton->Color(), tabBackground);
}

TEST_F(PagerGlass, OnGlassARepaintLeavesTheCaptionBandToTheCaptionLayer) {
    auto* const pager = new TPaintAreaPager(ribbonForm_.get());
    // Without alignment the pager keeps the bounds set below, on which the expected areas rest.
    pager->SetAlign(alNone);
    pager->SetParent(ribbonForm_.get());
    pager->SetBounds(0, 0, 600, 149);
    pager->Update();
    UiInput::ShowForm(ribbonForm_.get());
    // Off glass a repaint covers all 149 rows. On glass it starts at row 27, leaving 149 - 27 =
    // 122 rows to the pager.
    const struct {
        bool glass;
        TRect area;
    } cases[] = {{false, TRect(0, 0, 600, 149)}, {true, TRect(0, 27, 600, 149)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glass);
        pager->SetIsAeroVista(c.glass);
        // Paints caused by switching the look are let through first and then cleared, so the list
        // holds only what Invalidate brings.
        UiInput::ProcessEvents();
        pager->painted.clear();
        pager->Invalidate();
        UiInput::ProcessEvents();
        ASSERT_FALSE(pager->painted.empty());
        EXPECT_EQ(pager->painted.back(), c.area);
    }
}

TEST_F(PagerGlass, GlassTabsShadeTheTabBackgroundOnlyOnGlass) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
    pager->SetParent(ribbonForm_.get());
    pager->TabSettings()->SetGlass(true);
    EXPECT_FALSE(pager->TabBackGroundShaded()) << "not on glass";
    // The setting goes back to false so that the SetGlass(true) below is a real change, this time
    // made on glass.
    pager->TabSettings()->SetGlass(false);
    pager->SetIsAeroVista(true);
    pager->TabSettings()->SetGlass(true);
    EXPECT_TRUE(pager->TabBackGroundShaded());
}

// IsGlassRibbon(True) asks the form too; IsGlassRibbon(False) only the look.
TEST_F(PagerGlass, GlassRibbonTables) {
    auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
    pager->SetParent(ribbonForm_.get());
    pager->SetIsAeroVista(true);
    // Without the form, the answer is yes when glass tabs and the scenic look are both on. With
    // the form, a maximized window also needs shaded tabs: the fourth row differs from the fifth
    // only in shaded, and its answer for the form turns to no.
    const struct {
        const char* name;
        bool glassTabs;
        bool scenic;
        TWindowState state;
        bool shaded;
        bool withForm;
        bool withoutForm;
    } cases[] = {
        {"glass look, normal form", true, true, wsNormal, false, true, true},
        {"no glass tabs", false, true, wsNormal, false, false, false},
        {"no scenic look", true, false, wsNormal, false, false, false},
        {"maximized", true, true, wsMaximized, false, false, true},
        {"maximized with shaded tabs", true, true, wsMaximized, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pager->TabSettings()->SetGlass(c.glassTabs);
        SetWin7ScenicRibbonFlag(c.scenic);
        ribbonForm_->SetWindowState(c.state);
        // This follows SetGlass, which can shade the tabs itself on glass. In the other order the
        // row's own value might not last.
        pager->SetTabBackGroundShaded(c.shaded);
        EXPECT_EQ(pager->GetParentFormState(), c.state);
        EXPECT_EQ(pager->IsGlassMaximized(), c.state == wsMaximized && c.shaded);
        EXPECT_EQ(pager->IsGlassRibbon(true), c.withForm);
        EXPECT_EQ(pager->IsGlassRibbon(false), c.withoutForm);
    }
    // The last row's settings still stand, maximized and shaded with glass tabs, so leaving glass
    // is the only thing that can turn both answers to no.
    pager->SetIsAeroVista(false);
    EXPECT_FALSE(pager->IsGlassRibbon(false));
    EXPECT_FALSE(pager->IsGlassMaximized());
}

TEST_F(PagerGlass, WithoutAParentFormTheStateIsNormal) {
    // The pager has an owner but no parent. Owning does not count: the state comes from the parent
    // form, and wsNormal is the answer without one.
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
    EXPECT_EQ(pager->GetParentFormState(), wsNormal);
    delete pager;
}

// A scaled form gives the pager its designed 149 rows scaled to the resolution.
TEST_F(PagerGlass, TheDesignedHeightFollowsTheResolutionOnAScaledForm) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    // At 120 dpi 149 * 120 / 96 = 186.25 gives 186, and at 144 dpi 223.5 gives 224. At 96 dpi, or
    // on a form that is not scaled, the requested 100 stays. At 110 dpi the result is the plain
    // 149, not a proportional 171.
    const struct {
        int dpi;
        bool scaled;
        int height;
    } cases[] = {
        {96, true, 100},  {120, true, 186},  {144, true, 224},
        {192, true, 298}, {120, false, 100}, {110, true, 149},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The resolution must be in force before SetBounds, where the height is corrected.
        const ScopedScreenDpi dpi(c.dpi);
        form_->SetScaled(c.scaled);
        // Each round asks for 100 again, so a height left by the round before cannot pass for this
        // round's result.
        pager->SetBounds(0, 0, 600, 100);
        EXPECT_EQ(pager->Height(), c.height);
    }
}

}  // namespace
