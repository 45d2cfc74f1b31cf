/*
 * Paints the bar's gradient behind one menu item at a time. DrawMenuBarBackground finds the window
 * that carries the bar, lays one gradient over the whole client width and clips it to the item, so
 * that neighbouring items join without a seam. The last item in a row also fills the rest of the
 * bar, up to the buttons of a maximised MDI child. The result is false, with nothing painted, when
 * no form is found for the bar.
 */
#include "office/menus/MenuBarBackground.h"

#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuStyler.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"

#include <algorithm>

namespace {

// How far the gradient reaches past the window, so that its end colour lies beyond sight.
constexpr int kGradientOverrun = 100;
constexpr int kForeignWindowOverrun = 50;

int BarIndexOf(const TFormMenuBar& Bar, const TMenuItem* Item) {
    for (int i = 0; i < Bar.ItemCount(); ++i) {
        if (Bar.Item(i) == Item) {
            return i;
        }
    }
    return -1;
}

// The form's client area in its window's coordinates.
TRect ClientRectInWindow(const TCustomForm& Form) {
    // A client corner at (108, 151) on the screen and a window at (100, 100) give a left top of
    // (8, 51).
    const TPoint screen = Form.ClientToScreen(TPoint());
    const TPoint origin = Form.WindowOrigin();
    const TRect client = Form.ClientRect();
    return Bounds(screen.X - origin.X, screen.Y - origin.Y, client.Width(), client.Height());
}

// Each icon counted stands for one button on the bar; the caller multiplies the count by the
// button width.
int BorderIconsOnBar(const TCustomForm& Child) {
    const TBorderIcons icons = Child.BorderIcons();
    int count = 0;
    for (const TBorderIcon icon : {biMinimize, biMaximize, biSystemMenu}) {
        count += (icons & icon) != 0 ? 1 : 0;
    }
    return count;
}

}  // namespace

HWND MenuBarWindow(const TMainMenu* Menu) {
    // An MDI child's menu stands on its frame's bar: the parent of the child's parent.
    auto* const form = dynamic_cast<TCustomForm*>(Menu->Owner());
    if (form != nullptr && form->FormStyle() == fsMDIChild && form->HandleAllocated()) {
        return GetParent(GetParent(form->Handle()));
    }
    return Menu->WindowHandle();
}

// Owner may be the frame or the child itself, but not null. A child that is not maximised gives
// null, as it keeps its buttons on its own caption.
const TCustomForm* MaximisedMdiChildOnBar(const TCustomForm* Owner) {
    const TCustomForm* const child = Owner->FormStyle() == fsMDIForm    ? Owner->ActiveMDIChild()
                                     : Owner->FormStyle() == fsMDIChild ? Owner
                                                                        : nullptr;
    return child != nullptr && child->WindowState() == wsMaximized ? child : nullptr;
}

bool IsLastBarItemInRow(const TMenuItem* Item, HWND BarWindow) {
    const TCustomForm* const form = FormOfWindow(BarWindow);
    if (form == nullptr) {
        return false;
    }
    const TFormMenuBar& bar = form->MenuBar();
    const int index = BarIndexOf(bar, Item);
    if (index < 0) {
        return false;
    }
    if (index + 1 < bar.ItemCount()) {
        const TRect next = bar.ItemRect(index + 1);
        // A different top means that the bar wraps after this item. An empty rectangle is passed
        // over, since its top tells nothing about a row.
        if (next.Top != bar.ItemRect(index).Top && !next.IsEmpty()) {
            return true;
        }
    }
    // Searches from the end for the last owner-drawn item. Of three items with the third not
    // owner-drawn, the second counts as the last and fills the rest.
    for (int i = bar.ItemCount() - 1; i >= 0; --i) {
        if (bar.Item(i)->IsOwnerDrawn()) {
            return i == index;
        }
    }
    return false;
}

bool DrawMenuBarBackground(TMenuItem* Item, TCanvas* Canvas, const TRect& R,
                           const TCustomAdvMenuStyler& Styler) {
    const auto* const menu = dynamic_cast<const TMainMenu*>(Item->GetParentMenu());
    const HWND barWindow = menu != nullptr ? MenuBarWindow(menu) : nullptr;
    const TCustomForm* const owner = FormOfWindow(barWindow);
    if (owner == nullptr) {
        return false;
    }
    TRect client = ClientRectInWindow(*owner);
    // The width comes from the client area and the height from the item, so a vertical gradient
    // runs its full length within each row.
    client.Top = R.Top;
    client.Bottom = R.Bottom;
    TRect clip = R;
    TRect gradient = client;
    if (IsLastBarItemInRow(Item, barWindow)) {
        clip.Right = client.Right;
        if (const TCustomForm* const child = MaximisedMdiChildOnBar(owner)) {
            clip.Right -= GetSystemMetrics(SM_CXMENUSIZE) * BorderIconsOnBar(*child);
        }
        const HWND canvasWindow = WindowFromDC(Canvas->Handle());
        RECT canvasClient;
        // The canvas may belong to a window other than the bar's, and then its client width
        // decides. With a client area from 8 to 808 and a canvas 900 wide, the clip's right edge
        // moves from 808 to 908, and the gradient ends at 958, 50 past it. Button widths taken off
        // before stay off.
        if (canvasWindow != nullptr && canvasWindow != barWindow &&
            GetClientRect(canvasWindow, &canvasClient)) {
            const int width = canvasClient.Width();
            clip.Right += width - gradient.Width();
            gradient.Right =
                std::max(gradient.Right, width + gradient.Left + kForeignWindowOverrun);
        } else {
            gradient.Right += kGradientOverrun;
        }
    } else {
        gradient.Right += kGradientOverrun;
    }
    const TRootItem* const root = Styler.RootItem();
    FillClippedGradient(Canvas, gradient, clip, root->Color(), root->ColorTo(),
                        root->GradientDirection());
    return true;
}
