// A form for toolbar tests: its own application and GDI+, with helpers that place toolbars,
// partners and items on it. Everything is owned by the form.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/office/toolbar/ToolBarDoubles.h"

#include <memory>

// A windowless item of a given size.
class TToolBarItemDouble : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

class ToolBarForm : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 700, 400);
    }
    void TearDown() override {
        form_.reset();
        ApplicationFixture::TearDown();
    }

    AdvToolBar::TAdvToolBar* NewToolBar(TWinControl* Parent = nullptr) {
        auto* const toolBar = new AdvToolBar::TAdvToolBar(form_.get());
        toolBar->SetParent(Parent != nullptr ? Parent : form_.get());
        return toolBar;
    }
    template <typename T>
    T* New(TWinControl* Parent = nullptr) {
        auto* const control = new T(form_.get());
        control->SetParent(Parent != nullptr ? Parent : form_.get());
        return control;
    }
    TToolBarItemDouble* AddItem(TWinControl* ToolBar, int Left, int Width, int Height = 22) {
        auto* const item = new TToolBarItemDouble(form_.get());
        item->SetBounds(Left, 0, Width, Height);
        item->SetParent(ToolBar);
        return item;
    }
    TAdvGlowButton* AddGlowButton(TWinControl* ToolBar, int Left, int Width, int Height,
                                  TButtonSizeState State) {
        auto* const button = new TAdvGlowButton(form_.get());
        button->SetButtonSizeState(State);
        button->SetBounds(Left, 0, Width, Height);
        button->SetParent(ToolBar);
        return button;
    }
    // The items' left edges (tops on a vertical toolbar) in list order.
    static std::vector<TPoint> Origins(const AdvToolBar::TAdvCustomToolBar* ToolBar) {
        std::vector<TPoint> origins;
        for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
            const TControl* const item = ToolBar->ToolBarControls(i);
            origins.push_back(TPoint(item->Left(), item->Top()));
        }
        return origins;
    }

    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;
};
