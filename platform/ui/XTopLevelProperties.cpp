/*
 * Edits X properties of the program's top-level windows and sends requests to the window manager.
 * The exported functions start from the program's connection and do nothing, or return false, when
 * there is none. Atom lists and WM_HINTS go through a cycle of read, edit, compare and write, so
 * entries set by others survive. Changes to _NET_WM_STATE use that cycle or a client message,
 * depending on whether the window is shown and managed. XFlagProperties instead takes a snapshot
 * when made, which WriteBack later compares with the server and restores.
 */
#include "platform/ui/XTopLevelProperties.h"

#include "platform/core/BoundedWait.h"
#include "platform/ui/ProgramXConnection.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* Connection, std::string_view Name) {
    return ProgramXAtom(Connection, Name);
}

// A child widget may be passed: window() climbs to its top level. effectiveWinId creates no native
// window, so a widget that has none yet gives 0.
xcb_window_t NativeWindow(const QWidget* Window) {
    return xcb_window_t(Window->window()->effectiveWinId());
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* Connection, xcb_window_t Window,
                                 xcb_atom_t Property) {
    return ProgramXProperty32(Connection, Window, Property, XCB_ATOM_ATOM, 1024);
}

// WM_HINTS: flags, input, and seven fields more.
constexpr std::uint32_t kInputHintFlag = 1;
// Also the length written back, whatever length was read.
constexpr std::uint32_t kHintFields = 9;

// The input field of WM_HINTS; nothing when the window gives none.
std::optional<bool> InputField(xcb_connection_t* Connection, xcb_window_t Window) {
    const std::vector<std::uint32_t> hints =
        ProgramXProperty32(Connection, Window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, kHintFields);
    // Without the flag bit the field's value means nothing. For example {2, 1} gives nothing, {1,
    // 0} gives false and {3, 1} gives true.
    if (hints.size() < 2 || (hints[0] & kInputHintFlag) == 0) {
        return std::nullopt;
    }
    return hints[1] != 0;
}

// Sets the input field of WM_HINTS, the other fields kept as they are; writes only a change.
void WriteInputField(xcb_connection_t* Connection, xcb_window_t Window, bool Accepts) {
    std::vector<std::uint32_t> hints =
        ProgramXProperty32(Connection, Window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, kHintFields);
    const std::vector<std::uint32_t> before = hints;
    // An empty read becomes nine zeros here, so the two fields set below exist. The padding counts
    // as a change too: a short property is written even where its input field is right already.
    hints.resize(kHintFields, 0);
    // Set for a refusal as well: without the flag the field would count as not given, which is not
    // the same as false.
    hints[0] |= kInputHintFlag;
    hints[1] = Accepts ? 1 : 0;
    if (hints != before) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, kHintFields, hints.data());
        // xcb only queues the request; without the flush it could sit in the client's buffer until
        // some later call sends it.
        xcb_flush(Connection);
    }
}

// The list with the atoms added, or taken out.
std::vector<xcb_atom_t> Edited(std::vector<xcb_atom_t> List, const std::vector<xcb_atom_t>& Atoms,
                               bool Present) {
    for (const xcb_atom_t atom : Atoms) {
        // An atom already there is not added twice, and taking out one that is missing changes
        // nothing. From {A, B}, adding {B, C} gives {A, B, C}, and taking out {B, C} gives {A}.
        const auto at = std::find(List.begin(), List.end(), atom);
        if (Present && at == List.end()) {
            List.push_back(atom);
        } else if (!Present && at != List.end()) {
            List.erase(at);
        }
    }
    return List;
}

// Adds the atoms to the property's list, or takes them out; writes only a change.
void EditAtomList(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Property,
                  const std::vector<xcb_atom_t>& Atoms, bool Present) {
    const std::vector<xcb_atom_t> before = AtomList(Connection, Window, Property);
    const std::vector<xcb_atom_t> list = Edited(before, Atoms, Present);
    // Taking out the last atom writes a list of length 0: the property stays, empty, and is not
    // deleted.
    if (list != before) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window, Property, XCB_ATOM_ATOM, 32,
                            std::uint32_t(list.size()), list.data());
        xcb_flush(Connection);
    }
}

// A mapped window's _NET_WM_STATE is the window manager's: the change is asked of it.
void AskStateChange(xcb_connection_t* Connection, xcb_window_t Window,
                    const std::vector<xcb_atom_t>& Atoms, bool Present) {
    // The message has room for two states, in data[1] and data[2]. With one atom data[2] stays 0,
    // which means no second state; a third would be cut off by the min, so callers pass one or
    // two.
    std::array<std::uint32_t, 5> data{};
    data[0] = Present ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    std::copy_n(Atoms.begin(), std::min<std::size_t>(Atoms.size(), 2), &data[1]);
    data[3] = 1;  // from a program
    SendToTheWindowManager(Connection, Window, "_NET_WM_STATE", data);
}

}  // namespace

void WriteTransientFor(const QWindow* Window, const QWindow* Owner) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    // winId creates the native window where there is none yet, so the property can be written
    // before the first show.
    const auto window = xcb_window_t(Window->winId());
    if (Owner == nullptr) {
        // The server accepts the deletion of a property that is not there, so no check is needed
        // first.
        xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    } else {
        const auto owner = xcb_window_t(Owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &owner);
    }
    xcb_flush(connection);
}

// The window's id is kept for WriteBack, so the native window must not be recreated in between.
// With no connection the snapshot stays empty and WriteBack returns at once.
XFlagProperties::XFlagProperties(const QWindow* Window, Which What)
    : connection_(ProgramXConnection()) {
    if (connection_ == nullptr) {
        return;
    }
    window_ = xcb_window_t(Window->winId());
    if (What == Which::All) {
        properties_.push_back(Read(Atom(connection_, "_NET_WM_WINDOW_TYPE")));
    }
    properties_.push_back(Read(Atom(connection_, "_MOTIF_WM_HINTS")));
    // Only the input field is kept, not the whole of WM_HINTS, so WriteBack leaves the other
    // fields as they stand by then. If the window gives no input field now, WriteBack does not
    // touch WM_HINTS.
    acceptsInput_ = InputField(connection_, window_);
}

// Fetches the raw bytes with whatever type and format the property has, so that WriteBack can put
// them back unchanged without knowing their meaning. The length of 1024 counts 32-bit units, which
// makes 4096 bytes at most.
XFlagProperties::Property XFlagProperties::Read(std::uint32_t Name) const {
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window_, Name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    Property property;
    property.name = Name;
    // A property the window lacks is answered with type none; the result then keeps its defaults,
    // which WriteBack takes as a sign to delete.
    if (reply && reply->type != XCB_NONE) {
        property.type = reply->type;
        property.format = reply->format;
        const auto* const bytes =
            static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
        // This length is in bytes, already scaled by the format: three 32-bit items give 12.
        property.value.assign(bytes, bytes + xcb_get_property_value_length(reply.get()));
    }
    return property;
}

void XFlagProperties::WriteBack() const {
    if (connection_ == nullptr) {
        return;
    }
    for (const Property& kept : properties_) {
        // Compares type, format and bytes with a fresh read. Writing even an equal value would
        // send a PropertyNotify to whoever watches the window.
        if (Read(kept.name) == kept) {
            continue;
        }
        // Absent when the snapshot was taken, present now: it has been added since.
        if (kept.type == XCB_NONE) {
            xcb_delete_property(connection_, window_, kept.name);
        } else {
            // The request counts items of the property's format, not bytes: 20 bytes of format 32
            // are 5 units. The format is 8, 16 or 32 for a property that exists, so the division
            // never meets 0.
            const auto units = std::uint32_t(kept.value.size() * 8 / kept.format);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, kept.name, kept.type,
                                kept.format, units, kept.value.data());
        }
    }
    if (acceptsInput_) {
        WriteInputField(connection_, window_, *acceptsInput_);
    }
    xcb_flush(connection_);
}

namespace {

// Whether a window manager manages the window now: its WM_STATE is normal or iconic. A window
// shown but not yet mapped (or mapped again) is not: the window manager reads its own property as
// it maps it, and drops a request about it.
bool ManagedNow(xcb_connection_t* Connection, xcb_window_t Window) {
    const xcb_atom_t wmState = Atom(Connection, "WM_STATE");
    constexpr std::uint32_t kWithdrawnState = 0;
    const std::vector<std::uint32_t> state =
        ProgramXProperty32(Connection, Window, wmState, wmState, 1);
    // An absent property and the withdrawn state both mean not managed; 1 (normal) and 3 (iconic)
    // mean managed.
    return !state.empty() && state.front() != kWithdrawnState;
}

// Adds the states to the window's _NET_WM_STATE, or takes them out.
void WriteStates(const QWidget* Window, const std::vector<std::string_view>& Names, bool Present) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    std::vector<xcb_atom_t> atoms;
    for (const std::string_view name : Names) {
        atoms.push_back(Atom(connection, name));
    }
    const xcb_window_t window = NativeWindow(Window);
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    // A window just hidden can still carry a managed WM_STATE until the window manager has
    // withdrawn it. It takes the property path all the same, since what counts is its next
    // mapping; AwaitWithdrawal covers the time between.
    if (!Window->isVisible() || !ManagedNow(connection, window)) {
        EditAtomList(connection, window, state, atoms, Present);
        return;
    }
    // Asked even where the property shows it done already: a request of the program's own to the
    // contrary may still be on its way to the window manager.
    AskStateChange(connection, window, atoms, Present);
}

}  // namespace

void AwaitWithdrawal(const QWidget* Window) {
    xcb_connection_t* const connection = ProgramXConnection();
    // Without a native window there is nothing to withdraw.
    if (connection == nullptr || Window->internalWinId() == 0) {
        return;
    }
    const xcb_window_t window = NativeWindow(Window);
    // Each check reads WM_STATE from the server again. No result is passed on: the caller goes
    // ahead whether the window was withdrawn or the limit ran out.
    WaitWithinTheLimit(kWithdrawalWaitLimitMs, [&] { return !ManagedNow(connection, window); });
}

// The three skip writers share the pager state and the last call decides it: WriteSkipTaskbar with
// false also clears a pager state that WriteSkipPager set.
void WriteSkipTaskbar(const QWidget* Window, bool Skip) {
    WriteStates(Window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, Skip);
}

void WriteSkipPager(const QWidget* Window, bool Skip) {
    WriteStates(Window, {"_NET_WM_STATE_SKIP_PAGER"}, Skip);
}

void WriteSkipPagerAndSwitcher(const QWidget* Window, bool Skip) {
    WriteStates(Window, {"_NET_WM_STATE_SKIP_PAGER", "_KDE_NET_WM_STATE_SKIP_SWITCHER"}, Skip);
}

bool SkipsPager(const QWidget* Window) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return false;
    }
    // Shows what the property holds now; a change asked of the window manager appears only once it
    // has carried it out.
    const std::vector<xcb_atom_t> states =
        AtomList(connection, NativeWindow(Window), Atom(connection, "_NET_WM_STATE"));
    return std::find(states.begin(), states.end(), Atom(connection, "_NET_WM_STATE_SKIP_PAGER")) !=
           states.end();
}

void WriteTakesFocus(const QWidget* Window, bool Takes) {
    if (xcb_connection_t* const connection = ProgramXConnection()) {
        // WM_PROTOCOLS belongs to the program even while the window is managed, so it is edited
        // directly in either case. Other protocols in the list, such as WM_DELETE_WINDOW, stay.
        EditAtomList(connection, NativeWindow(Window), Atom(connection, "WM_PROTOCOLS"),
                     {Atom(connection, "WM_TAKE_FOCUS")}, Takes);
    }
}

void WriteAcceptsInput(const QWidget* Window, bool Accepts) {
    if (xcb_connection_t* const connection = ProgramXConnection()) {
        WriteInputField(connection, NativeWindow(Window), Accepts);
    }
}

namespace {

// Whether a window manager has the screen: the root names its check window, which names itself
// (the root keeps the name after a window manager has gone).
bool WindowManagerRuns(xcb_connection_t* Connection, xcb_window_t Root) {
    const xcb_atom_t check = Atom(Connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named =
        ProgramXProperty32(Connection, Root, check, XCB_ATOM_WINDOW, 1);
    // The check window goes with its window manager, so the second read then finds nothing and the
    // comparison fails, though the root still names the window.
    return !named.empty() &&
           ProgramXProperty32(Connection, named.front(), check, XCB_ATOM_WINDOW, 1) == named;
}

}  // namespace

bool WindowManagerSupports(const QWidget* Window, std::string_view Name) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return false;
    }
    // The root keeps the list of a window manager that has gone: only a running one counts.
    const xcb_window_t root = WindowRootOf(connection, NativeWindow(Window));
    if (!WindowManagerRuns(connection, root)) {
        return false;
    }
    constexpr std::uint32_t kLongestList = 4096;
    const std::vector<std::uint32_t> supported = ProgramXProperty32(
        connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kLongestList);
    const xcb_atom_t atom = Atom(connection, Name);
    // A name without an atom is ruled out first, so a failed lookup cannot match an entry of the
    // list.
    return atom != XCB_ATOM_NONE &&
           std::find(supported.begin(), supported.end(), atom) != supported.end();
}

void BringForwardForTheUser(const QWidget* Window) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr) {
        return;
    }
    const xcb_window_t window = NativeWindow(Window);
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    // With no sibling given, above means the top of the whole stack. For a managed window the
    // server hands this request to the window manager, which decides on it.
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    if (WindowManagerRuns(connection, WindowRootOf(connection, window))) {
        AskActivationForTheUser(Window);
    } else {
        // The server refuses the focus to a window that is not viewable, so it must be mapped by
        // now. If it later goes away, the focus falls back to its parent.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

void AskActivationForTheUser(const QWidget* Window) {
    if (xcb_connection_t* const connection = ProgramXConnection()) {
        constexpr std::uint32_t kFromTheUser = 2;
        // After the source come the time and the requester's own active window, both left unstated
        // here.
        SendToTheWindowManager(connection, NativeWindow(Window), "_NET_ACTIVE_WINDOW",
                               {kFromTheUser, XCB_CURRENT_TIME, XCB_NONE, 0, 0});
    }
}
