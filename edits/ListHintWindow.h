// The enhanced edit's drop-down: a borderless popup (TListHintWindow) filled by a list box
// (TListBoxTab) that can ask for Tab.
#pragma once

#include "platform/ui/HintWindow.h"
#include "platform/ui/ListBox.h"

class TListBoxTab : public TListBox {
public:
    TListBoxTab(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
    // Tab reaches the list instead of moving the focus on.
    bool HandleTab() const { return handleTab_; }
    void SetHandleTab(bool Value) { handleTab_ = Value; }

private:
    bool handleTab_ = false;
};

class TListHintWindow : public THintWindow {
public:
    explicit TListHintWindow(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
    // The list box it carries, filling it inside its one-pixel border.
    TListBoxTab* ListControl() const { return listControl_; }
    void SetListControl(TListBoxTab* Value) { listControl_ = Value; }

protected:
    void Paint() override;
    void AdjustClientRect(TRect& Rect) override;

private:
    TListBoxTab* listControl_ = nullptr;
};
