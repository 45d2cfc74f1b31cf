// TSpeedButton: a tool button without a window. Its Glyph is a strip of NumGlyphs equal
// images (up, disabled, down, held down); the colour of the strip's bottom-left pixel is
// transparent. Buttons of one parent that share a GroupIndex other than 0 act as a group: one
// of them is Down at a time, and with AllowAllUp none need be.
#pragma once

#include "platform/ui/GraphicControl.h"

#include <memory>

class TBitmap;

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    void WndProc(TMessage& Message) override;

    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* Value);
    int NumGlyphs() const { return numGlyphs_; }
    // 1 to 4.
    void SetNumGlyphs(int Value);
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    // The face is not filled while the button is up: what lies under it shows.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    bool Down() const { return down_; }
    // Outside a group a button never stays down; a down button of a group without AllowAllUp
    // only goes up when another one goes down.
    void SetDown(bool Value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value);
    // bsDisabled whenever the button is disabled, whatever it was showing.
    TButtonState State() const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // The glyph image that the state shows.
    int GlyphIndex() const;
    void PaintFrame(const TRect& Rect) const;
    void PaintContent(const TRect& Rect) const;
    // The other buttons of the group go up (and share AllowAllUp).
    void UpdateExclusive() const;
    // Sender is null when another kind of control sent the group's message.
    void ButtonPressed(const TSpeedButton* Sender);

    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    bool transparent_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    bool dragging_ = false;
    bool mouseInControl_ = false;
    TButtonState state_ = bsUp;
};
