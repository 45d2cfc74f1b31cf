// A form with a toolbar for toolbar-button tests, and a drop-down menu that records where it
// was opened instead of showing itself.
#pragma once

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <functional>

class TRecordingDropDownMenu : public TAdvPopupMenu {
public:
    using TAdvPopupMenu::TAdvPopupMenu;
    void Popup(int X, int Y) override {
        ++popups;
        at = TPoint(X, Y);
        stylerAtPopup = MenuStyler();
        if (whileOpen) {
            whileOpen();
        }
    }

    int popups = 0;
    TPoint at;
    TCustomAdvMenuStyler* stylerAtPopup = nullptr;
    std::function<void()> whileOpen;
};

class ToolBarButtonForm : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        toolBar_ = NewToolBar();
        toolBar_->SetBounds(0, 0, 400, 26);
    }
    AdvToolBar::TAdvToolBarButton* AddButton(AdvToolBar::TAdvCustomToolBar* ToolBar = nullptr) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(form_.get());
        button->SetAdvToolBar(ToolBar != nullptr ? ToolBar : toolBar_);
        return button;
    }
    // An image list of Count cells Size x Size in one colour each.
    TImageList* NewImages(int Count, int Size = 16, TColor Color = clBlue) {
        auto* const images = new TImageList(form_.get());
        images->SetSize(Size, Size);
        TBitmap strip(Size * Count, Size);
        strip.Canvas()->Brush()->SetColor(Color);
        strip.Canvas()->FillRect(TRect(0, 0, Size * Count, Size));
        images->Add(&strip, nullptr);
        return images;
    }

    AdvToolBar::TAdvToolBar* toolBar_ = nullptr;
};
