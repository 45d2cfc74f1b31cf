// TBrush: the fill colour and style of canvas figures; bsClear fills nothing and makes
// text backgrounds transparent.
#pragma once

#include "platform/graphics/GraphicsObject.h"

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return spec_.color; }
    // Setting a colour on a clear brush makes it solid, as the platform does.
    void SetColor(TColor value);
    TBrushStyle Style() const { return spec_.style; }
    void SetStyle(TBrushStyle value);
    const BrushSpec& Spec() const { return spec_; }

    void Assign(TPersistent* Source) override;

protected:
    HGDIOBJ CreateHandle() const override;

private:
    BrushSpec spec_;
};
