/*
 * Answers the questions that measuring and painting ask about an item, working each answer out
 * afresh from the menu tree, with no state kept between calls. The lookup of menu, interface and
 * styler is the base for the side-bar and notes answers. The position tests compare parents with
 * the menu's root item. Callers use Styler being null as the sign to leave the item alone.
 */
#include "office/menus/MenuItemContext.h"

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "platform/ui/MenuHandles.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"

TAdvMenuItemContext AdvMenuItemContext(const TMenuItem* Item) {
    TAdvMenuItemContext context;
    context.Menu = Item->GetParentMenu();
    context.AdvMenu = dynamic_cast<IAdvMenu*>(context.Menu);
    // Without the interface Styler stays null, so one test of Styler covers both a foreign menu
    // and a missing styler.
    if (context.AdvMenu != nullptr) {
        context.Styler = context.AdvMenu->GetCurrentMenuStyler();
    }
    return context;
}

// Only direct children of a main menu's root count. Items deeper down fail the parent test, and
// popup menus fail the cast.
bool IsBarItem(const TMenuItem* Item) {
    const auto* const menu = dynamic_cast<const TMainMenu*>(Item->GetParentMenu());
    return menu != nullptr && Item->Parent() == menu->Items();
}

TMenuItem* FirstVisibleSubItem(const TMenuItem* Parent) {
    const std::vector<TMenuItem*> shown = Parent->ShownItems();
    return shown.empty() ? nullptr : shown.front();
}

bool SideBarShown(const TMenuItem* Item) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    if (context.Styler == nullptr || !context.Styler->SideBar()->Visible()) {
        return false;
    }
    const TMenuItem* const parent = Item->Parent();
    if (parent == nullptr) {
        return false;
    }
    const bool mainMenu = dynamic_cast<TMainMenu*>(context.Menu) != nullptr;
    switch (context.Styler->SideBar()->VisibleIn()) {
        // The item's popup must hang directly under the bar, from the first visible bar item.
        case viFirstVisible:
            return mainMenu && parent->Parent() == context.Menu->Items() &&
                   FirstVisibleSubItem(context.Menu->Items()) == parent;
        // In a main menu the first level is the drop-downs of the bar; in a popup menu it is the
        // popup itself.
        case viFirstLevel:
            return mainMenu ? IsBarItem(parent) : parent == context.Menu->Items();
        case viAnyLevel:
            return !IsBarItem(Item);
    }
    return false;
}

bool IsInLaterColumn(const TMenuItem* Item) {
    const TMenuItem* const parent = Item->Parent();
    if (parent == nullptr) {
        return false;
    }
    // The loop includes the item itself, whose own break counts even if it is hidden. Hidden items
    // before it are passed over.
    for (int i = 0; i <= parent->IndexOf(Item); ++i) {
        const TMenuItem* const before = parent->Items(i);
        if ((before == Item || before->Visible()) && before->Break() != mbNone) {
            return true;
        }
    }
    return false;
}

TRect PopupItemArea(const TMenuItem* Item, HWND CanvasWindow) {
    const TMenuItem* const parent = Item->Parent();
    if (parent == nullptr || CanvasWindow == nullptr) {
        return TRect();
    }
    const HMENU list = parent->Handle();
    QRect area;
    for (int position = 0; position < GetMenuItemCount(list); ++position) {
        RECT rect;
        // Positions whose rectangle cannot be had add nothing to the union. A failed count of -1
        // skips the loop and leaves the area empty.
        if (GetMenuItemRect(CanvasWindow, list, UINT(position), &rect)) {
            area |= rect.ToQRect();
        }
    }
    return TRect::FromQRect(area.translated(-area.topLeft()));
}

bool ShowsNotes(const TMenuItem* Item, const String& Caption) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    return context.AdvMenu != nullptr && context.AdvMenu->GetShowNotes() &&
           Caption.contains(QStringView(kNotesBreak));
}

std::vector<String> CaptionLines(const String& Caption) {
    std::vector<String> lines;
    // Splitting keeps empty parts, so the first element is the caption proper: a caption with two
    // breaks gives three lines.
    for (const QStringView line : QStringView(Caption).split(QStringView(kNotesBreak))) {
        lines.push_back(line.toString());
    }
    return lines;
}
