// The scroll state of the ribbon's tab strip and of the toolbars on a ribbon page.
#pragma once

namespace AdvToolBar {

class TATBTabScroller {
public:
    int Min() const { return min_; }
    // A lower bound above Max is ignored.
    void SetMin(int Value);
    int Max() const { return max_; }
    // An upper bound below Min is ignored.
    void SetMax(int Value);
    // Stored as given: the layout code keeps it within the bounds.
    int Position() const { return position_; }
    void SetPosition(int Value) { position_ = Value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool Value) { visible_ = Value; }

    bool CanGoBack() const { return position_ > min_; }
    bool CanGoForward() const { return position_ < max_; }

private:
    int min_ = 0;
    int max_ = 0;
    int position_ = 0;
    bool visible_ = false;
};

}  // namespace AdvToolBar
