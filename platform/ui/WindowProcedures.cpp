// The procedure chains and user-data slots of windows, kept apart from the controls: only a
// window that has one is in the table, and its control carries a flag so that every other
// control's messages go straight to WndProc.
#include "platform/ui/WindowProcedures.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/WinControl.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

// The parts of a control this file works with: its flag that it has an entry here, and its
// default handling.
struct WindowEntryAccess {
    static void Mark(TControl* Control, bool HasEntry) { Control->windowEntry_ = HasEntry; }
    static void Default(TControl* Control, TMessage& Message) { Control->DefaultHandler(Message); }
};

namespace {

struct ProcedureLink {
    WNDPROC procedure;
    WNDPROC handedBack;  // the procedure it replaced, as SetWindowLongPtr answered it
};

struct WindowEntry {
    TWinControl* control = nullptr;
    std::vector<ProcedureLink> links;  // bottom first
    // Removed links and the procedure each stands for now, for procedures still holding them.
    std::unordered_map<WNDPROC, WNDPROC> removed;
    LONG_PTR userData = 0;
};

std::unordered_map<const TControl*, WindowEntry>& Entries() {
    static std::unordered_map<const TControl*, WindowEntry> entries;
    return entries;
}

// The one way from a window handle to its control.
TWinControl* ControlOfWindow(HWND Window) {
    return WindowHandles::ControlOf(Window);
}

WindowEntry* FindEntry(const TControl* Control) {
    const auto found = Entries().find(Control);
    return found != Entries().end() ? &found->second : nullptr;
}

WindowEntry& EntryOf(TWinControl* Control) {
    WindowEntry& entry = Entries()[Control];
    if (entry.control == nullptr) {
        entry.control = Control;
        WindowEntryAccess::Mark(Control, true);
    }
    return entry;
}

void DropIfEmpty(WindowEntry& Entry) {
    if (Entry.links.empty() && Entry.userData == 0) {
        TWinControl* const control = Entry.control;
        WindowEntryAccess::Mark(control, false);
        Entries().erase(control);
    }
}

// The window's own dispatch: the bottom of every chain.
LRESULT OwnDispatch(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* const control = ControlOfWindow(Window);
    if (control == nullptr) {
        return 0;
    }
    TMessage message{Msg, WParam, LParam, 0};
    control->WndProc(message);
    return message.Result;
}

WNDPROC TopOf(const WindowEntry* Entry) {
    return Entry != nullptr && !Entry->links.empty() ? Entry->links.back().procedure : &OwnDispatch;
}

LONG_PTR AsLong(WNDPROC Procedure) {
    return reinterpret_cast<LONG_PTR>(Procedure);
}

LONG_PTR SetProcedure(TWinControl* Control, WNDPROC Procedure) {
    WindowEntry& entry = EntryOf(Control);
    const WNDPROC before = TopOf(&entry);
    const auto link =
        std::find_if(entry.links.rbegin(), entry.links.rend(),
                     [&](const ProcedureLink& l) { return l.handedBack == Procedure; });
    if (link != entry.links.rend()) {
        entry.removed[link->procedure] = link->handedBack;
        entry.links.erase(std::next(link).base());
    } else {
        entry.removed.erase(Procedure);
        entry.links.push_back({Procedure, before});
    }
    DropIfEmpty(entry);
    return AsLong(before);
}

LONG_PTR SetUserData(TWinControl* Control, LONG_PTR Value) {
    WindowEntry& entry = EntryOf(Control);
    const LONG_PTR before = std::exchange(entry.userData, Value);
    DropIfEmpty(entry);
    return before;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND Window, int Index) {
    const TWinControl* const control = ControlOfWindow(Window);
    if (control == nullptr) {
        return 0;
    }
    const WindowEntry* const entry = FindEntry(control);
    switch (Index) {
        case GWLP_WNDPROC:
            return AsLong(TopOf(entry));
        case GWLP_USERDATA:
            return entry != nullptr ? entry->userData : 0;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND Window, int Index, LONG_PTR Value) {
    TWinControl* const control = ControlOfWindow(Window);
    if (control == nullptr) {
        return 0;
    }
    switch (Index) {
        case GWLP_WNDPROC:
            // A window always has a procedure: none is refused.
            return Value != 0 ? SetProcedure(control, reinterpret_cast<WNDPROC>(Value)) : 0;
        case GWLP_USERDATA:
            return SetUserData(control, Value);
        default:
            return 0;
    }
}

LRESULT CallWindowProc(WNDPROC Previous, HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Previous == nullptr) {
        return 0;
    }
    if (const WindowEntry* const entry = FindEntry(ControlOfWindow(Window))) {
        // A procedure removed, installed again and removed again could map back onto itself:
        // no more steps than removals are taken.
        for (std::size_t step = 0; step < entry->removed.size(); ++step) {
            const auto found = entry->removed.find(Previous);
            if (found == entry->removed.end()) {
                break;
            }
            Previous = found->second;
        }
    }
    return Previous(Window, Msg, WParam, LParam);
}

LRESULT DefWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TControl* const control = ControlOfWindow(Window);
    if (control == nullptr) {
        return 0;
    }
    TMessage message{Msg, WParam, LParam, 0};
    WindowEntryAccess::Default(control, message);
    return message.Result;
}

namespace WindowProcedures {

void Run(TControl* Control, TMessage& Message) {
    const WindowEntry* const entry = FindEntry(Control);
    TWinControl* const control = entry != nullptr ? entry->control : nullptr;
    // Without a window (not made yet) the message has no procedures to pass.
    if (control == nullptr || entry->links.empty() || !control->HandleAllocated()) {
        Control->WndProc(Message);
        return;
    }
    Message.Result = entry->links.back().procedure(control->Handle(), Message.Msg, Message.WParam,
                                                   Message.LParam);
}

void WindowDestroyed(TControl* Control) {
    if (Entries().erase(Control) != 0) {
        WindowEntryAccess::Mark(Control, false);
    }
}

}  // namespace WindowProcedures
