// What the ribbon asks of a host's rich-hint component when F1 is pressed on it: the control
// whose hint that component shows. The ribbon finds it among the main form's components.
#pragma once

class TControl;

namespace AdvToolBar {

class IOfficeHintSource {
public:
    // The control whose hint is shown now; none when no hint shows.
    virtual TControl* HintControl() const = 0;

protected:
    ~IOfficeHintSource() = default;
};

}  // namespace AdvToolBar
