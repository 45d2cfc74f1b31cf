#include "tests/kit/XWindowView.h"

#include "tests/kit/XServerInput.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Frees what xcb hands over with malloc.
struct FreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

bool Contains(const std::vector<std::string>& Names, const std::string& Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// WM_NORMAL_HINTS: flags, then x, y, width, height, min w/h, max w/h, ... (32-bit fields).
constexpr std::uint32_t kMinSizeFlag = 1u << 4;
constexpr std::uint32_t kMaxSizeFlag = 1u << 5;
constexpr std::size_t kMinWidthField = 5;
constexpr std::size_t kMaxWidthField = 7;
// _MOTIF_WM_HINTS: flags, functions, decorations, ...
constexpr std::uint32_t kMotifFunctionsFlag = 1u << 0;
constexpr std::uint32_t kMotifDecorationsFlag = 1u << 1;
// WM_HINTS: flags, input, ...
constexpr std::uint32_t kInputHintFlag = 1u << 0;

}  // namespace

bool XWindowView::Facts::HasType(const std::string& Name) const {
    return Contains(types, Name);
}

bool XWindowView::Facts::Allows(const std::string& Action) const {
    return Contains(allowedActions, Action);
}

XWindowView::XWindowView() {
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XWindowView::~XWindowView() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);  // its windows go with it
    }
}

std::uint32_t XWindowView::Atom(const char* Name) const {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(Name)), Name),
        nullptr));
    return reply ? reply->atom : 0;
}

std::string XWindowView::AtomName(std::uint32_t Atom) const {
    const ReplyPtr<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, Atom), nullptr));
    if (!reply) {
        return std::string();
    }
    return std::string(xcb_get_atom_name_name(reply.get()),
                       std::size_t(xcb_get_atom_name_name_length(reply.get())));
}

std::vector<std::uint32_t> XWindowView::Property(std::uint32_t Window, const char* Name,
                                                 std::uint32_t Type) const {
    constexpr std::uint32_t kLongs = 64;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, Window, Atom(Name), Type, 0, kLongs),
        nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* const values =
        static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + reply->value_len);
}

std::vector<std::string> XWindowView::AtomNames(std::uint32_t Window, const char* Name) const {
    std::vector<std::string> names;
    for (const std::uint32_t atom : Property(Window, Name, XCB_ATOM_ATOM)) {
        names.push_back(AtomName(atom));
    }
    return names;
}

bool XWindowView::WindowManagerRunning() const {
    if (connection_ == nullptr) {
        return false;
    }
    // The root keeps naming the check window after its window manager has gone (crashed); the
    // window goes with the window manager.
    const std::vector<std::uint32_t> check =
        Property(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return !check.empty() &&
           Property(check.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == check;
}

bool XWindowView::Supports(const std::string& Name) const {
    return connection_ != nullptr && Contains(AtomNames(root_, "_NET_SUPPORTED"), Name);
}

XWindowView::Facts XWindowView::Read(std::uint32_t Window) const {
    Facts facts;
    if (connection_ == nullptr) {
        return facts;
    }
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, Window), nullptr));
    if (!attributes) {
        return facts;
    }
    facts.exists = true;
    facts.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, Window, root_, 0, 0), nullptr));
    if (origin) {
        facts.screenPosition = QPoint(origin->dst_x, origin->dst_y);
    }
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, Window), nullptr));
    facts.framed = tree && tree->parent != root_;
    const std::vector<std::uint32_t> state = Property(Window, "WM_STATE", Atom("WM_STATE"));
    if (!state.empty()) {
        facts.wmState = state.front();
    }
    const std::vector<std::uint32_t> transient =
        Property(Window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    facts.transientFor = transient.empty() ? 0 : transient.front();
    facts.types = AtomNames(Window, "_NET_WM_WINDOW_TYPE");
    facts.allowedActions = AtomNames(Window, "_NET_WM_ALLOWED_ACTIONS");
    const std::vector<std::uint32_t> hints =
        Property(Window, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS);
    if (hints.size() > kMaxWidthField + 1) {
        if ((hints[0] & kMinSizeFlag) != 0) {
            facts.minSize = QSize(int(hints[kMinWidthField]), int(hints[kMinWidthField + 1]));
        }
        if ((hints[0] & kMaxSizeFlag) != 0) {
            facts.maxSize = QSize(int(hints[kMaxWidthField]), int(hints[kMaxWidthField + 1]));
        }
    }
    const std::vector<std::uint32_t> wmHints = Property(Window, "WM_HINTS", XCB_ATOM_WM_HINTS);
    if (wmHints.size() >= 2 && (wmHints[0] & kInputHintFlag) != 0) {
        facts.acceptsInput = wmHints[1] != 0;
    }
    facts.takesFocus = Contains(AtomNames(Window, "WM_PROTOCOLS"), "WM_TAKE_FOCUS");
    const std::vector<std::uint32_t> motif =
        Property(Window, "_MOTIF_WM_HINTS", Atom("_MOTIF_WM_HINTS"));
    if (motif.size() >= 3) {
        if ((motif[0] & kMotifFunctionsFlag) != 0) {
            facts.motifFunctions = motif[1];
        }
        if ((motif[0] & kMotifDecorationsFlag) != 0) {
            facts.motifDecorations = motif[2];
        }
    }
    return facts;
}

XWindowView::Facts XWindowView::Read(QWidget* Window) const {
    return Read(std::uint32_t(Window->winId()));
}

void XWindowView::SendToRoot(std::uint32_t Window, const char* Message,
                             const std::vector<std::uint32_t>& Data) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = Window;
    event.type = Atom(Message);
    for (std::size_t i = 0; i < Data.size() && i < 5; ++i) {
        event.data.data32[i] = Data[i];
    }
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

bool XWindowView::SyncWithWindowManager(const XServerInput& Input) const {
    // The program's requests first: the probe's would overtake those still in its buffer.
    XServerInput::ProgramRequestsReachTheServer();
    // A window manager takes every configure request of a top-level window for itself and
    // passes on those of a window it does not manage (programs size their windows before they
    // map them), reading the events in the order the server sent them. So once the unmapped
    // probe has the size it asked for, the window manager has handled every event that came of
    // the program's requests. Unlike an answer to _NET_REQUEST_FRAME_EXTENTS, which EWMH leaves
    // optional (fluxbox and KWin never give it), every window manager gives this one; with none,
    // the server sizes the probe at once.
    const std::uint32_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    constexpr std::uint16_t kAskedSide = 2;
    const std::uint32_t askedSize[] = {kAskedSide, kAskedSide};
    xcb_configure_window(connection_, probe, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         askedSize);
    xcb_flush(connection_);
    const bool answered = Input.ProcessEventsUntil([this, probe] {
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, probe), nullptr));
        return geometry && geometry->width == kAskedSide;
    });
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return answered;
}

bool XWindowView::Settled(const XServerInput& Input) const {
    if (!SyncWithWindowManager(Input)) {
        return false;
    }
    XServerInput::CatchUp();
    return SyncWithWindowManager(Input);
}

bool XWindowView::ShownToTheUser(QWidget* Window, const XServerInput& Input) const {
    constexpr std::uint32_t kNormalState = 1;
    const auto onScreen = [&] {
        const Facts facts = Read(Window);
        return facts.viewable && Window->windowHandle()->isExposed() &&
               (!WindowManagerRunning() || facts.wmState == kNormalState);
    };
    return Input.ProcessEventsUntil(onScreen) && SyncWithWindowManager(Input) && onScreen();
}

bool XWindowView::GoneFromTheUser(QWidget* Window, const XServerInput& Input) const {
    constexpr std::uint32_t kWithdrawnState = 0;
    const auto gone = [&] {
        const Facts facts = Read(Window);
        return !facts.viewable && (!facts.wmState || *facts.wmState == kWithdrawnState);
    };
    return Input.ProcessEventsUntil(gone) && SyncWithWindowManager(Input) && gone();
}

bool XWindowView::StackedAbove(std::uint32_t Upper, std::uint32_t Lower,
                               const XServerInput& Input) const {
    return Input.ProcessEventsUntil([&] {
        const std::vector<std::uint32_t> order = StackingOrder();  // from the bottom up
        const auto lower = std::find(order.begin(), order.end(), Lower);
        return lower != order.end() && std::find(lower, order.end(), Upper) != order.end();
    });
}

bool XWindowView::WhereTheProgramHasIt(QWidget* Window, const XServerInput& Input) const {
    if (!SyncWithWindowManager(Input)) {
        return false;
    }
    return Input.ProcessEventsUntil(
        [&] { return Read(Window).screenPosition == Window->mapToGlobal(QPoint(0, 0)); });
}

int XWindowView::PropertyChanges(std::uint32_t Window, const char* Name,
                                 const std::function<void()>& During,
                                 const XServerInput& Input) const {
    return PropertyChanges(Window, std::vector<const char*>{Name}, During, Input);
}

int XWindowView::DesktopChanges(const std::function<void()>& During,
                                const XServerInput& Input) const {
    return PropertyChanges(root_, {"_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST"}, During, Input);
}

int XWindowView::DesktopWordChanges(const std::function<void()>& During,
                                    const XServerInput& Input) const {
    const std::vector<std::uint32_t> managedBefore =
        Property(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
    const int activeChanges = PropertyChanges(root_, {"_NET_ACTIVE_WINDOW"}, During, Input);
    return activeChanges +
           (Property(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW) != managedBefore ? 1 : 0);
}

int XWindowView::PropertyChanges(std::uint32_t Window, const std::vector<const char*>& Names,
                                 const std::function<void()>& During,
                                 const XServerInput& Input) const {
    std::vector<std::uint32_t> properties;
    for (const char* const name : Names) {
        properties.push_back(Atom(name));
    }
    const std::uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, Window, XCB_CW_EVENT_MASK, &watch);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    During();
    XServerInput::CatchUp();  // the program's requests are on the server
    const std::uint32_t none = 0;
    xcb_change_window_attributes(connection_, Window, XCB_CW_EVENT_MASK, &none);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    int changes = 0;
    while (const ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        constexpr std::uint8_t kSentByAClient = 0x80;
        if ((event->response_type & ~kSentByAClient) != XCB_PROPERTY_NOTIFY) {
            continue;
        }
        const auto* const notify =
            reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->window == Window &&
            std::find(properties.begin(), properties.end(), notify->atom) != properties.end()) {
            ++changes;
        }
    }
    return changes;
}

void XWindowView::RequestMove(std::uint32_t Window, QPoint Where) const {
    const std::uint32_t place[] = {std::uint32_t(Where.x()), std::uint32_t(Where.y())};
    xcb_configure_window(connection_, Window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
}

void XWindowView::RequestIconify(std::uint32_t Window) const {
    constexpr std::uint32_t kIconicState = 3;
    SendToRoot(Window, "WM_CHANGE_STATE", {kIconicState});
}

void XWindowView::WriteWmState(std::uint32_t Window, std::uint32_t State) const {
    const xcb_atom_t wmState = Atom("WM_STATE");
    const std::uint32_t fields[] = {State, XCB_NONE};  // the state, and no icon window
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, Window, wmState, wmState, 32, 2,
                        fields);
    // Done on the server before the program's next look at it, which comes on another connection.
    const ReplyPtr<xcb_get_input_focus_reply_t> done(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XWindowView::RequestActivation(std::uint32_t Window) const {
    constexpr std::uint32_t kFromPager = 2;  // a user's request, which no focus rule holds up
    SendToRoot(Window, "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0});
}

std::uint32_t XWindowView::CreateForeignWindow(QPoint Where) {
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t window = xcb_generate_id(connection_);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, std::int16_t(Where.x()),
                      std::int16_t(Where.y()), 200, 150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    static constexpr char kTitle[] = "Another program";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof kTitle - 1, kTitle);
    // Placed where the user put it (USPosition, USSize): a window manager places a window without
    // them by its own rule (icewm in the top left corner, over the program's forms).
    constexpr std::uint32_t kUserPositionAndSize = 1u | 2u;
    const std::uint32_t sizeHints[18] = {kUserPositionAndSize, std::uint32_t(Where.x()),
                                         std::uint32_t(Where.y()), 200, 150};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
    // It takes the keyboard focus when given it (ICCCM input hint).
    const std::uint32_t wmHints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, 9, wmHints);
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    return window;
}

std::optional<std::uint32_t> XWindowView::ShownForeignWindow(QPoint Where,
                                                             const XServerInput& Input) {
    // The user turns away once the program's requests are done with: an activation the window
    // manager grants late (icewm asks the program to take the focus, and the program takes it
    // when it reads that) would take the focus back from the other program.
    if (!SyncWithWindowManager(Input)) {
        return std::nullopt;
    }
    XServerInput::CatchUp();
    const std::uint32_t other = CreateForeignWindow(Where);
    // On the screen as the user sees it: managed, and the window manager done with its map (its
    // frame's place and button grabs, the focus it may give a new window), for a click at once
    // would find the window where the window manager does not yet take clicks.
    constexpr std::uint32_t kNormalState = 1;
    const auto onScreen = [&] {
        const Facts facts = Read(other);
        return facts.viewable && (!WindowManagerRunning() || facts.wmState == kNormalState);
    };
    if (!Input.ProcessEventsUntil(onScreen) || !SyncWithWindowManager(Input)) {
        return std::nullopt;
    }
    // A window manager that places a new window by a rule of its own whatever place the user gave
    // (awesome keeps it clear of the windows on the screen) is asked to put it there, as the user
    // would drag it; a frame's offset (a title bar) is no other place.
    constexpr int kFrameOffset = 64;
    const auto where = [&] {
        return (Read(other).screenPosition - Where).manhattanLength() <= kFrameOffset;
    };
    if (!where()) {
        RequestMove(other, Where);
        if (!Input.ProcessEventsUntil(where) || !SyncWithWindowManager(Input)) {
            return std::nullopt;
        }
    }
    XServerInput::CatchUp();
    return other;
}

bool XWindowView::TurnToAnotherProgram(QPoint Where, const XServerInput& Input) {
    const std::optional<std::uint32_t> other = ShownForeignWindow(Where, Input);
    if (other) {
        ActivateForeign(*other, Input);
    }
    return other.has_value();
}

std::optional<std::uint32_t> XWindowView::AnotherProgramActive(QPoint Where,
                                                               const XServerInput& Input) {
    const std::optional<std::uint32_t> other = ShownForeignWindow(Where, Input);
    if (!other) {
        return std::nullopt;
    }
    ActivateForeign(*other, Input);
    if (WindowManagerRunning() &&
        !Input.ProcessEventsUntil([&] { return ActiveWindow() == *other; })) {
        return std::nullopt;
    }
    return other;
}

bool XWindowView::AnotherProgramTakesTheActivation(QPoint Where, const XServerInput& Input) {
    const std::optional<std::uint32_t> other = ShownForeignWindow(Where, Input);
    if (!other) {
        return false;
    }
    if (WindowManagerRunning()) {
        RequestActivation(*other);
    } else {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, *other, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    return true;
}

void XWindowView::ActivateForeign(std::uint32_t Window, const XServerInput& Input) const {
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, Window, root_, 100, 75), nullptr));
    if (place) {
        Input.Click(QPoint(place->dst_x, place->dst_y));
    }
    if (!WindowManagerRunning()) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, Window, XCB_CURRENT_TIME);
    }
    xcb_flush(connection_);
}

std::uint32_t XWindowView::ActiveWindow() const {
    const std::vector<std::uint32_t> active =
        Property(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

std::vector<std::uint32_t> XWindowView::StackingOrder() const {
    // The window manager's list names the managed windows; only the server knows their stacking
    // (fluxbox keeps the list in the order it mapped the windows).
    const std::vector<std::uint32_t> topLevels = TopLevelWindows();
    if (!WindowManagerRunning()) {
        return topLevels;
    }
    std::vector<std::pair<std::ptrdiff_t, std::uint32_t>> byHeight;
    for (const std::uint32_t window :
         Property(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW)) {
        const auto frame = std::find(topLevels.begin(), topLevels.end(), TopLevelOf(window));
        if (frame != topLevels.end()) {  // not gone meanwhile
            byHeight.emplace_back(frame - topLevels.begin(), window);
        }
    }
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<std::uint32_t> order;
    for (const auto& entry : byHeight) {
        order.push_back(entry.second);
    }
    return order;
}

std::vector<std::uint32_t> XWindowView::TopLevelWindows() const {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* const children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

std::uint32_t XWindowView::TopLevelOf(std::uint32_t Window) const {
    for (std::uint32_t window = Window;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree) {
            return XCB_WINDOW_NONE;
        }
        if (tree->parent == root_) {
            return window;
        }
        window = tree->parent;
    }
}

std::vector<std::uint32_t> XWindowView::UnmanagedWindowsOnScreen() const {
    std::vector<std::uint32_t> unmanaged;
    for (const std::uint32_t window : TopLevelWindows()) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
        if (attributes && attributes->override_redirect != 0 &&
            attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            unmanaged.push_back(window);
        }
    }
    return unmanaged;
}

bool XWindowView::PressAltTab(const XServerInput& Input) const {
    constexpr unsigned long kAlt = 0xFFE9;  // XK_Alt_L
    constexpr unsigned long kTab = 0xFF09;  // XK_Tab
    const std::vector<std::uint32_t> before = UnmanagedWindowsOnScreen();
    const std::uint32_t activeBefore = ActiveWindow();
    // KWin without its switcher layouts (a desktop's packages) shows no list: it holds the keyboard
    // unseen and activates the next window at the release of Alt, or at once when its shortcut
    // daemon passes the chord on after the release. Alt is held until KWin has read the keys.
    if (qEnvironmentVariable("QV_WINDOW_MANAGER") == "kwin_x11") {
        return Input.PressWith(kAlt, kTab, [&] { return Settled(Input); }) &&
               Input.ProcessEventsUntil([&] { return ActiveWindow() != activeBefore; });
    }
    std::vector<std::uint32_t> list;
    const bool shown = Input.PressWith(kAlt, kTab, [&] {
        list.clear();
        for (const std::uint32_t window : UnmanagedWindowsOnScreen()) {
            if (std::find(before.begin(), before.end(), window) == before.end()) {
                list.push_back(window);
            }
        }
        return !list.empty() || ActiveWindow() != activeBefore;
    });
    // The list goes with the release; one still on the screen would pass for the next one.
    return shown && Input.ProcessEventsUntil([&] {
        const std::vector<std::uint32_t> now = UnmanagedWindowsOnScreen();
        return std::none_of(list.begin(), list.end(), [&](std::uint32_t window) {
            return std::find(now.begin(), now.end(), window) != now.end();
        });
    });
}

bool XWindowView::ActiveWithTheFocus(QWidget* Window, const XServerInput& Input) const {
    const bool managed = WindowManagerRunning();
    return Input.ProcessEventsUntil([&] {
        return (!managed || ActiveWindow() == std::uint32_t(Window->winId())) &&
               XServerInput::HasFocus(Window);
    });
}

std::optional<std::string> XWindowView::AltTabAwayAndBack(QWidget* Window, std::uint32_t Other,
                                                          const XServerInput& Input) const {
    // A window just shown may still owe the window manager its own activation request (Qt sends
    // it once it has seen the window mapped); the user leaves a window the program has caught up
    // with, else that late request would pull the activation back after the Alt+Tab.
    if (!Input.ProcessEventsUntil([&] { return QApplication::activeWindow() == Window; })) {
        return "the program never saw the window active";
    }
    // Settled: what the program asks while the window manager's first round goes (a modal
    // window's scope taking the focus from the windows it blocks) reaches it before the keys do.
    if (!Settled(Input) || !PressAltTab(Input)) {
        return "no Alt+Tab list";
    }
    if (!Input.ProcessEventsUntil([&] { return ActiveWindow() == Other; })) {
        return "Alt+Tab stayed in the program";
    }
    if (!Settled(Input)) {
        return "the window manager did not answer";
    }
    if (ActiveWindow() != Other) {
        return "the program took the activation back";
    }
    if (!PressAltTab(Input)) {
        return "no Alt+Tab list back";
    }
    if (!ActiveWithTheFocus(Window, Input)) {
        return "Alt+Tab back missed the window";
    }
    return std::nullopt;
}

std::vector<std::string> XWindowView::WindowStates(std::uint32_t Window) const {
    return AtomNames(Window, "_NET_WM_STATE");
}
