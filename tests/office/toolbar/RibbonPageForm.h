// A shown form with a ribbon pager stand-in, a page stand-in on it and toolbars of glow
// buttons on the page, for the toolbar's keys, key tips, rows and hover on a ribbon page.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowKeyTip.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarDoubles.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <initializer_list>
#include <map>
#include <vector>

class RibbonPageForm : public ToolBarForm {
protected:
    using Pager = AdvToolBar::ToolBarDoubles::TRibbonPagerDouble;
    using Page = AdvToolBar::ToolBarDoubles::TRibbonPageDouble;

    void SetUp() override {
        ToolBarForm::SetUp();
        pager = New<Pager>();
        pager->SetBounds(0, 0, 690, 150);
        page = New<Page>(pager);
        page->SetBounds(0, 30, 690, 110);
        pager->activePage = page;
    }

    // A toolbar at Left whose buttons, side by side, have the key tips given.
    AdvToolBar::TAdvToolBar* PageToolBar(int Left, std::initializer_list<const char*> Tips) {
        AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page);
        toolBar->SetAutoSize(false);
        toolBar->SetBounds(Left, 3, 200, 90);
        for (const char* const tip : Tips) {
            AddTipButton(toolBar, QString::fromLatin1(tip));
        }
        return toolBar;
    }
    TAdvGlowButton* AddTipButton(TWinControl* Parent, const String& Tip) {
        const int left = 4 + 44 * Parent->ControlCount();
        TAdvGlowButton* const button = AddGlowButton(Parent, left, 40, 22, bsLarge);
        button->SetShortCutHint(Tip);
        button->OnClick = [this, Tip](TObject*) { clicks.push_back(Tip); };
        buttons[Tip] = button;
        return button;
    }
    static bool BadgeShown(const TAdvGlowButton* Button) {
        return Button->ShortCutHintWindow() != nullptr && Button->ShortCutHintWindow()->Visible();
    }
    TWinControl* Focused() const { return form_->ActiveControl(); }

    Pager* pager = nullptr;
    Page* page = nullptr;
    std::map<String, TAdvGlowButton*> buttons;
    std::vector<String> clicks;
};
