// The geometry of the ribbon's tab strip and the switch for glass tabs.
#pragma once

#include "office/stylers/ChangeNotifier.h"

namespace AdvToolBar {

class TATBTabSettings : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(int, LeftMargin, leftMargin_)
    QV_NOTIFY_PROPERTY(int, RightMargin, rightMargin_)
    QV_NOTIFY_PROPERTY(int, StartMargin, startMargin_)
    QV_NOTIFY_PROPERTY(int, EndMargin, endMargin_)
    QV_NOTIFY_PROPERTY(int, Height, height_)
    QV_NOTIFY_PROPERTY(int, Spacing, spacing_)

    // The least gap and tab margin when the pager squeezes the tabs.
    int MinSpacing() const { return minSpacing_; }
    int MinMargin() const { return minMargin_; }

    // Glass tabs are one process-wide switch shared by every ribbon: reading it reads the
    // switch, and a write that changes it fires OnGlassChange (not OnChange).
    bool Glass() const;
    void SetGlass(bool Value);
    TNotifyEvent OnGlassChange;

    // From tab settings: the margins and the height through their writers; Spacing and Glass
    // stay. Any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    int leftMargin_ = 4;
    int rightMargin_ = 4;
    int startMargin_ = 60;
    int endMargin_ = 0;
    int height_ = 26;
    int spacing_ = 4;
    int minSpacing_ = 3;
    int minMargin_ = 3;
};

}  // namespace AdvToolBar
