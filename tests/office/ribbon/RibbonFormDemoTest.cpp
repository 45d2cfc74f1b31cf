// The "Ribbon" demo form as a ribbon form: no window caption, the ribbon's caption band at the
// top with its buttons, the flat look's border and size grip under "Tones", and the swap of
// ribbon and dock panel.
#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/ToolBarStyles.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Button.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

using UiPixels::PixelAt;

// Where what shows of the control's tree stands: each shown control's class, name and bounds,
// depth first in child order, and each page's, shown or not. A toolbar's own items are left out:
// how its large buttons follow a page height that a look changes is another matter.
void DescribeLayout(const TControl& Control, const std::string& Indent, std::ostringstream& Out) {
    const bool page = dynamic_cast<const AdvToolBar::TAdvPage*>(&Control) != nullptr;
    if (!Control.Visible() && !page) {
        return;
    }
    const TRect r = Control.BoundsRect();
    Out << Indent << Control.ClassName().toStdString() << " " << Control.Name().toStdString()
        << (Control.Visible() ? " shown " : " hidden ") << r.Left << "," << r.Top << " "
        << r.Width() << "x" << r.Height() << "\n";
    if (dynamic_cast<const AdvToolBar::TAdvToolBar*>(&Control) != nullptr) {
        return;
    }
    if (const auto* const parent = dynamic_cast<const TWinControl*>(&Control)) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            DescribeLayout(*parent->Controls(i), Indent + "  ", Out);
        }
    }
}

// The ribbon's layout: its tree of controls and the tabs it places itself.
std::string RibbonLayout(const AdvToolBar::TAdvToolBarPager& Pager) {
    std::ostringstream out;
    DescribeLayout(Pager, std::string(), out);
    for (int i = 0; i < Pager.AdvPageCount(); ++i) {
        const TRect tab = Pager.GetTabRect(i);
        out << "tab " << i << " " << tab.Left << "," << tab.Top << " " << tab.Width() << "x"
            << tab.Height() << "\n";
    }
    return out.str();
}

class RibbonFormDemo : public ::testing::Test {
protected:
    RibbonFormDemo() : form(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        pager = RibbonDemoPager(form.get());
        ribbonForm = dynamic_cast<AdvToolBar::TAdvToolBarForm*>(form.get());
    }
    // The tones and the glow speed are the whole program's: they are put back afterwards.
    ~RibbonFormDemo() override {
        form.reset();
        GlowTimerInterval = glowInterval;
        AdvToolBar::CurrentColorTones = currentTones;
        AdvToolBar::AppButtonColorTones = appButtonTones;
    }

    GdiplusSession gdiplus;
    const int glowInterval = GlowTimerInterval;
    const TColorTones currentTones = AdvToolBar::CurrentColorTones;
    const TColorTones appButtonTones = AdvToolBar::AppButtonColorTones;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TAdvToolBarForm* ribbonForm = nullptr;
};

TEST_F(RibbonFormDemo, TheRibbonsCaptionBandTakesThePlaceOfTheWindowCaption) {
    ASSERT_NE(ribbonForm, nullptr);
    EXPECT_EQ(form->ClientWidth(), form->Width()) << "no frame";
    EXPECT_EQ(form->ClientHeight(), form->Height()) << "no caption";
    EXPECT_EQ(pager->Parent(), form.get());
    EXPECT_EQ(pager->Top(), 0);
    EXPECT_TRUE(pager->CaptionCloseButton()->Visible());

    form->SetLeft(0);  // wholly on the test screen, so the pointer finds the button
    UiInput::Click(pager->CaptionCloseButton(), 8, 8);
    UiInput::ProcessEvents();
    EXPECT_FALSE(form->Visible()) << "closed";
}

TEST_F(RibbonFormDemo, TonesGiveTheFormItsBorderAndSizeGrip) {
    UiInput::Click(RibbonDemoButton(form.get(), "Tones"), 10, 10);
    ASSERT_TRUE(ribbonForm->TonesLook());
    const TColor selected = RibbonDemoTones().Selected.BrushColor;
    const QImage image = UiPixels::Render(form.get());
    const int w = image.width();
    const int h = image.height();
    EXPECT_EQ(PixelAt(image, 0, h / 2), selected);
    EXPECT_EQ(PixelAt(image, 1, h / 2), selected);
    EXPECT_NE(PixelAt(image, 2, h / 2), selected) << "a 2-px border";
    EXPECT_EQ(PixelAt(image, w - 4, h - 4), selected) << "the grip's corner square";
    EXPECT_NE(PixelAt(image, w - 6, h - 4), selected) << "a gap";
    EXPECT_EQ(PixelAt(image, w - 7, h - 4), selected);
    EXPECT_EQ(PixelAt(image, w - 4, h - 13), selected) << "the top row's one square";
    EXPECT_NE(PixelAt(image, w - 7, h - 13), selected);
}

TEST_F(RibbonFormDemo, DockPanelSwapsTheRibbonAndTheDockPanel) {
    AdvToolBar::TAdvDockPanel* const dock = RibbonDemoDockPanel(form.get());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->Parent(), nullptr) << "the ribbon is in first";
    TButton* const swap = RibbonDemoButton(form.get(), "DockPanel");
    UiInput::Click(swap, 10, 10);
    EXPECT_EQ(dock->Parent(), form.get());
    EXPECT_EQ(pager->Parent(), nullptr);
    EXPECT_FALSE(ribbonForm->SubclassAsRibbon());
    UiInput::Click(swap, 10, 10);
    EXPECT_EQ(pager->Parent(), form.get());
    EXPECT_EQ(dock->Parent(), nullptr);
    EXPECT_TRUE(ribbonForm->SubclassAsRibbon());
}

// Leaving a look and coming back puts the form as it was: its bounds, its frame and every
// control of the ribbon painted as the look paints it from the start. From Luna to the tones or
// to Office 2013 and back gives the first picture again; every preset, left for Luna and taken
// again, gives its own picture again. A preset keeps the styler values it does not name, so
// each preset starts from a new form.
TEST_F(RibbonFormDemo, ALookLeftAndComeBackToPaintsTheFormAsBefore) {
    const auto enter = [&](const std::function<void()>& Look) {
        Look();
        UiInput::ProcessEvents();
        return UiPixels::Render(form.get());
    };
    // From the tones the styler's preset in force is applied again.
    const auto luna = [&] {
        AdvToolBar::TAdvToolBarOfficeStyler* const styler = RibbonDemoStyler(form.get());
        if (styler->Style() == AdvToolBar::bsOffice2007Luna) {
            styler->UpdateAppColors();
        } else {
            styler->SetStyle(AdvToolBar::bsOffice2007Luna);
        }
    };
    const auto preset = [&](AdvToolBar::TToolBarStyle Style) {
        return [&, Style] { RibbonDemoStyler(form.get())->SetStyle(Style); };
    };
    const TRect bounds = form->BoundsRect();
    const QImage first = UiPixels::Render(form.get());
    const std::pair<const char*, std::function<void()>> fromLuna[] = {
        {"tones", [&] { pager->SetColorTones(RibbonDemoTones()); }},
        {"Office 2013", preset(AdvToolBar::bsOffice2013White)},
    };
    for (const auto& [name, look] : fromLuna) {
        enter(look);
        EXPECT_TRUE(enter(luna) == first) << name;
        EXPECT_EQ(form->BoundsRect(), bounds) << name;
        EXPECT_EQ(form->ClientWidth(), form->Width()) << name << ": no frame";
    }
    for (int style = 0; style < AdvToolBar::kToolBarStyleCount; ++style) {
        form.reset(CreateRibbonDemo(nullptr));
        UiInput::ShowForm(form.get());
        const auto look = preset(AdvToolBar::TToolBarStyle(style));
        const QImage entered = enter(look);
        enter(luna);
        EXPECT_TRUE(enter(look) == entered)
            << AdvToolBar::ToolBarStyleName(AdvToolBar::TToolBarStyle(style));
        EXPECT_EQ(form->BoundsRect(), bounds);
    }
}

// Whichever look came before, a look button lays the ribbon out as that look does on a form
// that just opened: the pages keep or lose their border, the tabs and the quick access toolbar
// stand where that look puts them.
TEST_F(RibbonFormDemo, EveryLookAfterAnotherLaysTheRibbonOutAsItDoesAlone) {
    const char* const looks[] = {"Luna", "Windows7", "Windows8", "Office2013", "Tones"};
    const auto layoutAfter = [&](std::initializer_list<const char*> Buttons) {
        // The looks' flags and tones are the whole program's: each form opens as the first.
        form.reset();
        SetWin7ScenicRibbonFlag(false);
        SetGlassTabsFlag(false);
        AdvToolBar::CurrentColorTones = currentTones;
        AdvToolBar::AppButtonColorTones = appButtonTones;
        GlowTimerInterval = glowInterval;
        form.reset(CreateRibbonDemo(nullptr));
        UiInput::ShowForm(form.get());
        for (const char* const button : Buttons) {
            UiInput::Click(RibbonDemoButton(form.get(), button), 10, 10);
        }
        UiInput::ProcessEvents();
        return RibbonLayout(*RibbonDemoPager(form.get()));
    };
    for (const char* const look : looks) {
        const std::string alone = layoutAfter({look});
        for (const char* const before : looks) {
            if (before != look) {
                EXPECT_EQ(layoutAfter({before, look}), alone) << before << " then " << look;
            }
        }
    }
}

}  // namespace
