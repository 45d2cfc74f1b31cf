// A fixture for ribbon tests: its own application, GDI+ and a form, with what the process
// shares put back to its start before each test (the ribbon look flags, the colour-tone
// records, the glow interval), so one test's ribbon does not leak into the next.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"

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

    std::optional<GdiplusSession> gdiplus_;
    std::unique_ptr<TForm> form_;
};
