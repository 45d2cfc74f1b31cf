// The style manager: the platform keeps no styles of its own, so the plain "Windows" style is
// always the one in force, and code that steps aside for another style never has to.
#pragma once

class TStyleManager {
public:
    // Whether a style other than the plain one is active: never.
    static constexpr bool IsCustomStyleActive() { return false; }
};
