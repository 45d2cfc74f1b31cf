// What fitting a ribbon page's toolbars into its width reads from and does to one toolbar,
// and where the page finds its toolbars. The page's own source wraps its real toolbars; a
// test puts in toolbars whose widths and steps it scripts.
#pragma once

#include "office/glow/GlowTypes.h"

#include <vector>

namespace AdvToolBar {

class IPageFitToolBar {
public:
    virtual ~IPageFitToolBar() = default;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetLeft(int Value) = 0;
    virtual bool Compact() const = 0;
    // Not made compact through its Compact property.
    virtual bool IsAutoCompact() const = 0;
    virtual bool PropertiesLoaded() const = 0;
    // One step of its buttons, or with Apply false its measure: the width gained (shrink) or
    // needed (grow), 0 for none; NewState gets the state the step goes to.
    virtual int ShrinkButtons(TButtonSizeState& NewState, bool Apply) = 0;
    virtual int GrowButtons(TButtonSizeState& NewState, bool Apply) = 0;
    virtual void SwitchCompact(bool Value) = 0;
    // It is compact in its smallest button layout already.
    virtual void MarkCompactSmallest() = 0;
    virtual int ExpandedWidth() = 0;
    virtual int CompactWidth() = 0;
};

class IPageFitSource {
public:
    virtual ~IPageFitSource() = default;
    // The page's toolbars in child order; valid until the next call.
    virtual std::vector<IPageFitToolBar*> ChildToolBars() = 0;
};

}  // namespace AdvToolBar
