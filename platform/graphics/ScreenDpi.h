// The screen's logical resolution, which GetDeviceCaps (LOGPIXELSX, LOGPIXELSY) reports for
// every context and the screen object passes on to the forms. It is 96, as Qt's own scaling
// stays off; a test sets another to see how painting and layout follow a larger setting.
#pragma once

constexpr int kDefaultPixelsPerInch = 96;

int ScreenPixelsPerInch();

// While it lives, the screen reports Value dots per inch (120, 144, 192 ...); the resolution
// in force before comes back when it goes. Values below 1 are taken as the default.
class ScopedScreenDpi {
public:
    explicit ScopedScreenDpi(int Value);
    ~ScopedScreenDpi();
    ScopedScreenDpi(const ScopedScreenDpi&) = delete;
    ScopedScreenDpi& operator=(const ScopedScreenDpi&) = delete;

private:
    int previous_;
};
