// The key-tip badge of a glow button: a small top-most window showing the button's
// ShortCutHint letters on a white-to-colour gradient, placed around the button by
// ShortCutHintPos. Ribbon key-tip navigation shows and hides it.
#pragma once

#include "office/glow/GlowTypes.h"
#include "platform/ui/HintWindow.h"

class TShortCutHintWindow : public THintWindow {
public:
    explicit TShortCutHintWindow(TComponent* AOwner);

    void WndProc(TMessage& Message) override;

    // The two ends of the background gradient, top to bottom.
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor Value);

    // The badge's size for Text: the hint window's, at least "O" plus 8 wide.
    TPoint SizeFor(const String& Text);

protected:
    void Paint() override;
    void Resize() override;

private:
    int MinimumWidth() const;

    TColor color_ = clWhite;
    TColor colorTo_ = clWhite;
};

// The badge's top-left corner for a button whose top-left corner on the screen is Corner
// and whose size is W x H, the badge being w x h (shpAuto counts as shpTop).
TPoint ShortCutHintPlace(TShortCutHintPos Position, TPoint Corner, int W, int H, int w, int h);
