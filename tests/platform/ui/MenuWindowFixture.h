// An owner-drawn popup menu whose items have fixed sizes and paint a colour per state, opened
// at a point of a fixed 1024 x 768 work area under the fake clock, with a driver acting while
// its windows are open.
#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WorkAreaHook.h"

#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <vector>

class MenuWindowFixture : public ::testing::Test {
protected:
    static constexpr TColor kItemColor = clRed;
    static constexpr TColor kHotColor = clBlue;
    static constexpr TColor kDisabledColor = clGray;

    MenuWindowFixture() { menu.SetOwnerDraw(true); }

    // An item of Width x Height under Parent (the menu's items for nullptr).
    TMenuItem* Add(const String& Caption, int Width = 100, int Height = 20,
                   TMenuItem* Parent = nullptr) {
        auto* const item = new TMenuItem(&menu);
        item->SetCaption(Caption);
        item->OnMeasureItem = [Width, Height](TObject*, TCanvas*, int& W, int& H) {
            W = Width;
            H = Height;
        };
        item->OnAdvancedDrawItem = [this, item](TObject*, TCanvas* Canvas, TRect Rect,
                                                TOwnerDrawState State) {
            drawn.push_back(item);
            states.push_back(State);
            Canvas->Brush()->SetColor((State & odSelected) != 0   ? kHotColor
                                      : (State & odDisabled) != 0 ? kDisabledColor
                                                                  : kItemColor);
            Canvas->FillRect(Rect);
        };
        item->OnClick = [this](TObject* Sender) {
            clicked.push_back(static_cast<TMenuItem*>(Sender));
        };
        (Parent != nullptr ? Parent : menu.Items())->Add(item);
        return item;
    }

    // Pops the menu up at (X, Y); Driver acts while its windows are open.
    void PopupWith(const TMenuWindowDriver& Driver, int X = 100, int Y = 100) {
        const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope(Driver);
        menu.Popup(X, Y);
    }

    FakeClock clock;
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    TPopupMenu menu{nullptr};
    std::vector<TMenuItem*> drawn;
    std::vector<TOwnerDrawState> states;
    std::vector<TMenuItem*> clicked;
};
