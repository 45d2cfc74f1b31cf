// The option entries of the drop-down: their painting, the hover that opens them, and the
// option menu they pop up.
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowHandles.h"

namespace AdvToolBar {

namespace {
constexpr int kEntryGradientSteps = 40;
// The start size a measured menu item is asked with.
constexpr UINT kOptionsMeasureStart = 10;

// The width the popup list answers for the widest caption of the menu; 0 without items.
int MeasureOptionsMenu(TPopupMenu& Menu, TCanvas& Canvas) {
    // Starting at -1 lets an item with an empty caption, 0 wide, still be picked, so the pointer
    // stays null for an empty menu alone. Of equally wide captions the first wins.
    const TMenuItem* widest = nullptr;
    int widestText = -1;
    for (int i = 0; i < Menu.Items()->Count(); ++i) {
        const TMenuItem* const item = Menu.Items()->Items(i);
        const int text = Canvas.TextWidth(item->Caption());
        if (text > widestText) {
            widest = item;
            widestText = text;
        }
    }
    if (widest == nullptr) {
        return 0;
    }
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = widest->Command();
    measure.itemWidth = kOptionsMeasureStart;
    measure.itemHeight = kOptionsMeasureStart;
    // Asks for the size with the message Windows sends for owner-drawn menu items, naming the item
    // by its command. If the receiver leaves the structure alone, the start width of 10 is the
    // answer.
    WindowHandles::ControlOf(PopupList::Window())
        ->Perform(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return int(measure.itemWidth);
}
}  // namespace

// How an entry is filled and written: without `fill` it gets neither background nor outline, and
// with `fill` but no `fillTo` it gets one solid colour.
struct TControlSelectorPanel::EntryColors {
    TColor fill = clNone;
    TColor fillTo = clNone;
    TColor text = clNone;
    bool blackPen = false;
};

TControlSelectorPanel::EntryColors TControlSelectorPanel::ColorsFor(bool Hot, bool Down) const {
    // Down is tested before Hot because hovering sets both flags, so an entry under the pointer
    // shows the down colours.
    if (Down) {
        return {ItemColorDown, ItemColorDownTo, ItemTextColorDown, true};
    }
    if (Hot) {
        return {ItemColorHot, ItemColorHotTo, ItemTextColorHot, true};
    }
    return {clNone, clNone, ItemTextColor, false};
}

void TControlSelectorPanel::Paint() {
    TOptionSelectorPanel::Paint();
    TCanvas& canvas = *Canvas();
    if (showAddAndRemoveBtn_ || ShowOptionsBtn()) {
        // The dividing line lies 4 pixels above the upper entry, which is "Options" whenever that
        // one shows. With its top at 60 the line is at y = 56; MouseMove uses the same 4 pixels as
        // its limit.
        const int y = (ShowOptionsBtn() ? optionsBtn_.BRect.Top : addAndRemoveBtn_.BRect.Top) - 4;
        canvas.Pen()->SetColor(clGray);
        canvas.MoveTo(0, y);
        canvas.LineTo(Width(), y);
    }
    if (showAddAndRemoveBtn_) {
        PaintEntry(addAndRemoveBtn_, addAndRemoveBtnHot_, addAndRemoveBtnDown_, true);
    }
    if (ShowOptionsBtn()) {
        PaintEntry(optionsBtn_, optionsBtnHot_, optionsBtnDown_, false);
    }
}

void TControlSelectorPanel::PaintEntry(const TSelectorItem& Entry, bool Hot, bool Down,
                                       bool AddAndRemove) {
    TCanvas& canvas = *Canvas();
    const TRect r = Entry.BRect;
    const EntryColors colors = ColorsFor(Hot, Down);
    if (colors.blackPen) {
        canvas.Pen()->SetColor(clBlack);
    }
    if (colors.fill != clNone && colors.fillTo != clNone) {
        DrawGradient(canvas, colors.fill, colors.fillTo, kEntryGradientSteps, r, false);
        canvas.Brush()->SetStyle(bsClear);
        canvas.Rectangle(r);
    } else if (colors.fill != clNone) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(colors.fill);
        canvas.Rectangle(r);
    }
    if (AddAndRemove) {
        SelectEntryFont(canvas);
    }
    canvas.Font()->SetColor(colors.text);
    canvas.Brush()->SetStyle(bsClear);
    // Taking 8 pixels off the right shifts the centred caption 4 pixels left, towards leaving the
    // arrow its room.
    TRect text(r.Left, r.Top, r.Right - 8, r.Bottom);
    DrawText(canvas.Handle(), Entry.Caption, -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    canvas.Pen()->SetColor(colors.text);
    if (AddAndRemove) {
        // A downward arrow from rows of 5, 3 and 1 pixels, as LineTo omits its end point. With
        // Right = 130 the rows cover x = 121 to 125, 122 to 124, and 123.
        canvas.MoveTo(r.Right - 9, r.Bottom - 10);
        canvas.LineTo(r.Right - 4, r.Bottom - 10);
        canvas.MoveTo(r.Right - 8, r.Bottom - 9);
        canvas.LineTo(r.Right - 5, r.Bottom - 9);
        canvas.SetPixels(r.Right - 7, r.Bottom - 8, colors.text);
    } else {
        // The same arrow turned to point right: columns of 5, 3 and 1 pixels, centred on Top + 9.
        canvas.MoveTo(r.Right - 8, r.Top + 7);
        canvas.LineTo(r.Right - 8, r.Top + 12);
        canvas.MoveTo(r.Right - 7, r.Top + 8);
        canvas.LineTo(r.Right - 7, r.Top + 11);
        canvas.SetPixels(r.Right - 6, r.Top + 9, colors.text);
    }
}

void TControlSelectorPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TOptionSelectorPanel::MouseMove(Shift, X, Y);
    const TPoint at(X, Y);
    const bool leftHeld = (Shift & ssLeft) != 0;
    if (showAddAndRemoveBtn_ && PtInRect(addAndRemoveBtn_.BRect, at)) {
        // The hot flag makes the entry open once per visit rather than on each move, and a held
        // left button keeps a drag across the panel from opening it.
        if (!addAndRemoveBtnHot_ && !leftHeld) {
            addAndRemoveBtnHot_ = true;
            addAndRemoveBtnDown_ = true;
            Invalidate();
            HideCustomizeWindowInternally();
            ShowAddAndRemovePopup();
        }
    } else if (addAndRemoveBtnHot_) {
        // Leaving the entry resets its look but doesn't close the check-list, so the pointer can
        // travel to that popup.
        addAndRemoveBtnHot_ = false;
        addAndRemoveBtnDown_ = false;
        Invalidate();
    }
    if (ShowOptionsBtn() && PtInRect(optionsBtn_.BRect, at)) {
        if (!optionsBtnHot_ && !leftHeld) {
            optionsBtnHot_ = true;
            optionsBtnDown_ = true;
            Invalidate();
            ShowOptions();
        }
    } else if (optionsBtnHot_) {
        optionsBtnHot_ = false;
        optionsBtnDown_ = false;
        Invalidate();
        // The Customize popup closes when the pointer moves up past the dividing line into the
        // controls. With the entry's top at 60, Y = 55 closes it and 56 doesn't. Moving down or
        // sideways leaves it open; the other entry closes it itself when hovered.
        if (Y < optionsBtn_.BRect.Top - 4) {
            HideCustomizeWindowInternally();
        }
    }
}

void TControlSelectorPanel::MouseLeft() {
    if (addAndRemoveBtnHot_ || addAndRemoveBtnDown_) {
        addAndRemoveBtnHot_ = false;
        // "Add or Remove Buttons" keeps its down look while its popup is still visible, marking
        // where the popup came from. "Options" loses both flags at once.
        addAndRemoveBtnDown_ = addAndRemovePopup_ != nullptr && addAndRemovePopup_->Visible();
        Invalidate();
    }
    if (optionsBtnHot_ || optionsBtnDown_) {
        optionsBtnHot_ = false;
        optionsBtnDown_ = false;
        Invalidate();
    }
}

void TControlSelectorPanel::ShowOptions() {
    if (AdvToolBar() == nullptr || (optionsMenu_ == nullptr && customizer_ == nullptr)) {
        return;
    }
    if (showAddAndRemoveBtn_) {
        HideAddAndRemovePopup();
        // Only the modal menu needs the pointer watched; the Customize popup is not modal.
        timer_->SetEnabled(optionsMenu_ != nullptr);
    }
    // The width is needed before anything is shown, to choose the side. An option menu takes
    // precedence over the customizer when both are set.
    const int width = optionsMenu_ != nullptr ? MeasureOptionsMenu(*optionsMenu_, *Canvas())
                                              : PrepareCustomizeWindow();
    const TRect& entry = optionsBtn_.BRect;
    TPoint at = ClientToScreen(TPoint(entry.Right, entry.Top));
    const TMonitor* const monitor = Screen->MonitorFromPoint(at, mdNearest);
    const int right = monitor != nullptr ? monitor->Left() + monitor->Width() : Screen->Width();
    // Opens to the right of the entry unless that would cross the monitor's right edge. At x =
    // 1850 with a width of 130 and an edge at 1920, 1980 is too far, so the popup's right edge
    // goes to the entry's left instead.
    if (at.X + width > right) {
        at = ClientToScreen(TPoint(entry.Left - width, entry.Top));
    }
    TOptionSelectorWindow* const form = OptionForm();
    // Opening the popup can take the activation from the drop-down, which must not hide itself for
    // that. Both ways out below have to switch this back on.
    if (form != nullptr) {
        form->SetHideOnDeActivate(false);
    }
    if (optionsMenu_ == nullptr) {
        customizeOptionWindow_->SetBounds(at.X, at.Y, width, customizeOptionWindow_->Height());
        customizeOptionWindow_->Show();
        if (form != nullptr) {
            form->SetHideOnDeActivate(true);
        }
        Invalidate();
        return;
    }
    // Popup returns when the menu has closed, so the lines below are the clean-up: the entry loses
    // its hover look and the pointer watch stops.
    optionsMenu_->Popup(at.X, at.Y);
    optionsBtnHot_ = false;
    optionsBtnDown_ = false;
    timer_->SetEnabled(false);
    const TPoint pointer = ScreenToClient(MouseInput::CursorPos());
    if (form != nullptr) {
        // The drop-down goes away with its menu, unless the pointer has moved onto "Add or Remove
        // Buttons", which needs the panel to stay.
        if (!(showAddAndRemoveBtn_ && PtInRect(addAndRemoveBtn_.BRect, pointer))) {
            form->Hide();
        }
        form->SetHideOnDeActivate(true);
    }
    Invalidate();
}

// Runs while the modal option menu is open and watches for the pointer reaching "Add or Remove
// Buttons". It stops the timer before posting the click, so one visit posts one click.
void TControlSelectorPanel::TimerTick() {
    const TPoint pointer = ScreenToClient(MouseInput::CursorPos());
    if (!PtInRect(addAndRemoveBtn_.BRect, pointer)) {
        return;
    }
    timer_->SetEnabled(false);
    // Packs the point as mouse messages carry it, Y in the high word and X in the low: (20, 50)
    // becomes 3276820. The masks keep a negative coordinate's sign bits out of the other half.
    const LPARAM at = LPARAM((pointer.Y & 0xFFFF) << 16 | (pointer.X & 0xFFFF));
    PostMessage(this, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessage(this, WM_LBUTTONUP, MK_LBUTTON, at);
}

}  // namespace AdvToolBar
