// A form for toolbar tests: its own application and GDI+, with helpers that place toolbars,
// partners and items on it. Everything is owned by the form.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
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

    // Shortens a docked toolbar so that its last item ends Over pixels past the room left of
    // the right handle (14 wide): the arrangement then hides what no longer fits.
    static void ShortenPastLastItem(AdvToolBar::TAdvCustomToolBar* ToolBar, int Over) {
        const TControl* const last = ToolBar->ToolBarControls(ToolBar->ToolBarControlCount() - 1);
        SetDockedWidth(ToolBar, last->Left() + last->Width() + kRightHandleWidth - Over);
    }
    // Sets a docked toolbar's width past its dock panel and its least length.
    static void SetDockedWidth(AdvToolBar::TAdvCustomToolBar* ToolBar, int Width) {
        ToolBar->SetAllowBoundChange(true);
        ToolBar->Constraints()->SetMinWidth(0);
        ToolBar->SetWidth(Width);
        ToolBar->SetAllowBoundChange(false);
    }
    static constexpr int kRightHandleWidth = 14;

    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;
};

// A shown form with a captioned toolbar on a recording dock panel, for the option drop-down.
class ShownDockedToolBarForm : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        form_->SetBounds(100, 100, 700, 400);
        dock = New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>();
        toolBar = NewToolBar(dock);
        toolBar->SetCaption(QStringLiteral("Standard"));
        UiInput::ShowForm(form_.get());
    }

    AdvToolBar::ToolBarDoubles::TRecordingDockPanel* dock = nullptr;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};
