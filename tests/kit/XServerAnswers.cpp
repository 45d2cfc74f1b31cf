#include "tests/kit/XServerAnswers.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <cstdlib>

XServerAnswers::XServerAnswers() {
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
}

XServerAnswers::~XServerAnswers() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

bool XServerAnswers::Within(std::chrono::milliseconds Limit) const {
    if (connection_ == nullptr) {
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + Limit;
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection_);
    xcb_flush(connection_);
    // Polled rather than waited for: a held server would keep a plain wait (and the handler
    // that asks) waiting until the hold ends.
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection_, cookie.sequence, &reply, &error) != 0) {
            const bool answered = reply != nullptr;
            std::free(reply);
            std::free(error);
            return answered;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            // The answer that comes once the hold ends is dropped.
            xcb_discard_reply(connection_, cookie.sequence);
            return false;
        }
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&readable, 1, int(left.count()));
    }
}
