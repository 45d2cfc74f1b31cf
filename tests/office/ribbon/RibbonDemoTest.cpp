// The "Ribbon" form of the demo program, as a user opens it and turns its pages.
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using UiPixels::PixelAt;

class RibbonDemo : public ::testing::Test {
protected:
    RibbonDemo() : form(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        pager = RibbonDemoPager(form.get());
    }

    // Whether the toolbar's glow buttons show in the rendered form: near the top of its first
    // button the image differs from the form's face.
    static bool ShowsButtons(const QImage& Image, const AdvToolBar::TAdvToolBar* ToolBar) {
        const TControl* const button = ToolBar->Controls(0);
        TPoint at(button->Width() / 2, 4);
        for (const TControl* c = button; c->Parent() != nullptr; c = c->Parent()) {
            at.X += c->Left();
            at.Y += c->Top();
        }
        return PixelAt(Image, at.X, at.Y) != TColor(ColorToRGB(clBtnFace));
    }

    int HomeToolBarsWidth() const {
        int width = 0;
        for (int i = 0; i < pager->AdvPages(0)->AdvToolBarCount(); ++i) {
            width += pager->AdvPages(0)->AdvToolBars(i)->Width();
        }
        return width;
    }

    TemporaryRegistry config;  // the ribbon keeps its state in the configuration folder
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

TEST_F(RibbonDemo, IsListedWithNinePagesInTheOfficeLook) {
    const auto& demos = OfficeDemos();
    for (const char* const name : {"Ribbon", "Ribbon MDI"}) {
        EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [name](const TOfficeDemo& Demo) {
            return Demo.name == QString::fromLatin1(name);
        })) << name;
    }
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(RibbonDemoStyler(form.get()), nullptr);
    EXPECT_EQ(pager->CurrentToolBarStyler(), RibbonDemoStyler(form.get()));
    EXPECT_EQ(RibbonDemoStyler(form.get())->Style(), AdvToolBar::bsOffice2007Luna);
    ASSERT_EQ(pager->AdvPageCount(), 9);
    EXPECT_EQ(pager->AdvPages(0)->Caption(), QStringLiteral("Home"));
    EXPECT_EQ(pager->AdvPages(1)->Caption(), QStringLiteral("Insert"));
    EXPECT_EQ(pager->AdvPages(2)->Caption(), QStringLiteral("View"));
    EXPECT_EQ(pager->AdvPages(0)->AdvToolBarCount(), 3);
    EXPECT_EQ(pager->AdvPages(1)->AdvToolBarCount(), 1);
    EXPECT_EQ(pager->AdvPages(2)->AdvToolBarCount(), 0);
    ASSERT_EQ(pager->TabGroups()->Count(), 1);
    EXPECT_EQ(pager->TabGroups()->Items(0)->Caption(), QStringLiteral("Tools"));
    EXPECT_EQ(pager->TabGroupOfPage(7), 0);
    EXPECT_EQ(pager->TabGroupOfPage(8), 0);
    EXPECT_EQ(pager->TabGroupOfPage(6), -1);
}

// The collapsed state survives closing and opening the form again.
TEST_F(RibbonDemo, ComesBackAsItWasLeft) {
    for (const bool collapsed : {true, false}) {
        pager->SetExpanded(!collapsed);
        form.reset();  // writes the state
        form.reset(CreateRibbonDemo(nullptr));
        pager = RibbonDemoPager(form.get());
        EXPECT_EQ(pager->Expanded(), !collapsed);
    }
}

TEST_F(RibbonDemo, TheHomePageShowsItsToolBarsSideBySideBelowTheTabStrip) {
    AdvToolBar::TAdvPage* const home = pager->AdvPages(0);
    EXPECT_EQ(pager->ActivePage(), home);
    EXPECT_EQ(home->BoundsRect(), pager->GetPageRect());
    int x = 3;
    for (int i = 0; i < 3; ++i) {
        const AdvToolBar::TAdvToolBar* const toolBar = home->AdvToolBars(i);
        EXPECT_EQ(toolBar->Left(), x) << i;
        EXPECT_EQ(toolBar->Top(), 3) << i;
        x += toolBar->Width() + 3;
    }
    EXPECT_EQ(home->AdvToolBars(1)->Caption(), QStringLiteral("Font"));
    const QImage image = UiPixels::Render(form.get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShowsButtons(image, home->AdvToolBars(i))) << i;
    }
    // The pager paints its caption band above the page.
    EXPECT_NE(PixelAt(image, 300, 10), TColor(ColorToRGB(clBtnFace)));
    EXPECT_FALSE(pager->AdvPages(1)->Visible());
}

TEST_F(RibbonDemo, NextPageShowsTheInsertPageAndHidesHome) {
    TButton* const next = RibbonDemoNextPageButton(form.get());
    ASSERT_NE(next, nullptr);
    UiInput::Click(next, 10, 10);
    EXPECT_EQ(pager->ActivePageIndex(), 1);
    EXPECT_FALSE(pager->AdvPages(0)->Visible());
    EXPECT_TRUE(pager->AdvPages(1)->Visible());
    const QImage image = UiPixels::Render(form.get());
    EXPECT_TRUE(ShowsButtons(image, pager->AdvPages(1)->AdvToolBars(0)));
    for (int i = 1; i < pager->AdvPageCount(); ++i) {
        UiInput::Click(next, 10, 10);
    }
    EXPECT_EQ(pager->ActivePageIndex(), 0) << "after the last page comes Home again";
}

// Narrowed with the slider, the tab strip scrolls and the Home page's toolbars shrink their
// buttons; any that turn compact do so from the right.
TEST_F(RibbonDemo, TheWidthSliderNarrowsTheRibbon) {
    TDemoSlider* const slider = RibbonDemoWidthSlider(form.get());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(pager->Width(), form->ClientWidth());
    const bool scrollsAtFullWidth =
        pager->RightScrollButton() != nullptr && pager->RightScrollButton()->Visible();
    EXPECT_FALSE(scrollsAtFullWidth) << "all nine tabs fit the full width";
    AdvToolBar::TAdvPage* const home = pager->AdvPages(0);
    const int fullWidths = HomeToolBarsWidth();

    // Dragged to the slider's left end in steps, as a user drags.
    const int y = slider->Height() / 2;
    UiInput::MousePress(slider, mbLeft, slider->ThumbCenter(slider->Position()), y);
    for (int x = slider->ThumbCenter(slider->Position()); x >= 0; x -= 20) {
        UiInput::MouseMove(slider, x, y, ssLeft);
    }
    UiInput::MouseMove(slider, 0, y, ssLeft);
    UiInput::MouseRelease(slider, mbLeft, 0, y);
    EXPECT_EQ(pager->Width(), RibbonDemoLayout::kNarrowestRibbon);
    const QImage narrow = UiPixels::Render(form.get());

    AdvToolBar::TAdvPageScrollButton* const right = pager->RightScrollButton();
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->Visible());
    EXPECT_EQ(right->Left() + right->Width(), pager->GetTabsRect().Right);
    const int firstTabLeft = pager->AdvPages(0)->TabLeft();
    UiInput::Click(right, right->Width() / 2, right->Height() / 2);
    EXPECT_LT(pager->AdvPages(0)->TabLeft(), firstTabLeft) << "the tabs moved left";
    EXPECT_GT(pager->StartTabIndex(), 0);
    ASSERT_NE(pager->LeftScrollButton(), nullptr);
    EXPECT_TRUE(pager->LeftScrollButton()->Visible());

    EXPECT_LT(HomeToolBarsWidth(), fullWidths);
    for (int i = 0; i + 1 < home->AdvToolBarCount(); ++i) {
        const AdvToolBar::TAdvToolBar* const toolBar = home->AdvToolBars(i);
        EXPECT_LE(toolBar->Left() + toolBar->Width(), home->AdvToolBars(i + 1)->Left()) << i;
        if (toolBar->Compact()) {
            EXPECT_TRUE(home->AdvToolBars(i + 1)->Compact()) << "compact from the right " << i;
        }
    }
    const AdvToolBar::TAdvToolBar* const last = home->AdvToolBars(2);
    EXPECT_LE(last->Left() + last->Width(), home->Width());
    EXPECT_TRUE(ShowsButtons(narrow, last)) << "its buttons are drawn";

    slider->SetPosition(slider->Max());
    EXPECT_EQ(HomeToolBarsWidth(), fullWidths) << "widened again, the toolbars are back";
}

// The ribbon lays out once: as first shown, its large buttons fill the page toolbars' height,
// and narrowing and widening it again changes no pixel.
TEST_F(RibbonDemo, TheFirstLayoutIsTheSettledOne) {
    const AdvToolBar::TAdvToolBar* const clipboard = pager->AdvPages(0)->AdvToolBars(0);
    const TControl* const paste = clipboard->Controls(0);
    EXPECT_EQ(paste->Height(), clipboard->Height() - (clipboard->CaptionHeight() + 5));
    const QImage first = UiPixels::Render(form.get());
    TDemoSlider* const slider = RibbonDemoWidthSlider(form.get());
    slider->SetPosition(slider->Min());
    slider->SetPosition(slider->Max());
    EXPECT_TRUE(UiPixels::Render(form.get()) == first);
}

// The caption and strip buttons, as a user sees them and uses them.
class RibbonDemoButtons : public RibbonDemo {
protected:
    // The looks switched here are the whole program's: they are put back afterwards.
    ~RibbonDemoButtons() override {
        GlowTimerInterval = glowInterval;
        SetWin7ScenicRibbonFlag(scenic);
        AdvToolBar::CurrentColorTones = currentTones;
        AdvToolBar::AppButtonColorTones = appButtonTones;
    }

    static TRect FormRect(const TControl* Control) {
        TRect rect = Control->BoundsRect();
        for (const TControl* c = Control->Parent(); c != nullptr && c->Parent() != nullptr;
             c = c->Parent()) {
            rect = TRect(rect.Left + c->Left(), rect.Top + c->Top(), rect.Right + c->Left(),
                         rect.Bottom + c->Top());
        }
        return rect;
    }
    static bool Reddish(TColor Color) {
        const int red = int(Color & 0xFF);
        const int green = int((Color >> 8) & 0xFF);
        return red > green + 60;
    }
    void Hover(TControl* Control) {
        UiInput::MouseMove(Control, Control->Width() / 2, Control->Height() / 2);
        for (int tick = 0; tick < 8; ++tick) {
            clock.Advance(20);
            UiInput::ProcessEvents();
        }
    }

    FakeClock clock;
    const int glowInterval = GlowTimerInterval;
    const bool scenic = GetWin7ScenicRibbonFlag();
    const TColorTones currentTones = AdvToolBar::CurrentColorTones;
    const TColorTones appButtonTones = AdvToolBar::AppButtonColorTones;
};

TEST_F(RibbonDemoButtons, TheCaptionButtonsAndTheHelpButtonShowAtTheTopRight) {
    const int width = pager->Width();
    const TAdvGlowButton* const close = pager->CaptionCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->BoundsRect(), TRect(width - 22, 4, width - 6, 20));
    EXPECT_TRUE(close->Visible());
    EXPECT_TRUE(pager->CaptionMaxButton()->Visible());
    EXPECT_TRUE(pager->CaptionMinButton()->Visible());
    ASSERT_NE(pager->HelpButton(), nullptr);
    EXPECT_EQ(pager->HelpButton()->BoundsRect(), TRect(width - 26, 31, width - 6, 51));
    ASSERT_NE(pager->ExpandCollapsButton(), nullptr);
    EXPECT_EQ(pager->ExpandCollapsButton()->BoundsRect().Right, width - 27);

    const QImage image = UiPixels::Render(form.get());
    const TColor face = TColor(ColorToRGB(clBtnFace));
    const auto showsGlyph = [&](const TControl* Button) {
        const TRect r = FormRect(Button);
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                if (PixelAt(image, x, y) != face) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(showsGlyph(close));
    EXPECT_TRUE(showsGlyph(pager->CaptionMaxButton()));
    EXPECT_TRUE(showsGlyph(pager->CaptionMinButton()));
    EXPECT_TRUE(showsGlyph(pager->HelpButton()));
}

TEST_F(RibbonDemoButtons, HoveringCloseShowsItRed) {
    // Wholly on the test screen, so the pointer finds the buttons.
    form->SetLeft(0);
    // Low on the face, below the glyph.
    const auto face = [](TAdvGlowButton* Button) {
        UiInput::ProcessEvents();
        return PixelAt(UiPixels::Render(Button), Button->Width() / 2, Button->Height() - 3);
    };
    TAdvGlowButton* const close = pager->CaptionCloseButton();
    EXPECT_FALSE(Reddish(face(close)));
    Hover(close);
    EXPECT_TRUE(Reddish(face(close)));
    Hover(pager->CaptionMaxButton());
    EXPECT_FALSE(Reddish(face(pager->CaptionMaxButton()))) << "only close is red";
}

TEST_F(RibbonDemoButtons, MaximizeMaximizesTheFormAndShowsTheRestoreGlyph) {
    UiInput::Click(pager->CaptionMaxButton(), 8, 8);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    const QImage glyph = PagerButtonProbes::PictureImage(*pager->CaptionMaxButton()->Picture());
    EXPECT_EQ(PagerButtonProbes::ImageColor(glyph, 2, 2), clFuchsia) << "the restore glyph";
    UiInput::Click(pager->CaptionMaxButton(), 8, 8);
    EXPECT_EQ(form->WindowState(), wsNormal);
}

TEST_F(RibbonDemoButtons, TonesOffice2013AndLunaSwitchTheLook) {
    UiInput::Click(RibbonDemoButton(form.get(), "Tones"), 10, 10);
    EXPECT_TRUE(pager->Metro());
    EXPECT_EQ(pager->Color(), RibbonDemoTones().Background.BrushColor);
    EXPECT_EQ(pager->PageAppearance()->Color(), RibbonDemoTones().Background.BrushColor);
    UiInput::Click(RibbonDemoButton(form.get(), "Office2013"), 10, 10);
    EXPECT_TRUE(pager->Office2013Look());
    EXPECT_EQ(pager->GroupStyle(), AdvToolBar::gsOffice2013);
    UiInput::Click(RibbonDemoButton(form.get(), "Luna"), 10, 10);
    EXPECT_FALSE(pager->Office2013Look());
    EXPECT_FALSE(pager->UsesColorTones());
    EXPECT_FALSE(pager->Metro());
}

}  // namespace
