// A fixture for ribbon tests: its own application, GDI+ and a form, with what the process
// shares put back to its start before each test (the ribbon look flags, the colour-tone
// records, the glow interval), so one test's ribbon does not leak into the next.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"

#include <initializer_list>
#include <memory>
#include <optional>

class RibbonFixture : public ApplicationFixture {
protected:
    static void ResetSharedState() {
        SetWin7ScenicRibbonFlag(false);
        SetGlassTabsFlag(false);
        SetWindows8Flag(false);
        AdvToolBar::CurrentColorTones = ClearColorTones();
        AdvToolBar::AppButtonColorTones = ClearColorTones();
        GlowTimerInterval = 20;
    }

    void SetUp() override {
        ResetSharedState();
        ApplicationFixture::SetUp();
        AdvToolBar::StartToolBarUnit();
        gdiplus_.emplace();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 800, 400);
    }
    void TearDown() override {
        form_.reset();
        gdiplus_.reset();
        ApplicationFixture::TearDown();
        ResetSharedState();
    }

    // A pager 600 x 149 at the form's top-left, laid out as a loaded pager.
    AdvToolBar::TAdvToolBarPager* NewPager() {
        auto* const pager = new AdvToolBar::TAdvToolBarPager(form_.get());
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        return pager;
    }
    // A page owned by the form and added to the pager.
    AdvToolBar::TAdvPage* NewPage(AdvToolBar::TAdvToolBarPager* Pager, const String& Caption) {
        auto* const page = new AdvToolBar::TAdvPage(form_.get());
        page->SetCaption(Caption);
        Pager->AddAdvPage(page);
        return page;
    }

    // A loaded toolbar on the page with sized large glow buttons of these captions, left to
    // right.
    AdvToolBar::TAdvToolBar* AddLargeButtonToolBar(AdvToolBar::TAdvPage* Page,
                                                   const String& Caption,
                                                   std::initializer_list<const char*> Buttons) {
        auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
        toolBar->SetParent(Page);
        toolBar->SetCaption(Caption);
        toolBar->SetBounds(3, 3, 100, 92);
        toolBar->MarkPropertiesLoaded();
        int left = 500;
        for (const char* const name : Buttons) {
            auto* const button = new TAdvGlowButton(form_.get());
            button->SetCaption(QString::fromLatin1(name));
            button->SetAutoSize(true);
            button->SetButtonSizeState(bsLarge);
            button->SetLeft(left++);
            button->SetParent(toolBar);
            button->Repaint();  // glow buttons take their size when painted
        }
        toolBar->PositionControls(true);
        Page->ArrangePageToolBars();
        return toolBar;
    }

    std::optional<GdiplusSession> gdiplus_;
    std::unique_ptr<TForm> form_;
};
