// The style services: whether visual styles paint the controls, and which theme part and
// state stand for an element. The profile has none in force (the classic look), so they
// report disabled unless a test hook enables them.
#pragma once

inline constexpr int WP_CAPTION = 1;
inline constexpr int CS_ACTIVE = 1;

enum TThemedWindow { twCaptionActive };

struct TThemedElementDetails {
    int Part = 0;
    int State = 0;
};

class TCustomStyleServices {
public:
    bool Enabled() const;
    TThemedElementDetails GetElementDetails(TThemedWindow Detail) const;
};

// The style services in force.
TCustomStyleServices* StyleServices();
bool StyleServicesEnabled();

// A test hook: the style services report enabled while the scope lives.
class TStyleServicesScope {
public:
    TStyleServicesScope();
    ~TStyleServicesScope();
    TStyleServicesScope(const TStyleServicesScope&) = delete;
    TStyleServicesScope& operator=(const TStyleServicesScope&) = delete;

private:
    bool previous_;
};
