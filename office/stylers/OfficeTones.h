// The colours a ribbon pager takes for the Office 2013 and Windows 8 looks.
#pragma once

#include "gdiplus/AdvStyleIF.h"

namespace AdvToolBar {

class TAppColor;

struct TOfficeTones {
    TColorTones Buttons;
    TColorTones Tab;
    TColorTones Pager;
    // Not owned: the styler's application colours.
    TAppColor* App = nullptr;
};

}  // namespace AdvToolBar
