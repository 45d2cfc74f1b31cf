// TSizeConstraints: the smallest and largest size a control may take (0 = no limit).
#pragma once

#include "platform/core/Classes.h"

class TSizeConstraints : public TPersistent {
public:
    int MinWidth() const { return minWidth_; }
    int MaxWidth() const { return maxWidth_; }
    int MinHeight() const { return minHeight_; }
    int MaxHeight() const { return maxHeight_; }
    // A new maximum below the minimum raises the minimum too, and the other way round.
    void SetMinWidth(int Value);
    void SetMaxWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxHeight(int Value);

    // Limits a proposed size to the constraints.
    int ConstrainWidth(int Width) const { return Constrain(Width, minWidth_, maxWidth_); }
    int ConstrainHeight(int Height) const { return Constrain(Height, minHeight_, maxHeight_); }

    void Assign(TPersistent* Source) override;
    TNotifyEvent OnChange;

private:
    static int Constrain(int value, int minimum, int maximum);
    void Changed();

    int minWidth_ = 0;
    int maxWidth_ = 0;
    int minHeight_ = 0;
    int maxHeight_ = 0;
};
