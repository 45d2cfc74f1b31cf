// The small glyph button of the quick access toolbar: its overflow (double arrow) and customize
// (arrow under a line) buttons. A Vista face shows only while the pointer is over it, while it
// is pressed or held down, or when it is disabled; otherwise only the glyph is drawn.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/ribbon/ScrollArrow.h"
#include "platform/ui/GraphicControl.h"

#include <memory>

class TGlowButtonAppearance;
struct TGlowColorSet;

namespace AdvToolBar {

enum TArrowStyle { asSingle, asDouble, asWithLine };

class TAdvVistaButton : public TGraphicControl {
public:
    explicit TAdvVistaButton(TComponent* AOwner);
    ~TAdvVistaButton() override;

    // The state colours; a change repaints.
    TGlowButtonAppearance* Appearance() const { return appearance_.get(); }
    TScrollArrow ScrollArrow() const { return scrollArrow_; }
    void SetScrollArrow(TScrollArrow Value);
    TArrowStyle ArrowStyle() const { return arrowStyle_; }
    void SetArrowStyle(TArrowStyle Value);
    // Held down by its owner while what it opened is shown.
    bool Down() const { return down_; }
    void SetDown(bool Value);
    TButtonPosition ButtonPosition() const { return buttonPosition_; }
    void SetButtonPosition(TButtonPosition Value) { buttonPosition_ = Value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value) { transparent_ = Value; }
    bool MouseInside() const { return mouseEnter_; }
    void SetMouseInside(bool Value) { mouseEnter_ = Value; }
    bool LeftPressed() const { return mouseDown_; }
    // On the glass of its quick access toolbar, or (elsewhere) on scenic glass tabs.
    bool IsOnGlass() const;
    // Paints at once (the glass toolbar has its buttons paint themselves).
    void PaintNow() { Repaint(); }

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void MouseEntered(bool Inside);
    // The state's colours; false for the normal state, which draws no face.
    bool StateColors(TGlowColorSet& Colors) const;
    void PaintGlyph(TColor Border);
    void DrawDoubleArrow(const TRect& G);
    void DrawGlassDoubleArrow(const TRect& G);
    void DrawCustomizeArrow(const TRect& G);

    std::unique_ptr<TGlowButtonAppearance> appearance_;
    bool transparent_ = false;
    TButtonPosition buttonPosition_ = bpStandalone;
    TScrollArrow scrollArrow_ = saLeft;
    TArrowStyle arrowStyle_ = asSingle;
    bool mouseEnter_ = false;
    bool mouseDown_ = false;
    bool down_ = false;
};

}  // namespace AdvToolBar
