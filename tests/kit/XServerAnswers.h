// Whether the X server answers another client than the program, on a connection of this
// helper's own: while a program holds the server (a server grab) every other client waits, the
// window manager too, and a test that asks from inside the program's own handler sees it.
#pragma once

#include <chrono>

struct xcb_connection_t;

class XServerAnswers {
public:
    XServerAnswers();
    ~XServerAnswers();
    XServerAnswers(const XServerAnswers&) = delete;
    XServerAnswers& operator=(const XServerAnswers&) = delete;

    // One round trip: false when the answer did not come within Limit, or there is no display.
    bool Within(std::chrono::milliseconds Limit) const;

private:
    xcb_connection_t* connection_ = nullptr;
};
