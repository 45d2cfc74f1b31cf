// Which client an X window is part of, as the program's activation reads a focus that went to a
// window none of its own: a window manager marks its clients with WM_STATE, and the windows it
// makes itself (a frame round a client and the frame's parts, a helper window, its check window)
// are part of none, or of the client a frame holds. Runs on the bare server and under each window
// manager, whose check window is asked about too.
#include "platform/ui/ProgramXConnection.h"
#include "platform/ui/XWindowClients.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

class WindowManagerClients : public WindowManagerFixture {
protected:
    ~WindowManagerClients() override {
        for (const xcb_window_t window : made_) {
            xcb_destroy_window(connection_, window);
        }
        if (connection_ != nullptr) {
            xcb_flush(connection_);
        }
    }

    // An unmapped window inside Parent, as the window manager (or another program) makes one;
    // with the window manager's WM_STATE on it when it is a client.
    xcb_window_t Make(xcb_window_t Parent, bool Client) {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t overrideRedirect = 1;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, Parent, 0, 0, 20, 20, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        if (Client) {
            const xcb_atom_t wmState = ProgramXAtom(connection_, "WM_STATE");
            const std::uint32_t normal[] = {1, XCB_NONE};
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2,
                                normal);
        }
        if (Parent == Root()) {
            made_.push_back(window);  // its children go with it
        }
        return window;
    }

    xcb_window_t Root() const {
        return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    xcb_connection_t* connection_ = ProgramXConnection();

private:
    std::vector<xcb_window_t> made_;
};

TEST_F(WindowManagerClients, AWindowIsPartOfTheClientAboveItOrOfTheOneItHolds) {
    QV_REQUIRE_X_SERVER(server);
    ASSERT_NE(connection_, nullptr);
    const xcb_window_t frame = Make(Root(), false);
    const xcb_window_t client = Make(frame, true);
    const xcb_window_t clientsChild = Make(client, false);
    const xcb_window_t titleBar = Make(frame, false);
    const xcb_window_t helper = Make(Root(), false);
    const xcb_window_t unframed = Make(Root(), true);
    const struct {
        const char* name;
        xcb_window_t window;
        xcb_window_t client;
    } cases[] = {
        {"a frame holds its client", frame, client},
        {"a client", client, client},
        {"a child window of a client", clientsChild, client},
        {"a frame's part beside its client", titleBar, XCB_NONE},
        {"a helper window of the window manager", helper, XCB_NONE},
        {"a client without a frame", unframed, unframed},
        {"the root", Root(), XCB_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientOfWindow(connection_, c.window), std::optional<std::uint32_t>(c.client))
            << c.name;
    }
    // The window manager's check window, named on the root.
    if (view.WindowManagerRunning()) {
        const std::vector<std::uint32_t> check = ProgramXProperty32(
            connection_, Root(), ProgramXAtom(connection_, "_NET_SUPPORTING_WM_CHECK"),
            XCB_ATOM_WINDOW, 1);
        ASSERT_EQ(check.size(), 1u);
        EXPECT_EQ(ClientOfWindow(connection_, check.front()),
                  std::optional<std::uint32_t>(XCB_NONE));
    }
    EXPECT_EQ(ClientOfWindow(connection_, 0x7FFFFFF), std::nullopt) << "a window that is not";
}

}  // namespace
