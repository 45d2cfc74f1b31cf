// What a child control of the ribbon may want to hear from it; the pager asks its children for
// it with dynamic_cast, and a child without it is skipped.
#pragma once

namespace AdvToolBar {

// Kept for the record of which interface is which.
inline constexpr const char* IID_IRibbonChildNotify = "{41886CF9-1932-4DE4-A90B-6E3D0F181417}";

class IRibbonChildNotify {
public:
    // The ribbon was activated.
    virtual void RibbonActivated() = 0;
    // The ribbon was moved to another form.
    virtual void ParentFormChanged() = 0;
    // The ribbon's scenic look was switched (Flag); Style is the ordinal of the style of the
    // ribbon's assigned styler, or -1 when none is assigned.
    virtual void StyleChanged(bool Flag, int Style) = 0;

protected:
    ~IRibbonChildNotify() = default;
};

}  // namespace AdvToolBar
