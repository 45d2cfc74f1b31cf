/*
 * Provides Win32-style menu calls over Qt. A menu handle is a number looked up in one table, whose
 * entries hold either the fixed items of a window's system menu or a pointer to a TMenuItem whose
 * sub-items are read on demand. GetSystemMenu creates and refreshes the first kind, and
 * TrackPopupMenu shows it and returns or posts the chosen command. HandleFormSysCommand then
 * carries out a system command on the form, passing moves and sizes to RequestFromWindowManager.
 */
#include "platform/ui/SystemMenu.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/NonClientHit.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowManagerMove.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// EnableMenuItem's answer when the menu or the item is not found.
constexpr UINT kNoMenuItem = 0xFFFFFFFF;
constexpr UINT kSeparator = 0;
// The bits EnableMenuItem keeps from its flags; either one makes ChooseCommand show the item
// disabled.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED;

struct NativeMenuItem {
    UINT command;  // kSeparator for a line
    String caption;
    UINT state = MF_ENABLED;
};

// Either a fixed list of items (the system menu) or the sub-items of one of our menu items,
// read at each call.
struct NativeMenu {
    // Decides whether TrackPopupMenu posts WM_SYSCOMMAND or WM_COMMAND.
    bool system = false;
    std::vector<NativeMenuItem> items;
    // Not owned; null means that items is used. The handle must be released before this item goes,
    // since the queries read through the pointer.
    const TMenuItem* owner = nullptr;
};

// An item as the handle calls report it.
struct MenuEntry {
    UINT type = MFT_STRING;
    UINT state = MFS_ENABLED;
    UINT command = 0;
    HMENU subMenu = nullptr;
};

MenuEntry EntryOf(const NativeMenuItem& Item) {
    return {Item.command == kSeparator ? MFT_SEPARATOR : MFT_STRING,
            (Item.state & MF_GRAYED) != 0 ? MFS_GRAYED : MFS_ENABLED, Item.command, nullptr};
}

MenuEntry EntryOf(const TMenuItem& Item) {
    const UINT type =
        (Item.IsLine() ? MFT_SEPARATOR : MFT_STRING) | (Item.IsOwnerDrawn() ? MFT_OWNERDRAW : 0);
    const UINT state =
        (Item.Enabled() ? MFS_ENABLED : MFS_GRAYED) | (Item.Checked() ? MFS_CHECKED : 0);
    return {type, state, Item.Command(), Item.Handle()};
}

// The items the menu shows, in order: an invisible item of ours has no place.
std::vector<MenuEntry> EntriesOf(const NativeMenu& Menu) {
    std::vector<MenuEntry> entries;
    if (Menu.owner == nullptr) {
        for (const NativeMenuItem& item : Menu.items) {
            entries.push_back(EntryOf(item));
        }
        return entries;
    }
    for (const TMenuItem* const item : Menu.owner->ShownItems()) {
        entries.push_back(EntryOf(*item));
    }
    return entries;
}

const MenuEntry* FindEntry(const std::vector<MenuEntry>& Entries, UINT Id, bool ByPosition) {
    if (ByPosition) {
        // Positions count separators, command ids skip them: in the system menu the line is
        // position 5 and Close is 6. The result points into Entries, so the caller must keep the
        // vector alive while using it.
        return Id < Entries.size() ? &Entries[Id] : nullptr;
    }
    const auto found = std::find_if(Entries.begin(), Entries.end(), [Id](const MenuEntry& Entry) {
        // Separators are left out because their command, 0 in a system menu, could otherwise match
        // an Id of 0.
        return (Entry.type & MFT_SEPARATOR) == 0 && Entry.command == Id;
    });
    return found != Entries.end() ? &*found : nullptr;
}

// Handles count up and are never reused, so a stale handle finds nothing.
struct MenuTable {
    std::map<std::uintptr_t, std::unique_ptr<NativeMenu>> menus;
    std::map<HWND, std::uintptr_t> systemMenuOf;
    // Starts at 1, so that no handle equals null.
    std::uintptr_t nextHandle = 1;
};

MenuTable& Menus() {
    static MenuTable table;
    return table;
}

NativeMenu* FindMenu(HMENU Menu) {
    const auto& menus = Menus().menus;
    // The handle is only a key and is never dereferenced, so any value can be looked up.
    const auto found = menus.find(reinterpret_cast<std::uintptr_t>(Menu));
    return found != menus.end() ? found->second.get() : nullptr;
}

TWindowManagerRequestHook& RequestHook() {
    static TWindowManagerRequestHook hook;
    return hook;
}

std::unique_ptr<NativeMenu> NewSystemMenu() {
    auto menu = std::make_unique<NativeMenu>();
    menu->system = true;
    // The order is what MF_BYPOSITION and the position queries count by.
    menu->items = {
        {SC_RESTORE, QStringLiteral("&Restore")},     {SC_MOVE, QStringLiteral("&Move")},
        {SC_SIZE, QStringLiteral("&Size")},           {SC_MINIMIZE, QStringLiteral("Mi&nimize")},
        {SC_MAXIMIZE, QStringLiteral("Ma&ximize")},   {kSeparator, String()},
        {SC_CLOSE, QStringLiteral("&Close\tAlt+F4")},
    };
    return menu;
}

bool Sizeable(TFormBorderStyle Style) {
    return Style == bsSizeable || Style == bsSizeToolWin;
}

// What the window's state and frame allow, as the items show it.
void UpdateSystemMenuStates(NativeMenu& Menu, const TCustomForm& Form) {
    const TWindowState state = Form.WindowState();
    const TBorderIcons icons = Form.BorderIcons();
    // Dialogs and tool windows have no minimize or maximize box, whatever BorderIcons says.
    const bool boxes = Form.BorderStyle() != bsDialog && Form.BorderStyle() != bsToolWindow &&
                       Form.BorderStyle() != bsSizeToolWin;
    for (NativeMenuItem& item : Menu.items) {
        // Close has no case below and so stays enabled. For a maximized bsSizeable form with both
        // icons, Restore and Minimize are enabled too, while Move, Size and Maximize are grayed.
        bool enabled = true;
        switch (item.command) {
            case SC_RESTORE:
                enabled = state != wsNormal;
                break;
            case SC_MOVE:
                enabled = state == wsNormal;
                break;
            case SC_SIZE:
                enabled = state == wsNormal && Sizeable(Form.BorderStyle());
                break;
            case SC_MINIMIZE:
                enabled = boxes && (icons & biMinimize) != 0 && state != wsMinimized;
                break;
            case SC_MAXIMIZE:
                enabled = boxes && (icons & biMaximize) != 0 && state != wsMaximized;
                break;
            default:
                break;
        }
        item.state = enabled ? MF_ENABLED : MF_GRAYED;
    }
}

NativeMenuItem* FindItem(NativeMenu& Menu, UINT Id, bool ByPosition) {
    // Works on the fixed items themselves, so that the caller can change them. A menu that reads a
    // TMenuItem has none, and nothing is found in it.
    if (ByPosition) {
        return Id < Menu.items.size() ? &Menu.items[Id] : nullptr;
    }
    for (NativeMenuItem& item : Menu.items) {
        if (item.command != kSeparator && item.command == Id) {
            return &item;
        }
    }
    return nullptr;
}

// The command chosen in the menu, 0 for none. The menu ends when Window's form closes.
UINT ChooseCommand(const NativeMenu& Menu, int X, int Y, HWND Window) {
    UINT chosen = 0;
    QMenu menu;
    for (const NativeMenuItem& item : Menu.items) {
        if (item.command == kSeparator) {
            menu.addSeparator();
            continue;
        }
        QAction* const action = menu.addAction(item.caption);
        action->setEnabled((item.state & kStateBits) == 0);
        // The command is copied, but chosen is written by reference: menu is declared after it and
        // so is destroyed first, and the connection ends with menu. The result is right only once
        // Track has returned with the choice made.
        QObject::connect(action, &QAction::triggered, &menu,
                         [&chosen, command = item.command] { chosen = command; });
    }
    TPopupMenu::Track(menu, X, Y, OpenMenus::HoldersOf(nullptr, Window));
    return chosen;
}

// The edges a size request moves, from the hit code in its low bits.
Qt::Edges EdgesOfSizeCommand(UINT Command) {
    static constexpr Qt::Edges kEdges[] = {
        {},
        Qt::LeftEdge,
        Qt::RightEdge,
        Qt::TopEdge,
        Qt::TopEdge | Qt::LeftEdge,
        Qt::TopEdge | Qt::RightEdge,
        Qt::BottomEdge,
        Qt::BottomEdge | Qt::LeftEdge,
        Qt::BottomEdge | Qt::RightEdge,
    };
    const UINT hit = Command & 0xF;
    // SC_SIZE + 8 gives index 8, the bottom and right edges. 0 and 9 to 15 give no edges, and the
    // caller then starts no resize.
    return hit < std::size(kEdges) ? kEdges[hit] : Qt::Edges();
}

void RequestFromWindowManager(TCustomForm& Form, UINT Command) {
    // The hook is told first, even when there is no QWindow yet, and does not replace the request
    // below.
    if (const TWindowManagerRequestHook& hook = RequestHook()) {
        hook(Form.Handle(), Command);
    }
    QWindow* const window = Form.Widget()->windowHandle();
    if (window == nullptr) {
        return;
    }
    // The low four bits can carry a hit code, so they are masked off before comparing.
    if ((Command & 0xFFF0) == SC_MOVE) {
        // A move by a held left button waits for a drag: a click only activates. The program
        // moves a normal form itself, as on a caption it draws itself, so the move ends with
        // the button up whatever the window manager saw of the press; the window manager moves
        // a maximized form (it may restore it), asked past the drag threshold. The menu's Move
        // goes to the window manager at once; with none to ask, the program moves the form.
        const TPoint cursor = MouseInput::CursorPos();
        // GetKeyState sets the high bit while the button is down.
        const bool held = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
        if (held && Form.WindowState() == wsMaximized) {
            NonClientHit::BeginWindowManagerMove(&Form, cursor);
        } else if (held || !StartWindowManagerMove(Form.Widget())) {
            NonClientHit::BeginDrag(&Form, HTCAPTION, cursor);
        }
    } else if (const Qt::Edges edges = EdgesOfSizeCommand(Command); edges != Qt::Edges()) {
        window->startSystemResize(edges);
    }
}

}  // namespace

HMENU GetSystemMenu(HWND Window, bool) {
    TCustomForm* const form = FormOfWindow(Window);
    // A form without the system menu icon has no menu to give. The second parameter is not used.
    if (form == nullptr || (form->BorderIcons() & biSystemMenu) == 0) {
        return nullptr;
    }
    MenuTable& table = Menus();
    auto found = table.systemMenuOf.find(Window);
    // Made at the first request; later calls for the same window return the same handle.
    if (found == table.systemMenuOf.end()) {
        const std::uintptr_t handle = table.nextHandle++;
        table.menus.emplace(handle, NewSystemMenu());
        found = table.systemMenuOf.emplace(Window, handle).first;
        // The menu goes with its window.
        QObject::connect(form->Widget(), &QObject::destroyed, [Window, handle] {
            Menus().menus.erase(handle);
            Menus().systemMenuOf.erase(Window);
        });
    }
    NativeMenu& menu = *table.menus.at(found->second);
    // Runs at each call and overwrites the states, including those set through EnableMenuItem
    // since the last one.
    UpdateSystemMenuStates(menu, *form);
    return reinterpret_cast<HMENU>(found->second);
}

UINT EnableMenuItem(HMENU Menu, UINT IDEnableItem, UINT Enable) {
    NativeMenu* const menu = FindMenu(Menu);
    NativeMenuItem* const item =
        menu != nullptr ? FindItem(*menu, IDEnableItem, (Enable & MF_BYPOSITION) != 0) : nullptr;
    if (item == nullptr) {
        return kNoMenuItem;
    }
    // Returns the earlier state bits, so a caller can restore them. The mask drops MF_BYPOSITION,
    // which only says how to find the item.
    return std::exchange(item->state, Enable & kStateBits);
}

int TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int, HWND Window, const RECT*) {
    const NativeMenu* const menu = FindMenu(Menu);
    if (menu == nullptr) {
        return 0;
    }
    // Read now, because menu may dangle once the popup has been open; after ChooseCommand it is
    // not touched.
    const bool system = menu->system;
    // A copy: the menu may go while it is open (its window destroyed).
    const NativeMenu shown = *menu;
    const UINT command = ChooseCommand(shown, X, Y, Window);
    if ((Flags & TPM_RETURNCMD) != 0) {
        // 0 when the user chose nothing, the same as for an unknown handle.
        return int(command);
    }
    // Looked up after the popup has closed, since the window may have gone in the meantime.
    TWinControl* const owner = WindowHandles::ControlOf(Window);
    if (command != 0 && owner != nullptr) {
        PostMessage(owner, system ? WM_SYSCOMMAND : WM_COMMAND, command);
    }
    return 1;
}

int GetMenuItemCount(HMENU Menu) {
    const NativeMenu* const menu = FindMenu(Menu);
    // -1 tells an unknown handle from an empty menu, which gives 0. Invisible items are not
    // counted.
    return menu != nullptr ? int(EntriesOf(*menu).size()) : -1;
}

bool GetMenuItemInfo(HMENU Menu, UINT Item, bool ByPosition, MENUITEMINFO& Info) {
    const NativeMenu* const menu = FindMenu(Menu);
    if (menu == nullptr) {
        return false;
    }
    const std::vector<MenuEntry> entries = EntriesOf(*menu);
    const MenuEntry* const entry = FindEntry(entries, Item, ByPosition);
    if (entry == nullptr) {
        return false;
    }
    // Only the fields named in fMask are written; the others keep what the caller had in them.
    if ((Info.fMask & MIIM_FTYPE) != 0) {
        Info.fType = entry->type;
    }
    if ((Info.fMask & MIIM_STATE) != 0) {
        Info.fState = entry->state;
    }
    if ((Info.fMask & MIIM_ID) != 0) {
        Info.wID = entry->command;
    }
    if ((Info.fMask & MIIM_SUBMENU) != 0) {
        Info.hSubMenu = entry->subMenu;
    }
    return true;
}

HMENU AllocateItemListHandle(const TMenuItem& Owner) {
    MenuTable& table = Menus();
    const std::uintptr_t handle = table.nextHandle++;
    auto menu = std::make_unique<NativeMenu>();
    // Only the address is kept, so items added or hidden later show in the next query without a
    // new handle.
    menu->owner = &Owner;
    table.menus.emplace(handle, std::move(menu));
    return reinterpret_cast<HMENU>(handle);
}

void ReleaseMenuHandle(HMENU Menu) {
    // Releasing an unknown or already released handle erases nothing.
    Menus().menus.erase(reinterpret_cast<std::uintptr_t>(Menu));
}

bool IsMenu(HMENU Menu) {
    return FindMenu(Menu) != nullptr;
}

TWindowManagerRequestHook SetWindowManagerRequestHook(TWindowManagerRequestHook Hook) {
    // Hands back the earlier hook, so that the caller can put it back; an empty Hook turns the
    // calls off.
    return std::exchange(RequestHook(), std::move(Hook));
}

bool HandleFormSysCommand(TCustomForm& Form, TMessage& Message) {
    // Masked for the switch only: SC_SIZE + 8 must match SC_SIZE here, while
    // RequestFromWindowManager gets the whole WParam and reads the edges from its low bits.
    const UINT command = UINT(Message.WParam) & 0xFFF0;
    switch (command) {
        case SC_MINIMIZE:
            Form.SetWindowState(wsMinimized);
            break;
        case SC_MAXIMIZE:
            Form.SetWindowState(wsMaximized);
            break;
        case SC_RESTORE:
            Form.SetWindowState(wsNormal);
            break;
        case SC_CLOSE:
            Form.Close();
            break;
        case SC_MOVE:
        case SC_SIZE:
            RequestFromWindowManager(Form, UINT(Message.WParam));
            break;
        default:
            // Leaves Result untouched, so the caller can tell that the command still needs
            // handling.
            return false;
    }
    Message.Result = 0;
    return true;
}
