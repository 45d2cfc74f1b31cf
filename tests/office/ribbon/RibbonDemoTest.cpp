// The "Ribbon" form of the demo program, as a user opens it and turns its pages.
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/RibbonAppButton.h"
#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowKeyTip.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using UiPixels::PixelAt;

// Below this width the ribbon form shows its ribbon's caption band alone.
constexpr int kHideStateWidth = 300;
// The page whose toolbars go all the way to compact ones.
constexpr int kViewPage = 2;

class RibbonDemo : public ::testing::Test {
protected:
    // As the demo program does: the ribbon's messages are registered.
    static void SetUpTestSuite() { AdvToolBar::StartToolBarUnit(); }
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

    int ToolBarsWidth(int Page = 0) const {
        int width = 0;
        for (int i = 0; i < pager->AdvPages(Page)->AdvToolBarCount(); ++i) {
            width += pager->AdvPages(Page)->AdvToolBars(i)->Width();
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
    EXPECT_EQ(pager->AdvPages(2)->AdvToolBarCount(), 3);
    ASSERT_EQ(pager->TabGroups()->Count(), 1);
    EXPECT_EQ(pager->TabGroups()->Items(0)->Caption(), QStringLiteral("Tools"));
    EXPECT_EQ(pager->TabGroupOfPage(7), 0);
    EXPECT_EQ(pager->TabGroupOfPage(8), 0);
    EXPECT_EQ(pager->TabGroupOfPage(6), -1);
}

// The collapsed state survives closing and opening the form again.
TEST_F(RibbonDemo, BothFormsLieOnTheScreensWorkArea) {
    const std::unique_ptr<TForm> mdi(CreateRibbonMdiDemo(nullptr));
    const TRect work = Screen->WorkAreaRect();
    for (const TForm* const made : {form.get(), mdi.get()}) {
        SCOPED_TRACE(made->Caption().toStdString());
        EXPECT_GE(made->Left(), work.Left);
        EXPECT_GE(made->Top(), work.Top);
        EXPECT_LE(made->Left() + made->Width(), work.Right);
        EXPECT_LE(made->Top() + made->Height(), work.Bottom);
    }
}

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
    for (int i = 0; i < home->AdvToolBarCount(); ++i) {
        const AdvToolBar::TAdvToolBar* const toolBar = home->AdvToolBars(i);
        EXPECT_EQ(toolBar->Left(), x) << i;
        EXPECT_EQ(toolBar->Top(), 3) << i;
        x += toolBar->Width() + 3;
    }
    EXPECT_EQ(home->AdvToolBars(1)->Caption(), QStringLiteral("Font"));
    const QImage image = UiPixels::Render(form.get());
    for (int i = 0; i < home->AdvToolBarCount(); ++i) {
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

// The width slider sizes the form, and follows the form when the user sizes it.
TEST_F(RibbonDemo, TheWidthSliderAndTheFormFollowEachOther) {
    TDemoSlider* const slider = RibbonDemoWidthSlider(form.get());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(pager->Width(), form->ClientWidth());
    // Dragged to the left end in steps, as a user drags.
    const int y = slider->Height() / 2;
    UiInput::MousePress(slider, mbLeft, slider->ThumbCenter(slider->Position()), y);
    for (int x = slider->ThumbCenter(slider->Position()); x >= 0; x -= 20) {
        UiInput::MouseMove(slider, x, y, ssLeft);
    }
    UiInput::MouseMove(slider, 0, y, ssLeft);
    UiInput::MouseRelease(slider, mbLeft, 0, y);
    EXPECT_EQ(form->ClientWidth(), RibbonDemoLayout::kNarrowestRibbon);
    EXPECT_EQ(pager->Width(), RibbonDemoLayout::kNarrowestRibbon);
    form->SetClientWidth(500);
    EXPECT_EQ(slider->Position(), 500);
    EXPECT_EQ(pager->Width(), 500);
    form->SetClientWidth(RibbonDemoLayout::kFormWidth + 100);
    EXPECT_EQ(form->ClientWidth(), RibbonDemoLayout::kFormWidth + 100) << "wider than the slider";
    EXPECT_EQ(slider->Position(), slider->Max());
}

// The first toolbar of the page that is compact, narrowing the form from the slider's width down
// to the narrowest ribbon that still shows its pages; none when none turns compact.
AdvToolBar::TAdvToolBar* NarrowUntilCompact(TDemoSlider* Slider, AdvToolBar::TAdvPage* Page) {
    for (int width = Slider->Position(); width > kHideStateWidth; width -= 10) {
        Slider->SetPosition(width);
        for (int i = 0; i < Page->AdvToolBarCount(); ++i) {
            if (Page->AdvToolBars(i)->Compact()) {
                return Page->AdvToolBars(i);
            }
        }
    }
    return nullptr;
}

// Narrowed step by step, the ribbon goes the whole way: its tabs scroll, its buttons drop their
// captions, then show their glyphs alone, toolbars turn compact from the right; widened again,
// everything is back.
TEST_F(RibbonDemo, NarrowingShrinksTheButtonsAndMakesToolBarsCompact) {
    TDemoSlider* const slider = RibbonDemoWidthSlider(form.get());
    pager->SetActivePageIndex(kViewPage);
    AdvToolBar::TAdvPage* const view = pager->AdvPages(kViewPage);
    const int fullWidths = ToolBarsWidth(kViewPage);
    std::set<TButtonSizeState> states;
    bool compact = false;
    bool tabsScrolled = false;
    for (int width = slider->Max(); width > kHideStateWidth; width -= 10) {
        slider->SetPosition(width);
        ASSERT_EQ(pager->Width(), width);
        tabsScrolled = tabsScrolled || (pager->RightScrollButton() != nullptr &&
                                        pager->RightScrollButton()->Visible());
        for (int i = 0; i < view->AdvToolBarCount(); ++i) {
            AdvToolBar::TAdvToolBar* const toolBar = view->AdvToolBars(i);
            if (i + 1 < view->AdvToolBarCount() && toolBar->Compact()) {
                EXPECT_TRUE(view->AdvToolBars(i + 1)->Compact()) << "from the right " << width;
            }
            compact = compact || toolBar->Compact();
            for (int c = 0; c < toolBar->ControlCount() && !toolBar->Compact(); ++c) {
                if (auto* const button = dynamic_cast<TAdvGlowButton*>(toolBar->Controls(c))) {
                    states.insert(button->ButtonSizeState());
                }
            }
        }
        const AdvToolBar::TAdvToolBar* const last = view->AdvToolBars(view->AdvToolBarCount() - 1);
        EXPECT_LE(last->Left() + last->Width(), view->Width()) << width;
    }
    EXPECT_TRUE(tabsScrolled);
    EXPECT_EQ(states, (std::set<TButtonSizeState>{bsGlyph, bsLabel, bsLarge}));
    EXPECT_TRUE(compact);
    const QImage narrow = UiPixels::Render(form.get());
    for (int i = 0; i < view->AdvToolBarCount(); ++i) {
        EXPECT_TRUE(ShowsButtons(narrow, view->AdvToolBars(i))) << i;
    }
    slider->SetPosition(slider->Max());
    EXPECT_EQ(ToolBarsWidth(kViewPage), fullWidths) << "widened again, the toolbars are back";
}

// Narrower still, the ribbon shows its caption band alone, with the demo's controls right
// below it, and its pages again once it is wide enough.
TEST_F(RibbonDemo, TheNarrowestRibbonShowsItsCaptionBandAlone) {
    TDemoSlider* const slider = RibbonDemoWidthSlider(form.get());
    const TControl* const controls = RibbonDemoControls(form.get());
    ASSERT_NE(controls, nullptr);
    const int height = pager->Height();
    slider->SetPosition(RibbonDemoLayout::kNarrowestRibbon);
    EXPECT_TRUE(pager->HideState());
    EXPECT_LT(pager->Height(), height);
    EXPECT_EQ(controls->Top(), pager->Height()) << "no empty band below the caption";
    slider->SetPosition(slider->Max());
    EXPECT_FALSE(pager->HideState());
    EXPECT_EQ(pager->Height(), height);
    EXPECT_EQ(controls->Top(), pager->Height());
}

// The compact toolbar's button opens its window with the toolbar's buttons.
TEST_F(RibbonDemo, ACompactToolBarOpensItsWindow) {
    pager->SetActivePageIndex(kViewPage);
    AdvToolBar::TAdvToolBar* const compact =
        NarrowUntilCompact(RibbonDemoWidthSlider(form.get()), pager->AdvPages(kViewPage));
    ASSERT_NE(compact, nullptr);
    TAdvCustomGlowButton* const button = compact->CompactButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Visible());
    UiInput::Click(button, button->Width() / 2, button->Height() / 2);
    ASSERT_NE(compact->CompactWindow(), nullptr);
    EXPECT_TRUE(compact->CompactWindow()->Visible());
    compact->HideCompactWindow();
}

// Moved below the ribbon, the quick access toolbar stays clear of the demo's controls, which
// start where the ribbon now ends.
TEST_F(RibbonDemo, TheQuickAccessToolBarBelowTheRibbonPushesTheControlsDown) {
    const TControl* const controls = RibbonDemoControls(form.get());
    ASSERT_NE(controls, nullptr);
    const int top = controls->Top();
    pager->SetShowQATBelow(true);
    EXPECT_GT(controls->Top(), top);
    EXPECT_EQ(controls->Top(), pager->BoundsRect().Bottom);
    const TControl* const quickAccess = RibbonDemoQuickAccess(form.get());
    EXPECT_LE(quickAccess->Top() + quickAccess->Height(), pager->Height());
    pager->SetShowQATBelow(false);
    EXPECT_EQ(controls->Top(), top);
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

// A button that sizes itself to a longer caption pushes the items after it along: none stays
// under it, and the toolbars after its own move right as its toolbar grows.
TEST_F(RibbonDemo, AButtonGrownByALongerCaptionPushesWhatFollowsAlong) {
    AdvToolBar::TAdvPage* const home = pager->AdvPages(0);
    AdvToolBar::TAdvToolBar* const clipboard = home->AdvToolBars(0);
    auto* const paste = dynamic_cast<TAdvGlowButton*>(clipboard->Controls(0));
    ASSERT_NE(paste, nullptr);
    ASSERT_EQ(paste->Caption(), QStringLiteral("Paste"));
    const int narrow = paste->Width();
    paste->SetCaption(QStringLiteral("Paste with the formatting around it"));
    UiPixels::Render(form.get());  // a glow button sizes itself as it paints
    ASSERT_GT(paste->Width(), narrow);
    for (int i = 1; i < clipboard->ControlCount(); ++i) {
        EXPECT_GE(clipboard->Controls(i)->Left(), paste->Left() + paste->Width()) << i;
    }
    EXPECT_GE(clipboard->Width(), paste->Left() + paste->Width());
    for (int i = 1; i < home->AdvToolBarCount(); ++i) {
        const AdvToolBar::TAdvToolBar* const before = home->AdvToolBars(i - 1);
        EXPECT_EQ(home->AdvToolBars(i)->Left(), before->Left() + before->Width() + 3) << i;
    }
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

// Each look button gives the whole look it names, whichever came before.
TEST_F(RibbonDemoButtons, EachLookButtonSetsItsWholeLook) {
    struct Look {
        const char* button;
        AdvToolBar::TToolBarStyle style;
        bool tones;
        AdvToolBar::TGroupStyle groups;
        bool scenic;
    };
    const Look looks[] = {
        {"Luna", AdvToolBar::bsOffice2007Luna, false, AdvToolBar::gsClassic, false},
        {"Windows7", AdvToolBar::bsWindows7, false, AdvToolBar::gsClassic, true},
        {"Office2013", AdvToolBar::bsOffice2013White, true, AdvToolBar::gsOffice2013, false},
        {"Windows8", AdvToolBar::bsWindows8, true, AdvToolBar::gsWindows8, true},
    };
    for (const char* const before : {"Tones", "Office2013", "Windows7", "Luna"}) {
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(before) + " then " + look.button);
            UiInput::Click(RibbonDemoButton(form.get(), before), 10, 10);
            UiInput::Click(RibbonDemoButton(form.get(), look.button), 10, 10);
            EXPECT_EQ(RibbonDemoStyler(form.get())->Style(), look.style);
            EXPECT_EQ(pager->UsesColorTones(), look.tones);
            EXPECT_EQ(pager->GroupStyle(), look.groups);
            EXPECT_EQ(pager->Win7ScenicRibbon(), look.scenic);
            EXPECT_EQ(RibbonDemoAppButton(form.get())->Flat(), look.tones) << "told the button";
        }
    }
    UiInput::Click(RibbonDemoButton(form.get(), "Tones"), 10, 10);
    EXPECT_TRUE(pager->Metro());
    EXPECT_EQ(pager->Color(), RibbonDemoTones().Background.BrushColor);
    EXPECT_TRUE(RibbonDemoAppButton(form.get())->Flat());
}

// The application button stands left of the quick access toolbar in the caption band; the
// ribbon shows and hides its key tip.
TEST_F(RibbonDemo, TheApplicationButtonSitsInTheCaptionBandWithItsKeyTip) {
    OfficeDemo::ZAreRavirUduvev* const button = RibbonDemoAppButton(form.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), pager);
    EXPECT_LE(button->Left() + button->Width(), RibbonDemoQuickAccess(form.get())->Left());
    EXPECT_LE(button->Top() + button->Height(), pager->Caption()->Height());
    SendMessage(button, CM_HINTSHOW, 1, 1);
    ASSERT_NE(button->KeyTip(), nullptr);
    EXPECT_TRUE(button->KeyTip()->Visible());
    EXPECT_EQ(button->KeyTip()->Caption(), QStringLiteral("F"));
    SendMessage(button, CM_HINTSHOW, 1, 0);
    EXPECT_FALSE(button->KeyTip()->Visible());
}

// Closed from the demo's list and opened again, the new form's ribbon takes Ctrl+F1.
TEST(RibbonDemoReopened, TheNewRibbonTakesCtrlF1) {
    TemporaryRegistry config;
    GdiplusSession gdiplus;
    TOfficeDemoWindow window(nullptr);
    ASSERT_TRUE(window.OpenDemo(QStringLiteral("Ribbon")));
    window.LastOpened()->Close();
    UiInput::ProcessEvents();
    ASSERT_EQ(window.LastOpened(), nullptr);
    ASSERT_TRUE(window.OpenDemo(QStringLiteral("Ribbon")));
    TForm* const form = window.LastOpened();
    UiInput::ShowForm(form);
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form);
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::RibbonKeyHookPager(), pager);
    const bool expanded = pager->Expanded();
    TButton* const next = RibbonDemoNextPageButton(form);
    next->SetFocus();
    UiInput::PressKey(next, VK_F1, ssCtrl);
    EXPECT_NE(pager->Expanded(), expanded);
}

}  // namespace
