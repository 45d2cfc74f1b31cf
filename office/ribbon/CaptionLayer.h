// The layer over a ribbon's caption band on glass: it paints the title on glass and turns
// presses on the caption into moving, sizing from the top edge and maximizing the form.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Edit.h"

#include <functional>

class TAdvGlowButton;

namespace AdvToolBar {

// Replaces the layer's own painting of its text.
using TTextPaintEvent =
    std::function<void(TObject* Sender, String& Text, const TRect& TxtR, TAlignment& Algn)>;
using TDblClickEvent = std::function<void(TObject* Sender, int X, int Y)>;

enum TResizingClip { rcLeft, rcTop, rcRight, rcBottom };

class TCaptionLayer : public TCustomControl {
public:
    explicit TCaptionLayer(TComponent* AOwner);

    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor Value) { backColor_ = Value; }
    TAdvGlowButton* RefGlowButton() const { return refGlowButton_; }
    bool Resizing() const { return resizing_; }

    void WndProc(TMessage& Message) override;

    TTextPaintEvent OnTextPaint;
    TDblClickEvent OnDoubleClick;
    // Not fired for a press that starts sizing the form from its top edge.
    TMouseEvent OnMouseDown;

protected:
    void Loaded() override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void PaintThroughEvent(const TRect& R);

    TColor backColor_ = clNone;
    // A glow button that keeps the glass text's glow fresh: repainted every second paint.
    TAdvGlowButton* refGlowButton_ = nullptr;
    bool ref_ = false;
    bool resizing_ = false;
    TResizingClip resizingClip_ = rcTop;
    int mouseY_ = 0;
    TCursor oldCursor_ = crDefault;
};

}  // namespace AdvToolBar
