// A ribbon to collapse: a named pager on a shown form with three pages, the middle one active
// and holding two toolbars, under a fake clock for the popup's hide timer.
#pragma once

#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <vector>

class CollapseFixture : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
        pager->SetName(QStringLiteral("Pager1"));
        for (const char* const caption : {"Home", "Insert", "View"}) {
            pages.push_back(NewPage(pager, QString::fromLatin1(caption)));
        }
        pager->SetActivePageIndex(1);
        toolBars = {AddLargeButtonToolBar(pages[1], QStringLiteral("Clipboard"), {"Paste"}),
                    AddLargeButtonToolBar(pages[1], QStringLiteral("Font"), {"Bold", "Italic"})};
        UiInput::ShowForm(form_.get());
    }

    // The pager goes first and takes its pages along: freed one by one as components of the
    // form, each page would hide its toolbars on leaving after the form freed them.
    void TearDown() override {
        delete pager;
        RibbonFixture::TearDown();
    }

    AdvToolBar::TAdvPage* Active() const { return pages[1]; }
    AdvToolBar::TMinimizedRibbonWindow* Popup() const { return pager->MinimizedRibbonWindow(); }
    // The page shown in the popup.
    AdvToolBar::TAdvPage* PopupPage() const {
        return Popup() != nullptr ? Popup()->AdvPage() : nullptr;
    }
    // The toolbars the page lists, in order.
    static std::vector<AdvToolBar::TAdvToolBar*> ListedToolBars(const AdvToolBar::TAdvPage* Page) {
        std::vector<AdvToolBar::TAdvToolBar*> list;
        for (int i = 0; i < Page->AdvToolBarCount(); ++i) {
            list.push_back(Page->AdvToolBars(i));
        }
        return list;
    }
    // The toolbars are listed by and parented to the page, in their first order.
    void ExpectToolBarsOn(const AdvToolBar::TAdvPage* Page) const {
        EXPECT_EQ(ListedToolBars(Page), toolBars);
        for (AdvToolBar::TAdvToolBar* const toolBar : toolBars) {
            EXPECT_EQ(toolBar->Parent(), Page) << toolBar->Caption().toStdString();
        }
    }
    // The popup loses the activation to something other than the pager.
    void DeactivatePopup() const { Popup()->Perform(WM_ACTIVATE, WA_INACTIVE); }

    FakeClock clock;  // before the popup's hide timer exists
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    std::vector<AdvToolBar::TAdvPage*> pages;
    std::vector<AdvToolBar::TAdvToolBar*> toolBars;
};
