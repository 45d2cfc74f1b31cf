// A form with a ribbon pager double holding a page double, and on it a loaded toolbar of large
// glow buttons: the place where toolbars compact.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarDoubles.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <vector>

class CompactForm : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        pager_ = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
        pager_->SetBounds(0, 0, 700, 140);
        page_ = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager_);
        page_->SetBounds(0, 30, 700, 100);
        UiInput::ShowForm(form_.get());
        toolBar_ = NewRibbonToolBar({"Cut", "Copy", "Paste"});
    }
    // A loaded toolbar on the page with sized large buttons of these captions.
    AdvToolBar::TAdvToolBar* NewRibbonToolBar(const std::vector<const char*>& Captions,
                                              int Left = 3) {
        AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(page_);
        toolBar->SetBounds(Left, 3, 100, 92);
        toolBar->MarkPropertiesLoaded();
        int left = 500;
        for (const char* const caption : Captions) {
            auto* const button = new TAdvGlowButton(form_.get());
            button->SetCaption(QString::fromLatin1(caption));
            button->SetAutoSize(true);
            button->SetButtonSizeState(bsLarge);
            button->SetLeft(left++);
            button->SetParent(toolBar);
            button->Repaint();  // glow buttons take their size when painted
        }
        return toolBar;
    }
    static std::vector<TControl*> Items(const AdvToolBar::TAdvCustomToolBar* ToolBar) {
        std::vector<TControl*> items;
        for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
            items.push_back(ToolBar->ToolBarControls(i));
        }
        return items;
    }
    TAdvGlowButton* CompactButton(const AdvToolBar::TAdvCustomToolBar* ToolBar) const {
        return dynamic_cast<TAdvGlowButton*>(ToolBar->CompactButton());
    }

    AdvToolBar::ToolBarDoubles::TRibbonPagerDouble* pager_ = nullptr;
    AdvToolBar::ToolBarDoubles::TRibbonPageDouble* page_ = nullptr;
    AdvToolBar::TAdvToolBar* toolBar_ = nullptr;
};
